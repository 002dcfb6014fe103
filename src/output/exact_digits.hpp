// Exact decimal digits of doubles, from a small big number. Every finite
// double is m x 2^e exactly, so its digits are finite and can be produced
// without rounding anywhere but where asked for.
#pragma once

#include <cstddef>

namespace argcalc {

// Room for every whole-number text: the largest double has 309 digits.
inline constexpr std::size_t kMaxWholeDigits = 309;

// The length of the text of a fraction at `places` places: a units digit,
// then a point and the places if there are any.
constexpr std::size_t fraction_text_length(int places) {
  return places > 0 ? static_cast<std::size_t>(places) + 2 : 1;
}

// Writes the decimal digits of a whole magnitude m >= 0 ("0" for zero) and
// returns how many. 2^64 -> "18446744073709551616".
std::size_t whole_digits(double m, char* out);

// Writes the magnitude 0 <= f < 1 rounded to `places` decimal places, an exact
// half rounding up: the units digit, then a point and exactly `places` digits
// when places >= 1, fraction_text_length(places) characters. The units digit
// is 1 when the rounding reaches a whole unit. Returns the length.
//   0.25 at 1 -> "0.3"   0.125 at 2 -> "0.13"   0.5 at 0 -> "1"
//   0.9999 at 2 -> "1.00"
std::size_t fraction_digits(double f, int places, char* out);

}  // namespace argcalc
