#!/usr/bin/env python3
"""Turns the ministry's wage-tax flow charts (XML pseudo-code on Java's BigDecimal)
into C++ on the project's BigDecimal.

Usage: generate_charts.py CHARTS_TSV OUTPUT_DIR

CHARTS_TSV lists the variants (variant, tax year, months served, XML path relative
to the list). The generator writes into OUTPUT_DIR:
  chart_records.h        ChartInput and ChartOutput, the union of every chart's inputs and outputs
  chart_<variant>.cpp    one chart: its variables, constants and methods, its run and its fields
  chart_registry.cpp     Charts(): every variant in the order of the list
A file whose content did not change is not rewritten, so a build recompiles only
what a changed chart touches.

Every expression is read as Java reads it: literal types (1 int, 1L long, 1.0 and
1.0D double), binary numeric promotion, int and long arithmetic that wraps and
truncates, double arithmetic in IEEE double precision, BigDecimal.valueOf(double)
through Double.toString. Whatever is constant is computed here: a valueOf of a
literal or of a double sum becomes the BigDecimal Java would make, with its scale.
An expression the generator does not understand, a type mismatch Java would reject,
or a constant operation Java would refuse (an inexact setScale(n)) stops the
generation with the chart's file and the expression.
"""

import os
import re
import sys
import xml.etree.ElementTree as ET
from fractions import Fraction

# ----------------------------------------------------------------------------
# Java values computed at generation time

INT_MIN, INT_MAX = -(1 << 31), (1 << 31) - 1
LONG_MIN, LONG_MAX = -(1 << 63), (1 << 63) - 1


def wrap(value, bits):
    value &= (1 << bits) - 1
    return value - (1 << bits) if value >> (bits - 1) else value


def java_div(a, b):
    if b == 0:
        raise GenError("integer division by zero")
    q = abs(a) // abs(b)
    return q if (a < 0) == (b < 0) else -q


def double_to_decimal(x):
    """BigDecimal.valueOf(double): the value of Double.toString(x), as (unscaled, scale)."""
    if x != x or x in (float("inf"), float("-inf")):
        raise GenError("valueOf of NaN or infinity")
    if x == 0.0:
        return (0, 1)  # "0.0"
    text = repr(x)  # the shortest text that reads back as x, as Java's Double.toString
    negative = text.startswith("-")
    text = text.lstrip("-")
    mantissa, _, exponent = text.partition("e")
    whole, _, fraction = mantissa.partition(".")
    exp10 = int(exponent or 0) - len(fraction)  # value = int(whole + fraction) * 10^exp10
    unscaled = int(whole + fraction)
    # Remove the trailing zeros of the digit string: Java prints only as many as needed.
    while unscaled != 0 and unscaled % 10 == 0:
        unscaled //= 10
        exp10 += 1
    count = len(str(unscaled))
    leading = exp10 + count - 1  # decimal exponent of the leading digit
    if -3 <= leading < 7:
        # Plain notation with at least one digit after the point.
        scale = -exp10
        if scale < 1:
            unscaled *= 10 ** (1 - scale)
            scale = 1
    else:
        # Computerized notation d.ddd...E±n with at least one digit after the point.
        if count == 1:
            unscaled *= 10
            count = 2
        scale = (count - 1) - leading
    return (-unscaled if negative else unscaled, scale)


class Dec:
    """A BigDecimal constant: unscaled integer and scale, with Java's exact operations."""

    __slots__ = ("u", "s")

    def __init__(self, unscaled, scale):
        self.u, self.s = unscaled, scale

    def value(self):
        return Fraction(self.u, 10 ** self.s) if self.s >= 0 else Fraction(self.u * 10 ** -self.s)

    def rescaled(self, scale):
        return self.u * 10 ** (scale - self.s)

    def add(self, other):
        s = max(self.s, other.s)
        return Dec(self.rescaled(s) + other.rescaled(s), s)

    def subtract(self, other):
        return self.add(Dec(-other.u, other.s))

    def multiply(self, other):
        return Dec(self.u * other.u, self.s + other.s)

    def set_scale(self, scale, mode):
        if scale >= self.s:
            return Dec(self.rescaled(scale), scale)
        divisor = 10 ** (self.s - scale)
        q, r = divmod(abs(self.u), divisor)
        if r and mode is None:
            raise GenError("setScale(%d) of %s would have to round" % (scale, self.text()))
        if r and mode == "Up":
            q += 1
        return Dec(-q if self.u < 0 else q, scale)

    def compare(self, other):
        a, b = self.value(), other.value()
        return (a > b) - (a < b)

    def text(self):
        return "%de%d" % (self.u, -self.s)


# ----------------------------------------------------------------------------
# Errors


class GenError(Exception):
    pass


# ----------------------------------------------------------------------------
# Expressions: a Java subset, typed as Java types it, emitted as C++

TOKEN = re.compile(
    r"\s*(?:(?P<num>\d+(?:\.\d*)?(?:[eE][+-]?\d+)?[LlDdFf]?|\.\d+(?:[eE][+-]?\d+)?[DdFf]?)"
    r"|(?P<id>[A-Za-z_]\w*)|(?P<op>&&|\|\||==|!=|<=|>=|[-+*/%<>=!().,\[\]]))"
)

ROUNDING = {"ROUND_DOWN": "Down", "ROUND_UP": "Up"}


class Node:
    """A typed expression: Java type, C++ code, and the value when it is constant."""

    __slots__ = ("type", "code", "const", "prec", "compared")

    def __init__(self, type_, code, const=None, prec=0):
        self.type, self.code, self.const, self.prec = type_, code, const, prec
        self.compared = None  # (left, right) of a compareTo call


NUMERIC_RANK = {"int": 0, "long": 1, "double": 2}


def tokenize(text):
    pos, tokens = 0, []
    text = text.rstrip()
    while pos < len(text):
        m = TOKEN.match(text, pos)
        if not m or m.end() == pos:
            raise GenError("cannot read %r at %r" % (text, text[pos:]))
        pos = m.end()
        kind = m.lastgroup
        tokens.append((kind, m.group(kind)))
    return tokens


