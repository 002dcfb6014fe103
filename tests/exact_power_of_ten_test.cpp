// The program's own power of ten against 10^k rounded once, worked out with
// exact rational arithmetic (Python's fractions) for the rows below and by the
// C library's decimal reader for every exponent; and the power that the
// literal scanner uses on this platform, which must be within a unit in the
// last place of it for every whole exponent.

#include "eval/exact_power_of_ten.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "double_bits.hpp"
#include "eval/power_of_ten.hpp"
#include "row_name.hpp"

namespace {

struct PowerCase {
  const char* name;
  int k;
  double want;
};

void PrintTo(const PowerCase& c, std::ostream* os) {
  *os << c.name << " (10^" << c.k << ")";
}

const PowerCase kCases[] = {
    {"One", 0, 1.0},
    {"LargestExact", 22, 0x1.0f0cf064dd592p+73},
    {"LargestExactQuotient", -22, 0x1.e392010175ee6p-74},
    {"FirstInexactQuotient", -23, 0x1.82db34012b251p-77},
    // 5^23 has 54 bits and is odd: an exact tie, to the even neighbour.
    {"ExactTieToEven", 23, 0x1.52d02c7e14af6p+76},
    // The nearest to a tie after 23 among the positive and the negative ones.
    {"NearTie126", 126, 0x1.7a2ecc414a03fp+418},
    {"NearTie210", 210, 0x1.8557f31326bbbp+697},
    {"NearTie304", 304, 0x1.d2a1be4048f90p+1009},
    {"NearTieMinus163", -163, 0x1.708d0f84d3de7p-542},
    {"NearTieMinus192", -192, 0x1.23ff06eea847ap-638},
    {"Minus292", -292, 0x1.feef63f97d79cp-971},
    {"Minus300", -300, 0x1.56e1fc2f8f359p-997},
    {"Plus300", 300, 0x1.7e43c8800759cp+996},
    {"Largest", 308, 0x1.1ccf385ebc8a0p+1023},
    {"Overflows", 309, kInf},
    {"FarAbove", 400, kInf},
    {"LeastNormal", -307, 0x1.1fa182c40c60dp-1020},
    {"FirstSubnormal", -308, 0x0.730d67819e8d2p-1022},
    {"TwentyLeastSubnormals", -322, 0x0.0000000000014p-1022},
    {"TwoLeastSubnormals", -323, 0x0.0000000000002p-1022},
    {"UnderflowsToZero", -324, 0.0},
    {"FarBelow", -400, 0.0},
};

class ExactPowerOfTen : public testing::TestWithParam<PowerCase> {};

TEST_P(ExactPowerOfTen, RoundsOnce) {
  const PowerCase& c = GetParam();
  EXPECT_EQ(bits(argcalc::exact_power_of_ten(c.k)), bits(c.want))
      << std::hexfloat << argcalc::exact_power_of_ten(c.k) << " instead of " << c.want;
}

INSTANTIATE_TEST_SUITE_P(Edge, ExactPowerOfTen, testing::ValuesIn(kCases), row_name);

// strtod reads "1e<k>" as 10^k rounded once, as C requires of a decimal
// reader that rounds to nearest.
TEST(ExactPowerOfTenEveryExponent, IsTheDecimalReadersValue) {
  for (int k = -400; k <= 400; ++k) {
    double want = std::strtod(("1e" + std::to_string(k)).c_str(), nullptr);
    EXPECT_EQ(bits(argcalc::exact_power_of_ten(k)), bits(want))
        << "10^" << k << ": " << std::hexfloat << argcalc::exact_power_of_ten(k) << " instead of "
        << want;
  }
}

// Units in the last place between two finite doubles of one sign, or the
// same infinity.
std::uint64_t ulps_apart(double a, double b) {
  std::uint64_t x = bits(a), y = bits(b);
  return x > y ? x - y : y - x;
}

TEST(ScannersPowerOfTen, IsWithinAUnitOfRoundedOnce) {
  for (int k = -400; k <= 400; ++k) {
    double got = argcalc::power_of_ten(k), want = argcalc::exact_power_of_ten(k);
    EXPECT_LE(ulps_apart(got, want), 1u)
        << "10^" << k << ": " << std::hexfloat << got << " instead of " << want;
  }
}

}  // namespace
