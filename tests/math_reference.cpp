// Prints the result text of one C math library call, computed on the machine
// the tests run argcalc on: what argcalc must print for the same call, whatever
// that library gives in the last bit.
//   math_reference sinh 710   math_reference pow10 23 (10 to that power)

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "output/format_result.hpp"
#include "output/stdout_buffer.hpp"

namespace {

struct call {
  const char* name;
  double (*apply)(double);
};

const call kCalls[] = {
    {"exp", [](double x) { return std::exp(x); }},
    {"sin", [](double x) { return std::sin(x); }},
    {"sinh", [](double x) { return std::sinh(x); }},
    {"cosh", [](double x) { return std::cosh(x); }},
    {"tanh", [](double x) { return std::tanh(x); }},
    {"pow10", [](double x) { return std::pow(10.0, x); }},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  for (const call& c : kCalls) {
    if (std::strcmp(c.name, argv[1]) != 0) continue;
    char text[argcalc::kMaxResultText];
    std::size_t n = argcalc::format_result(c.apply(std::strtod(argv[2], nullptr)), text);
    // Through the program's own output, which writes the bytes as they are
    // on Windows too.
    argcalc::put_text(text, n);
    argcalc::put_char('\n');
    return argcalc::finish_output(0);
  }
  return 2;
}