def cpp_decimal(dec):
    if dec.s == 0 and dec.u in (0, 1, 10):
        return {0: "BigDecimal::ZERO", 1: "BigDecimal::ONE", 10: "BigDecimal::TEN"}[dec.u]
    if LONG_MIN <= dec.u <= LONG_MAX:
        # One constant object rather than a temporary built on the stack at every use.
        return "Decimal<%s, %d>" % (cpp_integer(dec.u, "long"), dec.s)
    return "BigDecimal(%d, %d)" % (dec.u, dec.s)


def cpp_double(x):
    text = repr(x)
    if "." not in text and "e" not in text and "inf" not in text and "nan" not in text:
        text += ".0"
    return text


def cpp_integer(value, type_):
    if type_ == "long" and not (INT_MIN <= value <= INT_MAX):
        return "INT64_C(%d)" % value if value != LONG_MIN else "INT64_MIN"
    if value == INT_MIN:
        return "INT32_MIN"
    return str(value)


def const_node(type_, value):
    if type_ == "BigDecimal":
        return Node(type_, cpp_decimal(value), value, 9)
    if type_ == "double":
        return Node(type_, cpp_double(value), value, 9 if value >= 0 else 3)
    if type_ == "boolean":
        return Node(type_, "true" if value else "false", value, 9)
    return Node(type_, cpp_integer(value, type_), value, 9 if value >= 0 else 3)


class Scope:
    """The names an expression of one chart may use."""

    def __init__(self):
        self.variables = {}  # name -> Java type ("BigDecimal", "int", "long", "double")
        self.constants = {}  # name -> (Java type, value); arrays as ("double[]", [floats]) etc.
        self.decimal_tables = set()  # double[] tables read through valueOf: emitted as BigDecimal tables too
        self.used_constants = set()  # the constants some expression names


