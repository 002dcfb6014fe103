// Every argcalc run shown in README.md, the maintainers' documents doc/*.md
// and doc/argcalc.1 is run here against the built program, and what it prints must be exactly what the page shows.
// Commands are run twice where they can be: with the argument words that the
// shell would pass (no shell in between, so stdout and stderr are told apart),
// and through sh as typed, which checks the page's quoting.

#include "doc_examples.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "argcalc_under_test.hpp"
#include "run_argcalc.hpp"

void PrintTo(CommandKind kind, std::ostream* os) {
  static const char* const kNames[] = {"plain", "shell", "unsafe"};
  *os << kNames[static_cast<int>(kind)];
}

namespace {

std::string read_source(const std::string& relative) {
  std::ifstream in(std::string(ARGCALC_SOURCE_DIR) + "/" + relative, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + relative);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs a command line with sh, the built argcalc first on PATH, and returns
// what it wrote to stdout and stderr together, in order.
std::string run_in_shell(const std::string& command) {
  std::string dir = kShellPathDir;
  std::string script = "PATH='" + dir + "':\"$PATH\"; export PATH\n{ " + command + "\n} 2>&1";
  FILE* pipe = popen(script.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("popen failed");
  std::string out;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  pclose(pipe);
  return out;
}

void run_examples(const std::string& file, const std::vector<DocExample>& examples) {
  for (const DocExample& example : examples) {
    SCOPED_TRACE(file + ":" + std::to_string(example.line) + ": $ " + example.command);
    ParsedCommand parsed = parse_command(example.command);
    if (parsed.kind == CommandKind::unsafe) {
      ADD_FAILURE() << parsed.problem;
      continue;
    }
    if (example.command.rfind("argcalc ", 0) != 0) {
      ADD_FAILURE() << "an example block shows argcalc runs only";
      continue;
    }
    if (parsed.kind == CommandKind::plain) {
      std::vector<std::string> words(parsed.words.begin() + 1, parsed.words.end());
      RunResult run = run_argcalc(words);
      EXPECT_EQ(run.out, example.output);
      EXPECT_EQ(run.err, "");
    }
    EXPECT_EQ(run_in_shell(example.command), example.output) << "run through sh";
  }
}

void check_examples(const std::string& file, const std::vector<DocExample>& examples) {
  ASSERT_FALSE(examples.empty()) << file << " shows no example: the extraction is broken";
  run_examples(file, examples);
}

void run_table_rows(const std::string& file, const std::vector<TableExample>& rows) {
  for (const TableExample& row : rows) {
    SCOPED_TRACE(file + ":" + std::to_string(row.line) + ": " + row.expression);
    RunResult run = run_argcalc({row.expression});
    EXPECT_EQ(run.err, "");
    // Elsewhere a marked value is the C math library's of that target, which
    // the library-value tests check; here it must still be a result.
    if (row.platform_value && !kReferencePlatform) {
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.out.find_first_not_of("0123456789.-"), run.out.size() - 1) << run.out;
      continue;
    }
    EXPECT_EQ(run.out, row.output);
  }
}

// The Markdown documents under doc/, by their names in the source tree.
std::vector<std::string> maintainers_documents() {
  std::vector<std::string> names;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(ARGCALC_SOURCE_DIR) + "/doc")) {
    if (entry.path().extension() == ".md") names.push_back("doc/" + entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(DocExamples, ReadmeConsoleBlocks) {
  check_examples("README.md", markdown_examples(read_source("README.md")));
}

TEST(DocExamples, ReadmeComparisonTable) {
  std::vector<TableExample> rows = markdown_table_examples(read_source("README.md"));
  ASSERT_FALSE(rows.empty()) << "README.md has no table with an argcalc column";
  run_table_rows("README.md", rows);
}

// A maintainers' document may show no example; each one it shows must hold.
TEST(DocExamples, MaintainersDocuments) {
  std::vector<std::string> documents = maintainers_documents();
  ASSERT_FALSE(documents.empty()) << "doc/ holds no Markdown document: the listing is broken";
  for (const std::string& document : documents) {
    std::string text = read_source(document);
    run_examples(document, markdown_examples(text));
    run_table_rows(document, markdown_table_examples(text));
  }
}

TEST(DocExamples, ManualPage) {
  check_examples("doc/argcalc.1", roff_examples(read_source("doc/argcalc.1")));
}

// ---- The extraction itself: a fault here would let a wrong page pass ----

struct CommandCase {
  const char* name;
  const char* command;
  CommandKind kind;
  std::vector<std::string> words;
};
void PrintTo(const CommandCase& c, std::ostream* os) {
  *os << c.name << " {" << c.command << "}";
}
class ParseCommand : public testing::TestWithParam<CommandCase> {};
TEST_P(ParseCommand, SplitsLikeSh) {
  ParsedCommand parsed = parse_command(GetParam().command);
  EXPECT_EQ(parsed.kind, GetParam().kind) << parsed.problem;
  EXPECT_EQ(parsed.words, GetParam().words);
}
const CommandCase kCommands[] = {
    {"SingleQuoted", "argcalc '2*(3+4)'", CommandKind::plain, {"argcalc", "2*(3+4)"}},
    {"WordsSplitAtSpaces",
     "argcalc 1 000  + 1",
     CommandKind::plain,
     {"argcalc", "1", "000", "+", "1"}},
    {"QuotesJoinWithText", "argcalc 'sin '\"(1)\"", CommandKind::plain, {"argcalc", "sin (1)"}},
    {"EmptyQuotesAreAWord", "argcalc 1+ '' 2", CommandKind::plain, {"argcalc", "1+", "", "2"}},
    {"BackslashQuotesOne", "argcalc 2\\*3", CommandKind::plain, {"argcalc", "2*3"}},
    {"BangInSingleQuotes", "argcalc '5!'", CommandKind::plain, {"argcalc", "5!"}},
    {"Redirection", "argcalc 1 >/dev/full", CommandKind::shell, {}},
    {"StatusEcho", "argcalc '(1' >/dev/null; echo $?", CommandKind::shell, {}},
    {"UnquotedStar", "argcalc 2*3", CommandKind::unsafe, {}},
    {"UnquotedSquareBracket", "argcalc [2]", CommandKind::unsafe, {}},
    {"BangInDoubleQuotes", "argcalc \"5!\"", CommandKind::unsafe, {}},
    {"UnquotedBang", "argcalc 5!", CommandKind::unsafe, {}},
    {"OpenQuote", "argcalc '2*3", CommandKind::unsafe, {}},
};
INSTANTIATE_TEST_SUITE_P(Commands, ParseCommand, testing::ValuesIn(kCommands), row_name);

TEST(MarkdownExamples, TakesConsoleBlocksOnly) {
  const std::string text =
      "```sh\n$ argcalc 1\nnot an example\n```\n"
      "```console\n$ argcalc '(1'\n(1\n  ^--- syntax error\n$ argcalc 2\n2\n```\n";
  std::vector<DocExample> examples = markdown_examples(text);
  ASSERT_EQ(examples.size(), 2u);
  EXPECT_EQ(examples[0].line, 6);
  EXPECT_EQ(examples[0].command, "argcalc '(1'");
  EXPECT_EQ(examples[0].output, "(1\n  ^--- syntax error\n");
  EXPECT_EQ(examples[1].output, "2\n");
  EXPECT_THROW(markdown_examples("```console\n14\n```\n"), DocError);
  EXPECT_THROW(markdown_examples("```console\n$ argcalc 1\n1\n"), DocError);
}

TEST(MarkdownExamples, ReadsTheArgcalcColumn) {
  const std::string text =
      "| expression | bc | argcalc |\n|---|---|---|\n"
      "| `1/3` | .333 | `0.333333333333333` |\n| `2^64` | 2^64 | `18446744073709551616` |\n"
      "\nafter the table\n";
  std::vector<TableExample> rows = markdown_table_examples(text);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].line, 3);
  EXPECT_EQ(rows[0].expression, "1/3");
  EXPECT_EQ(rows[0].output, "0.333333333333333\n");
  EXPECT_EQ(rows[1].expression, "2^64");
  EXPECT_FALSE(rows[1].platform_value);
  rows = markdown_table_examples(
      "| expression | argcalc |\n|---|---|\n| `1e23` | `1` (x86-64, glibc) |\n");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].output, "1\n");
  EXPECT_TRUE(rows[0].platform_value);
  EXPECT_THROW(markdown_table_examples("| expression | argcalc |\n|---|---|\n| `1` | 1 |\n"),
               DocError);
}

TEST(RoffExamples, ResolvesEscapesAndRefusesUnknownOnes) {
  EXPECT_EQ(roff_unescape("\\(aqsinpi\\(aq: unknown function"), "'sinpi': unknown function");
  EXPECT_EQ(roff_unescape("  \\(ha\\-\\-\\- syntax error"), "  ^--- syntax error");
  EXPECT_EQ(roff_unescape("\\&.5 \\e"), ".5 \\");
  EXPECT_THROW(roff_unescape("\\fB2\\fP"), DocError);

  const std::string page =
      ".SH EXAMPLES\n.EX\n$ argcalc \\(aq2\\(ha64\\(aq\n18446744073709551616\n.EE\n"
      "$ argcalc 1\nnot in a block\n";
  std::vector<DocExample> examples = roff_examples(page);
  ASSERT_EQ(examples.size(), 1u);
  EXPECT_EQ(examples[0].line, 3);
  EXPECT_EQ(examples[0].command, "argcalc '2^64'");
  EXPECT_EQ(examples[0].output, "18446744073709551616\n");
  EXPECT_THROW(roff_examples(".EX\n$ argcalc 1\n.B 1\n.EE\n"), DocError);
}

}  // namespace
