#!/usr/bin/env python3
"""A second, independent reading of the ministry's wage-tax flow charts.

Reads a chart's XML pseudo-code (xml.etree), compiles every statement and
expression once into Python closures and runs them with Java's semantics: the
BigDecimal operations of java_decimal.py, int and long arithmetic that wraps,
double arithmetic for literals such as 3.6/7.0 or 0.0065+0.07, and the inputs,
outputs, internals and constants the chart declares.

As a command: reads JSON lines ({"Year": 2024, "Chart": "2024-Dezember",
"LZZ": 2, ...}) on stdin and writes one JSON line of the chart's outputs per
input line, each the exact decimal written as Java's toPlainString; a line it
cannot compute gets {"line": N, "error": "..."}. A line without "Chart" takes the
last chart of its "Year". With --variants: lists the chart variants.
"""

import json
import math
import os
import re
import sys
import xml.etree.ElementTree as ET
from decimal import Decimal

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import java_decimal as jd  # noqa: E402

REPO_ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
CHART_DIR = os.path.join(REPO_ROOT, "charts", "xml")

# Every variant in the order they came into force; a year's last one serves December.
VARIANTS = [
    "2006", "2007", "2008", "2009", "2010", "2011-bis-Nov", "2011-Dez", "2012",
    "2013", "2014", "2015-bis-Nov", "2015-Dez", "2016", "2017", "2018", "2019",
    "2020", "2021", "2022", "2022-Mai", "2023-Januar", "2023", "2023-ab-Juli",
    "2024", "2024-Dezember", "2025", "2026",
]

BIGDECIMAL, INT, LONG, DOUBLE, BOOLEAN, ROUNDING = (
    "BigDecimal", "int", "long", "double", "boolean", "rounding")
PRIMITIVE_NUMBERS = (INT, LONG, DOUBLE)


class ChartError(Exception):
    """The chart holds something this reading cannot take: an unknown form, a
    type Java would not compile, a method that does not exist."""


def canonical_input_name(name):
    """The factor inputs are AF/F in some charts, af/f in the others."""
    return {"AF": "af", "F": "f"}.get(name, name)


def chart_path(variant):
    folder = os.path.join(CHART_DIR, variant)
    files = [f for f in os.listdir(folder) if f.endswith(".xml")]
    if len(files) != 1:
        raise ChartError("expected one XML file in %s" % folder)
    return os.path.join(folder, files[0])


def variant_year(variant):
    return int(variant[:4])


def last_variant_of_year(year):
    found = [v for v in VARIANTS if variant_year(v) == year]
    return found[-1] if found else None


# --- Tokens ----------------------------------------------------------------

_TOKEN = re.compile(r"""
    \s*(?:
      (?P<number>\d+\.\d*(?:[eE][-+]?\d+)?[dDfF]?|\.\d+(?:[eE][-+]?\d+)?[dDfF]?|\d+[lLdDfF]?)
    | (?P<name>[A-Za-z_][A-Za-z_0-9]*)
    | (?P<op>&&|\|\||==|!=|<=|>=|[-+*/%<>!().,\[\]{}])
    )""", re.VERBOSE)


def tokenize(text):
    tokens, pos = [], 0
    text = text.rstrip()
    while pos < len(text):
        m = _TOKEN.match(text, pos)
        if not m or m.end() == pos:
            raise ChartError("cannot read %r at %r" % (text, text[pos:]))
        pos = m.end()
        kind = m.lastgroup
        tokens.append((kind, m.group(kind)))
    tokens.append(("end", ""))
    return tokens


# --- Compiled expressions --------------------------------------------------

class Expr:
    """A compiled expression: its Java type and a function of the variable
    store; a constant's value is known when the chart is read."""
    __slots__ = ("type", "fn", "const", "value")

    def __init__(self, type_, fn=None, value=None, const=False):
        self.type = type_
        self.const = const
        self.value = value
        self.fn = fn if fn is not None else (lambda v, value=value: value)


def constant(type_, value):
    return Expr(type_, value=value, const=True)


def derived(type_, op, *args):
    """An expression op(args...); folded to a constant when every argument is."""
    if all(a.const for a in args):
        return constant(type_, op(*[a.value for a in args]))
    if len(args) == 1:
        f0 = args[0].fn
        return Expr(type_, lambda v: op(f0(v)))
    if len(args) == 2:
        f0, f1 = args[0].fn, args[1].fn
        return Expr(type_, lambda v: op(f0(v), f1(v)))
    fns = [a.fn for a in args]
    return Expr(type_, lambda v: op(*[f(v) for f in fns]))


