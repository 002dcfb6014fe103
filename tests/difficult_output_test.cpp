// Standard output that is slow, full, gone, closed or refuses writes: the
// program writes every byte in order, waits for a full output without using
// the processor meanwhile, or reports the failure in one line on standard
// error with status 1; it never ends by a signal and never hangs.

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "argcalc_under_test.hpp"
#include "limit_inputs.hpp"
#include "run_argcalc.hpp"

namespace {

TEST(Output, SlowNonBlockingPipeGetsEveryByteInOrder) {
  const RunOptions options{.output = Output::slow_nonblocking_pipe};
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

// A full output is waited for by sleeping until it takes bytes, not by
// trying again and again: the reader comes 3 seconds late, and the run may
// use 1 second of processor time (the wait takes none; the program's own
// work, about 0.01 s, is far below). A run that spun in the wait would be
// ended by the limit. Under qemu-user the limit applies to the emulator,
// whose start and translation take about 0.02 s, 0.05 s with the long report
// (qemu-s390x): far below too, and a spinning wait reaches the limit there
// as well.
TEST(Output, FullPipeIsWaitedForWithoutSpinning) {
  if (kWindowsProgram) {
    GTEST_SKIP() << "a Windows program writes with WriteFile, which waits by itself: no poll";
  }
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"2*(3+4)"}, long_report_words()}) {
    SCOPED_TRACE(words[0].substr(0, 10));
    RunResult run = run_argcalc_with(
        words, {.output = Output::full_nonblocking_pipe, .cpu_seconds_limit = 1});
    EXPECT_NE(run.status, 128 + SIGXCPU) << "the processor-time limit ended the wait";
    EXPECT_NE(run.status, 128 + SIGKILL) << "the processor-time limit ended the wait";
    EXPECT_TRUE(run.out == (words.size() == 1 ? "14\n" : long_report()))
        << run.out.size() << " bytes arrived";
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, words.size() == 1 ? 0 : 1);
  }
}

TEST(Output, FailedWriteIsReportedOnce) {
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"1+1"}, std::vector<std::string>{"(1"},
        std::vector<std::string>{"foo"}, long_report_words()}) {
    RunResult run = run_argcalc_with(words, {.output = Output::file, .output_path = "/dev/full"});
    EXPECT_EQ(run.status, 1) << words[0].substr(0, 10);
    EXPECT_EQ(run.err, "argcalc: write error: No space left on device\n") << words[0].substr(0, 10);
  }
}

TEST(Output, ReaderGoneWithSigpipeIgnoredIsAWriteError) {
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"1+1"}, long_report_words()}) {
    RunResult run = run_argcalc_with(words, {.output = Output::closed_pipe_sigpipe_ignored});
    EXPECT_EQ(run.status, 1) << words[0].substr(0, 10);
    EXPECT_EQ(run.err, "argcalc: write error: Broken pipe\n") << words[0].substr(0, 10);
  }
}

// A descriptor that refuses every write: the one line at once, never a wait
// for it to take bytes.
struct RefusingOutput {
  const char* name;
  Output output;
  std::string err;
};

TEST(Output, RefusedWritesAreReportedAtOnce) {
  const RefusingOutput kOutputs[] = {
      {"closed", Output::closed, "argcalc: write error: Bad file descriptor\n"},
      {"sealed", Output::write_sealed, "argcalc: write error: Operation not permitted\n"},
  };
  for (const RefusingOutput& o : kOutputs) {
    // qemu's own files may take the free descriptor; Wine's handles are its own.
    if (o.output == Output::closed ? runs_emulated() : kWindowsProgram) continue;
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"1+1"}, std::vector<std::string>{"(1"}, long_report_words()}) {
      SCOPED_TRACE(std::string(o.name) + " output, " + words[0].substr(0, 10));
      // With no environment, nothing but the program can open a file before
      // its first write and take the closed descriptor: a library preloaded
      // through the environment (faketime's opens its shared memory so)
      // would receive the bytes, and the write would succeed.
      RunResult run = run_argcalc_with(
          words, {.output = o.output, .environment = kNoEnvironment, .seconds_at_most = 60});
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

}  // namespace
