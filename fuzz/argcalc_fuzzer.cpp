// libFuzzer target: the input, split at NUL bytes, is the argument words of
// one run of the program, whose output is checked against what any run's
// output must look like. Most inputs are evaluated by argcalc::run, the fast
// way; one in 256, chosen by a hash of its bytes, goes main's way, on a stack
// and a thread of its own (fuzz/run_paths.hpp). Either way the output leaves
// through the real write path and is read back.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "harness_failure.hpp"
#include "output/stdout_buffer.hpp"
#include "output_invariants.hpp"
#include "run_paths.hpp"

namespace {

using argcalc_fuzz::fail;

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

// Main's way costs a thread and a stack mapping per input, under the
// sanitizers 15 to 40 times the CPU of a whole direct run (the more, the
// longer the input), so it is given one input in 256, chosen by a hash of the
// bytes: the fuzzing loses about a tenth of its speed to it. A hash, not a
// mark such as a final NUL: a mark passes to most mutants of an input that
// bears it, and libFuzzer gives the most mutations to the inputs that reach
// rare code, as main's way does, so the share of a mark would drift with the
// corpus; a hash gives each mutant the same chance, whichever way its parent
// went. It reads the bytes and changes none, so an input means the same on
// both ways, and an artifact reproduces on the way it was found. Left out of
// the coverage instrumentation: it is no code of the program's, and would add
// a traced comparison per byte to every run.
[[clang::no_sanitize("coverage")]] bool goes_mains_way(const std::uint8_t* data,
                                                       std::size_t size) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return hash >> 24 == 0;
}

}  // namespace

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

  const bool as_main = goes_mains_way(data, size);

  empty_output_file();
  argcalc::reset_output();
  const int status = as_main ? argcalc_fuzz::run_as_main(count, argv.data())
                             : argcalc_fuzz::run_directly(count, argv.data());
  // finish_output is main's last step on both ways.
  if (argcalc::finish_output(status) != status) fail("the output could not be written", "");

  const std::string out = read_output_file();
  const std::string wrong = argcalc_fuzz::check_output(echo, status, out);
  if (!wrong.empty()) fail(wrong.c_str(), "status " + std::to_string(status) + ", output:\n" + out);
  return 0;
}
