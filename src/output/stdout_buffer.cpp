#include "output/stdout_buffer.hpp"

#include <algorithm>
#include <cstring>

#include "output/raw_write.hpp"

namespace argcalc {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

char buffer[kBufferSize];
std::size_t buffered;
int write_errno;  // errno of the first failed write; 0 while all went well

void drain() {
  // After a failure nothing more is written: the output is already incomplete,
  // and one report of it is enough.
  if (write_errno == 0) write_errno = write_all(kStandardOutput, buffer, buffered);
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
  // Nothing is left to tell if standard error fails too.
  write_all(kStandardError, prefix, sizeof prefix - 1);
  write_all(kStandardError, reason, std::strlen(reason));
  write_all(kStandardError, "\n", 1);
  return 1;
}

void reset_output() {
  buffered = 0;
  write_errno = 0;
}

}  // namespace argcalc
