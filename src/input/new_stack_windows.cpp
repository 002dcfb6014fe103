#include <windows.h>

#include <cstddef>

#if !defined(__x86_64__) && !defined(__i386__)
#include <cfenv>
#endif

#include "input/new_stack.hpp"

namespace argcalc {
namespace {

// What decides how the floating-point units round. A thread made by
// CreateThread starts with the system's x87 control word (53-bit precision),
// not the 64-bit one that mingw-w64's start-up gives the main thread, and
// mingw-w64's pow, exp, sin and cos compute on the x87 unit: each new thread
// takes its creator's, so that an expression gives the same bits on either.
// The C library's fesetenv is not used on x86: mingw-w64's leaves MXCSR as it
// was.
#if defined(__x86_64__) || defined(__i386__)
struct float_controls {
  unsigned short x87;
  unsigned int mxcsr;
};

float_controls current_float_controls() {
  float_controls c;
  __asm__ volatile("fnstcw %0" : "=m"(c.x87));
  __asm__ volatile("stmxcsr %0" : "=m"(c.mxcsr));
  return c;
}

void set_float_controls(const float_controls& c) {
  __asm__ volatile("fldcw %0" : : "m"(c.x87));
  __asm__ volatile("ldmxcsr %0" : : "m"(c.mxcsr));
}
#else
using float_controls = std::fenv_t;

float_controls current_float_controls() {
  float_controls c;
  std::fegetenv(&c);
  return c;
}

void set_float_controls(const float_controls& c) {
  std::fesetenv(&c);
}
#endif

struct job {
  void (*task)(void*);
  void* argument;
  float_controls controls;
};

DWORD WINAPI start(LPVOID j) {
  auto* work = static_cast<job*>(j);
  set_float_controls(work->controls);
  work->task(work->argument);
  return 0;
}

}  // namespace

// The size is only reserved: the system commits the pages as the nesting
// touches them, and its own guard page below the committed part turns
// running past the end into a stack-overflow fault.
bool run_on_new_stack(std::size_t size, void (*task)(void*), void* argument) {
  if (size == 0) return false;
  job work{task, argument, current_float_controls()};
  HANDLE thread = CreateThread(nullptr, size, start, &work, STACK_SIZE_PARAM_IS_A_RESERVATION,
                               nullptr);
  if (thread == nullptr) return false;
  // Once created the task runs, so it is never run a second time; the wait
  // for a thread of this process cannot fail.
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  return true;
}

// The main thread's stack is the size reserved in the executable's header;
// half of it leaves room for what the C run-time's start-up put there.
bool main_stack_holds(std::size_t size) {
  ULONG_PTR low = 0, high = 0;
  GetCurrentThreadStackLimits(&low, &high);
  return size != 0 && (high - low) / 2 >= size;
}

}  // namespace argcalc
