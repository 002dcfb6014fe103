// The Windows program's words, split from its UTF-16 command line: every
// word whole, in UTF-8, and the table closed by a null entry, whatever the
// length of the program's own name, which the end-to-end runs cannot choose
// (they start the program by its long path).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "input/typed_words.hpp"
#include "row_name.hpp"

namespace {

struct CommandLineCase {
  const char* name;
  std::wstring command_line;
  std::vector<std::string> words;  // the program's name first
};

void PrintTo(const CommandLineCase& c, std::ostream* os) {
  *os << c.name;
}

// 10,001 words of a byte each.
std::wstring many_words_line() {
  std::wstring line = L"c.exe 1";
  for (int i = 0; i < 5000; ++i) line += L" + 1";
  return line;
}
std::vector<std::string> many_words() {
  std::vector<std::string> words = {"c.exe", "1"};
  for (int i = 0; i < 5000; ++i) {
    words.push_back("+");
    words.push_back("1");
  }
  return words;
}

const CommandLineCase kCases[] = {
    // Names shorter than a pointer: the bytes of the first words lie where
    // a table one entry short would put its closing null.
    {"ShortProgramName", L"c.exe 12+1", {"c.exe", "12+1"}},
    {"OneLetterProgramName", L"c 1 2", {"c", "1", "2"}},
    {"ProgramNameAlone", L"c", {"c"}},
    {"LongProgramName", L"C:\\Program Files\\argcalc\\argcalc.exe 2*3",
     {"C:\\Program", "Files\\argcalc\\argcalc.exe", "2*3"}},
    {"QuotedWords", L"\"my calc.exe\" \"1 + 2\" 3", {"my calc.exe", "1 + 2", "3"}},
    {"EmptyQuotedWord", L"c.exe 1+ \"\" 2", {"c.exe", "1+", "", "2"}},
    {"BackslashesBeforeQuote", L"c.exe a\\\\\"b c\"", {"c.exe", "a\\b c"}},
    {"BeyondAscii", L"c.exe 2\u2212" L"3 \u221A" L"4", {"c.exe", "2\xE2\x88\x92" "3", "\xE2\x88\x9A" "4"}},
    {"PairAndLoneSurrogate", L"c.exe \xD83D\xDE00 \xD800", {"c.exe", "\xF0\x9F\x98\x80", "\xEF\xBF\xBD"}},
    {"ManyShortWords", many_words_line(), many_words()},
};

class CommandLineWords : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineWords, AreTheTypedWordsInUtf8) {
  const CommandLineCase& c = GetParam();
  argcalc::argument_words typed = argcalc::words_of_command_line(c.command_line.c_str());
  ASSERT_NE(typed.words, nullptr);
  ASSERT_EQ(typed.count, static_cast<int>(c.words.size()));
  for (int i = 0; i < typed.count; ++i) {
    EXPECT_EQ(std::string(typed.words[i]), c.words[i]) << "word " << i;
  }
  EXPECT_EQ(typed.words[typed.count], nullptr);
  std::free(typed.words);
}

INSTANTIATE_TEST_SUITE_P(Line, CommandLineWords, testing::ValuesIn(kCases), row_name);

}  // namespace
