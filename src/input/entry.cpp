#include "input/entry.hpp"

#include "eval/grammar.hpp"
#include "input/cursor.hpp"
#include "input/syntax_error.hpp"
#include "output/format_result.hpp"
#include "output/stdout_buffer.hpp"

namespace argcalc {

int run(int count, char* const* words) {
  start_input(count, words);
  next_char();
  double v = expression();
  // The whole input must be one expression: the first character that no rule
  // took (a stray bracket, a second "!", two operands in a row) is reported.
  if (current_char != 0) syntax_error();
  print_result(v);
  put_char('\n');
  return 0;
}

}  // namespace argcalc
