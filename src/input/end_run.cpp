#include "input/end_run.hpp"

#include <cstdlib>

#include "output/stdout_buffer.hpp"

namespace argcalc {

// _Exit, not exit: nothing else is left to write out or release, and the
// evaluation may be running on a thread of its own.
void end_run(int status) {
  std::_Exit(finish_output(status));
}

}  // namespace argcalc
