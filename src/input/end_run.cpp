#include "input/end_run.hpp"

#include <unistd.h>

#include "output/stdout_buffer.hpp"

namespace argcalc {

// _exit, not exit: nothing else is left to write out or release, and the
// evaluation may be running on a thread of its own.
void end_run(int status) {
  _exit(finish_output(status));
}

}  // namespace argcalc
