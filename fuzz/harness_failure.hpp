// The harness's own failure: what it found wrong, shown before it aborts, so
// that libFuzzer keeps the input as a finding.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace argcalc_fuzz {

[[noreturn]] inline void fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "argcalc_fuzzer: %s: %s\n", what, detail.c_str());
  std::abort();
}

}  // namespace argcalc_fuzz
