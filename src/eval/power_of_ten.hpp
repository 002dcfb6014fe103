// The power of ten that scales a literal with an exponent: 10^x.
#pragma once

#include <algorithm>
#include <cmath>

#include "eval/exact_power_of_ten.hpp"
#include "eval/math_library.hpp"

namespace argcalc {

// mingw-w64's pow(10, k) is off by up to hundreds of units in the last place
// for whole k (282 at k = -292), so that 1e-300 would be wrong from its 15th
// digit on; there the program's own, correctly rounded, is used for whole
// exponents. glibc's is correctly rounded for every whole exponent but 23 and
// 210, where it is 1 unit off, and is kept so that a literal is what the C
// library's pow gives, as everywhere else.
#if defined(__MINGW32__)
inline constexpr bool kPlatformPowOfTenIsClose = false;
#else
inline constexpr bool kPlatformPowOfTenIsClose = true;
#endif

inline double power_of_ten(double x) {
  if constexpr (!kPlatformPowOfTenIsClose) {
    // Beyond +-400 every whole power is +inf or 0 alike.
    if (x == std::floor(x)) return exact_power_of_ten(static_cast<int>(std::clamp(x, -400.0, 400.0)));
  }
  return math::pow(10.0, x);
}

}  // namespace argcalc
