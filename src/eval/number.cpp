#include <cmath>

#include "eval/chars.hpp"
#include "eval/fused_multiply_add.hpp"
#include "eval/grammar.hpp"
#include "eval/ieee_double.hpp"
#include "eval/power_of_ten.hpp"
#include "input/cursor.hpp"

namespace argcalc {
namespace {

// For a whole v below 2^49, v x 10 + d is below 2^53 and so exact in
// separate operations: they give the fused result without a call to fma.
constexpr double kExactBelow = 0x1p49;

double digit_value(unsigned char c) {
  return static_cast<double>(c - '0');
}

// The literal after its first digit, if any, whose value so far is v: more
// digits, the fraction, the exponent. Out of line, so that the common
// literal, a single digit, costs no stack frame and no call.
[[gnu::noinline]] double number_rest(double v) {
  while (is_digit(current_char)) {
    double d = digit_value(current_char);
    v = v < kExactBelow ? v * 10.0 + d : fused_multiply_add(v, 10.0, d);
    next_char();
  }
  if (current_char == '.') {
    next_char();
    double w = 0.1;
    while (is_digit(current_char)) {
      v = fused_multiply_add(w, digit_value(current_char), v);
      next_char();
      w = w / 10.0;
    }
  }
  if (current_char == 'e' || current_char == 'E') {
    next_char();
    double s = +1.0;
    if (current_char == '-') {
      s = -1.0;
      next_char();
    } else if (current_char == '+') {
      next_char();
    }
    double x = factor();
    v = v * power_of_ten(s * x);
  }
  return v;
}

bool continues_literal(unsigned char c) {
  return is_digit(c) || c == '.' || c == 'e' || c == 'E';
}

}  // namespace

// number -> {digit} ['.' {digit}] [('e' | 'E') ['-' | '+'] factor]
//
// Each digit is added with one fused multiply-add, rounded once, and each
// fraction weight is the previous one divided by ten (never recomputed from a
// power of ten). This fixes the value of every literal bit for bit: "0.15" is
// the double nearest 0.15, and "0.3" is 3 x 0.1 rounded once,
// 0.30000000000000004. The exponent is a whole factor, so "1e(1+1)" is 100
// and "2e1^2" is 20^2. Where a step is exact anyway (the first digit, and
// whole-part steps whose result stays below 2^53) plain arithmetic gives the
// same bits faster.
double number() {
  double v = 0.0;
  if (is_digit(current_char)) {
    v = digit_value(current_char);  // 0 x 10 + d
    next_char();
  }
  return continues_literal(current_char) ? number_rest(v) : v;
}

}  // namespace argcalc
