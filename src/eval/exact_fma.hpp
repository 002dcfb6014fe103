// A fused multiply-add of the program's own, for C libraries whose fma does
// not round once.
#pragma once

namespace argcalc {

// a x b + c computed exactly and rounded once to the nearest double, ties to
// even: what std::fma promises, for every operand (infinities, NaN, signed
// zeros, subnormals, overflow). Only integer arithmetic, so it does not
// depend on the rounding of any library function.
double exact_fma(double a, double b, double c);

}  // namespace argcalc
