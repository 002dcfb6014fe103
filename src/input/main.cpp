#include "input/evaluation_stack.hpp"
#include "output/stdout_buffer.hpp"

int main(int argc, char** argv) {
  return argcalc::finish_output(argcalc::run_with_stack(argc, argv));
}
