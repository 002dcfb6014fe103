// Whether the C library's fma gives what the program's own gives (a x b + c
// rounded once, with the sign IEEE gives a zero) on the kinds of operands
// where C libraries have been seen to go wrong: the sign of an underflow to
// zero, exact ties that rounding twice gets wrong, subnormal results,
// overflow, and any bit patterns. Exit status 0 if it always does; otherwise
// the first difference on standard output and status 1.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>

#include "eval/exact_fma.hpp"

namespace {

std::mt19937_64 random_bits{32};

// Through a volatile, so that no call is worked out by the compiler, which
// rounds once whatever the library does.
double library_fma(double a, double b, double c) {
  volatile double x = a, y = b, z = c;
  return std::fma(x, y, z);
}

bool differs(double a, double b, double c) {
  double got = library_fma(a, b, c), want = argcalc::exact_fma(a, b, c);
  if (std::bit_cast<std::uint64_t>(got) == std::bit_cast<std::uint64_t>(want) ||
      (std::isnan(got) && std::isnan(want)))
    return false;
  std::printf("fma(%a, %a, %a) is %a, not %a\n", a, b, c, got, want);
  return true;
}

// A random double of magnitude about 2^exponent, either sign.
double near_power(int exponent) {
  std::uint64_t r = random_bits();
  double magnitude = std::ldexp(static_cast<double>(r >> 11), exponent - 53);
  return r & 1 ? -magnitude : magnitude;
}
int below(int n) { return static_cast<int>(random_bits() % static_cast<unsigned>(n)); }

}  // namespace

int main() {
  for (int i = 0; i < 100000; ++i) {
    // Products far below the least subnormal, and beside it, plus a zero of
    // either sign: the result is a zero or a subnormal whose sign is the
    // product's.
    double zero = i % 2 ? 0.0 : -0.0;
    if (differs(near_power(-1000 - below(100)), near_power(-below(100)), zero)) return 1;
    // Whole steps of the literal scanner, v x 10 + d, where sums of 54 to
    // 57 bits are exact ties every so often.
    double whole = std::floor(std::fabs(near_power(49 + below(8))));
    if (differs(whole, 10.0, static_cast<double>(below(10)))) return 1;
    // A product and an addend that nearly cancel.
    double a = near_power(below(120) - 60), b = near_power(below(120) - 60);
    if (differs(a, b, -(a * b) * (1.0 + near_power(-below(60))))) return 1;
    // Every sign, exponent, subnormal, infinity and NaN.
    if (differs(std::bit_cast<double>(random_bits()), std::bit_cast<double>(random_bits()),
                std::bit_cast<double>(random_bits())))
      return 1;
  }
  return 0;
}
