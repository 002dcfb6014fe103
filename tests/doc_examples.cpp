#include "doc_examples.hpp"

#include <cstring>
#include <sstream>

namespace {

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool ends_with(const std::string& s, const char* suffix) {
  std::size_t n = std::strlen(suffix);
  return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

bool starts_with(const std::string& s, const char* prefix) {
  return s.compare(0, std::strlen(prefix), prefix) == 0;
}

std::string at_line(int line, const std::string& what) {
  return "line " + std::to_string(line) + ": " + what;
}

// Collects prompts and their output from the lines of one example block.
class BlockReader {
 public:
  explicit BlockReader(std::vector<DocExample>* out) : out_(out) {}
  void take(int line, const std::string& text) {
    if (starts_with(text, "$ ")) {
      out_->push_back({line, text.substr(2), ""});
      has_prompt_ = true;
    } else if (has_prompt_) {
      out_->back().output += text + "\n";
    } else {
      throw DocError(at_line(line, "output before the first \"$ \" prompt of its block"));
    }
  }

 private:
  std::vector<DocExample>* out_;
  bool has_prompt_ = false;
};

std::vector<std::string> table_cells(const std::string& row) {
  std::vector<std::string> cells;
  std::size_t start = row.find('|');
  while (start != std::string::npos) {
    std::size_t end = row.find('|', start + 1);
    if (end == std::string::npos) break;
    std::string cell = row.substr(start + 1, end - start - 1);
    std::size_t first = cell.find_first_not_of(' ');
    std::size_t last = cell.find_last_not_of(' ');
    cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
    start = end;
  }
  return cells;
}

bool in_backquotes(const std::string& cell) {
  return cell.size() >= 2 && cell.front() == '`' && cell.back() == '`' &&
         cell.find('`', 1) == cell.size() - 1;
}

}  // namespace

std::vector<DocExample> markdown_examples(const std::string& text) {
  std::vector<DocExample> examples;
  std::vector<std::string> lines = split_lines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != "```console") continue;
    BlockReader block(&examples);
    for (++i; i < lines.size() && lines[i] != "```"; ++i) {
      block.take(static_cast<int>(i + 1), lines[i]);
    }
    if (i == lines.size()) throw DocError("a ```console block is never closed");
  }
  return examples;
}

std::string roff_unescape(const std::string& line) {
  static const struct {
    const char* escape;
    const char* text;
  } kEscapes[] = {
      {"\\(aq", "'"},  {"\\(dq", "\""}, {"\\(ga", "`"}, {"\\(ha", "^"}, {"\\(ti", "~"},
      {"\\(rs", "\\"}, {"\\-", "-"},    {"\\e", "\\"},  {"\\&", ""},
  };
  std::string out;
  for (std::size_t i = 0; i < line.size();) {
    if (line[i] != '\\') {
      out += line[i++];
      continue;
    }
    bool known = false;
    for (const auto& e : kEscapes) {
      if (line.compare(i, std::strlen(e.escape), e.escape) == 0) {
        out += e.text;
        i += std::strlen(e.escape);
        known = true;
        break;
      }
    }
    if (!known) throw DocError("unknown escape in \"" + line + "\"");
  }
  return out;
}

std::vector<DocExample> roff_examples(const std::string& text) {
  std::vector<DocExample> examples;
  std::vector<std::string> lines = split_lines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != ".EX") continue;
    BlockReader block(&examples);
    for (++i; i < lines.size() && lines[i] != ".EE"; ++i) {
      int line = static_cast<int>(i + 1);
      // A line that starts with "." or "'" is a request, not text.
      if (starts_with(lines[i], ".") || starts_with(lines[i], "'")) {
        throw DocError(at_line(line, "a request inside .EX: \"" + lines[i] + "\""));
      }
      try {
        block.take(line, roff_unescape(lines[i]));
      } catch (const DocError& e) {
        throw DocError(at_line(line, e.what()));
      }
    }
    if (i == lines.size()) throw DocError("an .EX block is never closed by .EE");
  }
  return examples;
}

