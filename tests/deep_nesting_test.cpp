// Nesting of any depth that fits on a command line evaluates to its value or
// its report, never a crash: the evaluation's stack grows with the input.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "argcalc_under_test.hpp"
#include "limit_inputs.hpp"
#include "run_argcalc.hpp"

namespace {

struct DeepCase {
  const char* name;
  std::string text;
  std::string out;
};

void PrintTo(const DeepCase& c, std::ostream* os) {
  *os << c.name << " (" << c.text.size() << " bytes)";
}

// Brackets of both kinds, each closed by the other kind at times.
std::string mixed_brackets(size_t levels) {
  std::string open, close;
  for (size_t i = 0; i < levels; ++i) {
    open += i % 2 ? '(' : '[';
    close += i % 3 ? ')' : ']';
  }
  return open + "2" + close;
}

// 2^1^1^...^1 is 2 only if every level was evaluated right to left.
std::string power_chain(size_t operands) {
  return "2" + repeat("^1", operands - 1);
}

// As many levels as the command line holds, up to the count given: a Windows
// one holds about 16,000 brackets.
const size_t kBrackets = fitting(500000, 2, 1);
const size_t kPowers = fitting(500000, 2, 1);
const size_t kExponents = fitting(300000, 2, 1);
const size_t kSignedExponents = fitting(300000, 3, 1);
const size_t kArguments = fitting(200000, 5, 3);
const size_t kSums = fitting(300000, 4, 1);

const DeepCase kDefaultStack[] = {
    {"Brackets", repeat("(", kBrackets) + "1" + repeat(")", kBrackets), "1\n"},
    {"MixedBrackets", mixed_brackets(kBrackets), "2\n"},
    {"PowerChain", power_chain(kPowers), "2\n"},
    {"ExponentChain", "1" + repeat("e0", kExponents), "1\n"},
    {"UpperCaseExponentChain", "1" + repeat("E0", kExponents), "1\n"},
    {"SignedExponentChain", "1" + repeat("e-0", kSignedExponents), "1\n"},
    {"FunctionArguments", repeat("abs(", kArguments) + "0-1" + repeat(")", kArguments), "1\n"},
    {"SumInsideDeepBrackets", repeat("(1+", kSums) + "1" + repeat(")", kSums),
     std::to_string(kSums + 1) + "\n"},
};

class DeepNesting : public testing::TestWithParam<DeepCase> {};

TEST_P(DeepNesting, EvaluatesWithDefaultStack) {
  RunResult run = run_argcalc(as_words(GetParam().text));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, GetParam().out);
  EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(Input, DeepNesting, testing::ValuesIn(kDefaultStack),
                         row_name);

// With nothing to close them, these are the inputs that need the most stack
// for their length: nearly every byte opens a level, and none closes one.
const DeepCase kUnclosed[] = {
    {"Brackets", repeat("(", fitting(500000, 1)), ""},
    {"FunctionArguments", repeat("a(", fitting(100000, 2, 1)) + "1", ""},
    {"BracketedExponents", repeat("1e(", fitting(200000, 3, 1)) + "0", ""},
    {"BracketedPowers", repeat("2^(", fitting(200000, 3, 1)) + "1", ""},
};

class DeepUnclosed : public testing::TestWithParam<DeepCase> {};

TEST_P(DeepUnclosed, ReportsWholeEchoWithCaretPastEnd) {
  const std::string& text = GetParam().text;
  RunResult run = run_argcalc(as_words(text));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(run.out == syntax_report(text, text.size())) << run.out.substr(0, 200);
}

INSTANTIATE_TEST_SUITE_P(Input, DeepUnclosed, testing::ValuesIn(kUnclosed),
                         row_name);

TEST(DeepNesting, StrayCharacterDeepInsideIsReportedAtItsColumn) {
  const size_t levels = fitting(400000, 2, 2);
  std::string text = repeat("(", levels) + "1$" + repeat(")", levels);
  RunResult run = run_argcalc(as_words(text));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, text + "\n" + std::string(levels + 1 - 16, ' ') + "syntax error ---^\n");
}

// Whether the program is a WASI module whose one stack, the one it is linked
// with whatever the process's limits, cannot hold `levels` levels.
bool beyond_module_stack(size_t levels) {
  return kWasiProgram && stack_reservation(levels) > kModuleStack;
}

// Beyond that stack the program says so, and evaluates nothing.
void expect_not_enough_memory(const RunResult& run) {
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, kNoMemory);
}

// A larger stack limit lets the kernel pass up to 6 MiB of arguments.
TEST(DeepNesting, EvaluatesWithUnlimitedStack) {
  rlimit limit;
  ASSERT_EQ(getrlimit(RLIMIT_STACK, &limit), 0);
  if (limit.rlim_max != RLIM_INFINITY) GTEST_SKIP() << "the hard stack limit is finite";
  const size_t levels = fitting(2500000, 2, 1);
  std::vector<std::string> brackets = as_words(repeat("(", levels) + "1" + repeat(")", levels));
  const RunOptions unlimited{.stack_limit = RLIM_INFINITY, .environment = kNoEnvironment};
  RunResult run = run_argcalc_with(brackets, unlimited);
  if (beyond_module_stack(levels)) {
    expect_not_enough_memory(run);
  } else {
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "1\n");
  }
  const size_t powers = fitting(2000000, 2, 1);
  run = run_argcalc_with(as_words(power_chain(powers)), unlimited);
  if (beyond_module_stack(powers)) {
    expect_not_enough_memory(run);
  } else {
    EXPECT_EQ(run.out, "2\n");
  }
}

