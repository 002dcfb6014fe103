/* The floor of the npm package's kind: a WASI module that prints what argcalc
 * prints for 2*(3+4), in one write to standard output, and nothing else. */
#include <unistd.h>

int main(void) { return write(1, "14\n", 3) == 3 ? 0 : 1; }
