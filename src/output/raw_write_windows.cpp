#include <windows.h>

#include <cerrno>

#include "output/raw_write.hpp"

namespace argcalc {
namespace {

// The errno value that the same failure gives on other systems, so that the
// report reads the same.
int errno_of(DWORD error) {
  switch (error) {
    case ERROR_BROKEN_PIPE:         // the reader has gone
    case ERROR_NO_DATA:             // the pipe is being closed
    case ERROR_PIPE_NOT_CONNECTED:  // what Wine gives for a pipe with no reader
      return EPIPE;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_INVALID_HANDLE:
      return EBADF;
    default:
      return EIO;
  }
}

}  // namespace

// The bytes go to the handle as they are: the C library's text mode, which
// would turn "\n" into "\r\n", is not on the way. A closed pipe fails the
// write with an error and raises no signal.
int write_all(int stream, const char* data, std::size_t length) {
  HANDLE handle = GetStdHandle(stream == kStandardError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  while (length > 0) {
    constexpr std::size_t kMostAtOnce = 1 << 30;
    DWORD chunk = static_cast<DWORD>(length < kMostAtOnce ? length : kMostAtOnce);
    DWORD written = 0;
    if (!WriteFile(handle, data, chunk, &written, nullptr)) return errno_of(GetLastError());
    data += written;
    length -= written;
  }
  return 0;
}

}  // namespace argcalc
