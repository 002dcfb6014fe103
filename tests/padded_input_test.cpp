// An input over 256 bytes is evaluated on a stack of its own, on another
// thread; shorter ones on the process's first thread. Spaces change nothing,
// so each expression padded past that length must print the same bytes as
// without: every function and library value, where the last bit comes from
// the C math library and a thread that rounded or computed otherwise than the
// first one (such as the x87 unit at 53-bit precision) would show.

#include <gtest/gtest.h>

#include <string>

#include "run_argcalc.hpp"

namespace {

struct PaddedCase {
  const char* name;
  const char* expression;
};

void PrintTo(const PaddedCase& c, std::ostream* os) {
  *os << c.name << " {\"" << c.expression << "\"}";
}

// Past the 256 bytes that still run on the first thread, whatever the
// expression's own length.
const std::string kPadding(300, ' ');

class PaddedInput : public testing::TestWithParam<PaddedCase> {};

TEST_P(PaddedInput, PrintsWhatTheShortInputPrints) {
  const PaddedCase& c = GetParam();
  RunResult short_run = run_argcalc({c.expression});
  RunResult padded_run = run_argcalc({c.expression + kPadding});
  EXPECT_EQ(short_run.status, 0) << short_run.out;
  EXPECT_EQ(padded_run.out, short_run.out);
  EXPECT_EQ(padded_run.status, short_run.status);
  EXPECT_EQ(padded_run.err, "");
}

const PaddedCase kCases[] = {
    // ---- Each function, at an ordinary argument and a hard one ----
    {"Abs", "abs(0-2.5)"},
    {"Fabs", "fabs(0-1e-300)"},
    {"Floor", "floor(0-2.5)"},
    {"Ceil", "ceil(2^52-0.5)"},
    {"Exp", "exp 1"},
    {"ExpLarge", "exp 355"},
    {"ExpNegative", "exp(0-700)*2^1000"},
    {"Sin", "sin 1"},
    {"SinOfRoundedPi", "sin(pi)"},
    {"SinLarge", "sin(1e22)"},
    {"SinSquare", "sin 2^2"},
    {"Cos", "cos 1"},
    {"CosLarge", "cos(1e22)"},
    {"CosNearHalfPi", "cos(pi/2)"},
    {"Tan", "tan 1"},
    {"TanLarge", "tan(1e22)"},
    {"TanNearHalfPi", "tan(pi/2)"},
    {"Asin", "asin 1"},
    {"AsinSmall", "asin 0.3"},
    {"Acos", "acos(0-1)"},
    {"AcosSmall", "acos 0.3"},
    {"Atan", "atan 1"},
    {"AtanLarge", "atan 7e10"},
    {"Sinh", "sinh 1"},
    {"SinhSmall", "sinh 4"},
    {"SinhNearOverflow", "sinh 710"},
    {"Cosh", "cosh 1"},
    {"CoshLarge", "cosh(0-700)"},
    {"Tanh", "tanh 1"},
    {"TanhNearOne", "tanh 0.5"},
    {"Asinh", "asinh 1"},
    {"AsinhLarge", "asinh 1e300"},
    {"Acosh", "acosh 2"},
    {"AcoshJustAboveOne", "acosh 1.000000000000001"},
    {"Atanh", "atanh 0.5"},
    {"Ln", "ln 10"},
    {"LnNearOne", "ln 1.000000001"},
    {"Log", "log 10"},
    {"Sqrt", "sqrt 2"},
    // ---- Powers with whole numbers, fractions and constants ----
    {"PiToPi", "pi^pi*2^47"},
    {"EToPi", "e^pi*2^48"},
    {"RootByPower", "2^0.5"},
    {"FractionalPower", "2.5^7.3"},
    {"PowerOfTenFraction", "10^0.3"},
    {"WholePowerOfFraction", "1.1^100"},
    {"NegativeWholePower", "3^(0-40)"},
    {"ConstantAsExponent", "2epi"},
    {"FractionalExponent", "3e0.5"},
    // ---- Literals scaled by a power of ten ----
    {"LiteralTie", "1e23"},
    {"LiteralNearTie", "1e210"},
    {"LiteralLarge", "1e308"},
    {"Literal300", "1e300"},
    {"LiteralMinus292", "1e-292"},
    {"LiteralMinus300", "1e-300"},
    {"LiteralSubnormal", "2.5e-320"},
    {"LiteralRoundTrip", "1.5e-5*1e5-1.5"},
    {"LongFraction", "0.1234567890123456789e-100"},
    // ---- Plain arithmetic around them ----
    {"Quotient", "1.5e3 / 7"},
    {"Factorial", "170!/3"},
    {"FactorialProduct", "408*24!"},
    {"AtanPi", "4*atan(1)"},
};
INSTANTIATE_TEST_SUITE_P(Row, PaddedInput, testing::ValuesIn(kCases),
                         row_name);

}  // namespace