class ExpressionParser:
    def __init__(self, text, scope):
        self.text = text
        self.tokens = tokenize(text)
        self.pos = 0
        self.scope = scope

    # -- token helpers
    def peek(self, offset=0):
        i = self.pos + offset
        return self.tokens[i] if i < len(self.tokens) else (None, None)

    def take(self, value=None):
        tok = self.peek()
        if tok[0] is None or (value is not None and tok[1] != value):
            raise GenError("expected %r in %r" % (value, self.text))
        self.pos += 1
        return tok[1]

    def accept(self, value):
        if self.peek()[1] == value and self.peek()[0] != "num":
            self.pos += 1
            return True
        return False

    def done(self):
        return self.pos >= len(self.tokens)

    # -- grammar
    def parse(self):
        node = self.or_expr()
        if not self.done():
            raise GenError("unexpected %r in %r" % (self.peek()[1], self.text))
        return node

    def or_expr(self):
        node = self.and_expr()
        while self.accept("||"):
            node = self.logical("||", node, self.and_expr())
        return node

    def and_expr(self):
        node = self.equality()
        while self.accept("&&"):
            node = self.logical("&&", node, self.equality())
        return node

    def logical(self, op, a, b):
        self.expect_type(a, "boolean")
        self.expect_type(b, "boolean")
        if a.const is not None and b.const is not None:
            return const_node("boolean", (a.const and b.const) if op == "&&" else (a.const or b.const))
        return Node("boolean", "%s %s %s" % (paren(a, 2), op, paren(b, 2)), None, 1)

    def equality(self):
        node = self.relational()
        while self.peek()[1] in ("==", "!="):
            op = self.take()
            node = self.compare(op, node, self.relational())
        return node

    def relational(self):
        node = self.additive()
        while self.peek()[1] in ("<", ">", "<=", ">="):
            op = self.take()
            node = self.compare(op, node, self.additive())
        return node

    def compare(self, op, a, b):
        if a.type == "boolean" and b.type == "boolean" and op in ("==", "!="):
            return Node("boolean", "%s %s %s" % (paren(a, 3), op, paren(b, 3)), None, 2)
        if a.compared is not None and b.type == "int" and b.const is not None:
            relation = compare_to_relation(op, b.const)
            if relation is not None:
                left, right = a.compared
                return Node("boolean", "%s %s %s" % (paren(left, 9), relation, paren(right, 9)), None, 2)
        kind = self.promote(a, b)
        if a.const is not None and b.const is not None:
            x, y = a.const, b.const
            result = {"==": x == y, "!=": x != y, "<": x < y, ">": x > y, "<=": x <= y, ">=": x >= y}[op]
            return const_node("boolean", result)
        return Node("boolean", "%s %s %s" % (self.widen(a, kind), op, self.widen(b, kind)), None, 2)

    def additive(self):
        node = self.multiplicative()
        while self.peek()[1] in ("+", "-") and self.peek()[0] == "op":
            op = self.take()
            node = self.arithmetic(op, node, self.multiplicative())
        return node

    def multiplicative(self):
        node = self.unary()
        while self.peek()[1] in ("*", "/", "%") and self.peek()[0] == "op":
            op = self.take()
            node = self.arithmetic(op, node, self.unary())
        return node

    def promote(self, a, b):
        for n in (a, b):
            if n.type not in NUMERIC_RANK:
                raise GenError("%s operand in a primitive operation in %r" % (n.type, self.text))
        return max((a.type, b.type), key=NUMERIC_RANK.get)

    def widen(self, node, kind):
        if node.type == kind:
            return paren(node, 3)
        if kind == "double":
            if node.const is not None:
                return cpp_double(float(node.const))
            return "static_cast<double>(%s)" % node.code
        if node.const is not None:
            return cpp_integer(node.const, kind)
        return "static_cast<std::int64_t>(%s)" % node.code

    def arithmetic(self, op, a, b):
        kind = self.promote(a, b)
        if a.const is not None and b.const is not None:
            return const_node(kind, fold_arithmetic(op, kind, a.const, b.const))
        if kind == "double":
            if op == "%":
                raise GenError("double remainder in %r" % self.text)
            return Node("double", "%s %s %s" % (self.widen(a, kind), op, self.widen(b, kind)), None, 4)
        if op == "%":
            raise GenError("integer remainder in %r" % self.text)
        name = {"+": "Add", "-": "Subtract", "*": "Multiply", "/": "Divide"}[op]
        prefix = "java::Int" if kind == "int" else "java::Long"
        return Node(kind, "%s%s(%s, %s)" % (prefix, name, self.widen(a, kind), self.widen(b, kind)), None, 9)

    def unary(self):
        if self.peek() == ("op", "-"):
            self.take()
            node = self.unary()
            if node.type in NUMERIC_RANK:
                if node.const is not None:
                    value = -node.const if node.type == "double" else wrap(-node.const, 32 if node.type == "int" else 64)
                    return const_node(node.type, value)
                if node.type == "double":
                    return Node("double", "-%s" % paren(node, 5), None, 5)
                zero = const_node(node.type, 0)
                return self.arithmetic("-", zero, node)
            raise GenError("unary minus on %s in %r" % (node.type, self.text))
        if self.peek() == ("op", "!"):
            self.take()
            node = self.unary()
            self.expect_type(node, "boolean")
            return Node("boolean", "!%s" % paren(node, 5), None if node.const is None else not node.const, 5)
        return self.postfix()

    def postfix(self):
        node = self.primary()
        while True:
            if self.accept("."):
                name = self.take()
                self.take("(")
                args = self.arguments()
                node = self.method(node, name, args)
            elif self.accept("["):
                index = self.or_expr()
                self.take("]")
                node = self.index(node, index)
            else:
                return node

    def arguments(self):
        args = []
        if self.accept(")"):
            return args
        while True:
            args.append(self.or_expr())
            if self.accept(")"):
                return args
            self.take(",")

    def primary(self):
        kind, value = self.peek()
        if kind == "num":
            self.take()
            return literal(value)
        if kind == "op" and value == "(":
            self.take()
            node = self.or_expr()
            self.take(")")
            return node
        if kind == "id":
            self.take()
            if value == "new":
                self.take("BigDecimal")
                self.take("(")
                args = self.arguments()
                if len(args) != 1 or args[0].type not in ("int", "long"):
                    raise GenError("new BigDecimal of anything but an integer in %r" % self.text)
                return self.decimal_of_integer(args[0])
            if value == "BigDecimal":
                self.take(".")
                member = self.take()
                if member in ("ZERO", "ONE", "TEN"):
                    return const_node("BigDecimal", Dec({"ZERO": 0, "ONE": 1, "TEN": 10}[member], 0))
                if member in ROUNDING:
                    return Node("mode", "RoundingMode::" + ROUNDING[member], ROUNDING[member], 9)
                if member == "valueOf":
                    self.take("(")
                    args = self.arguments()
                    if len(args) != 1:
                        raise GenError("valueOf with %d arguments in %r" % (len(args), self.text))
                    return self.value_of(args[0])
                raise GenError("unknown BigDecimal.%s in %r" % (member, self.text))
            if value in ("true", "false"):
                return const_node("boolean", value == "true")
            return self.name(value)
        raise GenError("unexpected %r in %r" % (value, self.text))

    def name(self, name):
        scope = self.scope
        if name in scope.variables:
            return Node(scope.variables[name], name, None, 9)
        if name in scope.constants:
            scope.used_constants.add(name)
            type_, value = scope.constants[name]
            if type_.endswith("[]"):
                return Node(type_, name, None, 9)
            node = const_node(type_, value)
            node.code = name  # the chart's own name reads better than its value
            return node
        raise GenError("unknown name %s in %r" % (name, self.text))

    def index(self, array, index):
        if not array.type.endswith("[]"):
            raise GenError("index into %s in %r" % (array.type, self.text))
        if index.type not in ("int", "long"):
            raise GenError("index of type %s in %r" % (index.type, self.text))
        return TableElement(array.type[:-2], array.code, index)

    def decimal_of_integer(self, node):
        if node.const is not None:
            return const_node("BigDecimal", Dec(node.const, 0))
        return Node("BigDecimal", "BigDecimal::FromLong(%s)" % node.code, None, 9)

    def value_of(self, arg):
        if arg.type in ("int", "long"):
            return self.decimal_of_integer(arg)
        if arg.type == "double":
            if arg.const is not None:
                return const_node("BigDecimal", Dec(*double_to_decimal(arg.const)))
            if isinstance(arg, TableElement) and arg.array in self.scope.constants:
                # valueOf of a constant double table: the table of its BigDecimals, made here.
                self.scope.decimal_tables.add(arg.array)
                return Node("BigDecimal", "At(%s_valueOf, %s)" % (arg.array, arg.index.code), None, 9)
            return Node("BigDecimal", "ValueOfDouble(%s)" % arg.code, None, 9)
        raise GenError("valueOf of %s in %r" % (arg.type, self.text))

    def method(self, target, name, args):
        if target.type != "BigDecimal":
            raise GenError("method %s on %s in %r" % (name, target.type, self.text))
        types = [a.type for a in args]
        consts = target.const is not None and all(a.const is not None for a in args)
        if name in ("add", "subtract", "multiply") and types == ["BigDecimal"]:
            if consts:
                return const_node("BigDecimal", getattr(target.const, name)(args[0].const))
            return self.call(target, name, args, "BigDecimal")
        if name == "divide" and types == ["BigDecimal"]:
            return self.call(target, name, args, "BigDecimal")
        if name == "divide" and len(args) == 3 and types[0] == "BigDecimal" and types[1] == "int" and types[2] == "mode":
            if args[1].const is None:
                raise GenError("divide with a variable scale in %r" % self.text)
            return self.call(target, name, args, "BigDecimal")
        if name == "setScale" and types in (["int"], ["int", "mode"]) and args[0].const is not None:
            if consts:
                mode = args[1].const if len(args) == 2 else None
                return const_node("BigDecimal", target.const.set_scale(args[0].const, mode))
            return self.call(target, name, args, "BigDecimal")
        if name == "compareTo" and types == ["BigDecimal"]:
            if consts:
                return const_node("int", target.const.compare(args[0].const))
            if args[0].const is not None and args[0].const.u == 0:
                # x.compareTo(ZERO) is x's sign; the header has it inline.
                return Node("int", "%s.signum()" % paren(target, 9), None, 9)
            node = self.call(target, name, args, "int")
            node.compared = (target, args[0])
            return node
        if name == "longValue" and not args:
            return self.call(target, name, args, "long")
        if name == "intValue" and not args:
            return self.call(target, name, args, "int")
        raise GenError("unknown call %s(%s) in %r" % (name, ", ".join(types), self.text))

    def call(self, target, name, args, result):
        code = "%s.%s(%s)" % (paren(target, 9), name, ", ".join(a.code for a in args))
        return Node(result, code, None, 9)

    def expect_type(self, node, type_):
        if node.type != type_:
            raise GenError("%s where %s is needed in %r" % (node.type, type_, self.text))


