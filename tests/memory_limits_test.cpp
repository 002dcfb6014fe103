// Under an address-space limit, and under a stack limit that the environment
// mostly fills, the program still gives its value or report, or one line on
// standard error and status 1; it never ends by a signal.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "argcalc_under_test.hpp"
#include "limit_inputs.hpp"
#include "run_argcalc.hpp"

namespace {

// Without the builder's environment: the deepest inputs take nearly all the
// room the stack limit gives a command line, and a large environment would
// leave them none.
RunResult run_with_address_space(const std::vector<std::string>& words, rlim_t limit) {
  return run_argcalc_with(words, {.stack_limit = kCommonStackLimit,
                                  .address_space_limit = limit,
                                  .environment = kNoEnvironment});
}

// An address-space limit applies to what runs the program, so under an
// emulator it limits the emulator instead; and AddressSanitizer's shadow
// memory alone is more than any such limit.
#define SKIP_UNLESS_LIMITABLE()                                                 \
  if (runs_emulated()) GTEST_SKIP() << "the limit would apply to the emulator"; \
  if (kSanitizedExecutable) GTEST_SKIP() << "a sanitized program needs terabytes of address space"

// 150,000 levels in 1.35 MB: the stack for the length is several times the
// stack for the levels, and more than the process's own stack holds.
constexpr size_t kFewLevels = 150000;
const std::string kSumsOut = std::to_string(kFewLevels) + "\n";
std::vector<std::string> nested_sums(const std::string& open, const std::string& close) {
  return as_words(repeat(open + "1.0000+", kFewLevels) + "0" + repeat(close, kFewLevels));
}

// The limit of a row that holds the stack for its levels, and the room the
// program needs beside it: the one for its whole length does not fit.
constexpr std::optional<rlim_t> kRoomForTheLevels = std::nullopt;

struct LimitCase {
  const char* name;
  std::vector<std::string> words;
  std::optional<rlim_t> limit;  // kRoomForTheLevels, or a number of bytes
  std::string out;
  std::string err;
  int status;
};

void PrintTo(const LimitCase& c, std::ostream* os) {
  *os << c.name;
  if (c.limit) *os << " under " << *c.limit / kMiB << " MiB";
}

class AddressSpace : public testing::TestWithParam<LimitCase> {};

TEST_P(AddressSpace, EvaluatesOrSaysSo) {
  SKIP_UNLESS_LIMITABLE();
  const LimitCase& c = GetParam();
  std::uint64_t limit = c.limit.value_or(0);
  // Without a stack_reservation program (the tables built on their own, as
  // tests/host), a row of a fixed limit still runs: its premise is checked
  // where the project's own builds run it.
  if (has_stack_reservation()) {
    const std::uint64_t for_length = reservation_bytes(length_of(c.words));
    const std::uint64_t for_levels = reservation_bytes(level_openers(c.words));
    if (!c.limit) limit = for_levels + kOwnRoom;
    if (beyond_the_address_space(limit)) {
      GTEST_SKIP() << "the limit, " << limit << " bytes, is more than this address space can give";
    }
    // What each row is about: the reservation for the whole length does not
    // fit, and for a report of no memory, that for the levels does not either.
    ASSERT_GT(for_length, limit) << "the stack for the whole length fits: the row tests nothing";
    if (c.err == kNoMemory) {
      ASSERT_GT(for_levels, limit) << "the stack for the levels fits";
    }
  } else if (!c.limit) {
    GTEST_SKIP() << "no stack_reservation program to size the limit from";
  }
  RunResult run = run_with_address_space(c.words, static_cast<rlim_t>(limit));
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err, c.err);
  EXPECT_EQ(run.status, c.status);
}

