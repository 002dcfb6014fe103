#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cfenv>
#include <cstddef>

#include "input/new_stack.hpp"

namespace argcalc {
namespace {

// Where the system has it: no swap or commit charge is taken for pages that
// are never touched.
#ifdef MAP_NORESERVE
constexpr int kNoReserve = MAP_NORESERVE;
#else
constexpr int kNoReserve = 0;
#endif
// Linux's MAP_STACK only marks the mapping as a stack, and OpenBSD kills a
// thread whose stack pointer is in memory not so marked. FreeBSD's makes a
// region that grows down with a guard of its own, so the guard page set
// below might not be where the stack ends: asked for on Linux and OpenBSD
// only.
#if (defined(__linux__) || defined(__OpenBSD__)) && defined(MAP_STACK)
constexpr int kStackMapping = MAP_STACK;
#else
constexpr int kStackMapping = 0;
#endif

// PA-RISC's stacks grow towards higher addresses; every other supported
// processor's grow down.
#ifdef __hppa__
constexpr bool kStackGrowsUp = true;
#else
constexpr bool kStackGrowsUp = false;
#endif

// The new thread computes with its creator's rounding and precision: Linux
// copies them into a thread it makes, but not every system promises to.
struct job {
  void (*task)(void*);
  void* argument;
  std::fenv_t environment;
};

void* start(void* j) {
  auto* work = static_cast<job*>(j);
  std::fesetenv(&work->environment);
  work->task(work->argument);
  return nullptr;
}

// Runs the job on a thread over stack[0, size). False if none could be made.
bool run_thread(job* work, void* stack, std::size_t size) {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return false;
  bool ran = false;
  pthread_t thread;
  if (pthread_attr_setstack(&attributes, stack, size) == 0 &&
      pthread_create(&thread, &attributes, start, work) == 0) {
    // Once created the task runs, so it is never run a second time: the join
    // of this joinable thread cannot fail, and its result is not needed.
    pthread_join(thread, nullptr);
    ran = true;
  }
  pthread_attr_destroy(&attributes);
  return ran;
}

}  // namespace

bool run_on_new_stack(std::size_t size, void (*task)(void*), void* argument) {
  const auto guard = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  size = (size + guard - 1) / guard * guard;
  if (size == 0 || size > static_cast<std::size_t>(-1) - guard) return false;

  // A stack given to a thread gets no guard from the C library: the page past
  // the end the stack grows towards is made inaccessible here.
  void* mapping = mmap(nullptr, guard + size, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | kNoReserve | kStackMapping, -1, 0);
  if (mapping == MAP_FAILED) return false;
  char* lowest = static_cast<char*>(mapping);
  char* stack = kStackGrowsUp ? lowest : lowest + guard;
  bool ran = false;
  if (mprotect(kStackGrowsUp ? lowest + size : lowest, guard, PROT_NONE) == 0) {
    job work{task, argument, {}};
    std::fegetenv(&work.environment);
    ran = run_thread(&work, stack, size);
  }
  munmap(mapping, guard + size);
  return ran;
}

// Half the limit leaves room for the environment and the arguments, which the
// kernel places on the same stack. No limit is the largest value, whose half
// holds any size.
bool main_stack_holds(std::size_t size) {
  rlimit limit;
  if (getrlimit(RLIMIT_STACK, &limit) != 0) return true;
  return size != 0 && limit.rlim_cur / 2 >= size;
}

}  // namespace argcalc