class TableElement(Node):
    """TAB[i]: remembered as table and index so that valueOf(TAB[i]) can use a table made here."""

    __slots__ = ("array", "index")

    def __init__(self, type_, array, index):
        super().__init__(type_, "At(%s, %s)" % (array, index.code), None, 9)
        self.array, self.index = array, index


def compare_to_relation(op, value):
    """a.compareTo(b) OP value as a relation between a and b (compareTo gives -1, 0 or 1),
    or None when the test is always or never true."""
    holds = {"==": lambda c: c == value, "!=": lambda c: c != value, "<": lambda c: c < value,
             ">": lambda c: c > value, "<=": lambda c: c <= value, ">=": lambda c: c >= value}[op]
    outcomes = tuple(c for c in (-1, 0, 1) if holds(c))
    return {(-1,): "<", (0,): "==", (1,): ">", (-1, 0): "<=", (0, 1): ">=", (-1, 1): "!="}.get(outcomes)


def paren(node, min_prec):
    return node.code if node.prec >= min_prec else "(%s)" % node.code


def literal(text):
    suffix = text[-1] if text[-1] in "LlDdFf" else ""
    body = text[:-1] if suffix else text
    if suffix in ("F", "f"):
        raise GenError("float literal %s" % text)
    if suffix in ("D", "d") or "." in body or "e" in body.lower():
        return const_node("double", float(body))
    value = int(body)
    if suffix in ("L", "l"):
        if value > LONG_MAX:
            raise GenError("long literal out of range: %s" % text)
        return const_node("long", value)
    if value > INT_MAX:
        raise GenError("int literal out of range: %s" % text)
    return const_node("int", value)


def fold_arithmetic(op, kind, a, b):
    if kind == "double":
        a, b = float(a), float(b)
        if op == "/" and b == 0.0:
            raise GenError("double division by zero in a constant")
        return {"+": a + b, "-": a - b, "*": a * b, "/": a / b if b else 0.0}[op]
    bits = 32 if kind == "int" else 64
    if op == "/":
        return wrap(java_div(a, b), bits)
    if op == "%":
        raise GenError("integer remainder in a constant")
    return wrap({"+": a + b, "-": a - b, "*": a * b}[op], bits)


def strip_parens(code):
    """Drops one pair of parentheses around a whole condition."""
    if code.startswith("(") and code.endswith(")"):
        depth = 0
        for i, c in enumerate(code):
            depth += c == "("
            depth -= c == ")"
            if depth == 0 and i < len(code) - 1:
                return code
        return code[1:-1]
    return code


# ----------------------------------------------------------------------------
# Comments: kept where they are cheap to carry over

MOJIBAKE = re.compile("[\u00c2\u00c3][\u0080-\u00bf\u0152\u0153\u0160\u0161\u0178\u017d\u017e\u0192\u02c6\u02dc\u2013-\u203a\u20ac\u2122]")


def repair(text):
    """Undoes UTF-8 that was read as Windows-1252 and encoded again (2008, 2009)."""

    def fix(match):
        try:
            return match.group(0).encode("cp1252").decode("utf-8")
        except (UnicodeEncodeError, UnicodeDecodeError):
            return match.group(0)

    return MOJIBAKE.sub(fix, text)


def comment_lines(text):
    lines = []
    for line in repair(text).replace("\r", "").split("\n"):
        line = line.strip().rstrip("\\").strip()
        if line:
            lines.append(line)
    return lines


def emit_comment(out, indent, text):
    for line in comment_lines(text):
        out.append("%s// %s" % (indent, line))


def is_comment(element):
    return element.tag is ET.Comment


# ----------------------------------------------------------------------------
# One chart


def java_type(type_, where):
    if type_ in ("BigDecimal", "int", "double", "long"):
        return type_
    raise GenError("unknown type %s of %s" % (type_, where))


# The working values a run can hand back (charts::ChartWorkingValues): those kept
# where the chart fixes the annual wage tax (its assignment of LSTJAHR), and those
# kept at the end of the regular computation, before other payments.
ANNUAL_TAX_VALUES = ["ZRE4", "ZTABFB", "VSP", "ZVE", "X", "ST", "LSTJAHR"]
REGULAR_END_VALUES = ["JBMG", "SOLZJ"]
ANNUAL_TAX_TARGET = "LSTJAHR"
# The first of these that MAIN executes starts the part for other payments.
OTHER_PAYMENT_METHODS = ("MSONST", "MVMT")

CPP_TYPE = {"BigDecimal": "BigDecimal", "int": "std::int32_t", "long": "std::int64_t", "double": "double"}
FOLDED = {"AF": "af", "F": "f"}


class Variable:
    def __init__(self, name, type_, default, default_text, comment):
        self.name, self.type, self.default, self.default_text, self.comment = name, type_, default, default_text, comment
        self.folded = FOLDED.get(name, name)


class Chart:
    def __init__(self, variant, year, first, last, path):
        self.variant, self.year, self.first, self.last, self.path = variant, year, first, last, path
        self.ident = re.sub(r"\W", "_", variant)
        self.inputs, self.outputs, self.internals = [], [], []
        self.output_groups = {}
        self.constants = []  # (name, type, value, comment)
        self.scope = Scope()
        self.methods = []  # (name, element, comment)
        self.main = None

    def fail(self, message):
        raise GenError("%s: %s" % (self.path, message))


