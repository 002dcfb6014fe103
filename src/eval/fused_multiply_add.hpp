// The literal scanner's fused multiply-add: a x b + c rounded once.
#pragma once

#include <cmath>

#include "eval/exact_fma.hpp"

namespace argcalc {

// mingw-w64's fma rounds the product and then the sum, so an exact tie such
// as 12345678901234568 x 10 + 8 can go the wrong way, and wasi-libc's and
// musl's give +0 where a negative product underflows to -0; there the
// program's own is used. The build defines ARGCALC_OWN_FMA where configure
// finds the C library's wrong (cmake/library_checks.cmake). Everywhere else the C
// library's is correctly rounded, and faster.
#if defined(__MINGW32__) || defined(__wasi__) || defined(ARGCALC_OWN_FMA)
inline constexpr bool kPlatformFmaRoundsOnce = false;
#else
inline constexpr bool kPlatformFmaRoundsOnce = true;
#endif

inline double fused_multiply_add(double a, double b, double c) {
  if constexpr (kPlatformFmaRoundsOnce) {
    return std::fma(a, b, c);
  } else {
    return exact_fma(a, b, c);
  }
}

}  // namespace argcalc
