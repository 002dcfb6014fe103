// The output buffer run more than once in one process, as a harness does:
// after a reset, a run writes its own bytes and ends with its own status,
// whatever the run before it left behind.

#include "output/stdout_buffer.hpp"

#include <gtest/gtest.h>

#if defined(__wasi__)
TEST(OutputReset, CapturesTheStandardStreams) {
  GTEST_SKIP() << "WASI has no dup or dup2 to capture the standard streams with";
}
#elif !defined(_WIN32)
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

// Sends standard output and standard error to files for as long as it lives.
class Capture {
 public:
  explicit Capture(const char* out_path = nullptr) {
    std::fflush(stdout);
    std::fflush(stderr);
    saved_out_ = dup(STDOUT_FILENO);
    saved_err_ = dup(STDERR_FILENO);
    out_ = std::tmpfile();
    err_ = std::tmpfile();
    redirect_out(out_path);
    dup2(fileno(err_), STDERR_FILENO);
  }
  ~Capture() {
    dup2(saved_out_, STDOUT_FILENO);
    dup2(saved_err_, STDERR_FILENO);
    close(saved_out_);
    close(saved_err_);
    std::fclose(out_);
    std::fclose(err_);
  }
  // Standard output goes to `path` from now on, or back to its own file.
  void redirect_out(const char* path) {
    if (path == nullptr) {
      dup2(fileno(out_), STDOUT_FILENO);
      return;
    }
    int fd = open(path, O_WRONLY);
    dup2(fd, STDOUT_FILENO);
    close(fd);
  }
  std::string out() const { return contents(out_); }
  std::string err() const { return contents(err_); }

 private:
  static std::string contents(std::FILE* f) {
    std::string text;
    char buffer[4096];
    std::rewind(f);
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
    return text;
  }
  int saved_out_, saved_err_;
  std::FILE* out_;
  std::FILE* err_;
};

TEST(OutputReset, BytesLeftBufferedAreForgotten) {
  Capture capture;
  argcalc::put_text("left over", 9);
  argcalc::reset_output();
  argcalc::put_text("7", 1);
  argcalc::put_char('\n');
  int status = argcalc::finish_output(0);
  std::string out = capture.out(), err = capture.err();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(out, "7\n");
  EXPECT_EQ(err, "");
}

TEST(OutputReset, AFailedWriteIsForgotten) {
  Capture capture("/dev/full");
  argcalc::reset_output();
  argcalc::put_text("7\n", 2);
  int first = argcalc::finish_output(0);
  std::string first_err = capture.err();
  argcalc::reset_output();
  capture.redirect_out(nullptr);
  argcalc::put_repeated('x', 3);
  int second = argcalc::finish_output(2);
  std::string out = capture.out(), err = capture.err();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(first_err, "argcalc: write error: No space left on device\n");
  EXPECT_EQ(second, 2);
  EXPECT_EQ(out, "xxx");
  EXPECT_EQ(err, first_err) << "the second run reported a failure";
}

// Once a write has failed the output is incomplete: nothing more is written,
// even where a later write would succeed.
TEST(OutputReset, NothingIsWrittenAfterAFailure) {
  Capture capture("/dev/full");
  argcalc::reset_output();
  argcalc::put_repeated('x', 70000);  // more than the buffer holds
  capture.redirect_out(nullptr);
  argcalc::put_text("y\n", 2);
  int status = argcalc::finish_output(0);
  std::string out = capture.out(), err = capture.err();
  argcalc::reset_output();
  EXPECT_EQ(status, 1);
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, "argcalc: write error: No space left on device\n");
}

}  // namespace
#endif
