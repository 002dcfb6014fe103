#pragma once

#include <string>

#include "output/format_result.hpp"

inline std::string formatted(double v) {
  char text[argcalc::kMaxResultText];
  return std::string(text, argcalc::format_result(v, text));
}
