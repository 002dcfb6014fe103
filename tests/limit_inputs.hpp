// Inputs and figures that the runs under limits, into difficult outputs and
// with failed system calls share.
#pragma once

#include <sys/resource.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "run_argcalc.hpp"

inline constexpr rlim_t kMiB = rlim_t{1} << 20;

// The common default stack limit: a run that fell back to the process's own
// stack for a deep input would overflow it.
inline constexpr rlim_t kCommonStackLimit = 8 * kMiB;

// The figures worked out at run time are each test file's own (const, not
// inline): a file's tables made at start-up copy them, and only within one
// file is that order certain with every compiler and linker.
const std::string kNoMemory = "argcalc: not enough memory to evaluate this expression\n";

inline std::vector<std::string> brackets(size_t levels) {
  return as_words(repeat("(", levels) + "1" + repeat(")", levels));
}

// Deep enough to need a stack of its own, and as deep as the command line holds.
const size_t kLevels = fitting(200000, 2, 1);

// 300,002 bytes of input, echoed with a caret line as long: 600,006 bytes.
// A Windows command line holds about 32,000 bytes, echoed in 64,000.
const size_t kReportTerms = fitting(150000, 2, 2);
inline std::vector<std::string> long_report_words() {
  return as_words(repeat("1+", kReportTerms) + "1)");
}
inline std::string long_report() {
  return syntax_report(repeat("1+", kReportTerms) + "1)", 2 * kReportTerms + 1);
}

// ---- The stack the program reserves, and limits worked out from it ----

// What an argcalc process needs beside the evaluation's stack: its executable
// and libraries, their data, and its own stack with the arguments on it (at
// most a few MiB, as a dynamic unoptimised build has it).
inline constexpr rlim_t kOwnRoom = 16 * kMiB;

// The bytes of the words, and those of them that open a level of nesting as
// the program counts them (brackets, the "^" of a power, exponent markers and
// the letters of names): the program reserves a stack for the one count, and
// where that cannot be had, for the other.
inline size_t length_of(const std::vector<std::string>& words) {
  size_t length = 0;
  for (const std::string& w : words) length += w.size();
  return length;
}
inline size_t level_openers(const std::vector<std::string>& words) {
  size_t count = 0;
  for (const std::string& w : words) {
    for (char c : w) {
      count += (c == '(' || c == '[' || c == '^' || c == 'E' || (c >= 'a' && c <= 'z')) ? 1 : 0;
    }
  }
  return count;
}

// The program's stack reservation for `levels` levels as a count of bytes to
// hold against a limit: one beyond any address is the largest count.
inline std::uint64_t reservation_bytes(size_t levels) {
  size_t size = stack_reservation(levels);
  return size == 0 ? std::numeric_limits<std::uint64_t>::max() : size;
}

// A limit that a 32-bit process may be unable to reach: more than half its
// address space.
inline bool beyond_the_address_space(std::uint64_t bytes) {
  return bytes > std::numeric_limits<std::uintptr_t>::max() / 2;
}
