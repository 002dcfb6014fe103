// Runs the built argcalc with an exact argument vector (no shell: word
// boundaries and spaces inside a word are behaviour) and collects what it
// wrote and how it ended.
#pragma once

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

// Checks stdout, status and that nothing went to standard error.
void expect_run(const CliCase& c);