def literal(text):
    suffix = text[-1].lower() if text[-1].isalpha() and text[-1].lower() in "ldf" else ""
    body = text[:-1] if suffix else text
    if suffix in ("d", "f") or "." in body or "e" in body.lower():
        if suffix == "f":
            raise ChartError("float literal %r" % text)
        return constant(DOUBLE, float(body))
    n = int(body)
    if suffix == "l":
        if n > 2**63 - 1:
            raise ChartError("long literal out of range: %r" % text)
        return constant(LONG, n)
    if n > 2**31 - 1:
        raise ChartError("int literal out of range: %r" % text)
    return constant(INT, n)


def promote(a, b):
    if DOUBLE in (a, b):
        return DOUBLE
    if LONG in (a, b):
        return LONG
    return INT


def java_cast(value, from_type, to_type):
    if from_type == to_type:
        return value
    if to_type == DOUBLE:
        return float(value)
    if to_type == LONG and from_type == INT:
        return value
    raise ChartError("no implicit conversion from %s to %s" % (from_type, to_type))


def arithmetic(op, a, b):
    if a.type not in PRIMITIVE_NUMBERS or b.type not in PRIMITIVE_NUMBERS:
        raise ChartError("operator %s on %s and %s" % (op, a.type, b.type))
    rt = promote(a.type, b.type)
    if rt == DOUBLE:
        fa, fb = to_double(a), to_double(b)
        fns = {"+": lambda x, y: x + y, "-": lambda x, y: x - y,
               "*": lambda x, y: x * y, "/": double_divide}
        return derived(DOUBLE, fns[op], fa, fb)
    wrap = jd.wrap_int if rt == INT else jd.wrap_long
    fns = {"+": lambda x, y: wrap(x + y), "-": lambda x, y: wrap(x - y),
           "*": lambda x, y: wrap(x * y),
           "/": lambda x, y: wrap(jd.java_int_divide(x, y)),
           "%": lambda x, y: wrap(x - jd.java_int_divide(x, y) * y)}
    return derived(rt, fns[op], a, b)


def double_divide(x, y):
    """Java's double division: a zero divisor gives an infinity or NaN."""
    if y == 0:
        if x == 0 or x != x:
            return float("nan")
        return math.copysign(float("inf"), x) * math.copysign(1.0, y)
    return x / y


def to_double(e):
    if e.type == DOUBLE:
        return e
    return derived(DOUBLE, float, e)


_COMPARE = {
    "==": lambda x, y: x == y, "!=": lambda x, y: x != y,
    "<": lambda x, y: x < y, ">": lambda x, y: x > y,
    "<=": lambda x, y: x <= y, ">=": lambda x, y: x >= y,
}


def comparison(op, a, b):
    if a.type in PRIMITIVE_NUMBERS and b.type in PRIMITIVE_NUMBERS:
        if DOUBLE in (a.type, b.type):
            a, b = to_double(a), to_double(b)
        return derived(BOOLEAN, _COMPARE[op], a, b)
    if a.type == BOOLEAN and b.type == BOOLEAN and op in ("==", "!="):
        return derived(BOOLEAN, _COMPARE[op], a, b)
    # Java compares object references for == on BigDecimal: never meant in a chart.
    raise ChartError("comparison %s on %s and %s" % (op, a.type, b.type))


def value_of(arg):
    if arg.type in (INT, LONG):
        return derived(BIGDECIMAL, jd.value_of_long, arg)
    if arg.type == DOUBLE:
        return derived(BIGDECIMAL, jd.value_of_double, arg)
    raise ChartError("BigDecimal.valueOf(%s)" % arg.type)


def new_bigdecimal(arg):
    if arg.type in (INT, LONG):
        return derived(BIGDECIMAL, Decimal, arg)
    if arg.type == DOUBLE:
        # new BigDecimal(double): the double's exact binary value.
        return derived(BIGDECIMAL, Decimal, arg)
    raise ChartError("new BigDecimal(%s)" % arg.type)


def need(expr, type_, what):
    if expr.type != type_:
        raise ChartError("%s needs %s, got %s" % (what, type_, expr.type))
    return expr


def need_int_constant(expr, what):
    if expr.type != INT or not expr.const:
        raise ChartError("%s needs an int constant" % what)
    return expr.value


