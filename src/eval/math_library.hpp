// The C math library's functions as argcalc calls them: where a platform's
// are far from glibc's, or give a result of another kind than the function's
// (NaN, an infinity, a sign), better ones, chosen when the program is built.
#pragma once

#include <cmath>

#include "eval/inverse_hyperbolic.hpp"

#if defined(__MINGW32__)
// msvcrt.dll's own, through their entries in the import table: mingw-w64's
// static library defines sin, cos and pow itself, and the linker takes those.
// Its sin and cos reduce the argument with a 66-bit pi (sin(1e22) has the
// wrong sign; millions of units off from 10^5 on) and its pow is off by up to
// 400 units for whole exponents; msvcrt.dll's are not.
// An entry's symbol is __imp_ before the function's own symbol, which on
// 32-bit Windows starts with an underscore (__imp__sin) and on 64-bit does not
// (__imp_sin).
#define ARGCALC_SYMBOL_TEXT(x) #x
#define ARGCALC_SYMBOL(x) ARGCALC_SYMBOL_TEXT(x)
#define ARGCALC_IMPORTED(name) __asm__("__imp_" ARGCALC_SYMBOL(__USER_LABEL_PREFIX__) #name)
extern "C" {
extern double (*msvcrt_sin)(double) ARGCALC_IMPORTED(sin);
extern double (*msvcrt_cos)(double) ARGCALC_IMPORTED(cos);
extern double (*msvcrt_pow)(double, double) ARGCALC_IMPORTED(pow);
}
#endif

namespace argcalc::math {

#if defined(__MINGW32__)
inline double sin(double x) { return msvcrt_sin(x); }
inline double cos(double x) { return msvcrt_cos(x); }
inline double pow(double x, double y) { return msvcrt_pow(x, y); }
// mingw-w64's asinh and atanh are up to 3 units off, its acosh millions just
// above 1; the program's own are within 1 unit of glibc's there.
inline double asinh(double x) { return own_asinh(x); }
inline double acosh(double x) { return own_acosh(x); }
inline double atanh(double x) { return own_atanh(x); }
#else
inline double sin(double x) { return std::sin(x); }
inline double cos(double x) { return std::cos(x); }
inline double pow(double x, double y) { return std::pow(x, y); }
inline double asinh(double x) { return std::asinh(x); }
#if defined(__wasi__)
// wasi-libc's acosh reads |x| for the size of x, so that from -2 on down it
// computes a cancelling sum instead of NaN: -inf at -8192, -1.499 at -1e5,
// 16.47 at -6e7. Below 1 the program's own gives NaN; from 1 on it is the
// library's.
inline double acosh(double x) { return x >= 1.0 ? std::acosh(x) : own_acosh(x); }
#else
inline double acosh(double x) { return std::acosh(x); }
#endif
inline double atanh(double x) { return std::atanh(x); }
#endif

}  // namespace argcalc::math
