// The inverse hyperbolic functions of the program's own, for C libraries
// whose own are far from glibc's (mingw-w64's acosh is off by millions of
// units in the last place just above 1) or give a result of another kind
// (wasi-libc's acosh is not NaN for every argument below 1).
#pragma once

namespace argcalc {

// Each from the C library's log, log1p and sqrt by the same formulas that
// fdlibm and glibc use, so that they give glibc's results where log and log1p
// are glibc's. NaN, infinities and signed zeros as std::asinh and the others.
//   own_acosh(1.000000000000001) -> 4.7121609153872417e-08
double own_asinh(double x);
double own_acosh(double x);
double own_atanh(double x);

}  // namespace argcalc
