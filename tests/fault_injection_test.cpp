// The program's own system calls failed through strace: each in turn, where
// only a sound ending counts, and the failures that the program gets past or
// reports in its one line, each with its exact ending.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "argcalc_under_test.hpp"
#include "limit_inputs.hpp"
#include "run_argcalc.hpp"

namespace {

// strace and its options that fail the calls `injections` name, each given as
// "call:error=ERRNO:when=COUNT" (a COUNT of "2+" fails the second call and
// every one after it), and trace those calls alone: in every thread, or in
// the first one only.
std::vector<std::string> strace_injecting(const std::vector<std::string>& injections,
                                          bool every_thread = true) {
  std::vector<std::string> tool = {kStracePath, "-o", "/dev/null"};
  if (every_thread) tool.insert(tool.begin() + 1, "-f");
  std::string calls;
  for (const std::string& injection : injections) {
    calls += (calls.empty() ? "" : ",") + injection.substr(0, injection.find(':'));
    tool.push_back("-e");
    tool.push_back("inject=" + injection);
  }
  tool.push_back("-e");
  tool.push_back("trace=" + calls);
  return tool;
}

// The count of the first mprotect call that is the program's own: a C
// run-time's static start may protect its relocated data first (glibc's
// does, musl's does not). start_only, linked as argcalc is, shows how many
// it makes. None without start_only.
std::optional<int> first_own_mprotect() {
  static const std::optional<int> first = []() -> std::optional<int> {
    if (!has_start_only()) return std::nullopt;
    RunResult run =
        run_start_only({}, {.tool = {kStracePath, "-o", "/dev/stderr", "-e", "trace=mprotect"}});
    int calls = 0;
    for (std::size_t at = 0; (at = run.err.find("mprotect(", at)) != std::string::npos; ++at) {
      if (at == 0 || run.err[at - 1] == '\n') ++calls;
    }
    return calls + 1;
  }();
  return first;
}

// The injections with "when=own" made "when=N", N the count of the first
// mprotect of the program's own.
std::vector<std::string> with_own_mprotect(std::vector<std::string> injections, int first) {
  for (std::string& injection : injections) {
    const std::size_t at = injection.find("when=own");
    if (at != std::string::npos) injection.replace(at + 5, 3, std::to_string(first));
  }
  return injections;
}

// strace makes the call fail without running it. An emulator makes the
// calls of the program it runs and calls of its own alike, and a sanitizer's
// run-time makes its own before main and after it.
#define SKIP_UNLESS_INJECTABLE()                                               \
  if (kStracePath[0] == '\0') GTEST_SKIP() << "strace is not installed";      \
  if (runs_emulated()) GTEST_SKIP() << "the emulator makes the same calls";    \
  if (kSanitizedExecutable) GTEST_SKIP() << "the sanitizer's run-time makes the same calls"

// Whether a call of this kind can be the dynamic loader's, which maps and
// protects the shared libraries before main: in a static executable every
// call after the C run-time's start is the program's own, in a dynamic one
// only those of the other kinds (writes, waits, threads) are.
bool loader_makes(const std::string& injection) {
  if (kStaticExecutable) return false;
  const std::string call = injection.substr(0, injection.find(':'));
  return call == "mmap" || call == "munmap" || call == "mprotect";
}

// ---- Each system call of the program's own, failed in turn ----

// The normal output, or one line on standard error with status 1, are the
// only sound endings.
struct FaultCase {
  const char* call;
  const char* error;
  // The count of the first call that is the program's own; 0 for mprotect's,
  // worked out.
  int first_own = 1;
  // Whether it may fail every time. A descriptor that polls writable but
  // never takes a byte, or a poll interrupted forever, exists only here.
  bool persistent = true;
  // Whether it fails in every thread, or in the first one only.
  bool every_thread = true;
};

TEST(FaultInjection, EveryOwnSystemCallThatFailsEndsSoundly) {
  SKIP_UNLESS_INJECTABLE();
  const FaultCase kFaults[] = {
      {"write", "EIO", 1, false},
      {"write", "EAGAIN", 1, false},
      {"mmap", "ENOMEM"},
      {"munmap", "EINVAL"},
      {"clone3", "EAGAIN"},
      {"clone", "EAGAIN"},
      // A wait may end with EAGAIN, a wake never does: the waits are the
      // first thread's, for the evaluation's thread, which in musl wakes
      // that wait as it ends.
      {"futex", "EAGAIN", 1, true, false},
      {"poll", "EINTR", 1, false},
      {"rt_sigprocmask", "EINVAL"},
      // After the C run-time's start-up, which may protect its data first.
      {"mprotect", "ENOMEM", 0},
  };
  const std::vector<std::vector<std::string>> inputs = {{"2*(3+4)"},
                                                        {"(1+2"},
                                                        {"foo"},
                                                        brackets(kLevels),
                                                        as_words(repeat("(", fitting(200000, 1))),
                                                        long_report_words()};
  for (const std::vector<std::string>& words : inputs) {
    RunResult expected = run_argcalc(words);
    for (const FaultCase& f : kFaults) {
      if (loader_makes(f.call)) continue;
      int first_own = f.first_own;
      if (first_own == 0) {
        if (!first_own_mprotect()) continue;
        first_own = *first_own_mprotect();
      }
      // The first three calls in turn, then every call from the first on.
      const std::string first = std::to_string(first_own);
      for (const std::string& when :
           {first, std::to_string(first_own + 1), std::to_string(first_own + 2), first + "+"}) {
        if (when.back() == '+' && !f.persistent) continue;
        SCOPED_TRACE(std::string(f.call) + " failing with " + f.error + " at call " + when +
                     " on " + words[0].substr(0, 20));
        RunResult run = run_argcalc_with(
            words, {.tool = strace_injecting({std::string(f.call) + ":error=" + f.error +
                                              ":when=" + when},
                                             f.every_thread),
                    .stack_limit = kCommonStackLimit});
        bool normal = run.status == expected.status && run.out == expected.out && run.err.empty();
        bool one_line = run.status == 1 && !run.err.empty() &&
                        run.err.find('\n') == run.err.size() - 1 &&
                        run.err.rfind("argcalc: ", 0) == 0;
        EXPECT_TRUE(normal || one_line) << "status " << run.status << ", stderr: " << run.err;
      }
    }
  }
}

// ---- Failures the program gets past, or reports in its one line ----

// The limits of an injected run: numbers, or worked out from the stack that
// the build reserves (stack_reservation), whose figure a build's compiled
// code decides.
enum class Stack {
  common,     // kCommonStackLimit
  unlimited,  // RLIM_INFINITY
  // Twice the stack for two levels: the program keeps half the limit for the
  // environment and its arguments, so a short input of two levels fits on
  // the process's own stack exactly, or, a byte less, not at all.
  holds_two_levels,
  byte_short_of_two_levels,
};
enum class Space {
  unlimited,
  // The stack for the whole length and the program's room beside it: one
  // such stack fits, not one more for the levels as well.
  holds_the_length_alone,
};

// strace fails each call named, from the count given on ("when=1+": every
// one). These are the endings the program's design gives, exactly.
struct InjectedCase {
  const char* name;
  std::vector<std::string> injections;  // "call:error=ERRNO:when=COUNT"
  std::vector<std::string> words;
  std::string out;
  std::string err;
  int status;
  Stack stack = Stack::common;
  Space space = Space::unlimited;
};

void PrintTo(const InjectedCase& c, std::ostream* os) {
  *os << c.name;
}

const std::vector<std::string> kNoThreads = {"clone3:error=EAGAIN:when=1+",
                                             "clone:error=EAGAIN:when=1+"};
// From the program's own first call on (the C run-time's start-up may make
// some before it).
const std::vector<std::string> kNoGuardPages = {"mprotect:error=ENOMEM:when=own+"};
const std::vector<std::string> kFullOutput = {"write:error=EAGAIN:when=1"};

std::vector<std::string> with(std::vector<std::string> injections, const std::string& more) {
  injections.push_back(more);
  return injections;
}

const std::string kFactorial170 =
    "7257415615307994045399635715589591467896184117242257803405544211755693246215271577444614997868"
    "0776400131841762719858268015977432472479790779953366194299806857932857680533608861121498254370"
    "8135636569904328788461400278849069453046966175300780189696256372110461924235734873598688381498"
    "4039817295623520648167424\n";
const std::string kWriteErrorEINVAL = "argcalc: write error: Invalid argument\n";

const InjectedCase kInjected[] = {
    // No thread can be made: an input of at most 256 bytes, or one that opens
    // at most 256 levels, runs on the process's own stack; a longer one
    // needs a thread whatever the limit.
    {"NoThreadShortInput", kNoThreads, {"2*(3+4)"}, "14\n", "", 0},
    {"NoThreadShortInputUnlimitedStack", kNoThreads, {"2*(3+4)"}, "14\n", "", 0, Stack::unlimited},
    {"NoThreadLongestShortInput", kNoThreads, {repeat("(", 256)},
     syntax_report(repeat("(", 256), 256), "", 1},
    {"NoThreadInputOneLonger", kNoThreads, {repeat("(", 257)}, "", kNoMemory, 1},
    {"NoThreadLongerInputOf256Levels", kNoThreads, {repeat("(", 256) + " "},
     syntax_report(repeat("(", 256) + " ", 257), "", 1},
    {"NoThreadFewLevelsInALongInput", kNoThreads, as_words(repeat("1+", 299999) + "1"),
     "300000\n", "", 0},
    {"NoThreadDeepInput", kNoThreads, brackets(kLevels), "", kNoMemory, 1},
    {"NoThreadDeepInputUnlimitedStack", kNoThreads, brackets(kLevels), "", kNoMemory, 1,
     Stack::unlimited},
    // Two letters, two levels.
    {"NoThreadHalfTheLimitHolds", kNoThreads, {"pi"}, "3.14159265358979\n", "", 0,
     Stack::holds_two_levels},
    {"NoThreadHalfTheLimitFallsShort", kNoThreads, {"pi"}, "", kNoMemory, 1,
     Stack::byte_short_of_two_levels},
    // A stack without its guard page is never run on.
    {"NoGuardPageShortInput", kNoGuardPages, {"2*(3+4)"}, "14\n", "", 0},
    {"NoGuardPageDeepInput", kNoGuardPages, brackets(kLevels), "", kNoMemory, 1},
    // The first thread fails; the stack it had is released before the second,
    // smaller one is asked for, and only one fits.
    {"FirstThreadFailsInTightSpace", {"clone3:error=EAGAIN:when=1"}, brackets(400000), "1\n", "",
     0, Stack::common, Space::holds_the_length_alone},
    // A full output is waited for; an interrupted wait is taken up again, and
    // a failed one is a write error, nothing more being written.
    {"WaitInterrupted", with(kFullOutput, "poll:error=EINTR:when=1"), {"2*(3+4)"}, "14\n", "", 0},
    {"WaitInterruptedLongReport", with(kFullOutput, "poll:error=EINTR:when=1"),
     long_report_words(), long_report(), "", 1},
    {"WaitNotReady", with(kFullOutput, "poll:error=EAGAIN:when=1"), {"2*(3+4)"}, "14\n", "", 0},
    {"WaitFails", with(kFullOutput, "poll:error=EINVAL:when=1+"), {"2*(3+4)"}, "",
     kWriteErrorEINVAL, 1},
    {"WaitFailsLongReport", with(kFullOutput, "poll:error=EINVAL:when=1+"), long_report_words(),
     "", kWriteErrorEINVAL, 1},
    // A result line leaves in one write: a second one would fail here.
    {"ResultLineInOneWrite", {"write:error=EAGAIN:when=2", "poll:error=EINVAL:when=1+"}, {"170!"},
     kFactorial170, "", 0},
    // An interrupted write is made again.
    {"WriteInterrupted", {"write:error=EINTR:when=1"}, {"2*(3+4)"}, "14\n", "", 0},
    {"WriteInterruptedLongReport", {"write:error=EINTR:when=1"}, long_report_words(),
     long_report(), "", 1},
};

class Injected : public testing::TestWithParam<InjectedCase> {};

TEST_P(Injected, EndsAsDesigned) {
  SKIP_UNLESS_INJECTABLE();
  const InjectedCase& c = GetParam();
  for (const std::string& injection : c.injections) {
    if (loader_makes(injection)) GTEST_SKIP() << "the dynamic loader makes " << injection << " too";
  }
  const bool derived = c.stack == Stack::holds_two_levels ||
                       c.stack == Stack::byte_short_of_two_levels || c.space != Space::unlimited;
  if (derived && !has_stack_reservation()) {
    GTEST_SKIP() << "no stack_reservation program to size the limits";
  }
  // No environment: the rows' stack limits leave the command line half of
  // them, which the input's words are sized to, not the builder's variables.
  std::vector<std::string> injections = c.injections;
  if (std::any_of(injections.begin(), injections.end(),
                  [](const std::string& i) { return i.find("when=own") != std::string::npos; })) {
    if (!first_own_mprotect()) GTEST_SKIP() << "no start_only program to count the start's calls";
    injections = with_own_mprotect(injections, *first_own_mprotect());
  }
  RunOptions options{.tool = strace_injecting(injections),
                     .environment = kNoEnvironment,
                     .seconds_at_most = 60};
  switch (c.stack) {
    case Stack::common:
      options.stack_limit = kCommonStackLimit;
      break;
    case Stack::unlimited: {
      rlimit hard;
      if (getrlimit(RLIMIT_STACK, &hard) != 0 || hard.rlim_max != RLIM_INFINITY) {
        GTEST_SKIP() << "the hard stack limit is finite";
      }
      options.stack_limit = RLIM_INFINITY;
      break;
    }
    case Stack::holds_two_levels:
      options.stack_limit = 2 * stack_reservation(2);
      break;
    case Stack::byte_short_of_two_levels:
      options.stack_limit = 2 * stack_reservation(2) - 1;
      break;
  }
  if (c.space == Space::holds_the_length_alone) {
    const std::uint64_t limit = reservation_bytes(length_of(c.words)) + kOwnRoom;
    if (beyond_the_address_space(limit)) {
      GTEST_SKIP() << "the stack for the length and the room beside it, " << limit
                   << " bytes, are more than this address space can give";
    }
    ASSERT_GT(reservation_bytes(level_openers(c.words)), kOwnRoom)
        << "the stack for the levels fits beside the one for the length: the row tests nothing";
    options.address_space_limit = static_cast<rlim_t>(limit);
  }
  RunResult run = run_argcalc_with(c.words, options);
  EXPECT_EQ(run.out.size(), c.out.size());
  EXPECT_TRUE(run.out == c.out) << run.out.substr(0, 100);
  EXPECT_EQ(run.err, c.err);
  EXPECT_EQ(run.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(Fault, Injected, testing::ValuesIn(kInjected), row_name);

}  // namespace
