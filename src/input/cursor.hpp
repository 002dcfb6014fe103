// The input cursor: one character of lookahead over the argument words, read as
// one continuous text from which every space (0x20) is dropped.
#pragma once

namespace argcalc {

// File-scope state shared by the grammar, the name reader and syntax_error.
// Set by start_input; only next_char moves it.
extern char* const* arg_words;      // entry 0 is the program name and is never read
extern int arg_count;               // program name included
extern int word_index;              // equals arg_count once the input has ended
extern const char* read_ptr;        // next unread byte of word word_index; after
                                    // the end, a NUL that is never passed
extern unsigned char current_char;  // the lookahead; 0 at the end of the input

// Points the cursor at words 1 .. count-1. A count below 1 is the empty input.
void start_input(int count, char* const* words);

// Takes the next non-space character into current_char, or 0 at the end of
// the input. Once the input has ended it reads nothing. Inline because the
// grammar calls it once per input byte: the common step, an ordinary byte
// inside a word, is a load, a test and two stores; a space, the end of a word
// and the end of the input take the out-of-line path.
void next_char_slow();

inline void next_char() {
  unsigned char c = static_cast<unsigned char>(*read_ptr);
  // (c & 0xDF) == 0 exactly for the NUL that ends a word and for the space.
  if ((c & 0xDF) != 0) {
    ++read_ptr;
    current_char = c;
    return;
  }
  next_char_slow();
}

}  // namespace argcalc
