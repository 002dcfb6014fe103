// The literal scanner against the plain definition of a literal's value: one
// fused multiply-add per digit, weights divided by ten one step at a time.
// The scanner takes shortcuts where a step is exact; they must not change a
// single bit.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "eval/fused_multiply_add.hpp"
#include "eval/grammar.hpp"
#include "input/cursor.hpp"

namespace {

double defined_value(const std::string& whole, const std::string& fraction) {
  double v = 0.0;
  for (char c : whole) v = argcalc::fused_multiply_add(v, 10.0, c - '0');
  double w = 0.1;
  for (char c : fraction) {
    v = argcalc::fused_multiply_add(w, c - '0', v);
    w = w / 10.0;
  }
  return v;
}

double scanned_value(std::string text) {
  char program[] = "argcalc";
  char* words[] = {program, text.data(), nullptr};
  argcalc::start_input(2, words);
  argcalc::next_char();
  double v = argcalc::number();
  EXPECT_EQ(argcalc::current_char, 0) << text;
  return v;
}

std::string digits(std::mt19937_64& random, size_t count) {
  std::string s;
  for (size_t i = 0; i < count; ++i) s += static_cast<char>('0' + random() % 10);
  return s;
}

TEST(NumberScanner, MatchesOneFusedStepPerDigit) {
  std::mt19937_64 random(15);
  for (int i = 0; i < 100000; ++i) {
    // Whole parts of up to 25 digits cross 2^49 and 2^53, where the exact
    // shortcut has to hand over to the fused step.
    std::string whole = digits(random, random() % 26);
    std::string fraction = digits(random, random() % 20);
    std::string text = whole + "." + fraction;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(scanned_value(text)),
              std::bit_cast<std::uint64_t>(defined_value(whole, fraction)))
        << text;
  }
}

TEST(NumberScanner, WholePartsAroundTheShortcutLimit) {
  // 2^49 = 562949953421312; the digits of its neighbours, and nines.
  for (const char* text :
       {"562949953421311", "562949953421312", "562949953421313", "5629499534213119",
        "5629499534213129", "9007199254740993", "99999999999999999", "18014398509481985"}) {
    std::string whole = text;
    EXPECT_EQ(scanned_value(whole), defined_value(whole, "")) << text;
  }
}

}  // namespace
