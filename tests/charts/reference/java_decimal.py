"""Java's BigDecimal and primitive arithmetic, as the wage-tax flow charts use them.

A BigDecimal is held as a `decimal.Decimal`: its exponent is the negated Java
scale, and every operation below keeps the scale exactly as Java does. Primitive
int and long values are Python ints wrapped to 32 and 64 bits after every
operation; a double is a Python float (both are IEEE 754 binary64 with
round-to-nearest, so +, -, *, / give the same bits).
"""

import decimal
from decimal import Decimal

# Exact arithmetic: a result that would need rounding is an error of the chart,
# never a silent rounding. The precision is far above any wage-tax value.
EXACT = decimal.Context(
    prec=120, rounding=decimal.ROUND_HALF_EVEN, Emin=-999999, Emax=999999,
    traps=[decimal.InvalidOperation, decimal.DivisionByZero, decimal.Overflow,
           decimal.Inexact, decimal.Rounded])
# Changing the scale without a mode: dropping zero digits is fine, rounding is not.
EXACT_SCALE = decimal.Context(
    prec=120, rounding=decimal.ROUND_HALF_EVEN, Emin=-999999, Emax=999999,
    traps=[decimal.InvalidOperation, decimal.DivisionByZero, decimal.Overflow,
           decimal.Inexact])
# Rounding to a scale with an explicit mode: rounding is wanted here.
ROUNDING = decimal.Context(
    prec=120, rounding=decimal.ROUND_HALF_EVEN, Emin=-999999, Emax=999999,
    traps=[decimal.InvalidOperation, decimal.DivisionByZero, decimal.Overflow])

ROUND_DOWN = decimal.ROUND_DOWN  # toward zero, as Java's ROUND_DOWN
ROUND_UP = decimal.ROUND_UP      # away from zero, as Java's ROUND_UP

_QUANTUM = {}


class ChartArithmeticError(ArithmeticError):
    """An operation Java would refuse: a non-terminating exact quotient, an exact
    setScale that would round, a division by zero."""


def quantum(scale):
    q = _QUANTUM.get(scale)
    if q is None:
        q = _QUANTUM[scale] = Decimal((0, (1,), -scale))
    return q


def scale_of(value):
    return -value.as_tuple().exponent


def add(a, b):
    return EXACT.add(a, b)


def subtract(a, b):
    return EXACT.subtract(a, b)


def multiply(a, b):
    return EXACT.multiply(a, b)


def divide_exact(a, b):
    """divide(x): the exact quotient at Java's preferred scale a.scale - b.scale,
    or the smallest larger scale that holds it exactly (Python's ideal exponent
    for an exact quotient is the same rule)."""
    if not b:
        raise ChartArithmeticError("division by zero")
    try:
        return EXACT.divide(a, b)
    except (decimal.Inexact, decimal.Rounded):
        raise ChartArithmeticError(
            "non-terminating decimal expansion: %s / %s" % (a, b)) from None


def divide_scaled(a, b, scale, rounding):
    """divide(x, scale, mode): the exact quotient rounded to `scale` digits."""
    if not b:
        raise ChartArithmeticError("division by zero")
    # The integer quotient of a * 10^scale by b truncates toward zero; the
    # remainder tells whether ROUND_UP must step away from zero.
    quotient, remainder = EXACT.divmod(EXACT.scaleb(a, scale), b)
    if rounding == ROUND_UP and remainder:
        step = 1 if (a < 0) == (b < 0) else -1
        quotient = EXACT.add(quotient, step)
    return EXACT.scaleb(quotient, -scale)  # the quotient's exponent is 0


def set_scale(a, scale, rounding):
    return a.quantize(quantum(scale), rounding=rounding, context=ROUNDING)


def set_scale_exact(a, scale):
    """setScale(n) without a mode: Java's ROUND_UNNECESSARY."""
    try:
        return a.quantize(quantum(scale), context=EXACT_SCALE)
    except decimal.Inexact:
        raise ChartArithmeticError(
            "setScale(%d) would round %s" % (scale, a)) from None


def compare(a, b):
    return (a > b) - (a < b)


def long_value(a):
    """longValue(): the integer part (truncated toward zero), low 64 bits."""
    return wrap_long(int(a))


def value_of_long(n):
    return Decimal(n)


def java_double_text(d):
    """The digits and decimal exponent Java's Double.toString gives `d`: the
    shortest digits that read back as the same double (Python's repr finds
    them). Returns (sign, digits, exponent) with value = digits * 10^exponent."""
    if d != d or d in (float("inf"), float("-inf")):
        raise ChartArithmeticError("BigDecimal.valueOf of a non-finite double")
    shortest = Decimal(repr(d)).normalize(EXACT)
    sign, digits, exponent = shortest.as_tuple()
    if not any(digits):
        digits, exponent = (0,), 0
    return sign, digits, exponent


def value_of_double(d):
    """BigDecimal.valueOf(double) = new BigDecimal(Double.toString(d)).

    Double.toString writes 1e-3 <= |d| < 1e7 as plain digits with at least one
    fractional digit ("100.0", "0.07650000000000001"), everything else as
    "d.dddE<n>" with at least one digit after the point ("1.0E7", "1.0E-4");
    the BigDecimal read from that text has scale = fractional digits - n."""
    sign, digits, exponent = java_double_text(d)
    magnitude = abs(d)
    if magnitude == 0 or 1e-3 <= magnitude < 1e7:
        scale = max(1, -exponent)
    else:
        point_exponent = exponent + len(digits) - 1
        scale = max(1, len(digits) - 1) - point_exponent
    value = Decimal((sign, digits, exponent)) if magnitude else Decimal(0)
    return value.quantize(quantum(scale), context=EXACT)


def plain_string(a):
    """Java's toPlainString: no exponent, the scale's digits after the point,
    no minus sign on zero."""
    if not a:
        a = a.copy_abs()
    if a.as_tuple().exponent > 0:
        return str(int(a))
    return format(a, "f")


# --- Java primitives -------------------------------------------------------

def wrap_int(n):
    return ((n + 0x80000000) & 0xFFFFFFFF) - 0x80000000


def wrap_long(n):
    return ((n + 0x8000000000000000) & 0xFFFFFFFFFFFFFFFF) - 0x8000000000000000


def java_int_divide(a, b):
    """Integer division truncating toward zero."""
    if b == 0:
        raise ChartArithmeticError("integer division by zero")
    q = abs(a) // abs(b)
    return q if (a < 0) == (b < 0) else -q
