// The program's own fused multiply-add against the exact result rounded once:
// ties that rounding twice gets wrong, the edges of the range, and, where the
// C library's fma rounds once, random operands of the shapes the literal
// scanner uses and of every other shape.

#include "eval/exact_fma.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>

#include "double_bits.hpp"
#include "eval/fused_multiply_add.hpp"
#include "row_name.hpp"

namespace {

constexpr double kLeastSubnormal = 0x1p-1074;

// Equal bit for bit (so +0 is not -0), or both NaN.
testing::AssertionResult same(double got, double want) {
  if (bits(got) == bits(want) || (std::isnan(got) && std::isnan(want)))
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << std::hexfloat << got << " instead of " << want;
}

struct FmaCase {
  const char* name;
  double a, b, c, want;
};

void PrintTo(const FmaCase& c, std::ostream* os) {
  *os << c.name << std::hexfloat << " (" << c.a << " x " << c.b << " + " << c.c << ")";
}

const FmaCase kCases[] = {
    // The last step of the literal 123456789012345678: 123456789012345688 lies
    // halfway between ...680 and ...696, and the even neighbour is ...696.
    {"WholeDigitTie", 12345678901234568.0, 10.0, 8.0, 123456789012345696.0},
    // More steps of the scanner that a fused multiply-add of the wrong kind
    // gets wrong, each result worked out in exact rational arithmetic. Where
    // the product is rounded first: a tie whose even neighbour is above, a sum
    // that is itself a double, sums just above and just below halfway. Where
    // the rounding mode the C library switches to is not in effect (glibc's
    // software fma on an emulated MIPS64 5KEf): ties, one of a product alone.
    {"WholeDigitTieUp", 13791070607128242.0, 10.0, 4.0, 137910706071282432.0},
    {"WholeDigitSumIsDouble", 11378206717693252.0, 10.0, 8.0, 113782067176932528.0},
    {"WholeDigitAboveHalfway", 82124823082128544.0, 10.0, 4.0, 821248230821285504.0},
    {"WholeDigitBelowHalfway", 13711033888620790.0, 10.0, 9.0, 137110338886207904.0},
    {"WholeDigitZeroTie", 45287139358366832.0, 10.0, 0.0, 452871393583668352.0},
    // Fraction steps, w x d + v with w the scanner's 0.1: ties, and sums just
    // off halfway.
    {"FractionDigitTie", 0.1, 5.0, 0x1.11508c62063eap-4, 0x1.222a118c40c7ep-1},
    {"FractionDigitTieDown", 0.1, 4.0, 0x1.35dd364a69600p+0, 0x1.9c439cb0cfc66p+0},
    {"FractionDigitNearHalfway", 0.1, 6.0, 0x1.7d006fe0e8736p-6, 0x1.3f1b36b23a76dp-1},
    {"FractionDigitBesideHalfway", 0.1, 5.0, 0x1.429fde91a4343p+52, 0x1.429fde91a4344p+52},
    // The exact sum lies just above 1 + 2^-53, halfway to the next double;
    // rounding the product first lands on the tie and then on 1.
    {"JustAboveTie", 0x1.0000000000001p+0, 0x1.fffffffffffffp-54, 1.0, 0x1.0000000000001p+0},
    // 0.1 x 10 is a little above 1; the excess is 2^-54.
    {"ResidualOfProduct", 0.1, 10.0, -1.0, 0x1p-54},
    {"ExactCancellationIsPlusZero", 2.0, 3.0, -6.0, 0.0},
    {"NegativeCancellationIsPlusZero", -2.0, 3.0, 6.0, 0.0},
    {"ZeroProductKeepsSignedZero", -0.0, 5.0, -0.0, -0.0},
    {"ZeroProductPlusZero", -0.0, 5.0, 0.0, 0.0},
    {"ZeroProductLeavesAddend", 0.0, 7.0, 3.5, 3.5},
    {"ZeroAddendLeavesProduct", 3.0, 0x1.5555555555555p-2, 0.0, 0x1p+0 - 0x1p-54},
    // Subnormal results: half the least subnormal ties to 0, one and a half
    // to two of them; the sign of an underflow is that of the exact result.
    {"HalfLeastSubnormalTiesToZero", kLeastSubnormal, 0.5, 0.0, 0.0},
    {"NegativeUnderflowIsMinusZero", -kLeastSubnormal, 0.25, 0.0, -0.0},
    {"SubnormalTieToEven", kLeastSubnormal, 1.5, 0.0, 2 * kLeastSubnormal},
    {"SubnormalSum", 0x1.8p-1040, 0x1p-30, 0x1p-1074, 0x1.9p-1070},
    {"SubnormalIntoNormal", 0x1p-1023, 1.0, 0x1p-1023, 0x1p-1022},
    {"TinyProductBesideOne", 0x1p-1000, 0x1p-1000, 1.0, 1.0},
    // Overflow: DBL_MAX has an odd significand, so the tie above it goes up.
    {"TieAboveLargestOverflows", DBL_MAX, 1.0, 0x1p+970, kInf},
    {"BelowTieAboveLargestStays", DBL_MAX, 1.0, 0x1.fffffffffffffp+969, DBL_MAX},
    {"ProductOverflows", DBL_MAX, 10.0, 9.0, kInf},
    {"NegativeOverflow", -DBL_MAX, 2.0, 0.0, -kInf},
    {"OverflowingProductBackInRange", DBL_MAX, 2.0, -DBL_MAX, DBL_MAX},
    // A finite product beside an infinite addend leaves the addend, even
    // where the rounded product would be infinite.
    {"InfiniteAddend", DBL_MAX, 2.0, -kInf, -kInf},
    // ---- Shifts at the boundaries of the 128-bit arithmetic ----
    // Expected values from exact rational arithmetic (Python's fractions),
    // checked against glibc's fma. A product of 53 and 9 significand bits has
    // 62, so it is led to bit 125 by a shift of exactly 64; 63 and 65 beside.
    {"LeadShift63", -0x1.3fcc545b627p+1002, -0x0.000000000039fp-1022, 0.0, 0x1.2181395dba5cep-62},
    {"LeadShift64", -0x1.3fcc545b627p+1002, -0x0.000000000019fp-1022, 0.0, 0x1.03361e601249cp-63},
    {"LeadShift65", -0x1.3fcc545b627p+1002, -0x0.00000000000cfp-1022, 0.0, 0x1.02963835e4989p-64},
    // 1.5 x 0x1.5555555555556p-1 is exactly 1 + 2^-53, the tie between 1 and
    // the next double: an addend 2^-k, aligned below it by exactly k, decides
    // it, up if added and down if taken away (a lost sticky bit would give 1).
    {"AlignShift0", 1.5, 0x1.5555555555556p-1, 1.0, 2.0},
    {"AlignShift0Cancels", 1.5, 0x1.5555555555556p-1, -1.0, 0x1p-53},
    {"AlignShift53", 1.5, 0x1.5555555555556p-1, 0x1p-53, 0x1.0000000000001p+0},
    {"AlignShift53Below", 1.5, 0x1.5555555555556p-1, -0x1p-53, 1.0},
    {"AlignShift64", 1.5, 0x1.5555555555556p-1, 0x1p-64, 0x1.0000000000001p+0},
    {"AlignShift64Below", 1.5, 0x1.5555555555556p-1, -0x1p-64, 1.0},
    {"AlignShift106", 1.5, 0x1.5555555555556p-1, 0x1p-106, 0x1.0000000000001p+0},
    {"AlignShift106Below", 1.5, 0x1.5555555555556p-1, -0x1p-106, 1.0},
    {"AlignShift127", 1.5, 0x1.5555555555556p-1, 0x1p-127, 0x1.0000000000001p+0},
    {"AlignShift128", 1.5, 0x1.5555555555556p-1, 0x1p-128, 0x1.0000000000001p+0},
    {"AlignShift128Below", 1.5, 0x1.5555555555556p-1, -0x1p-128, 1.0},
    // This product lies 2^-69 of its size below a tie: the addend 2^-128 of
    // its size, aligned by exactly 128, must leave it there; anything of 2^-64
    // would carry it over.
    {"AlignShift128BelowTie", 0x1.2d5510e588acap+0, 0x1.4e0aadfb1b148p+0, 0x1p-128,
     0x1.89318e282ffb5p+0},
    {"AlignShift129", 1.5, 0x1.5555555555556p-1, 0x1p-129, 0x1.0000000000001p+0},
    // The product below the addend: 1 + (2^-53 + 2^-106), just above the tie.
    {"ProductAlignedBelowBy53", 1.5, 0x1.5555555555556p-54, 1.0, 0x1.0000000000001p+0},
    {"InfiniteFactor", kInf, 2.0, 1.0, kInf},
    {"InfinityTimesZero", kInf, 0.0, 1.0, std::nan("")},
    {"InfinitiesCancel", kInf, 1.0, -kInf, std::nan("")},
    {"NaNAddend", 1.0, 1.0, std::nan(""), std::nan("")},
};

class ExactFma : public testing::TestWithParam<FmaCase> {};

TEST_P(ExactFma, RoundsOnce) {
  const FmaCase& c = GetParam();
  EXPECT_TRUE(same(argcalc::exact_fma(c.a, c.b, c.c), c.want));
}

// What the scanner calls on this platform, so a C library whose fma rounds
// twice and was not replaced shows here.
TEST_P(ExactFma, ScannersChoiceRoundsOnce) {
  const FmaCase& c = GetParam();
  EXPECT_TRUE(same(argcalc::fused_multiply_add(c.a, c.b, c.c), c.want));
}

INSTANTIATE_TEST_SUITE_P(Edge, ExactFma, testing::ValuesIn(kCases), row_name);

// ---- Random operands, against a C library's fma that rounds once ----

class AgainstLibrary : public testing::Test {
 protected:
  void SetUp() override {
    if (!argcalc::kPlatformFmaRoundsOnce)
      GTEST_SKIP() << "this C library's fma is the one replaced; the host build checks";
  }

