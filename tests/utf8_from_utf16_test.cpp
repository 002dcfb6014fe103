// The UTF-16 to UTF-8 conversion that the Windows build reads its command
// line with: every length of character, surrogate pairs, and surrogates
// without a partner, which become U+FFFD.

#include "input/utf8_from_utf16.hpp"

#include <gtest/gtest.h>

#include <string>

#include "row_name.hpp"

namespace {

struct Utf16Case {
  const char* name;
  std::u16string text;
  std::string utf8;
};

void PrintTo(const Utf16Case& c, std::ostream* os) {
  *os << c.name;
}

const Utf16Case kCases[] = {
    {"Empty", u"", ""},
    {"Ascii", u"2*(3+4)", "2*(3+4)"},
    {"LastOfOneByte", u"\x7F", "\x7F"},
    {"FirstOfTwoBytes", u"\x80", "\xC2\x80"},
    {"TwoBytes", u"1\u00E9", "1\xC3\xA9"},
    {"LastOfTwoBytes", u"\u07FF", "\xDF\xBF"},
    {"FirstOfThreeBytes", u"\u0800", "\xE0\xA0\x80"},
    {"MinusSign", u"2\u2212" "3", "2\xE2\x88\x92" "3"},
    {"SquareRoot", u"\u221A" "4", "\xE2\x88\x9A" "4"},
    {"FullWidthDigit", u"\uFF12+3", "\xEF\xBC\x92+3"},
    // The neighbours of the surrogates are characters of their own.
    {"BelowTheSurrogatesBeforeLowOne", u"\uD7FF\xDC00", "\xED\x9F\xBF\xEF\xBF\xBD"},
    {"AboveTheSurrogates", u"\uE000", "\xEE\x80\x80"},
    {"HighBeforeAboveTheSurrogates", u"\xD800\uE000", "\xEF\xBF\xBD\xEE\x80\x80"},
    {"LastOfThreeBytes", u"\uFFFF", "\xEF\xBF\xBF"},
    {"PairIsFourBytes", u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
    {"FirstPair", u"\xD800\xDC00", "\xF0\x90\x80\x80"},
    {"LastPair", u"\xDBFF\xDFFF", "\xF4\x8F\xBF\xBF"},
    {"LoneHighAtEnd", u"1\xD800", "1\xEF\xBF\xBD"},
    {"LoneHighBeforeAscii", u"\xD800" "1", "\xEF\xBF\xBD" "1"},
    {"LoneLow", u"\xDC00+1", "\xEF\xBF\xBD+1"},
    // The last of each kind alone is no character either.
    {"LoneLastHigh", u"\xDBFF" "1", "\xEF\xBF\xBD" "1"},
    {"LoneLastLow", u"\xDFFF", "\xEF\xBF\xBD"},
    {"LowThenHighIsNoPair", u"\xDC00\xD800", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"HighBeforePairStandsAlone", u"\xD800\xD83D\xDE00", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
};

class Utf8FromUtf16 : public testing::TestWithParam<Utf16Case> {};

TEST_P(Utf8FromUtf16, WritesTheUtf8Bytes) {
  const Utf16Case& c = GetParam();
  std::string out(4 * c.text.size() + 8, '#');
  std::size_t counted = argcalc::utf8_from_utf16(c.text.c_str(), nullptr);
  std::size_t written = argcalc::utf8_from_utf16(c.text.c_str(), out.data());
  EXPECT_EQ(counted, written);
  EXPECT_EQ(out.substr(0, written), c.utf8);
  // Nothing past the counted bytes is touched.
  EXPECT_EQ(out.substr(written), std::string(out.size() - written, '#'));
}

INSTANTIATE_TEST_SUITE_P(Text, Utf8FromUtf16, testing::ValuesIn(kCases), row_name);

}  // namespace