const LimitCase kAddressSpace[] = {
    // The reservation for the whole length does not fit; the one for the
    // brackets alone does.
    {"DeepBracketsInTightSpace", brackets(400000), kRoomForTheLevels, "1\n", "", 0},
    {"DeepBracketsWithoutRoom", brackets(400000), 12 * kMiB, "", kNoMemory, 1},
    {"DeepExponentsWithoutRoom", as_words("1" + repeat("e0", 400000)), 12 * kMiB, "", kNoMemory, 1},
    // A long input that opens few levels needs no stack of its own.
    {"LongFlatSumInTightSpace", as_words(repeat("1+", 499999) + "1"), 12 * kMiB, "500000\n", "", 0},
    {"LongFlatReportInTightSpace", as_words(repeat("1+", 199999) + "1)"), 12 * kMiB,
     syntax_report(repeat("1+", 199999) + "1)", 399999), "", 1},
    // Names one after another open a level each, but hold only a term's
    // few open at once: pi-pi+pi-...+0 is the exact sums pi, 0, pi, ..., 0.
    {"LongFlatNamesInTightSpace", as_words(repeat("pi-pi+", 100000) + "0"), 12 * kMiB, "0\n", "",
     0},
    // Bytes beside those that open a level, which open none: no stack of
    // its own is needed.
    {"LongSpacedNumberInTightSpace", as_words(repeat("1 ", 300000) + "1"), 12 * kMiB, "+inf\n",
     "", 0},
    {"LongStrayTextInTightSpace", as_words("1" + repeat("~", 300000)), 12 * kMiB,
     syntax_report("1" + repeat("~", 300000), 1), "", 1},
    // Long inputs whose levels are few for their length, one for each kind of
    // byte that opens a level: only the reservation for those bytes fits.
    {"DeepRoundBracketsAmongDigits", nested_sums("(", ")"), kRoomForTheLevels, kSumsOut, "", 0},
    {"DeepSquareBracketsAmongDigits", nested_sums("[", "]"), kRoomForTheLevels, kSumsOut, "", 0},
    // A power's or an exponent's level takes little stack: more of them.
    {"DeepPowersInTightSpace", as_words("2" + repeat("^1", 800000)), kRoomForTheLevels, "2\n", "",
     0},
    {"DeepExponentsInTightSpace", as_words("1" + repeat("E0", 800000)), kRoomForTheLevels, "1\n",
     "", 0},
    {"DeepLowerCaseExponentsInTightSpace", as_words("1" + repeat("e0", 800000)),
     kRoomForTheLevels, "1\n", "", 0},
    // An exponent's sign is no operator between terms: the levels stay open.
    {"DeepSignedExponentsInTightSpace", as_words("1" + repeat("E-0", 500000)), kRoomForTheLevels,
     "1\n", "", 0},
};
INSTANTIATE_TEST_SUITE_P(Limit, AddressSpace, testing::ValuesIn(kAddressSpace), row_name);

// At every limit the run ends with the value or with the one line, never by a
// signal.
TEST(AddressSpace, NoLimitEndsItBySignal) {
  SKIP_UNLESS_LIMITABLE();
  for (size_t levels : {400000, 900000}) {
    std::vector<std::string> words = brackets(levels);
    for (rlim_t mib : {8, 12, 16, 24, 32, 48, 64, 96, 128, 160, 200, 256, 320, 400}) {
      SCOPED_TRACE(std::to_string(levels) + " levels under " + std::to_string(mib) + " MiB");
      RunResult run = run_with_address_space(words, mib * kMiB);
      if (run.status == 0) {
        EXPECT_EQ(run.out, "1\n");
        EXPECT_EQ(run.err, "");
      } else {
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, kNoMemory);
      }
    }
  }
}

// ---- A stack limit that the environment mostly fills ----

// What argcalc may take of the process's own stack beyond what the start of
// a program that does nothing takes there (start_only's, the loader's for a
// dynamic program): its main up to the evaluation's own stack, the thread it
// makes for that, and the output. On x86-64 these stay within the start's own
// depth, in every build; an evaluation of the rows' inputs on that stack
// takes 3 KiB (optimised, dynamic) to 26 KiB (unoptimised) more.
constexpr size_t kOwnStartStack = 2048;

// Linux places a new process's stack a random distance below the strings
// atop it (bytes_atop_the_stack), unless its addresses are fixed: less than
// 8 KiB on x86, less than a page elsewhere; then aligned to 16 bytes.
constexpr size_t kRandomDistance = 8192;
constexpr size_t kAlignment = 16;

// The kernel passes 32 pages of strings to a new program whatever its stack
// limit: a page less, for kernels that count whole pages.
constexpr size_t kStringsPassed = 31 * 4096;

