#include "input/cursor.hpp"

namespace argcalc {

char* const* arg_words;
int arg_count;
int word_index;
const char* read_ptr;
unsigned char current_char;

void start_input(int count, char* const* words) {
  arg_words = words;
  current_char = 0;
  if (count < 1) {
    // A start without a command line: nothing may be read from the vector,
    // not even entry 0, so the cursor starts at its end state.
    arg_count = 0;
    word_index = 0;
    read_ptr = nullptr;
    return;
  }
  arg_count = count;
  word_index = 1;
  // With no argument words this is the vector's null entry; it is never read,
  // because word_index already equals arg_count.
  read_ptr = words[1];
}

}  // namespace argcalc
