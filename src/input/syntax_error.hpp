#pragma once

namespace argcalc {

// Writes the syntax-error report for the cursor as it stands (the input echoed
// on one line, a caret under the character in current_char) and ends the run
// with status 1.
[[noreturn]] void syntax_error();

}  // namespace argcalc
