// WebAssembly with WASI has no threads and no mmap: the evaluation runs on
// the one stack in linear memory that the module is linked with, when enough
// of it is left.
#include <cstddef>
#include <cstdint>

#include "input/new_stack.hpp"

// From the linker: the end of the static data. Linked with --stack-first, as
// the build links the program, the stack lies below the data, from address 0
// up, and a stack pointer run past 0 wraps around to addresses beyond the
// memory, where every access traps. Linked otherwise it lies between the
// data's end and the heap.
extern "C" char __data_end;

namespace argcalc {
namespace {

// What is left of the stack below the caller's frame.
std::size_t stack_left() {
  volatile char here = 0;
  auto top = reinterpret_cast<std::uintptr_t>(&here);
  auto data_end = reinterpret_cast<std::uintptr_t>(&__data_end);
  std::uintptr_t lowest = data_end < top ? data_end : 0;
  return top - lowest;
}

}  // namespace

bool run_on_new_stack(std::size_t size, void (*task)(void*), void* argument) {
  if (!main_stack_holds(size)) return false;
  task(argument);
  return true;
}

bool main_stack_holds(std::size_t size) {
  return size != 0 && stack_left() >= size;
}

}  // namespace argcalc
