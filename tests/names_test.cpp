// End-to-end behaviour of the named constants and functions.

#include <gtest/gtest.h>

#include <string>

#include "run_argcalc.hpp"

namespace {

class Names : public CliTable {};
TEST_P(Names, WritesExactOutputAndStatus) {
  expect_run(GetParam());
}

// ---- Constants, checked to the bit: pi x 2^51 and e x 2^51 are whole ----
const CliCase kConstants[] = {
    {"Pi", {"pi"}, "3.14159265358979\n", 0},
    {"PiBits", {"pi*2^51"}, "7074237752028440\n", 0},
    {"E", {"e"}, "2.71828182845905\n", 0},
    {"EBits", {"e*2^51"}, "6121026514868073\n", 0},
    {"TwiceE", {"2*e"}, "5.43656365691809\n", 0},
    {"ConstantTakesNoBracket", {"pi(2)"}, syntax_report("pi(2)", 2), 1},
    {"ConstantTakesNoLiteral", {"pi 2"}, syntax_report("pi 2", 3), 1},
    {"ConstantAsExponent", {"2epi"}, "2770.91146273402\n", 0},
};
INSTANTIATE_TEST_SUITE_P(Constant, Names, testing::ValuesIn(kConstants), row_name);

// ---- Each function once, with a value that tells it from its neighbours ----
const CliCase kFunctions[] = {
    {"Abs", {"abs(0-3)"}, "3\n", 0},
    {"Fabs", {"fabs(0-2.5)"}, "2.5\n", 0},
    {"Floor", {"floor(0-2.5)"}, "-3\n", 0},
    {"Ceil", {"ceil(0-2.5)"}, "-2\n", 0},
    {"Sqrt", {"sqrt 16"}, "4\n", 0},
    {"Exp", {"exp 1"}, "2.71828182845905\n", 0},
    {"Sin", {"sin 1"}, "0.841470984807897\n", 0},
    // 10^22 is a double: its sine needs pi to far more than 64 bits.
    {"SinOfHugeArgument", {"sin(1e22)"}, "-0.852200849767189\n", 0},
    {"Cos", {"cos 1"}, "0.54030230586814\n", 0},
    {"Tan", {"tan 1"}, "1.5574077246549\n", 0},
    {"Asin", {"asin 1"}, "1.5707963267949\n", 0},
    {"Acos", {"acos(0-1)"}, "3.14159265358979\n", 0},
    {"Atan", {"atan 1"}, "0.785398163397448\n", 0},
    {"Sinh", {"sinh 1"}, "1.1752011936438\n", 0},
    {"Cosh", {"cosh 1"}, "1.54308063481524\n", 0},
    {"Tanh", {"tanh 1"}, "0.761594155955765\n", 0},
    {"Asinh", {"asinh 1"}, "0.881373587019543\n", 0},
    {"Acosh", {"acosh 2"}, "1.31695789692482\n", 0},
    // Just above 1 the root is all there is: a library that computes
    // ln(x + sqrt(x^2 - 1)) as written is wrong from the 9th digit on.
    {"AcoshJustAboveOne", {"acosh 1.000000000000001"}, "0.0000000471216091538724\n", 0},
    // Where 2x overflows: finite all the same.
    {"AcoshNearOverflow", {"acosh 1e308"}, "709.889355822726\n", 0},
    {"Atanh", {"atanh 0.5"}, "0.549306144334055\n", 0},
    {"LnIsNatural", {"ln 10"}, "2.30258509299405\n", 0},
    {"LogIsBaseTwo", {"log 10"}, "3.32192809488736\n", 0},
    {"LogOfPowerOfTwoIsExact", {"log 1024"}, "10\n", 0},
    {"LogOfOne", {"log 1"}, "0\n", 0},
};
INSTANTIATE_TEST_SUITE_P(Function, Names, testing::ValuesIn(kFunctions), row_name);

// ---- The C math library's value, every digit of it ----
// Libraries differ in the last bit of these (i386 glibc gives another 1e23,
// other libraries other sinh 710), so the expected line is what the target's
// own library gives for the same call, and argcalc must print just that.
struct PassthroughCase {
  const char* name;
  std::string expression;
  std::string function;  // as math_reference knows it
  std::string argument;
};

void PrintTo(const PassthroughCase& c, std::ostream* os) {
  *os << c.name << " {\"" << c.expression << "\"}";
}

class LibraryValue : public testing::TestWithParam<PassthroughCase> {};
TEST_P(LibraryValue, IsPrintedWhole) {
  const PassthroughCase& c = GetParam();
  RunResult run = run_argcalc({c.expression});
  EXPECT_EQ(run.out, math_reference(c.function, c.argument));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
}

const PassthroughCase kLibraryValues[] = {
    {"ExpLarge", "exp 355", "exp", "355"},
    // pi is the double nearest to it, so its sine is not 0. mingw-w64's sin
    // reduces the argument with a shorter pi and is off here well beyond the
    // last bit.
    {"SinOfRoundedPi", "sin(pi)", "sin", "3.141592653589793"},
    {"SinhNearOverflow", "sinh 710", "sinh", "710"},
    {"SinhSmall", "sinh 4", "sinh", "4"},
    {"CoshLarge", "cosh(0-700)", "cosh", "-700"},
    {"TanhNearOne", "tanh 0.5", "tanh", "0.5"},
    // A literal's exponent is a power of ten from the library: 10^23 is an
    // exact tie between two doubles.
    {"LiteralTie", "1e23", "pow10", "23"},
    {"LiteralNegativeExponent", "1e-300", "pow10", "-300"},
    {"LiteralLargeExponent", "1e308", "pow10", "308"},
};
INSTANTIATE_TEST_SUITE_P(Passthrough, LibraryValue, testing::ValuesIn(kLibraryValues),
                         row_name);

// ---- IEEE special values pass through without a message ----
const CliCase kSpecialValues[] = {
    {"LnOfZero", {"ln 0"}, "-inf\n", 0},
    {"LogOfZero", {"log 0"}, "-inf\n", 0},
    {"SqrtOfNegative", {"sqrt(0-1)"}, "NaN\n", 0},
    {"LnOfNegative", {"ln(0-1)"}, "NaN\n", 0},
    {"LogOfNegative", {"log(0-1)"}, "NaN\n", 0},
    {"AcosOutsideDomain", {"acos 2"}, "NaN\n", 0},
    {"AcoshBelowOne", {"acosh 0.5"}, "NaN\n", 0},
    {"AtanhOutsideDomain", {"atanh 2"}, "NaN\n", 0},
    {"AtanhPole", {"atanh 1"}, "+inf\n", 0},
    {"ExpOverflows", {"exp 1000"}, "+inf\n", 0},
    {"CoshOverflows", {"cosh 1000"}, "+inf\n", 0},
    {"SinhOverflowsWithSign", {"sinh(0-1000)"}, "-inf\n", 0},
    {"ExpUnderflows", {"exp(0-1000)"}, "0\n", 0},
    {"AbsOfMinusInfinity", {"abs(ln(0))"}, "+inf\n", 0},
};
INSTANTIATE_TEST_SUITE_P(SpecialValue, Names, testing::ValuesIn(kSpecialValues), row_name);

// ---- Reading names and arguments ----
const CliCase kReading[] = {
    {"ArgumentInBrackets", {"sqrt(16)"}, "4\n", 0},
    {"ArgumentInSquareBrackets", {"sqrt[16]"}, "4\n", 0},
    {"LettersJoinAcrossSpaces", {"s q r t 16"}, "4\n", 0},
    {"LettersJoinAcrossWords", {"sq", "rt", "16"}, "4\n", 0},
    {"ArgumentKeepsItsExponent", {"sqrt 1e2"}, "10\n", 0},
    // A literal may start with its point, right after the name or a space.
    {"ArgumentStartsWithPoint", {"sqrt.25"}, "0.5\n", 0},
    {"ArgumentAfterSpaceStartsWithPoint", {"sin .5"}, "0.479425538604203\n", 0},
    {"NestedArguments", {"sqrt(sqrt(16))"}, "2\n", 0},
    {"ArgumentIsOneFactorBeforeFactorial", {"sqrt 9!"}, "6\n", 0},
    {"ArgumentIsOneFactorBeforeProduct", {"sqrt 4*9"}, "18\n", 0},
    {"ArgumentIsOneFactorBeforePower", {"sin 2^2"}, "0.826821810431806\n", 0},
    {"LongestNameWins", {"sinh(0)"}, "0\n", 0},
    {"SpaceJoinsNames", {"sin pi"}, unknown_name_report("sinpi"), 1},
    {"WordBoundaryJoinsNames", {"sin", "pi"}, unknown_name_report("sinpi"), 1},
    {"NoPrefixMatch", {"sinx(0)"}, unknown_name_report("sinx"), 1},
    {"NoAbbreviation", {"si(0)"}, unknown_name_report("si"), 1},
    {"UpperCaseEndsName", {"sIn(0)"}, unknown_name_report("s"), 1},
    {"DigitEndsName", {"log2(8)"}, syntax_report("log2(8)", 4), 1},
    {"NineteenLettersStoredWhole",
     {"abcdefghijklmnopqrs(1)"},
     unknown_name_report("abcdefghijklmnopqrs"),
     1},
    {"TwentiethLetterStartsArgument", {"abcdefghijklmnopqrst(1)"}, unknown_name_report("t"), 1},
    {"LetterRestIsArgument",
     {"abcdefghijklmnopqrspi"},
     unknown_name_report("abcdefghijklmnopqrs"),
     1},
    {"UnknownWithArgument", {"foo(2)"}, unknown_name_report("foo"), 1},
    {"InnerUnknownFirst", {"foo(bar(1))"}, unknown_name_report("bar"), 1},
    {"ErrorInArgumentFirst", {"foo(1"}, syntax_report("foo(1", 5), 1},
    {"SyntaxErrorInsideArgument", {"sqrt(1+)"}, syntax_report("sqrt(1+)", 7), 1},
    {"MarkerBeforeLetters", {"2exp(0)"}, unknown_name_report("xp"), 1},
};
INSTANTIATE_TEST_SUITE_P(Reading, Names, testing::ValuesIn(kReading), row_name);

// ---- A name with no operand after it ----
const CliCase kNoArgument[] = {
    {"KnownAtEnd", {"sqrt"}, syntax_report("sqrt", 4), 1},
    {"KnownBeforeOperator", {"sin+1"}, syntax_report("sin+1", 3), 1},
    {"KnownBeforeClosingBracket", {"(cos)"}, syntax_report("(cos)", 4), 1},
    {"KnownBeforeUpperCase", {"expX"}, syntax_report("expX", 3), 1},
    {"UnknownAtEnd", {"foo"}, unknown_name_report("foo"), 1},
    {"UnknownBeforeOperator", {"foo+1"}, unknown_name_report("foo"), 1},
};
INSTANTIATE_TEST_SUITE_P(NoArgument, Names, testing::ValuesIn(kNoArgument), row_name);

}  // namespace
