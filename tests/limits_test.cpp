// Under the limits and plumbing that real systems impose, the program still
// gives its value or report, or one line on standard error and status 1; it
// never ends by a signal and never loses output.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "argcalc_under_test.hpp"
#include "run_argcalc.hpp"

namespace {

constexpr rlim_t kMiB = rlim_t{1} << 20;
const std::string kNoMemory = "argcalc: not enough memory to evaluate this expression\n";

std::vector<std::string> brackets(size_t levels) {
  return as_words(repeat("(", levels) + "1" + repeat(")", levels));
}

RunResult run_with_address_space(const std::vector<std::string>& words, rlim_t limit) {
  RunOptions options;
  options.address_space_limit = limit;
  return run_argcalc_with(words, options);
}

// An address-space limit applies to what runs the program, so under an
// emulator it limits the emulator instead; and AddressSanitizer's shadow
// memory alone is more than any such limit.
#define SKIP_UNLESS_LIMITABLE()                                                 \
  if (runs_emulated()) GTEST_SKIP() << "the limit would apply to the emulator"; \
  if (kSanitizedExecutable) GTEST_SKIP() << "a sanitized program needs terabytes of address space"

struct LimitCase {
  const char* name;
  std::vector<std::string> words;
  rlim_t limit;
  std::string out;
  std::string err;
  int status;
};

void PrintTo(const LimitCase& c, std::ostream* os) {
  *os << c.name << " under " << c.limit / kMiB << " MiB";
}

class AddressSpace : public testing::TestWithParam<LimitCase> {};

TEST_P(AddressSpace, EvaluatesOrSaysSo) {
  SKIP_UNLESS_LIMITABLE();
  const LimitCase& c = GetParam();
  RunResult run = run_with_address_space(c.words, c.limit);
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err, c.err);
  EXPECT_EQ(run.status, c.status);
}

const LimitCase kAddressSpace[] = {
    // The reservation for the whole length does not fit; the one for the
    // brackets alone does.
    {"DeepBracketsInTightSpace", brackets(400000), 160 * kMiB, "1\n", "", 0},
    {"DeepBracketsWithoutRoom", brackets(400000), 12 * kMiB, "", kNoMemory, 1},
    {"DeepExponentsWithoutRoom", as_words("1" + repeat("e0", 400000)), 12 * kMiB, "", kNoMemory, 1},
    // A long input that opens few levels needs no stack of its own.
    {"LongFlatSumInTightSpace", as_words(repeat("1+", 499999) + "1"), 12 * kMiB, "500000\n", "", 0},
    {"LongFlatReportInTightSpace", as_words(repeat("1+", 199999) + "1)"), 12 * kMiB,
     syntax_report(repeat("1+", 199999) + "1)", 399999), "", 1},
};
INSTANTIATE_TEST_SUITE_P(Limit, AddressSpace, testing::ValuesIn(kAddressSpace),
                         [](const testing::TestParamInfo<LimitCase>& info) {
                           return info.param.name;
                         });

// At every limit the run ends with the value or with the one line, never by a
// signal.
TEST(AddressSpace, NoLimitEndsItBySignal) {
  SKIP_UNLESS_LIMITABLE();
  for (size_t levels : {400000, 900000}) {
    std::vector<std::string> words = brackets(levels);
    for (rlim_t mib : {8, 12, 16, 24, 32, 48, 64, 96, 128, 160, 200, 256, 320, 400}) {
      SCOPED_TRACE(std::to_string(levels) + " levels under " + std::to_string(mib) + " MiB");
      RunResult run = run_with_address_space(words, mib * kMiB);
      if (run.status == 0) {
        EXPECT_EQ(run.out, "1\n");
        EXPECT_EQ(run.err, "");
      } else {
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, kNoMemory);
      }
    }
  }
}

// ---- Standard output that is slow, full or gone ----

// 300,002 bytes of input, echoed with a caret line as long: 600,006 bytes.
// A Windows command line holds about 32,000 bytes, echoed in 64,000.
const size_t kReportTerms = fitting(150000, 2, 2);
std::vector<std::string> long_report_words() {
  return as_words(repeat("1+", kReportTerms) + "1)");
}
std::string long_report() {
  return syntax_report(repeat("1+", kReportTerms) + "1)", 2 * kReportTerms + 1);
}

