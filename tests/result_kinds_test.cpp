// The kind of each function's result at the edges of its domain and far
// beyond them: NaN, an infinity, the sign of a zero or of a value. It is the
// function's on every platform, whatever the C library gives in the last bit,
// so each expected line is exact everywhere. A zero's sign shows as that of
// 1 divided by it.

#include <gtest/gtest.h>

#include "run_argcalc.hpp"

namespace {

class ResultKinds : public CliTable {};
TEST_P(ResultKinds, WritesExactOutputAndStatus) {
  expect_run(GetParam());
}

// ---- acosh below 1: NaN, however far below ----
// A library that takes |x| for the size of x computes a cancelling sum from
// -2 on down instead: -inf at -8192, -1.499 at -1e5, 16.47 at -6e7.
const CliCase kAcosh[] = {
    {"JustBelowOne", {"acosh 0.9999999999999999"}, "NaN\n", 0},
    {"Zero", {"acosh 0"}, "NaN\n", 0},
    {"MinusOne", {"acosh(-1)"}, "NaN\n", 0},
    {"MinusOneAndAHalf", {"acosh(-1.5)"}, "NaN\n", 0},
    {"MinusTwo", {"acosh(-2)"}, "NaN\n", 0},
    {"Minus7937", {"acosh(-7937)"}, "NaN\n", 0},
    {"Minus8192", {"acosh(-8192)"}, "NaN\n", 0},
    {"MinusTenToTheFifth", {"acosh(-1e5)"}, "NaN\n", 0},
    {"MinusSixTimesTenToTheSeventh", {"acosh(-6e7)"}, "NaN\n", 0},
    {"Minus6p6e7", {"acosh(-6.6e7)"}, "NaN\n", 0},
    {"MinusTwoToThe26", {"acosh(-2^26)"}, "NaN\n", 0},
    {"MinusTenToThe300", {"acosh(-1e300)"}, "NaN\n", 0},
    {"MinusInfinity", {"acosh(-1/0)"}, "NaN\n", 0},
    {"One", {"1/acosh 1"}, "+inf\n", 0},
    {"Infinity", {"acosh(1/0)"}, "+inf\n", 0},
};
INSTANTIATE_TEST_SUITE_P(Acosh, ResultKinds, testing::ValuesIn(kAcosh), row_name);

}  // namespace
