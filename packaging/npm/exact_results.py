"""What the comparisons of the npm package's command with the native program
share: running either, reading the exact double behind a printed result,
writing any double as an expression of argcalc's language that gives it
exactly, a result's kind, and the names of argcalc's functions.

A result line shows at most 15 significant digits, but a whole number is
written with all its digits: the result scaled by a power of two to a whole
number of 53 to 55 bits shows every bit of it. A zero's sign shows as that of
1 divided by it.
"""

import math
import os
import re
import struct
import subprocess

ROOT = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
LAUNCHER = os.path.join(ROOT, "cmake", "toolchains", "node-wasi")

# The functions whose result IEEE 754 fixes exactly: every correct library
# and the module give the same bits, so these never excuse a difference.
EXACT_FUNCTIONS = frozenset({"abs", "fabs", "floor", "ceil", "sqrt"})


def function_names():
    """argcalc's function names, in its own table's order, read from the
    source that holds that table."""
    source = os.path.join(ROOT, "src", "eval", "functions.cpp")
    with open(source, encoding="utf-8") as f:
        text = f.read()
    table = re.search(r"kFunctions\[\] = \{(.*?)\n\};", text, re.S)
    names = re.findall(r'^\s*\{"([a-z]+)",', table.group(1), re.M) if table else []
    if not names or not EXACT_FUNCTIONS <= set(names):
        raise SystemExit(f"no table of function names in {source}")
    return names


def command(program):
    """The command that runs a program: a module (.wasm) through the npm
    package's launcher under node, anything else as it is."""
    if program.endswith(".wasm"):
        return [LAUNCHER, program]
    return [program]


def run(program, words):
    """Status, standard output and standard error of one run; words are
    bytes or text."""
    words = [w.encode() if isinstance(w, str) else w for w in words]
    r = subprocess.run(command(program) + words, stdin=subprocess.DEVNULL, capture_output=True,
                       timeout=120)
    return r.returncode, r.stdout, r.stderr


NUMBER = re.compile(rb"(-?[0-9]+(\.[0-9]+)?|[+-]inf|NaN)\n")


def printed(out):
    """The double a result line shows, as Python reads its digits (rounded
    to 15 significant digits for a value with a fraction), or None for
    anything but a result line."""
    if not NUMBER.fullmatch(out):
        return None
    text = out.decode().strip()
    return {"+inf": math.inf, "-inf": -math.inf, "NaN": math.nan}.get(text) or float(text)


def times_power_of_two(text, k):
    """An expression that is (text) times 2^k, exactly wherever that is a
    double: in steps that neither overflow nor underflow on the way."""
    expression = "(" + text + ")"
    while k:
        step = max(-1000, min(1000, k))
        expression += "*2^" + (str(step) if step > 0 else f"(0-{-step})")
        k -= step
    return expression


class Inconsistent(Exception):
    """A program's results that no one double can give: a zero whose
    reciprocal is no infinity, a value that scaled is no whole number of
    its size. A wrong program's, never a C library's."""


def exact_value(program, text, every_bit=True):
    """The double that the expression text gives in the program, every bit
    of it, or None where the program prints no result for it. Up to three
    runs; with every_bit false up to two, and the value as printed, but of
    its kind (a zero with its sign)."""
    status, out, _ = run(program, [text])
    v = printed(out) if status == 0 else None
    if v is None or math.isnan(v) or math.isinf(v):
        return v
    if v == 0:
        status, out, _ = run(program, ["1/" + "(" + text + ")"])
        sign = printed(out) if status == 0 else None
        if sign is None or not math.isinf(sign):
            raise Inconsistent(f"{program}: 1/({text}) is not an infinity but {out!r}")
        return math.copysign(0.0, sign)
    if not every_bit:
        return v
    # The digits may have rounded across a power of two, up or down: scaled
    # by 2^(54 - e), the value is a whole number of 53 to 55 bits either way.
    k = 54 - math.frexp(v)[1]
    status, out, _ = run(program, [times_power_of_two(text, k)])
    if status != 0 or not re.fullmatch(rb"-?[0-9]+\n", out):
        raise Inconsistent(f"{program}: {text} scaled by 2^{k} is not a whole number but {out!r}")
    whole = int(out)
    # From 2^53 on only even whole numbers are doubles, from 2^54 on only
    # multiples of 4.
    if not 2**52 <= abs(whole) < 2**55 or float(whole) != whole:
        raise Inconsistent(f"{program}: {text} scaled by 2^{k} is {whole}, "
                           "not a double of 53 to 55 bits")
    return math.ldexp(float(whole), -k)


def literal(x):
    """An expression of argcalc's language whose value is the double x
    exactly, with nothing from the C library but powers of two."""
    if math.isnan(x):
        return "(0/0)"
    if math.isinf(x):
        return "(1/0)" if x > 0 else "(0-1/0)"
    if x == 0:
        return "0" if math.copysign(1.0, x) > 0 else "(0*(0-1))"
    mantissa, exponent = math.frexp(abs(x))
    whole, k = int(mantissa * 2**53), exponent - 53
    while whole % 2 == 0:
        whole, k = whole // 2, k + 1
    text = str(whole)
    if k:
        text += "*2^" + (str(k) if k > 0 else f"(0-{-k})")
    return "(" + text + ")" if x > 0 else "(0-" + text + ")"


def kind(x):
    """NaN, +inf, -inf, +0, -0, + (a positive finite value) or -; for
    anything but a double, what it says."""
    if x is None:
        return "no result"
    if isinstance(x, str):
        return x
    if math.isnan(x):
        return "NaN"
    sign = "-" if math.copysign(1.0, x) < 0 else "+"
    if math.isinf(x):
        return sign + "inf"
    return sign + "0" if x == 0 else sign


def units_apart(a, b):
    """How many steps from one double to the next lie between a and b: 0 for
    the same double, 1 for neighbours (+0 and -0 count as one place, the
    infinities as the places beyond the largest finite values); infinity
    where one only is NaN or no result (None)."""
    if a is None or b is None:
        return 0 if a is b else math.inf
    if math.isnan(a) or math.isnan(b):
        return 0 if math.isnan(a) and math.isnan(b) else math.inf
    return abs(_ordered(a) - _ordered(b))


def same_double(a, b):
    """Whether a and b are the same double (any NaN the same as any other,
    -0 another than +0), or both no result."""
    if a is None or b is None:
        return a is b
    return units_apart(a, b) == 0 and math.copysign(1.0, a) == math.copysign(1.0, b) \
        or math.isnan(a) and math.isnan(b)


def _ordered(x):
    bits = struct.unpack("<q", struct.pack("<d", x))[0]
    return bits if bits >= 0 else -(bits & 0x7FFFFFFFFFFFFFFF)