def bigdecimal_method(receiver, name, args):
    need(receiver, BIGDECIMAL, name)
    if name in ("add", "subtract", "multiply") and len(args) == 1:
        op = {"add": jd.add, "subtract": jd.subtract, "multiply": jd.multiply}[name]
        return derived(BIGDECIMAL, op, receiver, need(args[0], BIGDECIMAL, name))
    if name == "divide" and len(args) == 1:
        return derived(BIGDECIMAL, jd.divide_exact, receiver, need(args[0], BIGDECIMAL, name))
    if name == "divide" and len(args) == 3:
        scale = need_int_constant(args[1], "divide's scale")
        mode = need(args[2], ROUNDING, "divide's mode").value
        return derived(BIGDECIMAL, lambda a, b: jd.divide_scaled(a, b, scale, mode),
                       receiver, need(args[0], BIGDECIMAL, name))
    if name == "setScale" and len(args) == 1:
        scale = need_int_constant(args[0], "setScale's scale")
        return derived(BIGDECIMAL, lambda a: jd.set_scale_exact(a, scale), receiver)
    if name == "setScale" and len(args) == 2:
        scale = need_int_constant(args[0], "setScale's scale")
        mode = need(args[1], ROUNDING, "setScale's mode").value
        return derived(BIGDECIMAL, lambda a: jd.set_scale(a, scale, mode), receiver)
    if name == "compareTo" and len(args) == 1:
        return derived(INT, jd.compare, receiver, need(args[0], BIGDECIMAL, name))
    if name == "longValue" and not args:
        return derived(LONG, jd.long_value, receiver)
    if name == "intValue" and not args:
        return derived(INT, lambda a: jd.wrap_int(int(a)), receiver)
    if name == "negate" and not args:
        return derived(BIGDECIMAL, lambda a: a.copy_negate(), receiver)
    if name == "abs" and not args:
        return derived(BIGDECIMAL, lambda a: a.copy_abs(), receiver)
    raise ChartError("BigDecimal.%s with %d arguments" % (name, len(args)))


