#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "output/raw_write.hpp"

namespace argcalc {
namespace {

// A non-blocking descriptor that is full (a parent may have left the pipe so)
// is waited for until it takes bytes again: a slow reader is no failure.
// Returns false if the wait itself failed.
bool wait_writable(int stream) {
  pollfd p{stream, POLLOUT, 0};
  for (;;) {
    if (poll(&p, 1, -1) >= 0) return true;
    if (errno != EINTR && errno != EAGAIN) return false;
  }
}

}  // namespace

int write_all(int stream, const char* data, std::size_t length) {
  while (length > 0) {
    ssize_t n = write(stream, data, length);
    if (n < 0) {
      if (errno == EINTR) continue;
      if ((errno == EAGAIN || errno == EWOULDBLOCK) && wait_writable(stream)) continue;
      return errno;
    }
    data += n;
    length -= static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace argcalc
