#pragma once

namespace argcalc {

// Writes "'name': unknown function" and ends the run with status 1.
[[noreturn]] void unknown_name(const char* name);

}  // namespace argcalc
