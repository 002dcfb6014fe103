// The text of the result line, without its newline.
#pragma once

#include <algorithm>
#include <cstddef>

#include "output/exact_digits.hpp"

namespace argcalc {

// The significant digits a fraction shows at the most.
inline constexpr int kSignificantDigits = 15;

// The places the smallest magnitude's digits reach: the smallest double,
// 2^-1074 = 4.9e-324, has 323 zeros after the point before its first digit.
inline constexpr int kMaxPlaces = 323 + kSignificantDigits;

// "-" and a fraction at the most places, or "-" and the largest double's
// digits.
inline constexpr std::size_t kMaxResultText =
    1 + std::max(fraction_text_length(kMaxPlaces), kMaxWholeDigits);

// Writes the fixed-point text of `value` into `out` (room for kMaxResultText
// characters, no terminator) and returns its length. A fraction shows at most
// kSignificantDigits significant digits, an exact half rounding away from
// zero; a whole number shows all its digits.
//   2/3   -> "0.666666666666667"    1e-20 -> "0.00000000000000000001"
//   1e23  -> "99999999999999991611392"
//   99999999999999.875 -> "100000000000000"
//   1/0   -> "+inf"    0/0 -> "NaN"
std::size_t format_result(double value, char* out);

// Writes the result text to standard output.
void print_result(double value);

}  // namespace argcalc
