#include "input/syntax_error.hpp"

#include <cstddef>
#include <cstring>

#include "input/cursor.hpp"
#include "input/end_run.hpp"
#include "output/stdout_buffer.hpp"

namespace argcalc {
namespace {

// Both caret texts are 17 characters long and put the "^" in column c:
// up to column 16 the words follow the caret, from column 17 on they precede
// it. Column 16 keeps the short form although the long one would just fit.
constexpr std::size_t kLastShortColumn = 16;
constexpr char kCaretFirst[] = "^--- syntax error";
constexpr char kCaretLast[] = "syntax error ---^";

void write_caret_line(std::size_t column) {
  if (column <= kLastShortColumn) {
    put_repeated(' ', column);
    put_text(kCaretFirst, sizeof kCaretFirst - 1);
  } else {
    put_repeated(' ', column - kLastShortColumn);
    put_text(kCaretLast, sizeof kCaretLast - 1);
  }
  put_char('\n');
}

}  // namespace

void syntax_error() {
  // The caret column is the echo position of current_char: the bytes before
  // read_ptr, skipped spaces included, minus one. After the end of the input
  // it is one past the last echoed byte.
  const bool input_ended = word_index == arg_count;
  bool counting = true;
  std::size_t column = 0;
  for (int i = 1; i < arg_count; ++i) {
    std::size_t length = std::strlen(arg_words[i]);
    if (counting && !input_ended && i == word_index) {
      column += static_cast<std::size_t>(read_ptr - arg_words[i]) - 1;
      counting = false;
    } else if (counting) {
      column += length;
    }
    put_text(arg_words[i], length);
  }
  put_char('\n');
  write_caret_line(column);
  end_run(1);
}

}  // namespace argcalc
