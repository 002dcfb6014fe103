// libFuzzer target: the input, split at NUL bytes, is the argument words of
// one run of the program, evaluated by the same path as the executable's and
// checked against what any run's output must look like.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "input/end_run.hpp"
#include "input/entry.hpp"
#include "output/stdout_buffer.hpp"
#include "output_invariants.hpp"

namespace {

struct run_ended {
  int status;
};

[[noreturn]] void fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "argcalc_fuzzer: %s: %s\n", what, detail.c_str());
  std::abort();
}

// Standard output is an in-memory file, emptied before each run, so the
// output can be read back after the real write path has written it.
void empty_output_file() {
  if (ftruncate(STDOUT_FILENO, 0) != 0 || lseek(STDOUT_FILENO, 0, SEEK_SET) != 0) {
    fail("cannot empty the output file", "");
  }
}

std::string read_output_file() {
  off_t size = lseek(STDOUT_FILENO, 0, SEEK_CUR);
  std::string out(static_cast<std::size_t>(size), '\0');
  if (size < 0 || pread(STDOUT_FILENO, out.data(), out.size(), 0) != size) {
    fail("cannot read the output file", "");
  }
  return out;
}

}  // namespace

namespace argcalc {

// A report ends the run here instead of ending the process.
void end_run(int status) {
  throw run_ended{status};
}

}  // namespace argcalc

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  int fd = memfd_create("argcalc-stdout", MFD_CLOEXEC);
  if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0) fail("cannot make the output file", "");
  close(fd);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The words point into a NUL-terminated copy: each NUL of the input ends a
  // word. An empty input is a start with no words at all.
  std::vector<char> text(data, data + size);
  text.push_back('\0');
  static char program[] = "argcalc";
  std::vector<char*> argv{program};
  if (size > 0) {
    argv.push_back(text.data());
    for (std::size_t i = 0; i < size; ++i) {
      if (text[i] == '\0') argv.push_back(text.data() + i + 1);
    }
  }
  const int count = static_cast<int>(argv.size());
  argv.push_back(nullptr);

  std::string echo;
  for (int i = 1; i < count; ++i) echo += argv[i];

  empty_output_file();
  argcalc::reset_output();
  int status;
  try {
    status = argcalc::run(count, argv.data());
    if (status != 0) fail("a result with a nonzero status", std::to_string(status));
  } catch (const run_ended& ended) {
    status = ended.status;
  }
  if (argcalc::finish_output(status) != status) fail("the output could not be written", "");

  const std::string out = read_output_file();
  const std::string wrong = argcalc_fuzz::check_output(echo, status, out);
  if (!wrong.empty()) fail(wrong.c_str(), "status " + std::to_string(status) + ", output:\n" + out);
  return 0;
}