def read_bytes(path):
    with open(path, "rb") as f:
        data = f.read()
    if data.startswith(b"\xef\xbb\xbf"):  # the byte-order mark of the charts from 2022
        data = data[3:]
    return data


def parse_default(chart, name, type_, text):
    """A declared default as the Java field would start: BigDecimal, int or double."""
    if text is None:
        return {"BigDecimal": Dec(0, 0), "int": 0, "double": 0.0}[type_]  # null reads as 0
    node = ExpressionParser(text, chart.scope).parse()
    if node.const is None:
        chart.fail("default of %s is not constant: %r" % (name, text))
    if type_ == "BigDecimal":
        if node.type == "BigDecimal":
            return node.const
        if node.type in ("int", "long"):  # PVA default="0" in 2024
            return Dec(node.const, 0)
    if type_ == "int":
        if node.type == "int":
            return node.const
        if node.type == "double" and float(node.const).is_integer():  # af default="1.0"
            return int(node.const)
    if type_ == "double" and node.type in ("double", "int", "long"):
        return float(node.const)
    chart.fail("default %r of %s does not fit type %s" % (text, name, type_))


def preceding_comments(children):
    """Pairs every element with the comments written just before it."""
    pending = []
    for child in children:
        if is_comment(child):
            pending.append(child.text or "")
        else:
            yield child, "\n".join(pending)
            pending = []


def load_chart(chart):
    parser = ET.XMLParser(target=ET.TreeBuilder(insert_comments=True))
    try:
        root = ET.fromstring(read_bytes(chart.path), parser)
    except ET.ParseError as error:
        chart.fail("not well-formed XML: %s" % error)
    if root.tag != "PAP":
        chart.fail("root element is %s, not PAP" % root.tag)
    variables = root.find("VARIABLES")
    scope = chart.scope

    # Constants first: defaults and expressions may use them.
    constants = root.find("CONSTANTS")
    for element, comment in preceding_comments(constants if constants is not None else []):
        if element.tag != "CONSTANT":
            chart.fail("unexpected %s among the constants" % element.tag)
        name, type_, value = element.get("name"), element.get("type"), element.get("value")
        if type_.endswith("[]"):
            element_type = java_type(type_[:-2], name)
            body = value.strip()
            if not (body.startswith("{") and body.endswith("}")):
                chart.fail("array constant %s is not {...}" % name)
            items = []
            for item in split_top_level(body[1:-1]):
                node = ExpressionParser(item, scope).parse()
                if node.const is None:
                    chart.fail("array element %r of %s is not constant" % (item, name))
                items.append(convert_constant(chart, node, element_type, name))
            scope.constants[name] = (type_, items)
            chart.constants.append((name, type_, items, comment))
        else:
            type_ = java_type(type_, name)
            node = ExpressionParser(value, scope).parse()
            if node.const is None:
                chart.fail("constant %s is not constant: %r" % (name, value))
            converted = convert_constant(chart, node, type_, name)
            scope.constants[name] = (type_, converted)
            chart.constants.append((name, type_, converted, comment))

    for section, target in (("INPUTS", chart.inputs), ("OUTPUTS", chart.outputs), ("INTERNALS", chart.internals)):
        for block in variables.findall(section):
            group = block.get("type", "STANDARD")
            for element, comment in preceding_comments(block):
                name = element.get("name")
                type_ = java_type(element.get("type"), name)
                # 2026 misspells one attribute: defaul="0" (VJAHR)
                default_text = element.get("default", element.get("defaul"))
                if name in scope.variables or name in scope.constants:
                    chart.fail("%s declared twice" % name)
                scope.variables[name] = type_
                default = parse_default(chart, name, type_, default_text)
                variable = Variable(name, type_, default, default_text, comment)
                target.append(variable)
                if section == "OUTPUTS":
                    if type_ != "BigDecimal":
                        chart.fail("output %s is not BigDecimal" % name)
                    if group not in ("STANDARD", "DBA"):
                        chart.fail("unknown output group %s" % group)
                    chart.output_groups[name] = group

    methods = root.find("METHODS")
    for element, comment in preceding_comments(methods):
        if element.tag == "MAIN":
            chart.main = (element, comment)
        elif element.tag == "METHOD":
            chart.methods.append((element.get("name"), element, comment))
        else:
            chart.fail("unexpected %s among the methods" % element.tag)
    if chart.main is None:
        chart.fail("no MAIN")
    names = [m[0] for m in chart.methods]
    for name in names:
        if names.count(name) > 1:
            chart.fail("method %s defined twice" % name)
        if name in scope.variables or name in scope.constants or name == "MAIN":
            chart.fail("method %s has the name of a variable" % name)


def convert_constant(chart, node, type_, name):
    if type_ == "BigDecimal" and node.type == "BigDecimal":
        return node.const
    if type_ == "double" and node.type in ("double", "int", "long"):
        return float(node.const)
    if type_ == "long" and node.type in ("int", "long"):
        return node.const
    if type_ == "int" and node.type == "int":
        return node.const
    chart.fail("constant %s: %s value for %s" % (name, node.type, type_))


def split_top_level(text):
    items, depth, current = [], 0, ""
    for c in text:
        if c == "," and depth == 0:
            items.append(current.strip())
            current = ""
            continue
        depth += c == "("
        depth -= c == ")"
        current += c
    if current.strip():
        items.append(current.strip())
    return items


# ----------------------------------------------------------------------------
# Statements


