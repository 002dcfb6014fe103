#include "input/evaluation_stack.hpp"

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "eval/chars.hpp"
#include "input/entry.hpp"
#include "input/new_stack.hpp"
#include "output/raw_write.hpp"

namespace argcalc {
namespace {

// Every level of nesting begins with a byte that opens it: a bracket, the "^"
// of a power, the exponent marker of a literal or a letter of a name. So the
// stack the evaluation can need is bounded by the count of such bytes times
// the most stack one of them can take, a figure of the compiled code,
// measured on each processor's release build with bench/stack_per_level
// (the figures are in packaging/platform-notes.md). The allowances below carry
// a margin of a third or more over those, for other compiler versions;
// elsewhere, and in unoptimised and sanitized builds, which take several
// times more, a generous one applies.
#if defined(__SANITIZE_ADDRESS__)  // g++
#define ARGCALC_LARGE_FRAMES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)  // clang++
#define ARGCALC_LARGE_FRAMES 1
#endif
#endif
#if !defined(__OPTIMIZE__) || defined(ARGCALC_LARGE_FRAMES)
constexpr std::size_t kStackPerLevel = 2048;
#elif defined(__wasm__)
// A WebAssembly frame keeps in linear memory only what must have an address:
// a function's name buffer, 16 bytes for each byte of its name and argument
// that opens a level (the other levels take none there). The engine's own
// stack holds the rest, and its host sizes that.
constexpr std::size_t kStackPerLevel = 32;
#elif defined(_WIN64)
constexpr std::size_t kStackPerLevel = 256;
#elif defined(__x86_64__) || defined(__i386__) || defined(__arm__)
constexpr std::size_t kStackPerLevel = 128;
#elif defined(__powerpc64__) && _CALL_ELF != 2
// The older ABI of big-endian ppc64 keeps a 112-byte area in every frame.
constexpr std::size_t kStackPerLevel = 320;
#elif defined(__aarch64__) || defined(__powerpc64__) || defined(__riscv)
constexpr std::size_t kStackPerLevel = 192;
#elif defined(__mips__) && _MIPS_SIM == _ABIO32
// 32-bit MIPS: the user address space is 2 GiB, which a generous figure
// would exhaust on the longest inputs.
constexpr std::size_t kStackPerLevel = 192;
#elif defined(__s390x__)
constexpr std::size_t kStackPerLevel = 384;
#else
constexpr std::size_t kStackPerLevel = 512;
#endif
constexpr std::size_t kStackBase = 256 * 1024;  // the formatter, the libraries

// Inputs this short run on the stack the process started with, unless its
// limit is lower than they can need: they are nearly every run. Longer ones
// run on a stack of their own whatever the limit says, as an emulator may
// give a program another stack than the limit it reports.
constexpr std::size_t kSmallInput = 256;

struct evaluation {
  int count;
  char* const* words;
  int status;
};

void evaluate(void* argument) {
  auto* e = static_cast<evaluation*>(argument);
  e->status = run(e->count, e->words);
}

std::size_t input_length(int count, char* const* words) {
  std::size_t length = 0;
  for (int i = 1; i < count; ++i) length += std::strlen(words[i]);
  return length;
}

constexpr bool opens_level(unsigned char c) {
  return c == '(' || c == '[' || c == '^' || c == 'E' || is_lower(c);
}

// The most levels of nesting the evaluation can reach on these words: the
// most bytes that can hold a level open at one time. Within one bracket, a
// byte that opens a level holds it only up to the next operator that a term
// or a sum reads there ("*", "/", "%", and a "+" or "-" that is no exponent's
// sign), which no level inside it takes; its closing bracket closes them all.
// So a flat sum of names needs no more than one of its terms. Each open
// bracket keeps its enclosing one's count in `saved`, from the heap; where
// that cannot be had, the count is more than any stack holds.
std::size_t most_levels(int count, char* const* words) {
  std::size_t brackets = 0;
  for (int i = 1; i < count; ++i) {
    for (const char* p = words[i]; *p != '\0'; ++p) brackets += *p == '(' || *p == '[';
  }
  std::size_t* saved = nullptr;
  if (brackets > 0) {
    saved = static_cast<std::size_t*>(std::malloc(brackets * sizeof *saved));
    if (saved == nullptr) return static_cast<std::size_t>(-1);
  }
  std::size_t depth = 0;  // brackets open
  std::size_t here = 0;   // levels held open within the innermost of them
  std::size_t open = 0;   // levels held open in all
  std::size_t most = 0;
  unsigned char previous = 0;
  for (int i = 1; i < count; ++i) {
    for (const char* p = words[i]; *p != '\0'; ++p) {
      auto c = static_cast<unsigned char>(*p);
      if (c == ' ') continue;
      if (opens_level(c)) {
        ++here;
        ++open;
        if (open > most) most = open;
        if (c == '(' || c == '[') {
          saved[depth++] = here;
          here = 0;
        }
      } else if ((c == ')' || c == ']') && depth > 0) {
        // (One with none open ends the evaluation: what follows it is
        // counted all the same, which only counts more.)
        open -= here;
        here = saved[--depth];
      } else if (c == '*' || c == '/' || c == '%' ||
                 ((c == '+' || c == '-') && previous != 'e' && previous != 'E')) {
        open -= here;
        here = 0;
      }
      previous = c;
    }
  }
  std::free(saved);
  return most;
}

int not_enough_memory() {
  static const char message[] = "argcalc: not enough memory to evaluate this expression\n";
  write_all(kStandardError, message, sizeof message - 1);
  return 1;
}

// Runs the evaluation where `levels` levels of nesting fit: on the process's
// own stack if they are few and its limit holds them, else on a stack of
// their own. False, having run nothing, if neither can be had.
bool evaluate_within(evaluation* e, std::size_t levels) {
  std::size_t size = stack_for(levels);
  if (levels <= kSmallInput && main_stack_holds(size)) {
    evaluate(e);
    return true;
  }
  return run_on_new_stack(size, evaluate, e);
}

}  // namespace

std::size_t stack_for(std::size_t levels) {
  constexpr std::size_t kMost = static_cast<std::size_t>(-1);
  if (levels > (kMost - kStackBase) / kStackPerLevel) return 0;
  return kStackBase + levels * kStackPerLevel;
}

// The length bounds the nesting without a look at the bytes: reserving for it
// costs only address space. Where even that is limited (and in a WebAssembly
// module, whose one stack is fixed), the reservation is for the levels the
// bytes can hold open at once.
int run_with_stack(int count, char* const* words) {
  evaluation e{count, words, 0};
  if (evaluate_within(&e, input_length(count, words)) ||
      evaluate_within(&e, most_levels(count, words))) {
    return e.status;
  }
  return not_enough_memory();
}

}  // namespace argcalc
