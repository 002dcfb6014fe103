/* The dynamic floor: the cheapest dynamically linked process that loads what
 * the packaged argcalc loads, libc and libm, calls into libm and prints a
 * result line. */
#include <math.h>
#include <stdio.h>

int main(void) {
  /* volatile keeps the call from being folded at compile time. */
  volatile double zero = 0.0;
  fputs(exp(zero) == 1.0 ? "14\n" : "?\n", stdout);
  return 0;
}
