/* The floor: the cheapest process that prints a result line. */
#include <stdio.h>

int main(void) {
  fputs("14\n", stdout);
  return 0;
}
