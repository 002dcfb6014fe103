// Writing bytes to a standard stream, from the platform.
#pragma once

#include <cstddef>

namespace argcalc {

inline constexpr int kStandardOutput = 1;
inline constexpr int kStandardError = 2;

// Writes all `length` bytes to the stream, waiting while it is full, and
// returns 0, or the errno value of the failure that stopped it.
int write_all(int stream, const char* data, std::size_t length);

}  // namespace argcalc
