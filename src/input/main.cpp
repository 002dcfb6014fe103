#include "input/entry.hpp"
#include "output/stdout_buffer.hpp"

int main(int argc, char** argv) {
  return argcalc::finish_output(argcalc::run(argc, argv));
}
