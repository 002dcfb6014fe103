// UTF-16 text, such as a Windows command line, as the UTF-8 bytes the
// grammar reads.
#pragma once

#include <cstddef>

namespace argcalc {

// Writes the UTF-8 form of `text`, which ends at a unit 0, to `out` (nothing
// if it is null) and returns its length in bytes, the 0 not included. A
// surrogate pair is its four-byte character; a surrogate without its partner
// stands for no character and becomes U+FFFD, the replacement character, so
// that what is written is always UTF-8 and an echo of it shows one mark in
// its place. `Unit` is a 16-bit character type: wchar_t on Windows.
//   u"2\u2212" "3" -> "2\xE2\x88\x92" "3"     u"\xD83D\xDE00" -> "\xF0\x9F\x98\x80"
//   u"\xD800" "1"  -> "\xEF\xBF\xBD" "1"
template <class Unit>
std::size_t utf8_from_utf16(const Unit* text, char* out) {
  std::size_t n = 0;
  auto put = [&](unsigned byte) {
    if (out != nullptr) out[n] = static_cast<char>(byte);
    ++n;
  };
  for (const Unit* p = text; *p != 0; ++p) {
    unsigned long c = static_cast<unsigned long>(*p) & 0xFFFF;
    unsigned long next = static_cast<unsigned long>(p[1]) & 0xFFFF;
    if (c >= 0xD800 && c <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (next - 0xDC00);
      ++p;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    if (c < 0x80) {
      put(c);
    } else if (c < 0x800) {
      put(0xC0 | c >> 6);
      put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      put(0xE0 | c >> 12);
      put(0x80 | (c >> 6 & 0x3F));
      put(0x80 | (c & 0x3F));
    } else {
      put(0xF0 | c >> 18);
      put(0x80 | (c >> 12 & 0x3F));
      put(0x80 | (c >> 6 & 0x3F));
      put(0x80 | (c & 0x3F));
    }
  }
  return n;
}

}  // namespace argcalc