class MethodWriter:
    def __init__(self, chart):
        self.chart = chart
        self.annual_tax_kept = False  # some assignment of LSTJAHR keeps the working values

    def expression(self, text, where):
        try:
            return ExpressionParser(text, self.chart.scope).parse()
        except GenError as error:
            self.chart.fail("%s: %s" % (where, error))

    def body(self, out, element, indent):
        for child in element:
            if is_comment(child):
                emit_comment(out, indent, child.text or "")
            elif child.tag == "EVAL":
                self.assignment(out, child.get("exec"), indent)
            elif child.tag == "EXECUTE":
                method = child.get("method")
                if method not in [m[0] for m in self.chart.methods]:
                    self.chart.fail("EXECUTE of unknown method %s" % method)
                out.append("%s%s();" % (indent, method))
            elif child.tag == "IF":
                self.branch(out, child, indent)
            else:
                self.chart.fail("unexpected element %s" % child.tag)

    def assignment(self, out, text, indent):
        text = text.strip()
        if text.endswith(";"):  # three exec strings end in a semicolon
            text = text[:-1].rstrip()
        m = re.match(r"^([A-Za-z_]\w*)\s*=(?!=)(.*)$", text, re.S)
        if not m:
            self.chart.fail("not an assignment: %r" % text)
        target, source = m.group(1), m.group(2)
        scope = self.chart.scope
        if target not in scope.variables:
            self.chart.fail("assignment to %s, which is no variable" % target)
        target_type = scope.variables[target]
        node = self.expression(source, target)
        if node.type == target_type:
            code = node.code
        elif target_type == "double" and node.type in ("int", "long"):  # f = 1
            code = cpp_double(float(node.const)) if node.const is not None else "static_cast<double>(%s)" % node.code
        elif target_type == "long" and node.type == "int":
            code = node.code
        else:
            self.chart.fail("%s value assigned to %s %s: %r" % (node.type, target_type, target, text))
        out.append("%s%s = %s;" % (indent, target, code))
        if target == ANNUAL_TAX_TARGET:
            out.append("%sKeepAnnualTaxValues();" % indent)
            self.annual_tax_kept = True

    def main_body(self, out, element, indent):
        """MAIN, with the working values of the regular computation kept just
        before the first top-level EXECUTE of the other-payment part, or at the
        end of MAIN when it has none."""
        kept = False
        for child in element:
            if (not kept and child.tag == "EXECUTE" and child.get("method") in OTHER_PAYMENT_METHODS):
                out.append("%sKeepRegularEndValues();" % indent)
                kept = True
            self.body(out, [child], indent)
        if not kept:
            out.append("%sKeepRegularEndValues();" % indent)

    def branch(self, out, element, indent):
        condition = self.expression(element.get("expr"), "IF")
        if condition.type != "boolean":
            self.chart.fail("IF of %s: %r" % (condition.type, element.get("expr")))
        then_part, else_part = element.find("THEN"), element.find("ELSE")
        for child in element:
            if child.tag not in ("THEN", "ELSE") and not is_comment(child):
                self.chart.fail("unexpected %s in IF" % child.tag)
        out.append("%sif (%s) {" % (indent, strip_parens(condition.code)))
        if then_part is not None:
            self.body(out, then_part, indent + "    ")
        if else_part is not None and (len(else_part) > 0):
            out.append("%s} else {" % indent)
            self.body(out, else_part, indent + "    ")
        out.append("%s}" % indent)


# ----------------------------------------------------------------------------
# Output files


def cpp_string(text):
    return '"%s"' % text.replace("\\", "\\\\").replace('"', '\\"')


def cpp_value(type_, value):
    if type_ == "BigDecimal":
        return cpp_decimal(value)
    if type_ == "double":
        return cpp_double(value)
    return cpp_integer(value, type_)


def called_methods(chart):
    """The methods some EXECUTE names (from MAIN or from any other method)."""
    names = set()
    for element in [chart.main[0]] + [m[1] for m in chart.methods]:
        for execute in element.iter("EXECUTE"):
            names.add(execute.get("method"))
    return names


