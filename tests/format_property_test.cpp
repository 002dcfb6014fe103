// format_result against an independent exact method over many doubles: the
// platform's exact decimal expansion (glibc prints every digit a double has),
// rounded half-up by hand on the digit string.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "format_support.hpp"

namespace {

// The fraction places of a double's exact decimal expansion: its lowest bit
// is 2^(e - 53) for a double of frexp exponent e, and 2^-1074 at the least,
// and a bit 2^-n ends its expansion after n places.
int exact_places(double v) {
  int e = 0;
  std::frexp(v, &e);
  return std::clamp(53 - e, 0, 1074);
}

// The C library's decimal expansion to `places` places, rounded there.
std::string expansion(double v, int places) {
  std::vector<char> text(1500);
  int n = std::snprintf(text.data(), text.size(), "%.*f", places, v);
  return std::string(text.data(), static_cast<size_t>(n));
}

// The first `places` places of the exact expansion of f, a double whose
// expansion ends within `ends_within` places ("0.ddd..." for f below 1),
// unrounded. The conversion's time grows with the places asked for, and
// the property tests' time rests on it, under emulators above all: where the
// whole expansion is longer, it is asked for 25 places more than needed and
// rounded there, which leaves the places needed as they are unless a carry
// ran back through all 25, leaving them zeros; only then is the whole
// expansion made.
std::string exact_prefix(double f, int places, int ends_within) {
  constexpr int kGuard = 25;
  if (ends_within > places + kGuard) {
    std::string rounded = expansion(f, places + kGuard);
    const size_t point = rounded.find('.');
    if (rounded.find_first_not_of('0', point + 1 + places) != std::string::npos) {
      return rounded.substr(0, point + 1 + places);
    }
  }
  std::string exact = expansion(f, std::max(ends_within, places));
  return exact.substr(0, exact.find('.') + 1 + places);
}

// Adds one to a string of decimal digits.
std::string increment(std::string digits) {
  int i = static_cast<int>(digits.size()) - 1;
  while (i >= 0 && digits[i] == '9') digits[i--] = '0';
  if (i < 0) return "1" + digits;
  ++digits[i];
  return digits;
}

std::string reference(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "+inf" : "-inf";
  double whole;
  double fraction = std::fabs(std::modf(v, &whole));
  std::string sign = v < 0 ? "-" : "";
  std::string whole_text = expansion(std::fabs(whole), 0);
  if (fraction == 0) return sign + whole_text;

  int count = static_cast<int>(std::floor(std::log10(std::fabs(v))) + 1.0);
  int places = count > 15 ? 0 : 15 - count;
  // "0.ddd...", exact, with the digit after the last one shown; the
  // fraction's bits are v's own.
  std::string exact = exact_prefix(fraction, places + 1, exact_places(v));
  std::string digits = exact.substr(2, static_cast<size_t>(places));
  bool carry = false;
  if (exact[2 + static_cast<size_t>(places)] >= '5') {  // remainder >= one half
    std::string up = increment(digits);
    carry = up.size() > digits.size();
    digits = carry ? up.substr(1) : up;
  }
  if (carry) return sign + increment(whole_text);
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return digits.empty() ? sign + whole_text : sign + whole_text + "." + digits;
}

void expect_same(double v) {
  ASSERT_EQ(formatted(v), reference(v)) << std::hexfloat << v;
}

TEST(FormatProperty, RandomBitPatterns) {
  std::mt19937_64 random(20261220);
  for (int i = 0; i < 200000; ++i) expect_same(std::bit_cast<double>(random()));
}

TEST(FormatProperty, Subnormals) {
  std::mt19937_64 random(1074);
  for (int i = 0; i < 20000; ++i) {
    expect_same(std::bit_cast<double>(random() & 0x800FFFFFFFFFFFFFULL));
  }
}

TEST(FormatProperty, NeighboursOfPowersOfTen) {
  for (int k = -320; k <= 308; ++k) {
    double p = std::pow(10.0, k);
    double below = p, above = p;
    for (int step = 0; step < 8; ++step) {
      expect_same(below);
      expect_same(above);
      expect_same(-below);
      below = std::nextafter(below, 0.0);
      above = std::nextafter(above, INFINITY);
    }
  }
}

// Integers of each length with fractions of few bits: many of them are exact
// halves of the last place shown, where half-up and half-even differ.
TEST(FormatProperty, ExactHalves) {
  std::mt19937_64 random(5);
  for (int digits = 0; digits <= 16; ++digits) {
    double low = digits == 0 ? 0 : std::pow(10.0, digits - 1);
    double high = std::pow(10.0, digits);
    std::uniform_real_distribution<double> magnitude(low, high);
    for (int i = 0; i < 4000; ++i) {
      int bits = static_cast<int>(random() % 12);
      double tail = std::ldexp(static_cast<double>(random() % (1u << bits)), -bits);
      double v = std::floor(magnitude(random)) + tail;
      expect_same(v);
      expect_same(-v);
    }
  }
}

}  // namespace
