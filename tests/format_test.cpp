// The result text for chosen doubles, grouped by the rule each row tests.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "double_bits.hpp"
#include "format_support.hpp"
#include "row_name.hpp"

namespace {

struct FormatCase {
  const char* name;
  double value;
  std::string text;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << c.name << " (" << std::hexfloat << c.value << ")";
}

class Format : public testing::TestWithParam<FormatCase> {};
TEST_P(Format, WritesExactText) {
  EXPECT_EQ(formatted(GetParam().value), GetParam().text);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const FormatCase kSmall[] = {
    {"Zero", 0.0, "0"},
    {"NegativeZero", -0.0, "0"},
    {"One", 1.0, "1"},
    {"MinusOne", -1.0, "-1"},
    {"Half", 0.5, "0.5"},
    {"MinusHalf", -0.5, "-0.5"},
    {"MinusOneAndHalf", -1.5, "-1.5"},
    {"Third", 1.0 / 3, "0.333333333333333"},
    {"TwoThirdsRoundsUp", 2.0 / 3, "0.666666666666667"},
    {"MinusTwoThirds", -2.0 / 3, "-0.666666666666667"},
    {"FifteenDigitsInAll", 7.0 / 3, "2.33333333333333"},
    {"LeadingZerosAreNotSignificant", 1.0 / 34, "0.0294117647058824"},
    {"SumOfTenthAndFifth", 0.1 + 0.2, "0.3"},
    {"Pi", std::bit_cast<double>(0x400921FB54442D18ULL), "3.14159265358979"},
    {"SqrtTwoTrimmed", std::sqrt(2.0), "1.4142135623731"},
    {"ShortFraction", 123.456, "123.456"},
    {"LongFraction", 123456789.123456789, "123456789.123457"},
    {"TinyFraction", 1e-20, "0.00000000000000000001"},
    {"MinusTinyFraction", -1e-20, "-0.00000000000000000001"},
};
INSTANTIATE_TEST_SUITE_P(Small, Format, testing::ValuesIn(kSmall), row_name);

// An exact half of the last place rounds up, where printf rounds to even.
const FormatCase kHalfUp[] = {
    {"QuarterAtOnePlace", 10000000000000.25, "10000000000000.3"},
    {"EighthAtTwoPlaces", 1000000000000.125, "1000000000000.13"},
    {"HalfAtNoPlace", 100000000000000.5, "100000000000001"},
    {"MinusHalfAtNoPlace", -100000000000000.5, "-100000000000001"},
    {"HalfWith16Digits", 1000000000000000.5, "1000000000000001"},
    {"QuarterWith16Digits", 1000000000000000.25, "1000000000000000"},
    {"HalfBelow2To52", 4503599627370495.5, "4503599627370496"},
    // ...059|4999999999998863...: below a half of the last place by 1.1e-30,
    // far less than a unit of the lowest limb (2^-64), so that a unit gained
    // there rounds it up.
    {"JustBelowHalfRoundsDown", 4505962299449331 * 0x1p-60, "0.00390829929136059"},
};
INSTANTIATE_TEST_SUITE_P(HalfUp, Format, testing::ValuesIn(kHalfUp), row_name);

// A fraction that rounds to a whole unit carries into the integer part.
const FormatCase kCarry[] = {
    {"LargestBelowOne", std::nextafter(1.0, 0.0), "1"},
    {"MinusLargestBelowOne", -std::nextafter(1.0, 0.0), "-1"},
    {"LargestBelowThree", std::nextafter(3.0, 0.0), "3"},
    {"SmallestAboveOne", std::nextafter(1.0, 2.0), "1"},
    {"FractionRoundsAway", 12345678901234.01, "12345678901234"},
    // log10 rounds up to 14 here, so the count is 15 and the precision 0.
    {"LogarithmRoundsUp", 99999999999999.875, "100000000000000"},
};
INSTANTIATE_TEST_SUITE_P(Carry, Format, testing::ValuesIn(kCarry), row_name);

const FormatCase kWhole[] = {
    {"TenToFifteen", 1e15, "1000000000000000"},
    {"TwoTo53", 9007199254740992.0, "9007199254740992"},
    {"SeventeenDigits", 10000000000000002.0, "10000000000000002"},
    {"TwoTo56", std::ldexp(1.0, 56), "72057594037927936"},
    {"TwoTo60", std::ldexp(1.0, 60), "1152921504606846976"},
    {"TwoTo64", std::ldexp(1.0, 64), "18446744073709551616"},
    // Three limbs, the low two zero: the top one holds all the digits.
    {"BillionTimesTwoTo64", 1e9 * 0x1p64, "18446744073709551616000000000"},
    {"BelowTwoTo64", std::nextafter(std::ldexp(1.0, 64), 0.0), "18446744073709549568"},
    {"NearestTenTo23", 1e23, "99999999999999991611392"},
    {"NearestTenTo300", 1e300,
     "100000000000000005250476025520442024870446858110815915491585411551180245798890819578637137"
     "508044786404370444383288387817694252323536043057564479218478670698284838720092657580373783"
     "023379478809005936895323497079994508111903896764088007465274278014249457925878882005684283"
     "8115669472196386865459400540160"},
    {"LargestDouble", std::numeric_limits<double>::max(),
     "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558"
     "632766878171540458953514382464234321326889464182768467546703537516986049910576551282076245"
     "490090389328944075868508455133942304583236903222948165808559332123348274797826204144723168"
     "738177180919299881250404026184124858368"},
    {"MinusLargestDouble", -std::numeric_limits<double>::max(),
     "-17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955"
     "863276687817154045895351438246423432132688946418276846754670353751698604991057655128207624"
     "549009038932894407586850845513394230458323690322294816580855933212334827479782620414472316"
     "8738177180919299881250404026184124858368"},
};
INSTANTIATE_TEST_SUITE_P(Whole, Format, testing::ValuesIn(kWhole), row_name);

const FormatCase kSubnormal[] = {
    {"SmallestSubnormal", std::ldexp(1.0, -1074), "0." + std::string(323, '0') + "494065645841247"},
    {"MinusSmallestSubnormal", -std::ldexp(1.0, -1074),
     "-0." + std::string(323, '0') + "494065645841247"},
    {"SmallestNormal", std::numeric_limits<double>::min(),
     "0." + std::string(307, '0') + "22250738585072"},
};
INSTANTIATE_TEST_SUITE_P(Subnormal, Format, testing::ValuesIn(kSubnormal), row_name);

const FormatCase kNonFinite[] = {
    {"PlusInfinity", kInf, "+inf"},
    {"MinusInfinity", -kInf, "-inf"},
    {"NaN", kNaN, "NaN"},
    {"NegativeNaN", -kNaN, "NaN"},
};
INSTANTIATE_TEST_SUITE_P(NonFinite, Format, testing::ValuesIn(kNonFinite), row_name);

}  // namespace
