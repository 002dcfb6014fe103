// Inputs far longer than anyone types: literals of thousands of digits, a flat
// sum of a million bytes, a long run of letters, many words. Each must give
// its exact result or report, read in one pass.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_argcalc.hpp"

namespace {

class LongInput : public CliTable {};
TEST_P(LongInput, WritesExactOutputAndStatus) {
  expect_run(GetParam());
}

// ---- Literals of thousands of digits ----
const CliCase kLongLiterals[] = {
    {"LeadingZerosKeepValue", {repeat("0", 4990) + "1234567890"}, "1234567890\n", 0},
    {"LongIntegerOverflows", {repeat("9", 5000)}, "+inf\n", 0},
    {"OverflowedIntegerStaysInfinite", {repeat("9", 5000) + ".5"}, "+inf\n", 0},
    // Past about 324 places the weight of a digit is 0 and it adds nothing.
    {"DigitsPastUnderflowAddNothing", {"0." + repeat("0", 5000) + "123"}, "0\n", 0},
    {"DigitsBeforeUnderflowCount", {"0.5" + repeat("0", 5000) + "9"}, "0.5\n", 0},
    {"LongFraction", {"0." + repeat("3", 5000)}, "0.333333333333333\n", 0},
    {"LongIntegerAndFraction",
     {repeat("0", 5000) + "2." + repeat("5", 5000)},
     "2.55555555555556\n",
     0},
    {"LongExponent", {"1e" + repeat("0", 5000) + "2"}, "100\n", 0},
    {"LongLiteralAcrossWords",
     {repeat("0", 3000), repeat("0", 3000) + "7", "." + repeat("0", 3000)},
     "7\n",
     0},
};
INSTANTIATE_TEST_SUITE_P(Literal, LongInput, testing::ValuesIn(kLongLiterals), row_name);

// A flat sum of `ones` ones, "1+1+...+1", cut into words of at most
// `word_bytes` bytes (a word may hold at most 128 KiB).
std::vector<std::string> flat_sum(size_t ones, size_t word_bytes, const std::string& tail) {
  std::string text = repeat("1+", ones - 1) + "1" + tail;
  std::vector<std::string> words;
  for (size_t at = 0; at < text.size(); at += word_bytes)
    words.push_back(text.substr(at, word_bytes));
  return words;
}

// ---- A million bytes, flat; letters; words ----
// As many as the command line holds: on Windows about 32,000 bytes.
const size_t kOnes = fitting(500000, 2, 1);
const size_t kLetters = fitting(100000, 1);
// An empty word is sent as a space and two quotes.
const size_t kEmptyWords = fitting(100000, 3, 3);

// The name reported for a run of `count` letters: a name holds at most 19
// letters, the rest is its argument, again and again, and the innermost name
// is the one reported.
std::string innermost_name(size_t count) {
  return repeat("a", count % 19 == 0 ? 19 : count % 19);
}

const CliCase kLongInputs[] = {
    // 999,999 bytes; every partial sum is a small integer, so the value is exact.
    {"MillionByteSum", flat_sum(kOnes, 100000, ""), std::to_string(kOnes) + "\n", 0},
    // The echo repeats the whole input; the caret stands under the last byte.
    {"MillionByteReport", flat_sum(kOnes, 100000, ")"),
     repeat("1+", kOnes - 1) + "1)\n" + std::string(2 * kOnes - 1 - 16, ' ') +
         "syntax error ---^\n",
     1},
    // 100000 = 5263 x 19 + 3: the name "aaa".
    {"LongRunOfLetters", {repeat("a", kLetters)}, unknown_name_report(innermost_name(kLetters)), 1},
    // 10,001 words of a byte each, "1" and 5,000 times "+" and "1": on Windows
    // each word is a string of its own with its own end in the block the
    // program turns the command line into.
    {"ManyShortWords",
     [] {
       std::vector<std::string> words = {"1"};
       for (int i = 0; i < 5000; ++i) {
         words.push_back("+");
         words.push_back("1");
       }
       return words;
     }(),
     "5001\n", 0},
    {"ManyEmptyWords",
     [] {
       std::vector<std::string> words(kEmptyWords, "");
       words.front() = "1+";
       words.back() = "2";
       return words;
     }(),
     "3\n", 0},
};
INSTANTIATE_TEST_SUITE_P(Length, LongInput, testing::ValuesIn(kLongInputs), row_name);

}  // namespace
