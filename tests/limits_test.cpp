// Under the limits and plumbing that real systems impose, the program still
// gives its value or report, or one line on standard error and status 1; it
// never ends by a signal and never loses output.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <optional>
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
  options.stack_limit = 8 * kMiB;  // the common default
  return run_argcalc_with(words, options);
}

// An address-space limit applies to what runs the program, so under an
// emulator it limits the emulator instead; and AddressSanitizer's shadow
// memory alone is more than any such limit.
#define SKIP_UNLESS_LIMITABLE()                                                 \
  if (runs_emulated()) GTEST_SKIP() << "the limit would apply to the emulator"; \
  if (kSanitizedExecutable) GTEST_SKIP() << "a sanitized program needs terabytes of address space"

// 150,000 levels in 1.35 MB: the stack for the length is more than 48 MiB,
// the stack for the levels less than half of it, and more than the
// process's own stack holds.
constexpr size_t kFewLevels = 150000;
const std::string kSumsOut = std::to_string(kFewLevels) + "\n";
std::vector<std::string> nested_sums(const std::string& open, const std::string& close) {
  return as_words(repeat(open + "1.0000+", kFewLevels) + "0" + repeat(close, kFewLevels));
}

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
    // Bytes beside those that open a level, which open none: no stack of
    // its own is needed.
    {"LongSpacedNumberInTightSpace", as_words(repeat("1 ", 300000) + "1"), 12 * kMiB, "+inf\n",
     "", 0},
    {"LongStrayTextInTightSpace", as_words("1" + repeat("~", 300000)), 12 * kMiB,
     syntax_report("1" + repeat("~", 300000), 1), "", 1},
    // Long inputs whose levels are few for their length, one for each kind of
    // byte that opens a level: only the reservation for those bytes fits.
    {"DeepRoundBracketsAmongDigits", nested_sums("(", ")"), 48 * kMiB, kSumsOut, "", 0},
    {"DeepSquareBracketsAmongDigits", nested_sums("[", "]"), 48 * kMiB, kSumsOut, "", 0},
    // A power's or an exponent's level takes little stack: more of them.
    {"DeepPowersInTightSpace", as_words("2" + repeat("^1", 800000)), 160 * kMiB, "2\n", "", 0},
    {"DeepExponentsInTightSpace", as_words("1" + repeat("E0", 800000)), 160 * kMiB, "1\n", "", 0},
    {"DeepLowerCaseExponentsInTightSpace", as_words("1" + repeat("e0", 800000)), 160 * kMiB, "1\n",
     "", 0},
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

// A descriptor that refuses every write: the one line at once, never a wait
// for it to take bytes.
struct RefusingOutput {
  const char* name;
  bool closed;  // else sealed against writes
  std::string err;
};

TEST(Output, RefusedWritesAreReportedAtOnce) {
  const RefusingOutput kOutputs[] = {
      {"closed", true, "argcalc: write error: Bad file descriptor\n"},
      {"sealed", false, "argcalc: write error: Operation not permitted\n"},
  };
  for (const RefusingOutput& o : kOutputs) {
    // qemu's own files may take the free descriptor; Wine's handles are its own.
    if (o.closed ? runs_emulated() : kWindowsProgram) continue;
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"1+1"}, std::vector<std::string>{"(1"}, long_report_words()}) {
      SCOPED_TRACE(std::string(o.name) + " output, " + words[0].substr(0, 10));
      RunOptions options;
      options.stdout_closed = o.closed;
      options.stdout_write_sealed = !o.closed;
      options.seconds_at_most = 60;
      RunResult run = run_argcalc_with(words, options);
      ASSERT_NE(run.status, 128 + SIGKILL) << "still running after a minute";
      EXPECT_EQ(run.err, o.err);
      EXPECT_EQ(run.status, 1);
    }
  }
}