// The limit start_only is measured under: the rows' lowest.
constexpr rlim_t kMeasuringLimit = 64 * 1024;

std::vector<std::string> filling(size_t bytes) {
  return {"FILL=" + std::string(bytes - 6, 'x')};
}

// The stack that the start of a program takes below the random distance,
// started as the rows start argcalc: with `words` and one entry in its
// environment. None if start_only says nothing.
std::optional<size_t> start_stack(const std::vector<std::string>& words) {
  RunResult run =
      run_start_only(words, {.stack_limit = kMeasuringLimit, .environment = filling(64)});
  if (run.status != 0 || run.out.empty() || run.out.back() != '\n') return std::nullopt;
  return static_cast<size_t>(std::stoull(run.out));
}

// A short input under a stack limit that the environment mostly fills: the
// process's own stack leaves room for a program's start and for argcalc's
// own use beside it, and no more (the environment is what the kernel passes
// at most, where the limit is higher).
struct FilledCase {
  const char* name;
  std::string input;
  rlim_t limit;
};

void PrintTo(const FilledCase& c, std::ostream* os) {
  *os << c.name;
}

const FilledCase kFilled[] = {
    {"SumUnder136KiB", "2*(3+4)", 136 * 1024},
    {"SumUnder64KiB", "2*(3+4)", 64 * 1024},
    {"UnclosedArgumentsUnder136KiB", repeat("a(", 64), 136 * 1024},
    {"UnclosedArgumentsUnder64KiB", repeat("a(", 64), 64 * 1024},
    {"UnclosedBracketsUnder136KiB", repeat("(", 128), 136 * 1024},
    {"UnclosedBracketsUnder64KiB", repeat("(", 128), 64 * 1024},
};

class FilledStack : public testing::TestWithParam<FilledCase> {};

// Once with fixed addresses where the system allows it, with just that room
// (or what the largest environment the kernel passes leaves); then many
// times with the stack where the kernel places it at random, with room for
// the largest distance too.
TEST_P(FilledStack, EvaluatesOrReports) {
  if (runs_emulated()) GTEST_SKIP() << "the limit would apply to the emulator";
  if (kSanitizedExecutable) GTEST_SKIP() << "AddressSanitizer's own start needs more stack";
  if (sysconf(_SC_PAGESIZE) != 4096) GTEST_SKIP() << "the figures are for 4 KiB pages";
  if (!has_start_only()) GTEST_SKIP() << "no start_only program to measure a program's start with";
  const FilledCase& c = GetParam();
  const std::vector<std::string> words{c.input};
  const std::optional<size_t> start = start_stack(words);
  ASSERT_TRUE(start) << "start_only did not say how much stack its start took";
  const size_t room = *start + kOwnStartStack + kAlignment;
  if (room + kRandomDistance > kMeasuringLimit / 2) {
    GTEST_SKIP() << "the start of a program takes " << *start << " bytes of stack here";
  }
  const RunResult expected = run_argcalc(words);
  const size_t atop = bytes_atop_the_stack(kArgcalcPath, words, {});
  struct Placement {
    bool fixed;
    size_t distance;
    int runs;
  };
  for (const Placement& p : {Placement{true, 0, addresses_can_be_fixed() ? 1 : 0},
                             Placement{false, kRandomDistance, 30}}) {
    const size_t bytes =
        std::min<size_t>(c.limit - atop - (room + p.distance), kStringsPassed - atop);
    SCOPED_TRACE(std::string(p.fixed ? "fixed" : "random") + " addresses, a room of " +
                 std::to_string(c.limit - atop - bytes) + " bytes below the " +
                 std::to_string(atop + bytes) + " atop the stack; a program's start takes " +
                 std::to_string(*start));
    const RunOptions options{
        .stack_limit = c.limit, .environment = filling(bytes), .fixed_addresses = p.fixed};
    for (int i = 0; i < p.runs; ++i) {
      RunResult run = run_argcalc_with(words, options);
      ASSERT_EQ(run.status, expected.status) << "run " << i << ", stderr: " << run.err;
      ASSERT_EQ(run.out, expected.out) << "run " << i;
      ASSERT_EQ(run.err, expected.err) << "run " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Limit, FilledStack, testing::ValuesIn(kFilled), row_name);

}  // namespace
