#include <windows.h>

#include <cstddef>

#include "input/new_stack.hpp"

namespace argcalc {
namespace {

struct job {
  void (*task)(void*);
  void* argument;
};

DWORD WINAPI start(LPVOID j) {
  auto* work = static_cast<job*>(j);
  work->task(work->argument);
  return 0;
}

}  // namespace

// The size is only reserved: the system commits the pages as the nesting
// touches them, and its own guard page below the committed part turns
// running past the end into a stack-overflow fault.
bool run_on_new_stack(std::size_t size, void (*task)(void*), void* argument) {
  if (size == 0) return false;
  job work{task, argument};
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