// The output buffer holds 65,536 bytes. Reports that fill it exactly: at
// the line's end, and at the echo's end, before its newline.
TEST(Output, ReportFillingTheBufferExactlyIsWrittenWhole) {
  if (argument_room() < 65536) GTEST_SKIP() << "the command line holds less than the buffer";
  for (const std::string& text :
       {repeat("1+", 16382) + "11)", repeat("1+", 32767) + "1)"}) {
    SCOPED_TRACE(std::to_string(text.size()) + " bytes");
    RunResult run = run_argcalc(as_words(text));
    std::string report = syntax_report(text, text.size() - 1);
    EXPECT_EQ(run.out.size(), report.size());
    EXPECT_TRUE(run.out == report) << "the bytes written differ from the report";
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 1);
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

// ---- Failures the program gets past, or reports in its one line ----

// strace fails each call named, from the count given on ("when=1+": every
// one). These are the endings the program's design gives, exactly.
struct InjectedCase {
  const char* name;
  std::vector<std::string> injections;  // "call:error=ERRNO:when=COUNT"
  std::vector<std::string> words;
  std::string out;
  std::string err;
  int status;
  rlim_t stack_limit = 8 * kMiB;  // the common default
  std::optional<rlim_t> address_space_limit = std::nullopt;
};

void PrintTo(const InjectedCase& c, std::ostream* os) {
  *os << c.name;
}

const std::vector<std::string> kNoThreads = {"clone3:error=EAGAIN:when=1+",
                                             "clone:error=EAGAIN:when=1+"};
// The C run-time's start-up makes the first call itself.
const std::vector<std::string> kNoGuardPages = {"mprotect:error=ENOMEM:when=2+"};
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

// The program keeps half the stack limit for the environment and its
// arguments, and a short input needs 256 KiB and 128 bytes a level on x86-64:
// two letters fit under exactly twice 262,400 bytes.
constexpr rlim_t kHoldsTwoLevels = 2 * (256 * 1024 + 2 * 128);

const InjectedCase kInjected[] = {
    // No thread can be made: an input of at most 256 bytes, or one that opens
    // at most 256 levels, runs on the process's own stack; a longer one
    // needs a thread whatever the limit.
    {"NoThreadShortInput", kNoThreads, {"2*(3+4)"}, "14\n", "", 0},
    {"NoThreadShortInputUnlimitedStack", kNoThreads, {"2*(3+4)"}, "14\n", "", 0, RLIM_INFINITY},
    {"NoThreadLongestShortInput", kNoThreads, {repeat("(", 256)},
     syntax_report(repeat("(", 256), 256), "", 1},
    {"NoThreadInputOneLonger", kNoThreads, {repeat("(", 257)}, "", kNoMemory, 1},
    {"NoThreadLongerInputOf256Levels", kNoThreads, {repeat("(", 256) + " "},
     syntax_report(repeat("(", 256) + " ", 257), "", 1},
    {"NoThreadFewLevelsInALongInput", kNoThreads, as_words(repeat("1+", 299999) + "1"),
     "300000\n", "", 0},
    {"NoThreadDeepInput", kNoThreads, brackets(kLevels), "", kNoMemory, 1},
    {"NoThreadDeepInputUnlimitedStack", kNoThreads, brackets(kLevels), "", kNoMemory, 1,
     RLIM_INFINITY},
    {"NoThreadHalfTheLimitHolds", kNoThreads, {"pi"}, "3.14159265358979\n", "", 0,
     kHoldsTwoLevels},
    {"NoThreadHalfTheLimitFallsShort", kNoThreads, {"pi"}, "", kNoMemory, 1, kHoldsTwoLevels - 1},
    // A stack without its guard page is never run on.
    {"NoGuardPageShortInput", kNoGuardPages, {"2*(3+4)"}, "14\n", "", 0},
    {"NoGuardPageDeepInput", kNoGuardPages, brackets(kLevels), "", kNoMemory, 1},
    // The first thread fails; the stack it had is released before the second,
    // smaller one is asked for, and only one fits.
    {"FirstThreadFailsInTightSpace", {"clone3:error=EAGAIN:when=1"}, brackets(400000), "1\n", "",
     0, 8 * kMiB, 128 * kMiB},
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
  if (kStracePath[0] == '\0') GTEST_SKIP() << "strace is not installed";
  if (!kStaticExecutable) GTEST_SKIP() << "only a static executable's calls are all its own";
  const InjectedCase& c = GetParam();
  rlimit hard;
  if (c.stack_limit == RLIM_INFINITY && (getrlimit(RLIMIT_STACK, &hard) != 0 ||
                                         hard.rlim_max != RLIM_INFINITY)) {
    GTEST_SKIP() << "the hard stack limit is finite";
  }
  if (c.stack_limit == kHoldsTwoLevels - 1 || c.stack_limit == kHoldsTwoLevels) {
    if (!kReferencePlatform) GTEST_SKIP() << "the figures are those of x86-64";
  }
  RunOptions options;
  std::string calls;
  options.tool = {kStracePath, "-f", "-o", "/dev/null"};
  for (const std::string& injection : c.injections) {
    calls += (calls.empty() ? "" : ",") + injection.substr(0, injection.find(':'));
    options.tool.push_back("-e");
    options.tool.push_back("inject=" + injection);
  }
  options.tool.push_back("-e");
  options.tool.push_back("trace=" + calls);
  options.stack_limit = c.stack_limit;
  options.address_space_limit = c.address_space_limit;
  options.seconds_at_most = 60;
  RunResult run = run_argcalc_with(c.words, options);
  EXPECT_EQ(run.out.size(), c.out.size());
  EXPECT_TRUE(run.out == c.out) << run.out.substr(0, 100);
  EXPECT_EQ(run.err, c.err);
  EXPECT_EQ(run.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(Fault, Injected, testing::ValuesIn(kInjected),
                         [](const testing::TestParamInfo<InjectedCase>& info) {
                           return info.param.name;
                         });

// ---- A stack limit that the environment mostly fills ----

// A short input under a stack limit that the environment mostly fills. The
// environment is set exactly, and leaves the C run-time room to start.
struct FilledCase {
  const char* name;
  std::string input;
  rlim_t limit;
  size_t environment_bytes;
};

void PrintTo(const FilledCase& c, std::ostream* os) {
  *os << c.name;
}

const FilledCase kFilled[] = {
    {"SumUnder136KiB", "2*(3+4)", 136 * 1024, 124000},
    {"SumUnder64KiB", "2*(3+4)", 64 * 1024, 51000},
    {"UnclosedArgumentsUnder136KiB", repeat("a(", 64), 136 * 1024, 124000},
    {"UnclosedArgumentsUnder64KiB", repeat("a(", 64), 64 * 1024, 51000},
    {"UnclosedBracketsUnder136KiB", repeat("(", 128), 136 * 1024, 124000},
    {"UnclosedBracketsUnder64KiB", repeat("(", 128), 64 * 1024, 51000},
};

class FilledStack : public testing::TestWithParam<FilledCase> {};

// What is left of the process's stack varies from run to run, as the kernel
// places it at random: the run is made many times.
TEST_P(FilledStack, EvaluatesOrReports) {
  if (runs_emulated()) GTEST_SKIP() << "the limit would apply to the emulator";
  if (kSanitizedExecutable) GTEST_SKIP() << "AddressSanitizer's own start needs more stack";
  if (sysconf(_SC_PAGESIZE) != 4096) GTEST_SKIP() << "the figures are for 4 KiB pages";
  const FilledCase& c = GetParam();
  RunResult expected = run_argcalc({c.input});
  RunOptions options;
  options.stack_limit = c.limit;
  options.environment = {"FILL=" + std::string(c.environment_bytes - 6, 'x')};
  for (int i = 0; i < 30; ++i) {
    RunResult run = run_argcalc_with({c.input}, options);
    ASSERT_EQ(run.status, expected.status) << "run " << i << ", stderr: " << run.err;
    ASSERT_EQ(run.out, expected.out) << "run " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Limit, FilledStack, testing::ValuesIn(kFilled),
                         [](const testing::TestParamInfo<FilledCase>& info) {
                           return info.param.name;
                         });

}  // namespace