def write_chart(chart):
    out = []
    rel = chart.relpath
    out.append("// Generated from %s by charts/generate_charts.py; edit the generator, not this file." % rel)
    out.append("// Chart variant %s: tax year %d, pay periods ending in months %d to %d." % (chart.variant, chart.year, chart.first, chart.last))
    out.append("")
    out.append("#include <array>")
    out.append("#include <cstdint>")
    out.append("")
    out.append('#include "chart_runtime.h"')
    out.append("")
    out.append("namespace charts {")
    out.append("namespace {")
    out.append("")
    out.append("using namespace runtime;")
    out.append("")
    cls = "Chart_%s" % chart.ident
    out.append("// The chart's fields: a fresh set for every run, on the stack of the run.")
    out.append("struct %s {" % cls)
    out.append("    // Inputs: the chart assigns some of them (LZZ, RE4, ...), so the run works on copies.")
    for v in chart.inputs:
        emit_comment(out, "    ", v.comment)
        out.append("    %s %s;" % (CPP_TYPE[v.type], v.name))
    out.append("")
    out.append("    // Outputs")
    for v in chart.outputs:
        emit_comment(out, "    ", v.comment)
        out.append("    %s %s = %s;" % (CPP_TYPE[v.type], v.name, cpp_value(v.type, v.default)))
    out.append("")
    out.append("    // Internal fields")
    for v in chart.internals:
        emit_comment(out, "    ", v.comment)
        out.append("    %s %s = %s;" % (CPP_TYPE[v.type], v.name, cpp_value(v.type, v.default)))
    out.append("")
    out.append("    // Constants")
    constants_start = len(out)
    out.append("")
    out.append("    // Where a run with working values keeps them; nullptr in a plain run.")
    out.append("    ChartWorkingValues* workingValues_ = nullptr;")
    for keeper, names in (("KeepAnnualTaxValues", ANNUAL_TAX_VALUES), ("KeepRegularEndValues", REGULAR_END_VALUES)):
        out.append("    void %s() {" % keeper)
        out.append("        if (workingValues_ == nullptr) return;")
        for name in names:
            if chart.scope.variables.get(name) == "BigDecimal":
                out.append("        workingValues_->%s = %s;" % (name, name))
        out.append("    }")
    out.append("")
    out.append("    explicit %s(const ChartInput& in)" % cls)
    inits = ["%s(in.%s)" % (v.name, v.folded) for v in chart.inputs]
    if inits:
        out.append("        : " + ",\n          ".join(inits) + " {}")
    else:
        out.append("    {}")
    out.append("")
    out.append("    void MAIN();")
    called = called_methods(chart)
    for name, _, _ in chart.methods:
        if name in called:
            out.append("    void %s();" % name)
        else:
            out.append("    [[maybe_unused]] void %s();  // never executed by the chart" % name)
    body_start = len(out)
    out.append("};")
    out.append("")

    writer = MethodWriter(chart)
    main_element, main_comment = chart.main
    emit_comment(out, "", main_comment)
    out.append("void %s::MAIN() {" % cls)
    writer.main_body(out, main_element, "    ")
    out.append("}")
    bodies = []
    for name, element, comment in chart.methods:
        method_out = [""]
        emit_comment(method_out, "", comment)
        method_out.append("void %s::%s() {" % (cls, name))
        writer.body(method_out, element, "    ")
        method_out.append("}")
        bodies.append((name, method_out))
    if not writer.annual_tax_kept:
        chart.fail("no assignment of %s: no point where the annual wage tax is fixed" % ANNUAL_TAX_TARGET)
    for name, method_out in bodies:
        if name not in called:
            method_out.insert(1, "// %s is never executed by the chart; kept so that the chart reads whole." % name)
        out.extend(method_out)

    # The constants, once the bodies have told which ones the chart uses.
    constants = []
    for name, type_, value, comment in chart.constants:
        emit_comment(constants, "    ", comment)
        # A constant the chart declares but never reads (or reads only through its
        # valueOf table) is kept so that the chart reads whole.
        unused = "[[maybe_unused]] " if name not in chart.scope.used_constants or name in chart.scope.decimal_tables else ""
        if type_.endswith("[]"):
            element = type_[:-2]
            items = ", ".join(cpp_value(element, v) for v in value)
            constants.append("    %sstatic constexpr std::array<%s, %d> %s{%s};" % (unused, CPP_TYPE[element], len(value), name, items))
        else:
            constants.append("    %sstatic constexpr %s %s = %s;" % (unused, CPP_TYPE[type_], name, cpp_value(type_, value)))

    # Tables of BigDecimal.valueOf(TAB[i]) for double tables, made here as Java would.
    tables = []
    for name in sorted(chart.scope.decimal_tables):
        type_, values = chart.scope.constants[name]
        items = ", ".join(cpp_decimal(Dec(*double_to_decimal(v))) for v in values)
        tables.append("    // BigDecimal.valueOf(%s[i]): the decimal of each double's Double.toString" % name)
        tables.append("    static constexpr std::array<BigDecimal, %d> %s_valueOf{%s};" % (len(values), name, items))
    out[body_start:body_start] = tables
    out[constants_start:constants_start] = constants

    out.append("")
    out.append("}  // namespace")
    out.append("")
    out.append("void Run_%s(const ChartInput& in, ChartOutput& out) {" % chart.ident)
    out.append("    %s chart(in);" % cls)
    out.append("    chart.MAIN();")
    for v in chart.outputs:
        out.append("    out.%s = chart.%s;" % (v.name, v.name))
    out.append("}")
    out.append("")
    out.append("void RunWithWorkingValues_%s(const ChartInput& in, ChartOutput& out, ChartWorkingValues& values) {" % chart.ident)
    out.append("    values = ChartWorkingValues{};")
    out.append("    %s chart(in);" % cls)
    out.append("    chart.workingValues_ = &values;")
    out.append("    chart.MAIN();")
    for v in chart.outputs:
        out.append("    out.%s = chart.%s;" % (v.name, v.name))
    out.append("}")
    out.append("")
    write_tariff(out, chart, cls)
    out.append("")
    out.append("extern const ChartInputField kInputs_%s[%d];" % (chart.ident, max(len(chart.inputs), 1)))
    out.append("const ChartInputField kInputs_%s[%d] = {" % (chart.ident, max(len(chart.inputs), 1)))
    enum = {"BigDecimal": "InputType::Decimal", "int": "InputType::Int", "double": "InputType::Double"}
    for v in chart.inputs:
        value = cpp_value(v.type, v.default)
        if v.type == "int":
            value = "std::int32_t{%s}" % value
        out.append("    {%s, %s, %s, %s, InputValue(%s), InputMember(&ChartInput::%s)}," % (
            cpp_string(v.name), cpp_string(v.folded), enum[v.type], "true" if v.default_text is not None else "false", value, v.folded))
    out.append("};")
    out.append("extern const ChartOutputField kOutputs_%s[%d];" % (chart.ident, max(len(chart.outputs), 1)))
    out.append("const ChartOutputField kOutputs_%s[%d] = {" % (chart.ident, max(len(chart.outputs), 1)))
    for v in chart.outputs:
        group = "OutputGroup::Dba" if chart.output_groups[v.name] == "DBA" else "OutputGroup::Standard"
        out.append("    {%s, %s, &ChartOutput::%s}," % (cpp_string(v.name), group, v.name))
    out.append("};")
    out.append("")
    out.append("}  // namespace charts")
    return "\n".join(out) + "\n"


def tariff_method(chart):
    """The chart's income-tax tariff: its UPTAB method; where a chart has two (the
    December charts of 2015 and 2024: the tariff in force before the year's
    amendment, then the amended one), the later, which its final computation uses."""
    names = [name for name, _, _ in chart.methods if name.startswith("UPTAB")]
    if not names:
        chart.fail("no tariff method UPTAB...")
    for name, type_ in (("X", "BigDecimal"), ("KZTAB", "int"), ("ST", "BigDecimal")):
        if chart.scope.variables.get(name) != type_:
            chart.fail("the tariff needs the field %s of type %s" % (name, type_))
    return names[-1]


