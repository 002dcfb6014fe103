#include "input/evaluation_stack.hpp"

#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>

#include <cstddef>
#include <cstring>

#include "input/entry.hpp"

namespace argcalc {
namespace {

// Every level of nesting (a bracket, the right side of "^", a literal's
// exponent, a function's argument) consumes at least one input byte, so the
// stack the evaluation can need is bounded by the input's length. An
// optimised build uses 64 bytes of stack per byte at worst (a bracket);
// unoptimised and sanitized builds use several times more.
#if defined(__SANITIZE_ADDRESS__)  // g++
#define ARGCALC_LARGE_FRAMES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)  // clang++
#define ARGCALC_LARGE_FRAMES 1
#endif
#endif
#if defined(__OPTIMIZE__) && !defined(ARGCALC_LARGE_FRAMES)
constexpr std::size_t kStackPerByte = 256;
#else
constexpr std::size_t kStackPerByte = 2048;
#endif
constexpr std::size_t kStackBase = 256 * 1024;  // the formatter, the libraries

// Inputs this short run on the stack the process started with: any stack
// limit a system sets is larger, and they are nearly every run.
constexpr std::size_t kSmallInput = 256;

struct evaluation {
  int count;
  char* const* words;
  int status;
};

void* evaluate(void* argument) {
  auto* e = static_cast<evaluation*>(argument);
  e->status = run(e->count, e->words);
  return nullptr;
}

std::size_t input_length(int count, char* const* words) {
  std::size_t length = 0;
  for (int i = 1; i < count; ++i) length += std::strlen(words[i]);
  return length;
}

bool main_stack_suffices(std::size_t needed) {
  rlimit limit;
  if (getrlimit(RLIMIT_STACK, &limit) != 0) return false;
  // Half the limit leaves room for the environment and arguments, which the
  // kernel places on the same stack.
  return limit.rlim_cur == RLIM_INFINITY || needed <= limit.rlim_cur / 2;
}

// Runs the evaluation on a thread whose stack is `size` bytes of address
// space; only the pages the nesting reaches are ever touched. Returns false
// if no such thread could be made.
bool run_on_thread(evaluation* e, std::size_t size) {
  void* stack = mmap(nullptr, size, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
  if (stack == MAP_FAILED) return false;
  pthread_attr_t attributes;
  bool ran = false;
  if (pthread_attr_init(&attributes) == 0) {
    pthread_t thread;
    if (pthread_attr_setstack(&attributes, stack, size) == 0 &&
        pthread_create(&thread, &attributes, evaluate, e) == 0) {
      ran = pthread_join(thread, nullptr) == 0;
    }
    pthread_attr_destroy(&attributes);
  }
  return ran;
}

}  // namespace

int run_with_stack(int count, char* const* words) {
  evaluation e{count, words, 0};
  std::size_t length = input_length(count, words);
  if (length > kSmallInput) {
    std::size_t needed = kStackBase + length * kStackPerByte;
    if (!main_stack_suffices(needed) && run_on_thread(&e, needed)) return e.status;
  }
  evaluate(&e);
  return e.status;
}

}  // namespace argcalc