  void expect_same(double a, double b, double c) {
    double got = argcalc::exact_fma(a, b, c), want = std::fma(a, b, c);
    if (!same(got, want)) {
      ADD_FAILURE() << std::hexfloat << a << " x " << b << " + " << c << ": " << got
                    << " instead of " << want;
      ++failures_;
    }
  }

  // A random double of magnitude about 2^exponent (53 random significand bits).
  double near_power(int exponent) {
    return std::ldexp(static_cast<double>(random_() >> 11), exponent - 53);
  }
  double digit() { return static_cast<double>(random_() % 10); }
  int below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

  std::mt19937_64 random_{12};
  int failures_ = 0;
};

// The whole part: v x 10 + d with v whole, from where the scanner stops
// adding exactly (2^49) up past the overflow to infinity. Whole v of 54 to 57
// bits make every eighth sum or so an exact tie.
TEST_F(AgainstLibrary, WholeDigitSteps) {
  for (int i = 0; i < 300000 && failures_ < 10; ++i) {
    int exponent = i % 2 ? 49 + below(8) : 49 + below(976);
    expect_same(std::floor(near_power(exponent)), 10.0, digit());
  }
}

// The fraction: w x d + v, the weights 0.1, 0.01, ... as the scanner makes
// them down through the subnormals to 0, with sums from 0 to far above.
TEST_F(AgainstLibrary, FractionDigitSteps) {
  double w = 0.1;
  for (; w != 0; w = w / 10.0) {
    for (int i = 0; i < 400; ++i) {
      int scale = std::ilogb(w) + below(70) - 4;
      double v = i % 8 == 0 ? 0.0 : near_power(scale < -1074 ? -1074 : scale);
      expect_same(w, digit(), v);
    }
  }
}

// Any bit patterns: every sign, exponent, subnormal, infinity and NaN.
TEST_F(AgainstLibrary, AnyOperands) {
  for (int i = 0; i < 500000 && failures_ < 10; ++i) {
    expect_same(std::bit_cast<double>(random_()), std::bit_cast<double>(random_()),
                std::bit_cast<double>(random_()));
  }
}

// A product and an addend of opposite sign and nearly equal size, where most
// of the bits cancel and the alignment shifts least.
TEST_F(AgainstLibrary, NearCancellation) {
  for (int i = 0; i < 300000 && failures_ < 10; ++i) {
    double a = near_power(below(120) - 60), b = near_power(below(120) - 60);
    double nudge = i % 3 == 0 ? 1.0 : 1.0 + near_power(-below(60));
    double c = -(a * b) * nudge * std::ldexp(1.0, below(5) - 2);
    expect_same(a, b, c);
  }
}

}  // namespace
