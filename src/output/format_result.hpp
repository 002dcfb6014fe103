// The text of the result line, without its newline.
#pragma once

#include <cstddef>

namespace argcalc {

// "-", a units digit for a fraction, the point and 338 places at the most;
// or "-" and 309 digits.
inline constexpr std::size_t kMaxResultText = 344;

// Writes the fixed-point text of `value` into `out` (room for kMaxResultText
// characters, no terminator) and returns its length. A fraction shows at most
// 15 significant digits, an exact half rounding away from zero; a whole number
// shows all its digits.
//   2/3   -> "0.666666666666667"    1e-20 -> "0.00000000000000000001"
//   1e23  -> "99999999999999991611392"
//   99999999999999.875 -> "100000000000000"
//   1/0   -> "+inf"    0/0 -> "NaN"
std::size_t format_result(double value, char* out);

// Writes the result text to standard output.
void print_result(double value);

}  // namespace argcalc
