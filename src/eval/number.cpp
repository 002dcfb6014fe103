#include <cmath>

#include "eval/chars.hpp"
#include "eval/grammar.hpp"
#include "input/cursor.hpp"

namespace argcalc {

// number -> {digit} ['.' {digit}] [('e' | 'E') ['-' | '+'] factor]
//
// Each digit is added with one fused multiply-add, rounded once, and each
// fraction weight is the previous one divided by ten (never recomputed from a
// power of ten). This fixes the value of every literal bit for bit: "0.15" is
// the double nearest 0.15, and "0.3" is 3 x 0.1 rounded once,
// 0.30000000000000004. The exponent is a whole factor, so "1e(1+1)" is 100
// and "2e1^2" is 20^2.
double number() {
  double v = 0.0;
  while (is_digit(current_char)) {
    v = std::fma(v, 10.0, static_cast<double>(current_char - '0'));
    next_char();
  }
  if (current_char == '.') {
    next_char();
    double w = 0.1;
    while (is_digit(current_char)) {
      v = std::fma(w, static_cast<double>(current_char - '0'), v);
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
    v = v * std::pow(10.0, s * x);
  }
  return v;
}

}  // namespace argcalc
