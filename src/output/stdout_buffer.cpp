#include "output/stdout_buffer.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace argcalc {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

char buffer[kBufferSize];
std::size_t buffered;
int write_errno;  // errno of the first failed write; 0 while all went well

void write_all(int fd, const char* data, std::size_t length, int* failure) {
  while (length > 0) {
    ssize_t n = write(fd, data, length);
    if (n < 0) {
      if (errno == EINTR) continue;
      *failure = errno;
      return;
    }
    data += n;
    length -= static_cast<std::size_t>(n);
  }
}

void drain() {
  // After a failure nothing more is written: the output is already incomplete,
  // and one report of it is enough.
  if (write_errno == 0) write_all(STDOUT_FILENO, buffer, buffered, &write_errno);
  buffered = 0;
}

// Room left in the buffer, after writing it out if it is full.
std::size_t room() {
  if (buffered == kBufferSize) drain();
  return kBufferSize - buffered;
}

}  // namespace

void put_char(char c) {
  room();
  buffer[buffered++] = c;
}

void put_text(const char* text, std::size_t length) {
  while (length > 0) {
    std::size_t n = std::min(length, room());
    std::memcpy(buffer + buffered, text, n);
    buffered += n;
    text += n;
    length -= n;
  }
}

void put_repeated(char c, std::size_t count) {
  while (count > 0) {
    std::size_t n = std::min(count, room());
    std::memset(buffer + buffered, c, n);
    buffered += n;
    count -= n;
  }
}

int finish_output(int status) {
  drain();
  if (write_errno == 0) return status;
  static const char prefix[] = "argcalc: write error: ";
  const char* reason = std::strerror(write_errno);
  int ignored = 0;  // nothing is left to tell if standard error fails too
  write_all(STDERR_FILENO, prefix, sizeof prefix - 1, &ignored);
  write_all(STDERR_FILENO, reason, std::strlen(reason), &ignored);
  write_all(STDERR_FILENO, "\n", 1, &ignored);
  return 1;
}

void reset_output() {
  buffered = 0;
  write_errno = 0;
}

}  // namespace argcalc
