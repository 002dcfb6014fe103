// What a run's standard output must look like, whatever its input: a result
// line, the syntax-error report or the unknown-name report, each consistent
// with the input and the exit status.
#pragma once

#include <string>
#include <string_view>

namespace argcalc_fuzz {

// `echo` is the text of the argument words joined, as the syntax-error report
// echoes it. Returns what is wrong with `out`, or an empty string.
std::string check_output(std::string_view echo, int status, std::string_view out);

}  // namespace argcalc_fuzz
