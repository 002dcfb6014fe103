// Every byte the kernel can pass in a word (0x01 to 0xFF), alone and inside an
// expression. The expected outcome is worked out here from the language: the
// few bytes with a meaning each have theirs, and every other byte is met by no
// rule and gives the syntax-error report with the caret at its byte column.

#include <gtest/gtest.h>

#include <string>

#include "run_argcalc.hpp"

namespace {

struct Outcome {
  std::string out;
  int status;
};

Outcome syntax_error_at(const std::string& echo, size_t column) {
  return {syntax_report(echo, column), 1};
}
Outcome unknown_name(unsigned char b) {
  return {unknown_name_report(std::string(1, static_cast<char>(b))), 1};
}

Outcome result(const std::string& text) {
  return {text + "\n", 0};
}

bool is_digit(unsigned char b) {
  return b >= '0' && b <= '9';
}
bool is_lower(unsigned char b) {
  return b >= 'a' && b <= 'z';
}
bool is_one_of(unsigned char b, const char* set) {
  for (; *set != '\0'; ++set) {
    if (b == static_cast<unsigned char>(*set)) return true;
  }
  return false;
}

// The word holding only byte b.
Outcome alone(unsigned char b) {
  const std::string word(1, static_cast<char>(b));
  if (is_digit(b)) return result(word);
  if (b == '.') return result("0");
  if (b == 'e') return result("2.71828182845905");
  // No letter on its own names a function.
  if (is_lower(b)) return unknown_name(b);
  // These ask for an operand after them, and the input ends instead: the
  // caret stands one past the last byte. A lone space is the empty input.
  if (is_one_of(b, " +-([")) return syntax_error_at(word, 1);
  return syntax_error_at(word, 0);
}

// "1", byte b, "+2".
Outcome inside_sum(unsigned char b) {
  std::string word = "1";
  word += static_cast<char>(b);
  word += "+2";
  if (is_digit(b)) return result(std::to_string(12 + (b - '0')));  // 1d + 2
  if (is_one_of(b, ". !")) return result("3");                     // 1. + 2, 1 + 2, 1! + 2
  if (b == 'e' || b == 'E') return result("100");                  // 1e+2
  // A binary operator then meets "+", which starts no operand.
  if (is_one_of(b, "+-*/%^")) return syntax_error_at(word, 2);
  // Anything else ends the literal 1 and is left over after the expression.
  return syntax_error_at(word, 1);
}

// "(" and byte b: the bracket is never closed, unless b is reported first.
Outcome after_bracket(unsigned char b) {
  std::string word = "(";
  word += static_cast<char>(b);
  if (is_digit(b) || is_one_of(b, ". +-([e")) return syntax_error_at(word, 2);
  if (is_lower(b)) return unknown_name(b);
  return syntax_error_at(word, 1);
}

void expect_every_byte(Outcome (*expected)(unsigned char), const std::string& before,
                       const std::string& after) {
  for (int i = 0x01; i <= 0xFF; ++i) {
    const unsigned char b = static_cast<unsigned char>(i);
    SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << i);
    const Outcome want = expected(b);
    const RunResult run = run_argcalc({before + static_cast<char>(b) + after});
    EXPECT_EQ(run.out, want.out);
    EXPECT_EQ(run.status, want.status);
    EXPECT_EQ(run.err, "");
  }
}

TEST(EveryByte, Alone) {
  expect_every_byte(alone, "", "");
}

TEST(EveryByte, InsideSum) {
  expect_every_byte(inside_sum, "1", "+2");
}

TEST(EveryByte, AfterOpeningBracket) {
  expect_every_byte(after_bracket, "(", "");
}

}  // namespace
