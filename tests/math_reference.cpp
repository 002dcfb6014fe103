// Prints the result text of one C math library call, computed on the machine
// the tests run argcalc on and with the library argcalc is built to call
// there: what argcalc must print for the same call, whatever that library
// gives in the last bit.
//   math_reference sinh 710   math_reference pow10 23 (10 to that power)
// The call runs on a stack of its own, made as argcalc makes the one for a
// long input, so that a thread that computed otherwise than the process's
// first one shows as a difference from argcalc's result for a short input.

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "eval/math_library.hpp"
#include "eval/power_of_ten.hpp"
#include "input/new_stack.hpp"
#include "output/format_result.hpp"
#include "output/stdout_buffer.hpp"

namespace {

struct call {
  const char* name;
  double (*apply)(double);
};

const call kCalls[] = {
    {"exp", [](double x) { return std::exp(x); }},
    {"sin", [](double x) { return argcalc::math::sin(x); }},
    {"sinh", [](double x) { return std::sinh(x); }},
    {"cosh", [](double x) { return std::cosh(x); }},
    {"tanh", [](double x) { return std::tanh(x); }},
    // The power that scales a literal on this platform.
    {"pow10", [](double x) { return argcalc::power_of_ten(x); }},
};

struct job {
  const call* function;
  double argument;
  double result;
};

void compute(void* j) {
  auto* work = static_cast<job*>(j);
  work->result = work->function->apply(work->argument);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  for (const call& c : kCalls) {
    if (std::strcmp(c.name, argv[1]) != 0) continue;
    job work{&c, std::strtod(argv[2], nullptr), 0.0};
    if (!argcalc::run_on_new_stack(256 * 1024, compute, &work)) return 3;
    char text[argcalc::kMaxResultText];
    std::size_t n = argcalc::format_result(work.result, text);
    // Through the program's own output, which writes the bytes as they are
    // on Windows too.
    argcalc::put_text(text, n);
    argcalc::put_char('\n');
    return argcalc::finish_output(0);
  }
  return 2;
}