def write_tariff(out, chart, cls):
    """Tariff_<ident>: the chart's tariff method on its own. The parameters the
    tariff reads (the basic allowance GFB from 2016) are those a run leaves, so a
    run for an annual wage of 0 prepares them once; each call then works on a copy."""
    method = tariff_method(chart)
    out.append("BigDecimal Tariff_%s(const BigDecimal& shareOfIncome, std::int32_t shares) {" % chart.ident)
    out.append("    static const %s prepared = [] {" % cls)
    out.append("        ChartInput in{};")
    for v in chart.inputs:
        if v.default_text is not None:
            out.append("        in.%s = %s;" % (v.folded, cpp_value(v.type, v.default)))
    out.append("        in.LZZ = 1;")
    out.append("        in.STKL = 1;")
    out.append("        %s chart(in);" % cls)
    out.append("        chart.MAIN();")
    out.append("        return chart;")
    out.append("    }();")
    out.append("    %s chart = prepared;" % cls)
    out.append("    chart.X = shareOfIncome;")
    out.append("    chart.KZTAB = shares;")
    out.append("    chart.%s();" % method)
    out.append("    return chart.ST;")
    out.append("}")


def write_records(charts):
    inputs, outputs = {}, {}
    origin = {}
    for chart in charts:
        for v in chart.inputs:
            previous = inputs.get(v.folded)
            if previous and previous != v.type:
                raise GenError("input %s is %s in %s but %s in %s" % (v.folded, v.type, chart.variant, previous, origin[v.folded]))
            inputs[v.folded] = v.type
            origin.setdefault(v.folded, chart.variant)
        for v in chart.outputs:
            outputs[v.name] = v.type
    years = {}
    for chart in charts:
        for v in chart.inputs:
            years.setdefault(("in", v.folded), []).append(chart.year)
        for v in chart.outputs:
            years.setdefault(("out", v.name), []).append(chart.year)

    def span(key):
        ys = years[key]
        return "%d" % ys[0] if min(ys) == max(ys) else "%d-%d" % (min(ys), max(ys))

    out = ["// Generated from charts/charts.tsv by charts/generate_charts.py; edit the generator, not this file.",
           "#pragma once", "", "#include <cstdint>", "", '#include "big_decimal.h"', "", "namespace charts {", "",
           "// Every input of every chart, by its name (af/AF and f/F folded); a chart reads the ones it has.",
           "// The years say which charts have a field.",
           "struct ChartInput {"]
    for name in sorted(inputs, key=lambda n: (n.lower(), n)):
        out.append("    %s %s{};  // %s" % (CPP_TYPE[inputs[name]], name, span(("in", name))))
    out.append("};")
    out.append("")
    out.append("// Every output of every chart, in cents or euro as the chart says; a run writes its chart's own.")
    out.append("struct ChartOutput {")
    for name in sorted(outputs, key=lambda n: (n.lower(), n)):
        out.append("    BigDecimal %s{};  // %s" % (name, span(("out", name))))
    out.append("};")
    out.append("")
    out.append("}  // namespace charts")
    return "\n".join(out) + "\n"


def write_registry(charts):
    out = ["// Generated from charts/charts.tsv by charts/generate_charts.py; edit the generator, not this file.",
           '#include "charts.h"', "", "namespace charts {", ""]
    for chart in charts:
        out.append("void Run_%s(const ChartInput& in, ChartOutput& out);" % chart.ident)
        out.append("void RunWithWorkingValues_%s(const ChartInput& in, ChartOutput& out, ChartWorkingValues& values);" % chart.ident)
        out.append("BigDecimal Tariff_%s(const BigDecimal& shareOfIncome, std::int32_t shares);" % chart.ident)
        out.append("extern const ChartInputField kInputs_%s[%d];" % (chart.ident, max(len(chart.inputs), 1)))
        out.append("extern const ChartOutputField kOutputs_%s[%d];" % (chart.ident, max(len(chart.outputs), 1)))
    out.append("")
    out.append("namespace {")
    out.append("const ChartInfo kCharts[] = {")
    for chart in charts:
        out.append("    {%s, %d, %d, %d, std::span<const ChartInputField>(kInputs_%s, %d), std::span<const ChartOutputField>(kOutputs_%s, %d), &Run_%s, &RunWithWorkingValues_%s, &Tariff_%s}," % (
            cpp_string(chart.variant), chart.year, chart.first, chart.last, chart.ident, len(chart.inputs),
            chart.ident, len(chart.outputs), chart.ident, chart.ident, chart.ident))
    out.append("};")
    out.append("}  // namespace")
    out.append("")
    out.append("std::span<const ChartInfo> Charts() { return kCharts; }")
    out.append("")
    out.append("}  // namespace charts")
    return "\n".join(out) + "\n"


def read_list(path):
    charts = []
    base = os.path.dirname(os.path.abspath(path))
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n").rstrip("\r")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 4:
                raise GenError("%s:%d: expected 4 tab-separated fields" % (path, number))
            variant, year, months, xml = fields
            m = re.fullmatch(r"(\d{1,2})-(\d{1,2})", months)
            if not m or not (1 <= int(m.group(1)) <= int(m.group(2)) <= 12):
                raise GenError("%s:%d: months %r are not FIRST-LAST within 1-12" % (path, number, months))
            chart = Chart(variant, int(year), int(m.group(1)), int(m.group(2)), os.path.join(base, xml))
            chart.relpath = "charts/" + xml
            charts.append(chart)
    seen = {}
    for chart in charts:
        if chart.variant in seen:
            raise GenError("%s: variant %s listed twice" % (path, chart.variant))
        seen[chart.variant] = chart
        for other in charts:
            if other is not chart and other.year == chart.year and not (other.last < chart.first or chart.last < other.first):
                raise GenError("%s: %s and %s serve the same month" % (path, chart.variant, other.variant))
    return charts


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    list_path, out_dir = argv[1], argv[2]
    try:
        charts = read_list(list_path)
        for chart in charts:
            load_chart(chart)
        files = {"chart_records.h": write_records(charts), "chart_registry.cpp": write_registry(charts)}
        for chart in charts:
            files["chart_%s.cpp" % chart.variant] = write_chart(chart)
    except GenError as error:
        sys.stderr.write("generate_charts.py: %s\n" % error)
        return 1
    os.makedirs(out_dir, exist_ok=True)
    for name, text in files.items():
        write_if_changed(os.path.join(out_dir, name), text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
