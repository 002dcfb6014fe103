#pragma once

#include <cstddef>

namespace argcalc {

// The stack for `levels` levels of nesting, or 0, which no stack has, if that
// is more than can be addressed.
std::size_t stack_for(std::size_t levels);

// Runs `run(count, words)` on a stack large enough for the input's deepest
// possible nesting, and returns its status.
int run_with_stack(int count, char* const* words);

}  // namespace argcalc
