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

// The steps of next_char that leave the current word or skip a space.
void next_char_slow();

// Takes the next non-space character into current_char, or 0 at the end of
// the input. Once the input has ended it reads nothing. The common step, an
// ordinary byte inside a word, is inline: the grammar takes one per input
// byte, and the small inline part keeps the grammar's stack frames small.
// It relies on read_ptr resting on a NUL once the input has ended.
inline void next_char() {
  unsigned char c = static_cast<unsigned char>(*read_ptr);
  if (c != '\0' && c != ' ') {
    ++read_ptr;
    current_char = c;
    return;
  }
  next_char_slow();
}

}  // namespace argcalc
