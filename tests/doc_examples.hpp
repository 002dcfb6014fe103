// Reads the examples out of the README and the manual page, so that a test can
// run each one against the built program.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// A command typed at a "$ " prompt and the lines printed after it.
struct DocExample {
  int line;             // of the command, counted from 1 in its file
  std::string command;  // the text after "$ ", as a shell reads it
  std::string output;   // every following line with its '\n', up to the next prompt
};

// A malformed example block: the message names the line.
struct DocError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The examples of the ```console blocks of a Markdown text.
std::vector<DocExample> markdown_examples(const std::string& text);

// The examples of the .EX/.EE blocks of a manual page, with the page's escapes
// resolved. An escape or request that it does not know is a DocError, so no
// example can go unchecked by being unreadable.
std::vector<DocExample> roff_examples(const std::string& text);

// The text of one line of a manual page example: "\(aq" is "'", "\-" is "-".
std::string roff_unescape(const std::string& line);

// The rows of the Markdown tables with an "argcalc" column: the first cell is
// the expression as one argument word, the argcalc cell the printed line, both
// in backquotes. The printed line may be followed by the note kPlatformNote:
// it is then the value that x86-64 with glibc gives, as the last bit comes
// from the C math library.
inline constexpr const char* kPlatformNote = " (x86-64, glibc)";
struct TableExample {
  int line;
  std::string expression;
  std::string output;   // with its '\n'
  bool platform_value;  // marked with kPlatformNote
};
std::vector<TableExample> markdown_table_examples(const std::string& text);

// How a command line has to be run.
enum class CommandKind {
  plain,   // quotes and backslashes only: `words` is what the shell passes
  shell,   // redirections, ";", "$?" and the like: only a shell can run it
  unsafe,  // a shell would not pass it on as written (an unquoted "*", a "!"
           // outside single quotes, an open quote): `problem` says which
};
struct ParsedCommand {
  CommandKind kind;
  std::vector<std::string> words;  // program name first; for plain commands only
  std::string problem;
};
ParsedCommand parse_command(const std::string& command);
