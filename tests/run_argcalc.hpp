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

#include "row_name.hpp"

struct RunResult {
  std::string out;
  std::string err;
  int status;  // exit status, or 128 + signal number
};

RunResult run_argcalc(const std::vector<std::string>& words);

// Where the program's standard output goes.
enum class Output {
  // A pipe, read to its end.
  pipe,
  // The file at RunOptions::output_path, e.g. "/dev/full".
  file,
  // A pipe of one page, non-blocking on the program's side, read a little at
  // a time with pauses: a slow reader.
  slow_nonblocking_pipe,
  // A pipe of one page, non-blocking on the program's side and full when the
  // program starts; its reader waits RunOptions::reader_delay_seconds before
  // it reads. What filled it is not part of RunResult::out.
  full_nonblocking_pipe,
  // A pipe whose reader has gone, with SIGPIPE ignored, so that every write
  // fails with EPIPE.
  closed_pipe_sigpipe_ignored,
  // Not open at all.
  closed,
  // A file sealed against writes, which refuses every write with EPERM.
  write_sealed,
};

// How the program is started, beyond its words. Every field has the plain
// run's value, so that a call names only what differs:
//   run_argcalc_with(words, {.output = Output::file, .output_path = "/dev/full"})
struct RunOptions {
  // A program and its options that run the executable, e.g. {"strace", "-f"}.
  std::vector<std::string> tool{};
  Output output = Output::pipe;
  const char* output_path = nullptr;  // for Output::file
  unsigned reader_delay_seconds = 3;  // for Output::full_nonblocking_pipe
  // The stack limit (the kernel allows arguments of up to a quarter of it, at
  // most 6 MiB), the address-space limit and the processor-time limit in
  // seconds, set before the program starts.
  std::optional<rlim_t> stack_limit{};
  std::optional<rlim_t> address_space_limit{};
  std::optional<rlim_t> cpu_seconds_limit{};
  // The program's whole environment, instead of this process's; the
  // emulator's entries are added.
  std::optional<std::vector<std::string>> environment{};
  // A run still going after this many seconds is stopped (it would never
  // end): it ends as killed by SIGKILL.
  std::optional<unsigned> seconds_at_most{};
};
RunResult run_argcalc_with(const std::vector<std::string>& words, const RunOptions& options);

// No environment but what the emulator needs: nothing of the builder's
// environment then lies on the new process's stack (a few KiB of it would
// leave a low stack limit no room for the C run-time's start), and nothing
// in it (such as LD_PRELOAD) can open files in the program before main.
inline const std::vector<std::string> kNoEnvironment{};

// The result line that the target's C math library gives for one call, such
// as ("sinh", "710"), or ("pow10", "23") for 10 to that power.
std::string math_reference(const std::string& function, const std::string& argument);

// The stack that the program under test reserves for an evaluation of
// `levels` levels of nesting, as its own compiled code works it out (the
// figure differs between optimised, unoptimised and sanitized builds, and
// between processors); 0 if that is more than can be addressed. Asked of a
// program built for the same target with the same code, where the build
// gave one: has_stack_reservation() says whether it did.
size_t stack_reservation(size_t levels);
bool has_stack_reservation();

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

// A table row for the end-to-end tables.
struct CliCase {
  const char* name;
  std::vector<std::string> words;
  std::string out;
  int status;
};

void PrintTo(const CliCase& c, std::ostream* os);

// The fixture of every table of CliCase rows. Each suite derives a class
// of its own from it, whose name is the suite's.
class CliTable : public testing::TestWithParam<CliCase> {};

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
