// A few representative runs under valgrind's memcheck: a result, both
// reports and deep nesting, each with its exact output and no error from the
// tool. A memcheck error exits with status 99, which no run of argcalc has.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_argcalc.hpp"

namespace {

class Valgrind : public CliTable {};
TEST_P(Valgrind, RunsCleanWithExactOutput) {
  const CliCase& c = GetParam();
  RunResult run = run_argcalc_with(c.words, {.tool = {VALGRIND_PATH, "-q", "--error-exitcode=99",
                                                      "--leak-check=full",
                                                      "--errors-for-leak-kinds=all"}});
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.err, "");  // with -q, memcheck writes only its findings
}

// Deeper than the default 8 MiB stack holds without the evaluation's own.
constexpr size_t kDepth = 100000;

const CliCase kRuns[] = {
    {"Result", {"2*(3", "+4)^2"}, "98\n", 0},
    {"FractionDigits", {"sqrt 2"}, "1.4142135623731\n", 0},
    {"LongWholeNumber",
     {"2^1000"},
     "107150860718626732094842504906000181056140481170553360744375038837035105112493612249319837881"
     "569585812759467291755314682518714528569231404359845775746985748039345677748242309854210746050"
     "623711418779541821530464749835819412673987675591655439460770629145711964776865421676604298316"
     "52624386837205668069376\n",
     0},
    {"SyntaxReport", {"1", "+2)"}, syntax_report("1+2)", 3), 1},
    {"SyntaxReportLongForm", {"(1+1+1+1+1+1+1+1+1"}, syntax_report("(1+1+1+1+1+1+1+1+1", 18), 1},
    {"UnknownNameReport", {"foo(bar(1))"}, unknown_name_report("bar"), 1},
    {"DeepNesting", {std::string(kDepth, '('), "1", std::string(kDepth, ')')}, "1\n", 0},
};
INSTANTIATE_TEST_SUITE_P(Run, Valgrind, testing::ValuesIn(kRuns), row_name);

}  // namespace
