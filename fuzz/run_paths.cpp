#include "run_paths.hpp"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <string>

#include "harness_failure.hpp"
#include "input/end_run.hpp"
#include "input/entry.hpp"
#include "input/evaluation_stack.hpp"
#include "input/typed_words.hpp"

namespace argcalc_fuzz {
namespace {

struct run_ended {
  int status;
};

// Set on the thread that calls into the program. A thread the program makes
// for the evaluation starts with it false.
thread_local bool calls_into_program = false;

// The status of the report that ended the evaluation's own thread, or -1.
// Written before that thread ends and read after the join that waits for it.
int own_thread_report = -1;

// The program evaluates on the process's stack only what needs at most half
// its limit, and every evaluation needs far more than half of this one. The
// kernel grows the main thread's stack no further under it, so the stack
// below the caller is touched first, far deeper than what runs there meanwhile
// takes: the start of the evaluation's thread, the join, a signal handler.
constexpr rlim_t kLowStackLimit = 64 * 1024;
constexpr std::size_t kStackTouchedFirst = 512 * 1024;

[[gnu::noinline]] void touch_stack_below(std::size_t bytes) {
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  volatile char* low = static_cast<char*>(__builtin_alloca(bytes));
  for (std::size_t i = 0; i < bytes; i += page) low[i] = 0;
}

// Lowers the process's stack limit while it lives; the limit is back before
// anything else of the harness runs, deep nesting on the direct way included.
class low_stack_limit {
 public:
  low_stack_limit() {
    touch_stack_below(kStackTouchedFirst);
    if (getrlimit(RLIMIT_STACK, &saved_) != 0) fail("cannot read the stack limit", "");
    rlimit low = saved_;
    if (low.rlim_cur > kLowStackLimit) low.rlim_cur = kLowStackLimit;
    if (setrlimit(RLIMIT_STACK, &low) != 0) fail("cannot lower the stack limit", "");
  }
  ~low_stack_limit() {
    if (setrlimit(RLIMIT_STACK, &saved_) != 0) fail("cannot restore the stack limit", "");
  }
  low_stack_limit(const low_stack_limit&) = delete;
  low_stack_limit& operator=(const low_stack_limit&) = delete;

 private:
  rlimit saved_;
};

}  // namespace

int run_directly(int count, char** words) {
  calls_into_program = true;
  try {
    const int status = argcalc::run(count, words);
    if (status != 0) fail("a result with a nonzero status", std::to_string(status));
    return status;
  } catch (const run_ended& ended) {
    return ended.status;
  }
}

// typed_words is the identity on POSIX systems; it is called all the same, so
// that this is main's sequence, step for step.
int run_as_main(int count, char** words) {
  calls_into_program = true;
  own_thread_report = -1;
  const argcalc::argument_words typed = argcalc::typed_words(count, words);
  int status;
  try {
    const low_stack_limit limit;
    status = argcalc::run_with_stack(typed.count, typed.words);
  } catch (const run_ended&) {
    fail("the evaluation ran on the harness's stack, not one of its own", "");
  }
  // After a report, what run_with_stack returns is no status: the evaluation
  // that was to set it never returned.
  if (own_thread_report >= 0) return own_thread_report;
  // Without a report the evaluation printed a result, with status 0, unless
  // neither reservation could be had, which a fuzzing run's address space
  // never lacks.
  if (status != 0) {
    fail("a nonzero status without a report (a result's, or no stack to be had)",
         std::to_string(status));
  }
  return status;
}

}  // namespace argcalc_fuzz

namespace argcalc {

// A report ends the run here instead of ending the process, and control goes
// back to the harness. On the thread that called into the program an
// exception unwinds to the call. On a thread the program made, one would end
// the process at the thread's start routine, so the thread ends instead:
// pthread_exit unwinds its frames as an exception would (glibc's forced
// unwinding, which libstdc++ supports; a noexcept frame or a catch that does
// not rethrow on the way would abort) and the join in run_on_new_stack
// returns.
void end_run(int status) {
  if (argcalc_fuzz::calls_into_program) throw argcalc_fuzz::run_ended{status};
  argcalc_fuzz::own_thread_report = status;
  pthread_exit(nullptr);
}

}  // namespace argcalc
