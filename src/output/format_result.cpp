#include "output/format_result.hpp"

#include <cmath>
#include <cstring>

#include "eval/ieee_double.hpp"
#include "output/exact_digits.hpp"
#include "output/stdout_buffer.hpp"

namespace argcalc {
namespace {

std::size_t copy_text(const char* text, char* out) {
  std::size_t n = std::strlen(text);
  std::memcpy(out, text, n);
  return n;
}

std::size_t non_finite_text(double value, char* out) {
  if (value > 0) return copy_text("+inf", out);
  if (value < 0) return copy_text("-inf", out);
  return copy_text("NaN", out);
}

// floor(log10(|value|)) + 1 as the double logarithm gives it, not the true
// count: a magnitude just below a power of ten whose logarithm rounds up to
// that power's exponent counts as the power (99999999999999.875 counts 15).
// Undefined for zero, where the logarithm is minus infinity.
int digit_count(double value) {
  return static_cast<int>(std::floor(std::log10(std::fabs(value))) + 1.0);
}

int precision_for(int digits) {
  int places = kSignificantDigits - digits;
  return places < 0 ? 0 : places;
}

// Drops trailing '0's, never the first character: "0.500" -> "0.5",
// "0.000" -> "0.", "1.000" -> "1.", "0" -> "0".
std::size_t trim_zeros(const char* text, std::size_t length) {
  while (length > 1 && text[length - 1] == '0') --length;
  return length;
}

}  // namespace

std::size_t format_result(double value, char* out) {
  if (!std::isfinite(value)) return non_finite_text(value, out);

  double whole;
  double fraction = std::modf(value, &whole);
  std::size_t length = 0;
  if (value < 0) out[length++] = '-';  // negative zero is written as 0
  double magnitude = std::fabs(whole);
  if (fraction == 0.0) return length + whole_digits(magnitude, out + length);

  char text[fraction_text_length(kMaxPlaces)];
  std::size_t n = fraction_digits(std::fabs(fraction), precision_for(digit_count(value)), text);
  n = trim_zeros(text, n);
  if (text[0] == '1') {
    // The fraction rounded up to a whole unit: carry it into the integer part,
    // which has a fraction and so is below 2^52, where adding 1 is exact.
    return length + whole_digits(magnitude + 1.0, out + length);
  }
  length += whole_digits(magnitude, out + length);
  if (n > 2) {
    std::memcpy(out + length, text + 1, n - 1);
    length += n - 1;
  }
  return length;
}

void print_result(double value) {
  char text[kMaxResultText];
  put_text(text, format_result(value, text));
}

}  // namespace argcalc
