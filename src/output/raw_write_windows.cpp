#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <climits>

#include "output/raw_write.hpp"

namespace argcalc {
namespace {

// The C library translates "\n" to "\r\n" on a stream in text mode, the
// default; binary mode writes the bytes as they are, the same as on every
// other system. Set for each stream before its first write.
void make_binary(int stream) {
  static bool binary[3];
  if (stream >= 0 && stream < 3 && !binary[stream]) {
    _setmode(stream, _O_BINARY);
    binary[stream] = true;
  }
}

}  // namespace

// A closed pipe fails the write with EPIPE; Windows raises no signal for it.
int write_all(int stream, const char* data, std::size_t length) {
  make_binary(stream);
  while (length > 0) {
    unsigned chunk = length > INT_MAX ? INT_MAX : static_cast<unsigned>(length);
    int n = _write(stream, data, chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data += n;
    length -= static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace argcalc
