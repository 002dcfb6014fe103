// Runs the built argcalc with an exact argument vector (no shell: word
// boundaries and spaces inside a word are behaviour) and collects what it
// wrote and how it ended.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <ostream>
#include <string>
#include <vector>

struct RunResult {
  std::string out;
  std::string err;
  int status;  // exit status, or 128 + signal number
};

RunResult run_argcalc(const std::vector<std::string>& words);

// The same with a custom standard output, e.g. "/dev/full".
RunResult run_argcalc_to(const std::vector<std::string>& words, const char* stdout_path);

// The same with the stack limit set before the program starts (the kernel
// allows arguments of up to a quarter of it, at most 6 MiB).
RunResult run_argcalc_with_stack(const std::vector<std::string>& words, rlim_t stack_limit);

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

// `piece` written `count` times.
std::string repeat(const std::string& piece, size_t count);

// The syntax-error report for an echo line and a caret column.
std::string syntax_report(const std::string& echo, size_t column);

// The unknown-name report.
std::string unknown_name_report(const std::string& name);

// Checks stdout, status and that nothing went to standard error.
void expect_run(const CliCase& c);
