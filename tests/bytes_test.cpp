// Every byte the kernel can pass in a word (0x01 to 0xFF), alone and inside an
// expression. The expected outcome is worked out here from the language: the
// few bytes with a meaning each have theirs, and every other byte is met by no
// rule and gives the syntax-error report with the caret at its byte column.
// A Windows program receives its words as UTF-16, which argcalc turns into
// UTF-8: there a byte from 0x80 on is sent inside a whole UTF-8 character,
// as its first byte where it can be one and after 0xC2 where it can only
// follow; the bytes that no UTF-8 text holds (0xC0, 0xC1, 0xF5 to 0xFF)
// cannot reach it. So it is for a WASI module under node, which decodes its
// words as UTF-8.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "argcalc_under_test.hpp"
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

// What is sent in the place of byte b: b itself, or on Windows and under
// node, for b from 0x80 on, the shortest UTF-8 character holding it; none if
// there is no such.
std::optional<std::string> piece_for(unsigned char b) {
  const std::string byte(1, static_cast<char>(b));
  if (!kOnlyUtf8Words || b < 0x80) return byte;
  if (b <= 0xBF) return "\xC2" + byte;  // U+0080 to U+00BF
  if (b <= 0xC1 || b >= 0xF5) return std::nullopt;
  if (b <= 0xDF) return byte + "\x80";
  if (b == 0xE0) return byte + "\xA0\x80";
  if (b <= 0xEF) return byte + "\x80\x80";
  if (b == 0xF0) return byte + "\x90\x80\x80";
  return byte + "\x80\x80\x80";
}

// From 0x80 on every byte is a syntax error at its place, so the outcomes
// below hold as well for a character of several bytes in b's place: it is
// reported at its first byte, itself from 0x80 on.

// The word holding only byte b.
Outcome alone(unsigned char b, const std::string& word) {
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
Outcome inside_sum(unsigned char b, const std::string& word) {
  if (is_digit(b)) return result(std::to_string(12 + (b - '0')));  // 1d + 2
  if (is_one_of(b, ". !")) return result("3");                     // 1. + 2, 1 + 2, 1! + 2
  if (b == 'e' || b == 'E') return result("100");                  // 1e+2
  // A binary operator then meets "+", which starts no operand.
  if (is_one_of(b, "+-*/%^")) return syntax_error_at(word, 2);
  // Anything else ends the literal 1 and is left over after the expression.
  return syntax_error_at(word, 1);
}

// "(" and byte b: the bracket is never closed, unless b is reported first.
Outcome after_bracket(unsigned char b, const std::string& word) {
  if (is_digit(b) || is_one_of(b, ". +-([e")) return syntax_error_at(word, 2);
  if (is_lower(b)) return unknown_name(b);
  return syntax_error_at(word, 1);
}

void expect_every_byte(Outcome (*expected)(unsigned char, const std::string&),
                       const std::string& before, const std::string& after) {
  for (int i = 0x01; i <= 0xFF; ++i) {
    const unsigned char b = static_cast<unsigned char>(i);
    const std::optional<std::string> piece = piece_for(b);
    if (!piece) continue;
    SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << i);
    const std::string word = before + *piece + after;
    const Outcome want = expected(b, word);
    const RunResult run = run_argcalc({word});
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

// ---- Characters beyond ASCII arrive as their UTF-8 bytes ----
// None is like the ASCII character it looks like (a system that mapped them
// to those, as Windows' ANSI code pages do, would compute 2-3 or sqrt 4): each
// is a syntax error at its first byte.
class BeyondAscii : public CliTable {};
TEST_P(BeyondAscii, IsReportedAtItsFirstByte) {
  expect_run(GetParam());
}

const CliCase kBeyondAscii[] = {
    {"MinusSign", {"2\u2212" "3"}, syntax_report("2\u2212" "3", 1), 1},
    {"SquareRoot", {"\u221A" "4"}, syntax_report("\u221A" "4", 0), 1},
    {"FullWidthPlus", {"2\uFF0B" "3"}, syntax_report("2\uFF0B" "3", 1), 1},
    {"FullWidthDigit", {"\uFF12+3"}, syntax_report("\uFF12+3", 0), 1},
    {"ScriptSmallE", {"\u212F"}, syntax_report("\u212F", 0), 1},
    {"NoBreakSpace", {"1\u00A0+2"}, syntax_report("1\u00A0+2", 1), 1},
    {"FourBytes", {"1+\U0001F600"}, syntax_report("1+\U0001F600", 2), 1},
    // The caret counts bytes: a character of three bytes in a later word.
    {"LaterWord", {"11+1+1+1+1+1+1+1", "+\u2212" "1"},
     syntax_report("11+1+1+1+1+1+1+1+\u2212" "1", 17), 1},
    // A word that starts with a byte above 0x7F is read, not taken for the
    // end of the words.
    {"StartsLaterWord", {"1", "\u00E9"}, syntax_report("1\u00E9", 1), 1},
};
INSTANTIATE_TEST_SUITE_P(Character, BeyondAscii, testing::ValuesIn(kBeyondAscii), row_name);

}  // namespace
