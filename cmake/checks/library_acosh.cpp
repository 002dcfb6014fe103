// Whether the C library's acosh is NaN below 1, as the function and the
// program's own are: a library that takes |x| for the size of x goes wrong
// far below (musl's and wasi-libc's give -inf for acosh(-8192)). Exit status
// 0 if so; otherwise the first difference on standard output and status 1.

#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace {

// Through a volatile, so that no call is worked out by the compiler.
double library_acosh(double x) {
  volatile double v = x;
  return std::acosh(v);
}

}  // namespace

int main() {
  // Every power of two and its neighbours below 1, down to the largest
  // negative double and minus infinity.
  for (double x = 0.5; !std::isinf(x); x *= 2) {
    for (double below : {1 - x, -x, std::nextafter(-x, -INFINITY), std::nextafter(-x, 0.0)}) {
      double got = library_acosh(below);
      if (!std::isnan(got)) {
        std::printf("acosh(%a) is %a, not NaN\n", below, got);
        return 1;
      }
    }
  }
  if (!std::isnan(library_acosh(-INFINITY))) {
    std::printf("acosh(-inf) is %a, not NaN\n", library_acosh(-INFINITY));
    return 1;
  }
  return 0;
}
