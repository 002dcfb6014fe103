// The input cursor: one character of lookahead over the argument words, read as
// one continuous text from which every space (0x20) is dropped.
#pragma once

namespace argcalc {

// File-scope state shared by the grammar, the name reader and syntax_error.
// Set by start_input; only next_char moves it.
extern char* const* arg_words;      // entry 0 is the program name and is never read
extern int arg_count;               // program name included
extern int word_index;              // equals arg_count once the input has ended
extern const char* read_ptr;        // next unread byte of word word_index
extern unsigned char current_char;  // the lookahead; 0 at the end of the input

// Points the cursor at words 1 .. count-1. A count below 1 is the empty input.
void start_input(int count, char* const* words);

// Takes the next non-space character into current_char, or 0 at the end of
// the input. Once the input has ended it reads nothing. Inline because the
// grammar calls it once per input byte.
inline void next_char() {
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
