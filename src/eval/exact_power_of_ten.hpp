// A power of ten of the program's own, for C libraries whose pow is far from
// correctly rounded.
#pragma once

namespace argcalc {

// 10^k rounded once to the nearest double, ties to even, for every int k:
// +inf from 10^309 on, subnormals below 10^-307, 0 below 10^-323. Only
// integer arithmetic, so it depends on no library function.
//   exact_power_of_ten(23)   -> 99999999999999991611392 (an exact tie)
//   exact_power_of_ten(-1)   -> 0.1000000000000000055511151231257827
//   exact_power_of_ten(-323) -> 2 x 2^-1074
double exact_power_of_ten(int k);

}  // namespace argcalc
