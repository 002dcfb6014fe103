// The named constants and the table of named functions.
#pragma once

#include <bit>
#include <cstdint>

namespace argcalc {

// The doubles nearest pi and e, fixed by their bit patterns.
inline constexpr double kPi = std::bit_cast<double>(std::uint64_t{0x400921FB54442D18});
inline constexpr double kE = std::bit_cast<double>(std::uint64_t{0x4005BF0A8B145769});

using unary_function = double (*)(double);

// The function of that exact name (case counts, no prefixes), or null.
unary_function find_function(const char* name);

}  // namespace argcalc
