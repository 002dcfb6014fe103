// The cursor where the executable cannot reach it: a start with no words at
// all, and reading on after the end.

#include "input/cursor.hpp"

#include <gtest/gtest.h>

namespace {

using argcalc::current_char;
using argcalc::next_char;
using argcalc::start_input;

TEST(Cursor, CountOfZeroIsEmptyInputAndReadsNothing) {
  // Linux passes at least an empty program name, so this start only comes
  // from other platforms; the vector must not be read at all.
  start_input(0, nullptr);
  next_char();
  EXPECT_EQ(current_char, 0);
}

TEST(Cursor, StaysAtEndOnceEnded) {
  char program[] = "argcalc", first[] = "1 ", second[] = "";
  char* words[] = {program, first, second, nullptr};
  start_input(3, words);
  next_char();
  EXPECT_EQ(current_char, '1');
  for (int i = 0; i < 3; ++i) {
    next_char();
    EXPECT_EQ(current_char, 0);
  }
}

}  // namespace
