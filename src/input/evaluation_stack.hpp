#pragma once

namespace argcalc {

// Runs `run(count, words)` on a stack large enough for the input's deepest
// possible nesting, and returns its status.
int run_with_stack(int count, char* const* words);

}  // namespace argcalc
