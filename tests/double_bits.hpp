// Doubles as their bits, for tests that compare results bit for bit.
#pragma once

#include <bit>
#include <cstdint>
#include <limits>

inline constexpr double kInf = std::numeric_limits<double>::infinity();

inline std::uint64_t bits(double v) {
  return std::bit_cast<std::uint64_t>(v);
}
