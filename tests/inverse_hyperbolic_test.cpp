// The program's own inverse hyperbolic functions against the exact value
// rounded once (worked out with Python's decimal module to 80 digits): within
// a unit in the last place, at the arguments where mingw-w64's own were
// furthest off and on each side of the formulas' boundaries; and their
// special values.

#include "eval/inverse_hyperbolic.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "double_bits.hpp"
#include "row_name.hpp"

namespace {

struct HyperbolicCase {
  const char* name;
  double (*function)(double);
  double x;
  double rounded;  // the exact value rounded once
};

void PrintTo(const HyperbolicCase& c, std::ostream* os) {
  *os << c.name << std::hexfloat << " (" << c.x << ")";
}

std::int64_t ordered(double v) {
  auto b = std::bit_cast<std::int64_t>(v);
  return b >= 0 ? b : -(b & 0x7FFFFFFFFFFFFFFF);
}

const HyperbolicCase kCases[] = {
    {"AsinhTiny", argcalc::own_asinh, 0x1.4484bfeebc2a0p-100, 0x1.4484bfeebc2a0p-100},
    {"AsinhBelowHalf", argcalc::own_asinh, 0x1.ad97fc8b64258p-2, 0x1.a1e592e050857p-2},
    {"AsinhNegative", argcalc::own_asinh, -0x1.0823d60026ca8p-1, -0x1.fb4691e06a779p-2},
    {"AsinhBelowTwo", argcalc::own_asinh, 0x1.7e8d1488baafep+0, 0x1.310dfbdc8e8b3p+0},
    {"AsinhAboveTwo", argcalc::own_asinh, 2.5, 0x1.a5b0f0be9dcf6p+0},
    {"AsinhLargeNegative", argcalc::own_asinh, -1e10, -0x1.7b810429a7c2ap+4},
    {"AsinhHuge", argcalc::own_asinh, 1e300, 0x1.59bbfd8b83e44p+9},
    {"AcoshJustAboveOne", argcalc::own_acosh, 0x1.0000000000005p+0, 0x1.94c583ada5b52p-25},
    {"AcoshNearOne", argcalc::own_acosh, 0x1.00001505ddeddp+0, 0x1.9efe5debb4495p-10},
    {"AcoshBelowTwo", argcalc::own_acosh, 0x1.6fba96f65a107p+0, 0x1.ce78264c4fb5fp-1},
    {"AcoshTwo", argcalc::own_acosh, 2.0, 0x1.5124271980435p+0},
    {"AcoshThree", argcalc::own_acosh, 3.0, 0x1.c34366179d427p+0},
    {"AcoshLarge", argcalc::own_acosh, 1e10, 0x1.7b810429a7c2ap+4},
    {"AcoshHuge", argcalc::own_acosh, 1e300, 0x1.59bbfd8b83e44p+9},
    // Above about 9e307 2x overflows: only ln x + ln 2 is finite there.
    {"AcoshNearOverflow", argcalc::own_acosh, 1e308, 0x1.62f1d6695e8ecp+9},
    {"AcoshLargest", argcalc::own_acosh, 0x1.fffffffffffffp+1023, 0x1.633ce8fb9f87ep+9},
    {"AtanhTiny", argcalc::own_atanh, 0x1.4484bfeebc2a0p-100, 0x1.4484bfeebc2a0p-100},
    {"AtanhBelowHalf", argcalc::own_atanh, 0x1.c68d781e785a8p-3, 0x1.ce3ecb9be67fdp-3},
    {"AtanhNegative", argcalc::own_atanh, -0x1.f330c8e9bd9e0p-3, -0x1.fd71d0c126cebp-3},
    {"AtanhAboveHalf", argcalc::own_atanh, 0x1.4780b93b0956ap-1, 0x1.83e28dfb6bd37p-1},
    {"AtanhNearOne", argcalc::own_atanh, 0x1.ffff8caca282dp-1, 0x1.a8c52447be50ap+2},
};

class OwnInverseHyperbolic : public testing::TestWithParam<HyperbolicCase> {};

TEST_P(OwnInverseHyperbolic, IsWithinAUnitOfRoundedOnce) {
  const HyperbolicCase& c = GetParam();
  double got = c.function(c.x);
  EXPECT_LE(std::llabs(ordered(got) - ordered(c.rounded)), 1)
      << std::hexfloat << got << " instead of " << c.rounded;
}

INSTANTIATE_TEST_SUITE_P(Value, OwnInverseHyperbolic, testing::ValuesIn(kCases), row_name);

// Each formula holds for a range of arguments, and the formula of the next
// range gives a unit more or less near its boundary. At these arguments the
// formula of their range gives the exact value rounded once, the other a unit
// off; the logarithm each takes is a fifth of a unit or more from a tie, so
// that any log and log1p within a few tenths of a unit give these bits.
const HyperbolicCase kFormulaEdges[] = {
    // Up to 2^28, ln(2x + 1/(sqrt(x^2 + 1) + x)), not ln x + ln 2.
    {"AsinhBelow2To28", argcalc::own_asinh, 0x1.1552b1640a73ep+27, 0x1.37cf5dcf14b87p+4},
    // Above 2 the same, not log1p's formula.
    {"AsinhJustAboveTwo", argcalc::own_asinh, 0x1.0000000000003p+1, 0x1.719218313d08ap+0},
    {"AsinhAboveTwo", argcalc::own_asinh, 0x1.354f2673279d8p+1, 0x1.9da2423b970e8p+0},
    // Above 2, ln(2x - 1/(x + sqrt(x^2 - 1))), not log1p's formula.
    {"AcoshAboveTwo", argcalc::own_acosh, 0x1.503ff541f30a9p+1, 0x1.9edfa65dad3e8p+0},
    // Below 1/2, log1p(2x + 2x^2 / (1 - x)), where the rounding of 1 - x
    // touches only the small term; not log1p(2x / (1 - x)), which it moves
    // by up to half a unit, from the smallest argument not returned as it is
    // up to 1/2. From 1/2 on, where 1 - x is exact, the latter.
    {"AtanhJustAbove2ToMinus28", argcalc::own_atanh, 0x1.cc0119474031bp-28, 0x1.cc0119474031bp-28},
    {"AtanhBelowHalf", argcalc::own_atanh, 0x1.77bd8f7b103dfp-2, 0x1.8a1ccd71a7cedp-2},
    {"AtanhAboveHalf", argcalc::own_atanh, 0x1.72723ef44c0d5p-1, 0x1.d47c18c5141bap-1},
};

class OwnInverseHyperbolicFormula : public testing::TestWithParam<HyperbolicCase> {};

TEST_P(OwnInverseHyperbolicFormula, GivesRoundedOnce) {
  const HyperbolicCase& c = GetParam();
  double got = c.function(c.x);
  EXPECT_EQ(bits(got), bits(c.rounded)) << std::hexfloat << got << " instead of " << c.rounded;
}

INSTANTIATE_TEST_SUITE_P(Edge, OwnInverseHyperbolicFormula, testing::ValuesIn(kFormulaEdges),
                         row_name);

// From 2^28 on, acosh x is ln x + ln 2, as in glibc's acosh, which takes
// that formula from the same point: at 2^28 itself both give
// 0x1.419ecb712c480p+4 (glibc 2.36 on x86-64: ln 2^28 and ln 2, each rounded,
// added and rounded), a unit below the exact value rounded once, ...481,
// which the formula for x above 2 gives. The unit table above allows either;
// the program's own acosh is the C library's here, bit for bit.
TEST(OwnInverseHyperbolicBoundary, AcoshIsLnXPlusLn2From2To28On) {
  EXPECT_EQ(argcalc::own_acosh(0x1p28), 0x1.419ecb712c480p+4)
      << std::hexfloat << argcalc::own_acosh(0x1p28);
}

TEST(OwnInverseHyperbolicSpecial, AsC99Says) {
  EXPECT_TRUE(std::signbit(argcalc::own_asinh(-0.0)));
  EXPECT_EQ(argcalc::own_asinh(kInf), kInf);
  EXPECT_EQ(argcalc::own_asinh(-kInf), -kInf);
  EXPECT_TRUE(std::isnan(argcalc::own_asinh(std::nan(""))));
  EXPECT_EQ(argcalc::own_acosh(1.0), 0.0);
  EXPECT_FALSE(std::signbit(argcalc::own_acosh(1.0)));
  EXPECT_EQ(argcalc::own_acosh(kInf), kInf);
  EXPECT_TRUE(std::isnan(argcalc::own_acosh(0.5)));
  EXPECT_TRUE(std::isnan(argcalc::own_acosh(-kInf)));
  EXPECT_TRUE(std::isnan(argcalc::own_acosh(std::nan(""))));
  EXPECT_TRUE(std::signbit(argcalc::own_atanh(-0.0)));
  EXPECT_EQ(argcalc::own_atanh(1.0), kInf);
  EXPECT_EQ(argcalc::own_atanh(-1.0), -kInf);
  EXPECT_TRUE(std::isnan(argcalc::own_atanh(2.0)));
  EXPECT_TRUE(std::isnan(argcalc::own_atanh(-kInf)));
  EXPECT_TRUE(std::isnan(argcalc::own_atanh(std::nan(""))));
}

}  // namespace
