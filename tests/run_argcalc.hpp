// Runs the built argcalc with an exact argument vector (no shell: word
// boundaries and spaces inside a word are behaviour) and collects what it
// wrote and how it ended.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct RunResult {
  std::string out;
  std::string err;
  int status;  // exit status, or 128 + signal number
};

RunResult run_argcalc(const std::vector<std::string>& words);

// How the program is started, beyond its words.
struct RunOptions {
  // A program and its options that run the executable, e.g. {"strace", "-f"}.
  std::vector<std::string> tool;
  // Standard output goes to this file, e.g. "/dev/full", instead of a pipe.
  const char* stdout_path = nullptr;
  // The stack limit (the kernel allows arguments of up to a quarter of it, at
  // most 6 MiB) and the address-space limit, set before the program starts.
  std::optional<rlim_t> stack_limit;
  std::optional<rlim_t> address_space_limit;
  // Standard output is a pipe of one page, non-blocking on the program's
  // side, read a little at a time with pauses: a slow reader.
  bool slow_nonblocking_pipe = false;
  // Standard output is a pipe whose reader has gone, and SIGPIPE is ignored,
  // so that every write fails with EPIPE.
  bool closed_pipe_sigpipe_ignored = false;
  // Standard output is not open at all.
  bool stdout_closed = false;
  // Standard output is a file sealed against writes, which refuses every
  // write with EPERM.
  bool stdout_write_sealed = false;
  // The program's whole environment, instead of this process's; the
  // emulator's entries are added.
  std::optional<std::vector<std::string>> environment;
  // A run still going after this many seconds is stopped (it would never
  // end): it ends as killed by SIGKILL.
  std::optional<unsigned> seconds_at_most;
};
RunResult run_argcalc_with(const std::vector<std::string>& words, const RunOptions& options);

// The same with a custom standard output, e.g. "/dev/full".
RunResult run_argcalc_to(const std::vector<std::string>& words, const char* stdout_path);

// The same with the stack limit set before the program starts, and no
// environment but what the emulator needs: the builder's environment lies on
// the new process's stack, and a few KiB of it would leave a low stack limit
// no room for the C run-time's start.
RunResult run_argcalc_with_stack(const std::vector<std::string>& words, rlim_t stack_limit);

// The result line that the target's C math library gives for one call, such
// as ("sinh", "710"), or ("pow10", "23") for 10 to that power.
std::string math_reference(const std::string& function, const std::string& argument);

// True when the program runs through an emulator: a resource limit set before
// it starts then applies to the emulator, not to the program.
bool runs_emulated();

// The most bytes of argument words that one run can be given. A Windows
// command line holds at most 32,767 characters, the program's path and the
// spaces between the words included; elsewhere the tables stay far below the
// system's limit.
size_t argument_room();

// `count`, or fewer, so that `fixed` bytes and `count` pieces of `each` bytes
// fit in argument_room(): how far a table scales down where the command line
// is short.
size_t fitting(size_t count, size_t each, size_t fixed = 0);

// The same under a tool that runs a program given after its options, e.g.
// {"/usr/bin/valgrind", "-q"}.
RunResult run_argcalc_under(const std::vector<std::string>& tool,
                            const std::vector<std::string>& words);

// A table row for the end-to-end tables.
struct CliCase {
  const char* name;
  std::vector<std::string> words;
  std::string out;
  int status;
};

void PrintTo(const CliCase& c, std::ostream* os);

// The row's own name, for INSTANTIATE_TEST_SUITE_P.
std::string cli_case_name(const testing::TestParamInfo<CliCase>& info);

// A long text as argument words of 100,000 bytes (the kernel takes at most
// 128 KiB in one word); the boundaries are invisible to the program.
std::vector<std::string> as_words(const std::string& text);

// `piece` written `count` times.
std::string repeat(const std::string& piece, size_t count);

// The syntax-error report for an echo line and a caret column.
std::string syntax_report(const std::string& echo, size_t column);

// The unknown-name report.
std::string unknown_name_report(const std::string& name);

// Checks stdout, status and that nothing went to standard error.
void expect_run(const CliCase& c);