// Deep enough to need a stack of its own, and as deep as the command line holds.
const size_t kLevels = fitting(200000, 2, 1);

TEST(Output, SlowNonBlockingPipeGetsEveryByteInOrder) {
  RunOptions options;
  options.slow_nonblocking_pipe = true;
  RunResult run = run_argcalc_with(long_report_words(), options);
  EXPECT_EQ(run.out.size(), long_report().size());
  EXPECT_TRUE(run.out == long_report()) << "the bytes that arrived differ from the report";
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 1);

  run = run_argcalc_with(brackets(kLevels), options);
  EXPECT_EQ(run.out, "1\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

TEST(Output, FailedWriteIsReportedOnce) {
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"1+1"}, std::vector<std::string>{"(1"},
        std::vector<std::string>{"foo"}, long_report_words()}) {
    RunResult run = run_argcalc_to(words, "/dev/full");
    EXPECT_EQ(run.status, 1) << words[0].substr(0, 10);
    EXPECT_EQ(run.err, "argcalc: write error: No space left on device\n") << words[0].substr(0, 10);
  }
}

TEST(Output, ReaderGoneWithSigpipeIgnoredIsAWriteError) {
  RunOptions options;
  options.closed_pipe_sigpipe_ignored = true;
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"1+1"}, long_report_words()}) {
    RunResult run = run_argcalc_with(words, options);
    EXPECT_EQ(run.status, 1) << words[0].substr(0, 10);
    EXPECT_EQ(run.err, "argcalc: write error: Broken pipe\n") << words[0].substr(0, 10);
  }
}

// ---- Each system call of the program's own, failed in turn ----

// strace makes the call fail without running it. The normal output, or one
// line on standard error with status 1, are the only sound endings.
struct FaultCase {
  const char* call;
  const char* error;
  int first_own = 1;  // the count of the first call that is the program's own
  // Whether it may fail every time. A descriptor that polls writable but
  // never takes a byte, or a poll interrupted forever, exists only here.
  bool persistent = true;
};

TEST(FaultInjection, EveryOwnSystemCallThatFailsEndsSoundly) {
  if (kStracePath[0] == '\0') GTEST_SKIP() << "strace is not installed";
  // A dynamic executable's loader makes these calls too, before main.
  if (!kStaticExecutable) GTEST_SKIP() << "only a static executable's calls are all its own";
  const FaultCase kFaults[] = {
      {"write", "EIO", 1, false},
      {"write", "EAGAIN", 1, false},
      {"mmap", "ENOMEM"},
      {"munmap", "EINVAL"},
      {"clone3", "EAGAIN"},
      {"clone", "EAGAIN"},
      {"futex", "EAGAIN"},
      {"poll", "EINTR", 1, false},
      {"rt_sigprocmask", "EINVAL"},
      // The C run-time's start-up protects its relocated data first.
      {"mprotect", "ENOMEM", 2},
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
      // The first three calls in turn, then every call from the first on.
      const std::string first = std::to_string(f.first_own);
      for (const std::string& when :
           {first, std::to_string(f.first_own + 1), std::to_string(f.first_own + 2), first + "+"}) {
        if (when.back() == '+' && !f.persistent) continue;
        SCOPED_TRACE(std::string(f.call) + " failing with " + f.error + " at call " + when +
                     " on " + words[0].substr(0, 20));
        RunOptions options;
        std::string inject = std::string(f.call) + ":error=" + f.error + ":when=" + when;
        options.tool = {
            kStracePath,       "-f", "-o", "/dev/null", "-e", std::string("trace=") + f.call, "-e",
            "inject=" + inject};
        // The common default: a run that fell back to this stack would overflow it.
        options.stack_limit = 8 * kMiB;
        RunResult run = run_argcalc_with(words, options);
        bool normal = run.status == expected.status && run.out == expected.out && run.err.empty();
        bool one_line = run.status == 1 && !run.err.empty() &&
                        run.err.find('\n') == run.err.size() - 1 &&
                        run.err.rfind("argcalc: ", 0) == 0;
        EXPECT_TRUE(normal || one_line) << "status " << run.status << ", stderr: " << run.err;
      }
    }
  }
}

}  // namespace