// The longest inputs a command line holds (6 MiB under an unlimited stack
// limit), in the two shapes that open the most levels for their length:
// names nested in names' arguments, where each level also keeps its name's
// buffer on the stack, and a flat sum of names, which opens nearly as many
// but holds at most a term's few open at once. The module's one stack cannot
// hold the nested names, and says so; the flat sum evaluates everywhere.
TEST(DeepNesting, LongestInputsWithUnlimitedStack) {
  rlimit limit;
  ASSERT_EQ(getrlimit(RLIMIT_STACK, &limit), 0);
  if (limit.rlim_max != RLIM_INFINITY) GTEST_SKIP() << "the hard stack limit is finite";
  const RunOptions unlimited{.stack_limit = RLIM_INFINITY, .environment = kNoEnvironment};
  const std::string arguments = repeat("a(", fitting(1200000, 2, 1)) + "1";
  RunResult run = run_argcalc_with(as_words(arguments), unlimited);
  if (beyond_module_stack(arguments.size())) {
    expect_not_enough_memory(run);
  } else {
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out == syntax_report(arguments, arguments.size())) << run.out.substr(0, 200);
  }
  // pi-pi+pi-...: the exact sums pi, 0, pi, 0, ..., ending with 0.
  run = run_argcalc_with(as_words(repeat("pi-pi+", fitting(980000, 6, 1)) + "0"), unlimited);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "0\n");
  EXPECT_EQ(run.status, 0);
}

TEST(DeepNesting, EvaluatesWithLargeFiniteStack) {
  rlimit limit;
  ASSERT_EQ(getrlimit(RLIMIT_STACK, &limit), 0);
  const rlim_t large = rlim_t{64} << 20;
  if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < large) GTEST_SKIP();
  const size_t levels = fitting(2500000, 2, 1);
  RunResult run = run_argcalc_with(as_words(repeat("(", levels) + "1" + repeat(")", levels)),
                                   {.stack_limit = large, .environment = kNoEnvironment});
  if (beyond_module_stack(levels)) {
    expect_not_enough_memory(run);
    return;
  }
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "1\n");
}

TEST(DeepNesting, EvaluatesWithSmallStack) {
  // A limit below the default must not matter: the evaluation gets its own.
  const size_t levels = fitting(200000, 2, 1);
  RunResult run = run_argcalc_with(as_words(repeat("(", levels) + "1" + repeat(")", levels)),
                                   {.stack_limit = rlim_t{2} << 20, .environment = kNoEnvironment});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "1\n");
}

// The lowest stack limit at which the C run-time itself starts, given no
// environment, plus a page or two: measured on x86-64 Linux with trivial
// programs, none of 1000 runs ended by a signal at 16 KiB, while at 12 KiB
// 4% of static and 30% of dynamic ones did. Up to 8 KiB of it is the
// kernel's random offset of the stack's top; the dynamic loader needs more
// than a static start. Run on the process's own stack whatever its limit,
// the function arguments below needed more than 23 KiB (static) or 27 KiB
// (dynamic) to start and be evaluated, so these limits still catch that.
constexpr rlim_t kTinyStackLimit = (kStaticExecutable ? rlim_t{20} : rlim_t{24}) << 10;

// Even a limit far below any default must not end a short input by a signal:
// the 256 bytes a run takes on the process's own stack can nest 128 levels.
TEST(DeepNesting, ShortInputsWithTinyStackLimit) {
  if (runs_emulated()) GTEST_SKIP() << "a limit this low would apply to the emulator";
  if (kSanitizedExecutable) GTEST_SKIP() << "AddressSanitizer's own start needs more stack";
  const std::string brackets = repeat("(", 127) + "1" + repeat(")", 127);
  const std::string arguments = repeat("a(", 127) + "1";
  for (rlim_t limit : {kTinyStackLimit, rlim_t{64} << 10, rlim_t{256} << 10}) {
    SCOPED_TRACE(std::to_string(limit >> 10) + " KiB");
    const RunOptions tiny{.stack_limit = limit, .environment = kNoEnvironment};
    RunResult run = run_argcalc_with({brackets}, tiny);
    EXPECT_EQ(run.out, "1\n");
    EXPECT_EQ(run.status, 0);
    run = run_argcalc_with({arguments}, tiny);
    EXPECT_EQ(run.out, syntax_report(arguments, arguments.size()));
    EXPECT_EQ(run.status, 1);
    run = run_argcalc_with({"2*(3+4)"}, tiny);
    EXPECT_EQ(run.out, "14\n");
  }
}

}  // namespace
