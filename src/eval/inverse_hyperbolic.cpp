#include "eval/inverse_hyperbolic.hpp"

#include <cmath>

namespace argcalc {
namespace {

constexpr double kLn2 = 0x1.62e42fefa39efp-1;
// Below it, asinh x and atanh x are x rounded; above it, x^2 + 1 and x^2 - 1
// are x^2 rounded, and the logarithm of 2x is that of x plus ln 2.
constexpr double kTiny = 0x1p-28;
constexpr double kHuge = 0x1p28;

}  // namespace

// asinh x = ln(x + sqrt(x^2 + 1)). For |x| up to 2 the sum is written as
// 1 + (|x| + x^2 / (1 + sqrt(1 + x^2))), whose logarithm log1p takes without
// the cancellation that ln of a number near 1 would suffer.
double own_asinh(double x) {
  double a = std::fabs(x), w;
  if (!(a >= kTiny)) return x;  // also NaN and zeros
  if (a > kHuge) {
    w = std::log(a) + kLn2;  // also infinity
  } else if (a > 2.0) {
    w = std::log(2.0 * a + 1.0 / (std::sqrt(x * x + 1.0) + a));
  } else {
    double t = x * x;
    w = std::log1p(a + t / (1.0 + std::sqrt(1.0 + t)));
  }
  return std::copysign(w, x);
}

// acosh x = ln(x + sqrt(x^2 - 1)). Up to 2, with t = x - 1 (exact there), it
// is log1p(t + sqrt(2t + t^2)): near 1 the root is all there is.
double own_acosh(double x) {
  if (!(x >= 1.0)) return std::nan("");
  if (x >= kHuge) return std::log(x) + kLn2;
  if (x > 2.0) return std::log(2.0 * x - 1.0 / (x + std::sqrt(x * x - 1.0)));
  double t = x - 1.0;
  return std::log1p(t + std::sqrt(2.0 * t + t * t));
}

// atanh x = ln((1 + x) / (1 - x)) / 2 = log1p(2x / (1 - x)) / 2, with 2x/(1-x)
// written as 2x + 2x^2 / (1 - x) below 1/2.
double own_atanh(double x) {
  double a = std::fabs(x), t;
  if (!(a >= kTiny)) return x;
  if (a > 1.0) return std::nan("");
  if (a < 0.5) {
    t = a + a;
    t = 0.5 * std::log1p(t + t * a / (1.0 - a));
  } else {
    t = 0.5 * std::log1p((a + a) / (1.0 - a));  // +inf at 1
  }
  return std::copysign(t, x);
}

}  // namespace argcalc
