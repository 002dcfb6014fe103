#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstddef>
#include <cstdlib>

#include "input/typed_words.hpp"
#include "input/utf8_from_utf16.hpp"

namespace argcalc {

// The words and their bytes take one block: the table of pointers, closed by
// a null one, then each word's bytes with their NUL.
argument_words words_of_command_line(const wchar_t* command_line) {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(command_line, &count);
  if (wide == nullptr) return {0, nullptr};
  std::size_t bytes = 0;
  for (int i = 0; i < count; ++i) bytes += utf8_from_utf16(wide[i], nullptr) + 1;
  std::size_t table = (static_cast<std::size_t>(count) + 1) * sizeof(char*);
  void* block = std::malloc(table + bytes);
  if (block == nullptr) {
    LocalFree(wide);
    return {0, nullptr};
  }
  char** words = static_cast<char**>(block);
  char* text = static_cast<char*>(block) + table;
  for (int i = 0; i < count; ++i) {
    words[i] = text;
    text += utf8_from_utf16(wide[i], text);
    *text++ = '\0';
  }
  words[count] = nullptr;
  LocalFree(wide);
  return {count, words};
}

// The block is kept to the end of the process. Should the system give no
// wide words, or no memory for them (a command line holds at most 32,767
// characters, so this does not happen in practice), the C run-time's words
// are used as they came.
argument_words typed_words(int argc, char** argv) {
  argument_words typed = words_of_command_line(GetCommandLineW());
  if (typed.words == nullptr) return {argc, argv};
  return typed;
}

}  // namespace argcalc