class Parser:
    """Recursive descent over the Java subset of the charts:
    && || ! == != < > <= >= + - * / %, unary minus, parentheses, method calls
    on BigDecimal, BigDecimal.valueOf/ZERO/ONE/TEN/ROUND_*, new BigDecimal(n),
    array elements and array literals {a, b, ...}."""

    def __init__(self, text, scope):
        self.text = text
        self.tokens = tokenize(text)
        self.pos = 0
        self.scope = scope

    def peek(self, value=None):
        kind, text = self.tokens[self.pos]
        if value is None:
            return kind, text
        return text == value and kind in ("op", "name")

    def take(self, value=None):
        kind, text = self.tokens[self.pos]
        if value is not None and (text != value or kind not in ("op", "name")):
            raise ChartError("expected %r in %r, found %r" % (value, self.text, text))
        self.pos += 1
        return kind, text

    def finish(self):
        if self.tokens[self.pos][0] != "end":
            raise ChartError("unexpected %r in %r" % (self.tokens[self.pos][1], self.text))

    def expression(self):
        return self.disjunction()

    def disjunction(self):
        left = self.conjunction()
        while self.peek("||"):
            self.take()
            right = self.conjunction()
            need(left, BOOLEAN, "||")
            need(right, BOOLEAN, "||")
            lf, rf = left.fn, right.fn
            left = Expr(BOOLEAN, lambda v, lf=lf, rf=rf: lf(v) or rf(v))
        return left

    def conjunction(self):
        left = self.equality()
        while self.peek("&&"):
            self.take()
            right = self.equality()
            need(left, BOOLEAN, "&&")
            need(right, BOOLEAN, "&&")
            lf, rf = left.fn, right.fn
            left = Expr(BOOLEAN, lambda v, lf=lf, rf=rf: lf(v) and rf(v))
        return left

    def equality(self):
        left = self.relation()
        while self.peek("==") or self.peek("!="):
            op = self.take()[1]
            left = comparison(op, left, self.relation())
        return left

    def relation(self):
        left = self.additive()
        while any(self.peek(op) for op in ("<", ">", "<=", ">=")):
            op = self.take()[1]
            left = comparison(op, left, self.additive())
        return left

    def additive(self):
        left = self.multiplicative()
        while self.peek("+") or self.peek("-"):
            op = self.take()[1]
            left = arithmetic(op, left, self.multiplicative())
        return left

    def multiplicative(self):
        left = self.unary()
        while self.peek("*") or self.peek("/") or self.peek("%"):
            op = self.take()[1]
            left = arithmetic(op, left, self.unary())
        return left

    def unary(self):
        if self.peek("-"):
            self.take()
            operand = self.unary()
            if operand.type == DOUBLE:
                return derived(DOUBLE, lambda x: -x, operand)
            if operand.type in (INT, LONG):
                wrap = jd.wrap_int if operand.type == INT else jd.wrap_long
                return derived(operand.type, lambda x: wrap(-x), operand)
            raise ChartError("unary minus on %s" % operand.type)
        if self.peek("+"):
            self.take()
            return self.unary()
        if self.peek("!"):
            self.take()
            operand = need(self.unary(), BOOLEAN, "!")
            return derived(BOOLEAN, lambda x: not x, operand)
        return self.postfix(self.primary())

    def arguments(self):
        self.take("(")
        args = []
        if not self.peek(")"):
            args.append(self.expression())
            while self.peek(","):
                self.take()
                args.append(self.expression())
        self.take(")")
        return args

    def postfix(self, expr):
        while True:
            if self.peek("."):
                self.take()
                name = self.take()[1]
                expr = bigdecimal_method(expr, name, self.arguments())
            elif self.peek("["):
                self.take()
                index = self.expression()
                self.take("]")
                expr = self.element(expr, index)
            else:
                return expr

    def element(self, array, index):
        if not array.type.endswith("[]"):
            raise ChartError("index into %s" % array.type)
        if index.type != INT:
            raise ChartError("array index of type %s" % index.type)
        element_type = array.type[:-2]

        def at(a, i):
            if not 0 <= i < len(a):
                raise jd.ChartArithmeticError("array index %d out of bounds" % i)
            return a[i]
        return derived(element_type, at, array, index)

    def primary(self):
        kind, text = self.take()
        if kind == "number":
            return literal(text)
        if text == "(":
            inner = self.expression()
            self.take(")")
            return inner
        if text == "{":
            items = [self.expression()]
            while self.peek(","):
                self.take()
                items.append(self.expression())
            self.take("}")
            return Expr("array", value=items, const=True)
        if kind != "name":
            raise ChartError("unexpected %r in %r" % (text, self.text))
        if text == "new":
            self.take("BigDecimal")
            args = self.arguments()
            if len(args) != 1:
                raise ChartError("new BigDecimal with %d arguments" % len(args))
            return new_bigdecimal(args[0])
        if text == "BigDecimal":
            self.take(".")
            member = self.take()[1]
            if member == "valueOf":
                args = self.arguments()
                if len(args) != 1:
                    raise ChartError("BigDecimal.valueOf with %d arguments" % len(args))
                return value_of(args[0])
            statics = {"ZERO": Decimal(0), "ONE": Decimal(1), "TEN": Decimal(10)}
            if member in statics:
                return constant(BIGDECIMAL, statics[member])
            modes = {"ROUND_DOWN": jd.ROUND_DOWN, "ROUND_UP": jd.ROUND_UP}
            if member in modes:
                return constant(ROUNDING, modes[member])
            raise ChartError("BigDecimal.%s" % member)
        if text in ("true", "false"):
            return constant(BOOLEAN, text == "true")
        return self.scope.variable(text)


def compile_expression(text, scope):
    parser = Parser(text, scope)
    expr = parser.expression()
    parser.finish()
    return expr


# --- The chart -------------------------------------------------------------

class Variable:
    __slots__ = ("name", "type", "index", "kind")

    def __init__(self, name, type_, index, kind):
        self.name, self.type, self.index, self.kind = name, type_, index, kind


_ASSIGNMENT = re.compile(r"^\s*([A-Za-z_][A-Za-z_0-9]*)\s*=(?!=)(.*?)[\s;]*$", re.DOTALL)