std::vector<TableExample> markdown_table_examples(const std::string& text) {
  std::vector<TableExample> rows;
  std::vector<std::string> lines = split_lines(text);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    std::vector<std::string> header = table_cells(lines[i]);
    std::size_t column = 0;
    while (column < header.size() && header[column] != "argcalc") ++column;
    if (column == 0 || column == header.size()) continue;
    for (i += 2; i < lines.size() && starts_with(lines[i], "|"); ++i) {
      std::vector<std::string> cells = table_cells(lines[i]);
      int line = static_cast<int>(i + 1);
      bool platform_value = false;
      if (cells.size() == header.size() && ends_with(cells[column], kPlatformNote)) {
        cells[column].erase(cells[column].size() - std::strlen(kPlatformNote));
        platform_value = true;
      }
      if (cells.size() != header.size() || !in_backquotes(cells[0]) ||
          !in_backquotes(cells[column])) {
        throw DocError(at_line(line, "a row without `expression` and `argcalc` cells"));
      }
      rows.push_back({line, cells[0].substr(1, cells[0].size() - 2),
                      cells[column].substr(1, cells[column].size() - 2) + "\n", platform_value});
    }
  }
  return rows;
}

// Word splitting as sh does it for the quoting that the examples use: single
// quotes, double quotes and backslashes. Anything that only a shell can run
// makes the command a shell command; anything that a shell would not pass on
// literally, in every directory and in an interactive bash, makes it unsafe.
ParsedCommand parse_command(const std::string& command) {
  ParsedCommand parsed{CommandKind::plain, {}, ""};
  auto unsafe = [](const std::string& why) { return ParsedCommand{CommandKind::unsafe, {}, why}; };
  std::string word;
  bool in_word = false;
  for (std::size_t i = 0; i < command.size(); ++i) {
    char c = command[i];
    if (c == ' ' || c == '\t') {
      if (in_word) parsed.words.push_back(word);
      word.clear();
      in_word = false;
    } else if (c == '\'') {
      std::size_t end = command.find('\'', i + 1);
      if (end == std::string::npos) return unsafe("a single quote is never closed");
      word += command.substr(i + 1, end - i - 1);
      i = end;
      in_word = true;
    } else if (c == '"') {
      for (++i; i < command.size() && command[i] != '"'; ++i) {
        if (command[i] == '!') return unsafe("\"!\" inside double quotes: bash expands it");
        if (command[i] == '$' || command[i] == '`') parsed.kind = CommandKind::shell;
        if (command[i] == '\\' && i + 1 < command.size() &&
            std::strchr("$`\"\\", command[i + 1]) != nullptr) {
          ++i;
        }
        word += command[i];
      }
      if (i == command.size()) return unsafe("a double quote is never closed");
      in_word = true;
    } else if (c == '\\') {
      if (i + 1 == command.size()) return unsafe("a backslash ends the line");
      word += command[++i];
      in_word = true;
    } else if (c == '$') {
      // A parameter such as "$?": its name is no pattern.
      parsed.kind = CommandKind::shell;
      word += command.substr(i, 2);
      ++i;
      in_word = true;
    } else if (std::strchr("*?[", c) != nullptr) {
      return unsafe(std::string("unquoted \"") + c + "\": a file name pattern");
    } else if (c == '!' || c == '{') {
      return unsafe(std::string("unquoted \"") + c + "\": bash expands it");
    } else if (std::strchr("|&;<>()`", c) != nullptr || (!in_word && (c == '#' || c == '~'))) {
      parsed.kind = CommandKind::shell;
      word += c;
      in_word = true;
    } else {
      word += c;
      in_word = true;
    }
  }
  if (in_word) parsed.words.push_back(word);
  if (parsed.kind == CommandKind::shell) parsed.words.clear();
  return parsed;
}
