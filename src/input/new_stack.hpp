// A stack of the evaluation's own, from the platform: a thread whose stack is
// reserved address space, touched only as deep as the nesting goes. (WASI has
// no threads: there the one stack the module is linked with serves.)
#pragma once

#include <cstddef>

namespace argcalc {

// Runs task(argument) to its end on a stack of `size` bytes with a guard page
// below it, so that running past the end faults instead of overwriting other
// memory, and returns true. Returns false, having run nothing, when no such
// stack or no thread to run on it can be had.
bool run_on_new_stack(std::size_t size, void (*task)(void*), void* argument);

// Whether the stack of the thread the process started with can grow to
// `size` bytes (0 never fits), leaving room for what already lies on it.
bool main_stack_holds(std::size_t size);

}  // namespace argcalc
