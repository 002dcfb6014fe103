// format_result against an independent exact method over many doubles: the
// platform's exact decimal expansion (glibc prints every digit a double has),
// rounded half-up by hand on the digit string.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "format_support.hpp"

namespace {

// Every double below 1 has at most 1074 fraction digits, so 1100 places are
// exact and end in zeros.
std::string exact_expansion(double v, int places) {
  std::vector<char> text(1500);
  int n = std::snprintf(text.data(), text.size(), "%.*f", places, v);
  return std::string(text.data(), static_cast<size_t>(n));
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
  std::string whole_text = exact_expansion(std::fabs(whole), 0);
  if (fraction == 0) return sign + whole_text;

  int count = static_cast<int>(std::floor(std::log10(std::fabs(v))) + 1.0);
  int places = count > 15 ? 0 : 15 - count;
  std::string exact = exact_expansion(fraction, 1100);  // "0.ddd...", exact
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
