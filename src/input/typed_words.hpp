// The argument words as the user typed them.
#pragma once

namespace argcalc {

struct argument_words {
  int count;  // the program's name included, as in main's argc
  char** words;
};

// What main received, where that is what was typed (POSIX systems pass the
// bytes as they are). On Windows the C run-time converts the UTF-16 command
// line to the ANSI code page with best-fit mapping, so that a character such
// as U+2212 (a minus sign) would arrive as "-": there the command line is read
// again as UTF-16, split as CommandLineToArgvW splits it, and each word turned
// into UTF-8, so that every character beyond ASCII reaches the grammar as its
// UTF-8 bytes.
argument_words typed_words(int argc, char** argv);

#ifdef _WIN32
// The words of a Windows command line as typed_words gives them: split as
// CommandLineToArgvW splits it, each in UTF-8, in one block from malloc that
// starts with the table of words (free(words) releases it all). {0, nullptr}
// if the system gives no words or no memory for them.
argument_words words_of_command_line(const wchar_t* command_line);
#endif

}  // namespace argcalc
