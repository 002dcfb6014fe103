#include "input/cursor.hpp"

namespace argcalc {

char* const* arg_words;
int arg_count;
int word_index;
const char* read_ptr;
unsigned char current_char;

namespace {
const char kNoWords[] = "";
}  // namespace

void start_input(int count, char* const* words) {
  arg_words = words;
  current_char = 0;
  if (count < 1) {
    // A start without a command line: nothing may be read from the vector,
    // not even entry 0, so the cursor starts at its end state.
    arg_count = 0;
    word_index = 0;
    read_ptr = kNoWords;
    return;
  }
  arg_count = count;
  word_index = 1;
  // With no argument words, entry 1 is the vector's null entry: it must not
  // be read, and the inline step needs a NUL to rest on.
  read_ptr = count > 1 ? words[1] : kNoWords;
}

void next_char_slow() {
  for (;;) {
    if (word_index == arg_count) {
      current_char = 0;
      return;
    }
    while (*read_ptr == '\0') {
      if (++word_index == arg_count) {
        current_char = 0;
        return;
      }
      read_ptr = arg_words[word_index];
    }
    current_char = static_cast<unsigned char>(*read_ptr++);
    if (current_char != ' ') return;
  }
}

}  // namespace argcalc
