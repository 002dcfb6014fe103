#pragma once

namespace argcalc {

// Ends the run from inside the evaluation: writes out the buffered output and
// ends the process with `status` (1 instead if the output could not be
// written). Every report ends through here, so a harness can link its own
// definition and regain control.
[[noreturn]] void end_run(int status);

}  // namespace argcalc
