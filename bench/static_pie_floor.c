/* The static-pie floor: the cheapest hardened static program that holds the
 * libm functions argcalc calls, and prints a result line. Like the release's
 * argcalc it is position independent, so the C library relocates it at start,
 * and it runs the resolvers that pick each function's variant for the
 * processor; the plain static floor does neither. The functions are those
 * the package's argcalc imports from libm: bench/run checks the list. */
#include <fenv.h>
#include <math.h>
#include <stdio.h>

typedef void (*function)(void);

/* Addresses kept, not calls made: argcalc calls none of them at start. */
static volatile const function kept[] = {
    (function)acos,  (function)acosh, (function)asin,     (function)asinh,
    (function)atan,  (function)atanh, (function)cos,      (function)cosh,
    (function)exp,   (function)fegetenv, (function)fesetenv, (function)fma,
    (function)fmod,  (function)frexp, (function)ldexp,    (function)log,
    (function)log10, (function)modf,  (function)pow,      (function)sin,
    (function)sinh,  (function)sqrt,  (function)tan,      (function)tanh,
};

int main(void) {
  fputs(kept[0] != NULL ? "14\n" : "?\n", stdout);
  return 0;
}