class Chart:
    """One chart variant, read and compiled once; run() computes one case."""

    def __init__(self, path, name=None):
        self.path = path
        self.name = name or os.path.basename(path)
        with open(path, "rb") as f:
            root = ET.fromstring(f.read())  # the parser takes the UTF-8 byte-order mark
        self.variables = {}
        self.constants = {}
        self.inputs = []       # (canonical name, Variable, default value)
        self.outputs = []      # Variable, in the chart's order (STANDARD, then DBA)
        self.output_groups = {}
        self.template = []
        self._declare(root)
        self.methods = {}
        self._method_elements = {m.get("name"): m for m in root.iter("METHOD")}
        main = root.find("METHODS/MAIN")
        if main is None:
            raise ChartError("no MAIN in %s" % path)
        self.main = self._block(main)
        self.unused_methods = sorted(set(self._method_elements) - set(self.methods))

    # Declarations

    def variable(self, name):
        if name in self.constants:
            return self.constants[name]
        var = self.variables.get(name)
        if var is None:
            raise ChartError("unknown name %s in %s" % (name, self.name))
        index = var.index
        return Expr(var.type, lambda v: v[index])

    def _new_variable(self, name, type_, kind, initial):
        if name in self.variables or name in self.constants:
            raise ChartError("%s declared twice" % name)
        var = Variable(name, type_, len(self.template), kind)
        self.variables[name] = var
        self.template.append(initial)
        return var

    def _initial_value(self, type_, text, what):
        if text is None:
            return {BIGDECIMAL: Decimal(0), INT: 0, LONG: 0, DOUBLE: 0.0}[type_]
        expr = compile_expression(text, self)
        if not expr.const:
            raise ChartError("default of %s is not constant" % what)
        if type_ == INT and expr.type == DOUBLE:
            # 'int af' with default="1.0" in some charts: a whole number.
            if expr.value != int(expr.value):
                raise ChartError("int default %r of %s" % (text, what))
            return int(expr.value)
        if type_ == BIGDECIMAL and expr.type == INT:
            # BigDecimal PVA with default="0" (2024): read as the number 0.
            return Decimal(expr.value)
        if expr.type != type_:
            return java_cast(expr.value, expr.type, type_)
        return expr.value

    def _declare(self, root):
        for el in root.iter("CONSTANT"):
            name, type_ = el.get("name"), el.get("type")
            expr = compile_expression(el.get("value"), self)
            if type_.endswith("[]"):
                element_type = type_[:-2]
                if expr.type != "array":
                    raise ChartError("constant %s is not an array" % name)
                items = [java_cast(item.value, item.type, element_type)
                         if item.type != element_type else item.value
                         for item in expr.value]
                if not all(item.const for item in expr.value):
                    raise ChartError("constant %s is not constant" % name)
                self.constants[name] = constant(type_, tuple(items))
            else:
                if not expr.const:
                    raise ChartError("constant %s is not constant" % name)
                self.constants[name] = constant(type_, java_cast(expr.value, expr.type, type_)
                                                if expr.type != type_ else expr.value)
        for el in root.iter("INPUT"):
            name, type_ = el.get("name"), el.get("type")
            # One chart misspells the attribute as defaul="0".
            default_text = el.get("default", el.get("defaul"))
            initial = self._initial_value(type_, default_text, name)
            var = self._new_variable(name, type_, "input", initial)
            self.inputs.append((canonical_input_name(name), var, initial))
        for group in root.iter("OUTPUTS"):
            names = []
            for el in group.iter("OUTPUT"):
                name, type_ = el.get("name"), el.get("type")
                initial = self._initial_value(type_, el.get("default"), name)
                self.outputs.append(self._new_variable(name, type_, "output", initial))
                names.append(name)
            self.output_groups[group.get("type")] = names
        for el in root.iter("INTERNAL"):
            name, type_ = el.get("name"), el.get("type")
            initial = self._initial_value(type_, el.get("default"), name)
            self._new_variable(name, type_, "internal", initial)
        self.input_index = {name: (var.index, var.type) for name, var, _ in self.inputs}
        self.output_names = [var.name for var in self.outputs]

    # Statements

    def _block(self, element):
        steps = [self._statement(child) for child in element]
        steps = [s for s in steps if s is not None]

        def run(v):
            for step in steps:
                step(v)
        return run

    def _statement(self, el):
        if el.tag == "EVAL":
            return self._assignment(el.get("exec"))
        if el.tag == "EXECUTE":
            return self._call(el.get("method"))
        if el.tag == "IF":
            cond = need(compile_expression(el.get("expr"), self), BOOLEAN, "IF")
            then_el, else_el = el.find("THEN"), el.find("ELSE")
            for child in el:
                if child.tag not in ("THEN", "ELSE"):
                    raise ChartError("%s inside IF" % child.tag)
            then_run = self._block(then_el) if then_el is not None else (lambda v: None)
            else_run = self._block(else_el) if else_el is not None else (lambda v: None)
            test = cond.fn

            def branch(v):
                if test(v):
                    then_run(v)
                else:
                    else_run(v)
            return branch
        raise ChartError("unknown statement %s" % el.tag)

    def _call(self, name):
        if name not in self._method_elements:
            raise ChartError("EXECUTE of unknown method %s" % name)
        if name not in self.methods:
            self.methods[name] = None  # a call cycle would end here, not loop
            self.methods[name] = self._block(self._method_elements[name])
        holder = self.methods

        def execute(v):
            holder[name](v)
        return execute

    def _assignment(self, text):
        m = _ASSIGNMENT.match(text)
        if not m:
            raise ChartError("not an assignment: %r" % text)
        target, source = m.group(1), m.group(2)
        if target in self.constants:
            raise ChartError("assignment to constant %s" % target)
        var = self.variables.get(target)
        if var is None:
            raise ChartError("assignment to unknown %s" % target)
        expr = compile_expression(source, self)
        if expr.type != var.type:
            if var.type in (DOUBLE, LONG) and expr.type in PRIMITIVE_NUMBERS:
                cast_from, cast_to = expr.type, var.type
                expr = derived(var.type, lambda x: java_cast(x, cast_from, cast_to), expr)
            else:
                raise ChartError("%s (%s) = %s value in %r" % (target, var.type, expr.type, text))
        index, fn = var.index, expr.fn

        def assign(v):
            v[index] = fn(v)
        return assign

    # Running

    def run(self, given):
        """Computes one case. `given` maps input names (af/f for the factor) to
        values: int for int inputs, Decimal or int for BigDecimal inputs, float
        (or anything float() takes) for the double f. Missing inputs keep the
        chart's default, or 0."""
        v = list(self.template)
        index = self.input_index
        for name, value in given.items():
            slot = index.get(canonical_input_name(name))
            if slot is None:
                raise KeyError("%s is not an input of chart %s" % (name, self.name))
            i, type_ = slot
            if type_ == BIGDECIMAL:
                if isinstance(value, float):
                    raise TypeError("%s must be exact, not a float" % name)
                v[i] = value if isinstance(value, Decimal) else Decimal(value)
            elif type_ == INT:
                if isinstance(value, Decimal):
                    if value != value.to_integral_value():
                        raise TypeError("%s must be an integer" % name)
                    value = int(value)
                if not isinstance(value, int) or isinstance(value, bool):
                    raise TypeError("%s must be an integer" % name)
                if jd.wrap_int(value) != value:
                    raise TypeError("%s is outside Java's int" % name)
                v[i] = value
            else:
                v[i] = float(value)
        self.main(v)
        return {var.name: v[var.index] for var in self.outputs}


