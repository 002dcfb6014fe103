#include "eval/unknown_name.hpp"

#include <cstring>

#include "input/end_run.hpp"
#include "output/stdout_buffer.hpp"

namespace argcalc {

void unknown_name(const char* name) {
  static const char suffix[] = "': unknown function\n";
  put_char('\'');
  put_text(name, std::strlen(name));
  put_text(suffix, sizeof suffix - 1);
  end_run(1);
}

}  // namespace argcalc
