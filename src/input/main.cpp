#include "input/evaluation_stack.hpp"
#include "input/typed_words.hpp"
#include "output/stdout_buffer.hpp"

int main(int argc, char** argv) {
  argcalc::argument_words typed = argcalc::typed_words(argc, argv);
  return argcalc::finish_output(argcalc::run_with_stack(typed.count, typed.words));
}
