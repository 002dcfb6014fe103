// Prints the stack that argcalc reserves for an evaluation of the given
// count of levels of nesting, from the same library as the program and so
// with the figure of the same compiled code: the tests that put the program
// under a limit work out the limit from it.
//   stack_reservation 400000

#include <cerrno>
#include <cstdlib>
#include <string>

#include "input/evaluation_stack.hpp"
#include "output/stdout_buffer.hpp"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  char* end = nullptr;
  errno = 0;
  unsigned long long levels = std::strtoull(argv[1], &end, 10);
  if (*argv[1] == '\0' || *end != '\0' || errno != 0) return 2;
  // More levels than a size holds cannot be addressed either.
  std::size_t size = levels > static_cast<std::size_t>(-1)
                         ? 0
                         : argcalc::stack_for(static_cast<std::size_t>(levels));
  std::string text = std::to_string(size) + "\n";
  argcalc::put_text(text.data(), text.size());
  return argcalc::finish_output(0);
}