_CHARTS = {}


def load_chart(variant):
    chart = _CHARTS.get(variant)
    if chart is None:
        chart = _CHARTS[variant] = Chart(chart_path(variant), variant)
    return chart


def outputs_json(chart, outputs):
    """One JSON object with every output in the chart's order, each written as
    Java's toPlainString."""
    return "{" + ", ".join('"%s": %s' % (name, jd.plain_string(outputs[name]))
                           for name in chart.output_names) + "}"


def case_inputs(line):
    """The chart inputs of one JSON line: everything but Year, Chart and Rules."""
    return {k: v for k, v in line.items() if k not in ("Year", "Chart", "Rules", "Month")}


def variant_of_line(line):
    chart = line.get("Chart")
    if chart is not None:
        if chart not in VARIANTS:
            raise KeyError("unknown chart %r" % chart)
        return chart
    variant = last_variant_of_year(line.get("Year"))
    if variant is None:
        raise KeyError("no chart for year %r" % line.get("Year"))
    return variant


def main():
    if sys.argv[1:] == ["--variants"]:
        print("\n".join(VARIANTS))
        return 0
    failed = False
    out = sys.stdout
    for number, text in enumerate(sys.stdin, 1):
        if not text.strip():
            continue
        try:
            line = json.loads(text, parse_float=Decimal)
            chart = load_chart(variant_of_line(line))
            out.write(outputs_json(chart, chart.run(case_inputs(line))) + "\n")
        except (ValueError, KeyError, TypeError, ArithmeticError) as e:
            failed = True
            out.write(json.dumps({"line": number, "error": str(e)}) + "\n")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
