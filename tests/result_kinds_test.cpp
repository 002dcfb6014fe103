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

// ---- Zeros keep their sign where the function is odd, and lose it where
// it is even or where the result is +0 by definition ----
// -0 is written 0*(-1): "-0" and "(-0)" are 0 - 0, which is +0.
const CliCase kSignedZeros[] = {
    {"SinOfMinusZero", {"1/sin(0*(-1))"}, "-inf\n", 0},
    {"TanOfMinusZero", {"1/tan(0*(-1))"}, "-inf\n", 0},
    {"AsinOfMinusZero", {"1/asin(0*(-1))"}, "-inf\n", 0},
    {"AtanOfMinusZero", {"1/atan(0*(-1))"}, "-inf\n", 0},
    {"SinhOfMinusZero", {"1/sinh(0*(-1))"}, "-inf\n", 0},
    {"TanhOfMinusZero", {"1/tanh(0*(-1))"}, "-inf\n", 0},
    {"AsinhOfMinusZero", {"1/asinh(0*(-1))"}, "-inf\n", 0},
    {"AtanhOfMinusZero", {"1/atanh(0*(-1))"}, "-inf\n", 0},
    {"SqrtOfMinusZero", {"1/sqrt(0*(-1))"}, "-inf\n", 0},
    {"FloorOfMinusZero", {"1/floor(0*(-1))"}, "-inf\n", 0},
    {"CeilOfMinusZero", {"1/ceil(0*(-1))"}, "-inf\n", 0},
    {"CeilOfMinusHalf", {"1/ceil(-0.5)"}, "-inf\n", 0},
    {"AbsOfMinusZero", {"1/abs(0*(-1))"}, "+inf\n", 0},
    {"FabsOfMinusZero", {"1/fabs(0*(-1))"}, "+inf\n", 0},
    {"SinOfZero", {"1/sin 0"}, "+inf\n", 0},
    {"AtanhOfZero", {"1/atanh 0"}, "+inf\n", 0},
    {"FloorOfHalf", {"1/floor 0.5"}, "+inf\n", 0},
    {"CosOfMinusZero", {"cos(0*(-1))"}, "1\n", 0},
    {"CoshOfMinusZero", {"cosh(0*(-1))"}, "1\n", 0},
    {"ExpOfMinusZero", {"exp(0*(-1))"}, "1\n", 0},
    {"AcosOfOne", {"1/acos 1"}, "+inf\n", 0},
    {"LnOfOne", {"1/ln 1"}, "+inf\n", 0},
    {"LogOfOne", {"1/log 1"}, "+inf\n", 0},
    {"LnOfMinusZero", {"ln(0*(-1))"}, "-inf\n", 0},
    {"LogOfMinusZero", {"log(0*(-1))"}, "-inf\n", 0},
};
INSTANTIATE_TEST_SUITE_P(SignedZero, ResultKinds, testing::ValuesIn(kSignedZeros), row_name);

// ---- The smallest double, 2^-1074, of either sign ----
// An odd function is its argument there: 1 divided by the result is -inf
// for any negative result that small, whatever its last bits.
const CliCase kSmallest[] = {
    {"SinOfMinusSmallest", {"1/sin(-2^(0-1074))"}, "-inf\n", 0},
    {"TanOfMinusSmallest", {"1/tan(-2^(0-1074))"}, "-inf\n", 0},
    {"AsinOfMinusSmallest", {"1/asin(-2^(0-1074))"}, "-inf\n", 0},
    {"AtanOfMinusSmallest", {"1/atan(-2^(0-1074))"}, "-inf\n", 0},
    {"SinhOfMinusSmallest", {"1/sinh(-2^(0-1074))"}, "-inf\n", 0},
    {"TanhOfMinusSmallest", {"1/tanh(-2^(0-1074))"}, "-inf\n", 0},
    {"AsinhOfMinusSmallest", {"1/asinh(-2^(0-1074))"}, "-inf\n", 0},
    {"AtanhOfMinusSmallest", {"1/atanh(-2^(0-1074))"}, "-inf\n", 0},
    {"SqrtOfMinusSmallest", {"sqrt(-2^(0-1074))"}, "NaN\n", 0},
    {"LnOfMinusSmallest", {"ln(-2^(0-1074))"}, "NaN\n", 0},
    {"LnOfSmallest", {"ln(2^(0-1074))/abs(ln(2^(0-1074)))"}, "-1\n", 0},
    {"LogOfSmallest", {"log(2^(0-1074))/abs(log(2^(0-1074)))"}, "-1\n", 0},
    {"CosOfSmallest", {"cos(2^(0-1074))"}, "1\n", 0},
    {"CoshOfMinusSmallest", {"cosh(-2^(0-1074))"}, "1\n", 0},
    {"ExpOfMinusSmallest", {"exp(-2^(0-1074))"}, "1\n", 0},
    {"AcosOfMinusSmallest", {"acos(-2^(0-1074))"}, "1.5707963267949\n", 0},
    {"AcoshOfSmallest", {"acosh(2^(0-1074))"}, "NaN\n", 0},
};
INSTANTIATE_TEST_SUITE_P(Smallest, ResultKinds, testing::ValuesIn(kSmallest), row_name);

// ---- Infinite arguments ----
const CliCase kInfinities[] = {
    {"SinOfInfinity", {"sin(1/0)"}, "NaN\n", 0},
    {"CosOfMinusInfinity", {"cos(-1/0)"}, "NaN\n", 0},
    {"TanOfInfinity", {"tan(1/0)"}, "NaN\n", 0},
    {"AsinOfMinusInfinity", {"asin(-1/0)"}, "NaN\n", 0},
    {"AcosOfInfinity", {"acos(1/0)"}, "NaN\n", 0},
    {"AtanOfInfinity", {"atan(1/0)"}, "1.5707963267949\n", 0},
    {"AtanOfMinusInfinity", {"atan(-1/0)"}, "-1.5707963267949\n", 0},
    {"SinhOfMinusInfinity", {"sinh(-1/0)"}, "-inf\n", 0},
    {"CoshOfMinusInfinity", {"cosh(-1/0)"}, "+inf\n", 0},
    {"TanhOfMinusInfinity", {"tanh(-1/0)"}, "-1\n", 0},
    {"TanhOfInfinity", {"tanh(1/0)"}, "1\n", 0},
    {"AsinhOfMinusInfinity", {"asinh(-1/0)"}, "-inf\n", 0},
    {"AtanhOfInfinity", {"atanh(1/0)"}, "NaN\n", 0},
    {"ExpOfMinusInfinity", {"1/exp(-1/0)"}, "+inf\n", 0},
    {"ExpOfInfinity", {"exp(1/0)"}, "+inf\n", 0},
    {"LnOfInfinity", {"ln(1/0)"}, "+inf\n", 0},
    {"LogOfInfinity", {"log(1/0)"}, "+inf\n", 0},
    {"LnOfMinusInfinity", {"ln(-1/0)"}, "NaN\n", 0},
    {"SqrtOfMinusInfinity", {"sqrt(-1/0)"}, "NaN\n", 0},
    {"AbsOfMinusInfinity", {"abs(-1/0)"}, "+inf\n", 0},
    {"FloorOfMinusInfinity", {"floor(-1/0)"}, "-inf\n", 0},
    {"SinhOfInfinity", {"sinh(1/0)"}, "+inf\n", 0},
    {"AsinhOfInfinity", {"asinh(1/0)"}, "+inf\n", 0},
    {"AtanhOfMinusInfinity", {"atanh(-1/0)"}, "NaN\n", 0},
    {"SqrtOfInfinity", {"sqrt(1/0)"}, "+inf\n", 0},
    {"CeilOfInfinity", {"ceil(1/0)"}, "+inf\n", 0},
    {"FabsOfMinusInfinity", {"fabs(-1/0)"}, "+inf\n", 0},
};
INSTANTIATE_TEST_SUITE_P(Infinity, ResultKinds, testing::ValuesIn(kInfinities), row_name);

// ---- NaN gives NaN, whatever the function ----
const CliCase kNaNs[] = {
    {"SinOfNaN", {"sin(0/0)"}, "NaN\n", 0},
    {"CosOfNaN", {"cos(0/0)"}, "NaN\n", 0},
    {"TanOfNaN", {"tan(0/0)"}, "NaN\n", 0},
    {"AtanOfNaN", {"atan(0/0)"}, "NaN\n", 0},
    {"SinhOfNaN", {"sinh(0/0)"}, "NaN\n", 0},
    {"CoshOfNaN", {"cosh(0/0)"}, "NaN\n", 0},
    {"TanhOfNaN", {"tanh(0/0)"}, "NaN\n", 0},
    {"AsinhOfNaN", {"asinh(0/0)"}, "NaN\n", 0},
    {"AcoshOfNaN", {"acosh(0/0)"}, "NaN\n", 0},
    {"AtanhOfNaN", {"atanh(0/0)"}, "NaN\n", 0},
    {"ExpOfNaN", {"exp(0/0)"}, "NaN\n", 0},
    {"LnOfNaN", {"ln(0/0)"}, "NaN\n", 0},
    {"LogOfNaN", {"log(0/0)"}, "NaN\n", 0},
    {"FloorOfNaN", {"floor(0/0)"}, "NaN\n", 0},
    {"AbsOfNaN", {"abs(0/0)"}, "NaN\n", 0},
    {"AsinOfNaN", {"asin(0/0)"}, "NaN\n", 0},
    {"AcosOfNaN", {"acos(0/0)"}, "NaN\n", 0},
    {"SqrtOfNaN", {"sqrt(0/0)"}, "NaN\n", 0},
    {"CeilOfNaN", {"ceil(0/0)"}, "NaN\n", 0},
    {"FabsOfNaN", {"fabs(0/0)"}, "NaN\n", 0},
};
INSTANTIATE_TEST_SUITE_P(NaNArgument, ResultKinds, testing::ValuesIn(kNaNs), row_name);

// ---- On the edges of the domains and just beyond them ----
// A finite result's sign shows, whatever its last bits, as its quotient by
// its own magnitude: 1 or -1.
const CliCase kDomainEdges[] = {
    {"AsinOfOne", {"asin 1"}, "1.5707963267949\n", 0},
    {"AsinJustAboveOne", {"asin 1.0000000000000002"}, "NaN\n", 0},
    {"AsinJustBelowMinusOne", {"asin(-1.0000000000000002)"}, "NaN\n", 0},
    {"AcosOfMinusOne", {"acos(-1)"}, "3.14159265358979\n", 0},
    {"AcosJustAboveOne", {"acos 1.0000000000000002"}, "NaN\n", 0},
    {"AtanhOfMinusOne", {"atanh(-1)"}, "-inf\n", 0},
    {"AtanhJustAboveOne", {"atanh 1.0000000000000002"}, "NaN\n", 0},
    {"AtanhJustBelowMinusOne", {"atanh(-1.0000000000000002)"}, "NaN\n", 0},
    {"AtanhOfMinusHalf", {"atanh(-0.5)/abs(atanh(-0.5))"}, "-1\n", 0},
    {"AcoshOfOneAndAHalf", {"acosh 1.5/abs(acosh 1.5)"}, "1\n", 0},
    {"AsinOfMinusHalf", {"asin(-0.5)/abs(asin(-0.5))"}, "-1\n", 0},
    {"AcosOfMinusHalf", {"acos(-0.5)/abs(acos(-0.5))"}, "1\n", 0},
    {"LnOfHalf", {"ln 0.5/abs(ln 0.5)"}, "-1\n", 0},
    {"LnOfMinusOne", {"ln(-1)"}, "NaN\n", 0},
    {"LogOfMinusHalf", {"log(-0.5)"}, "NaN\n", 0},
    {"SqrtOfMinusHalf", {"sqrt(-0.5)"}, "NaN\n", 0},
};
INSTANTIATE_TEST_SUITE_P(DomainEdge, ResultKinds, testing::ValuesIn(kDomainEdges), row_name);

// ---- Where results overflow or underflow ----
const CliCase kOverflows[] = {
    {"ExpJustBelowOverflow", {"exp 709.782712893384/abs(exp 709.782712893384)"}, "1\n", 0},
    {"ExpOverflows", {"exp 710"}, "+inf\n", 0},
    {"ExpOfMinus745", {"exp(-745)/abs(exp(-745))"}, "1\n", 0},
    {"ExpOfMinus746Underflows", {"1/exp(-746)"}, "+inf\n", 0},
    {"ExpOfMinus1e300", {"1/exp(-1e300)"}, "+inf\n", 0},
    {"SinhOf710", {"sinh 710/abs(sinh 710)"}, "1\n", 0},
    {"SinhOfMinus710", {"sinh(-710)/abs(sinh(-710))"}, "-1\n", 0},
    {"SinhOfMinus711", {"sinh(-711)"}, "-inf\n", 0},
    {"CoshOfMinus710", {"cosh(-710)/abs(cosh(-710))"}, "1\n", 0},
    {"CoshOfMinus711", {"cosh(-711)"}, "+inf\n", 0},
    {"SinhOfMinus1e300", {"sinh(-1e300)"}, "-inf\n", 0},
    {"CoshOf1e300", {"cosh 1e300"}, "+inf\n", 0},
    {"TanhOf22", {"tanh 22"}, "1\n", 0},
    {"TanhOfMinus1e300", {"tanh(-1e300)"}, "-1\n", 0},
};
INSTANTIATE_TEST_SUITE_P(Overflow, ResultKinds, testing::ValuesIn(kOverflows), row_name);

// ---- Large arguments of either sign ----
// Powers of two and whole literals, not 1e300, for the periodic functions:
// their arguments are then the same double on every platform, whatever its
// library's power of ten.
const CliCase kLargeArguments[] = {
    {"SinOfTwoTo996", {"sin(2^996)/abs(sin(2^996))"}, "-1\n", 0},
    {"SinOfMinusTwoTo996", {"sin(-2^996)/abs(sin(-2^996))"}, "1\n", 0},
    {"CosOfMinusTwoTo996", {"cos(-2^996)/abs(cos(-2^996))"}, "-1\n", 0},
    {"TanOfTwoTo996", {"tan(2^996)/abs(tan(2^996))"}, "1\n", 0},
    {"TanOfMinus1e22", {"tan(-1e22)/abs(tan(-1e22))"}, "1\n", 0},
    {"SinOfMinus8192", {"sin(-8192)/abs(sin(-8192))"}, "1\n", 0},
    {"CosOf66e6", {"cos 66000000/abs(cos 66000000)"}, "1\n", 0},
    {"TanOfMinus7937", {"tan(-7937)/abs(tan(-7937))"}, "-1\n", 0},
    {"AtanOfMinus1e300", {"atan(-1e300)"}, "-1.5707963267949\n", 0},
    {"AtanOfMinus8192", {"atan(-8192)/abs(atan(-8192))"}, "-1\n", 0},
    {"AsinhOfMinus1e300", {"asinh(-1e300)/abs(asinh(-1e300))"}, "-1\n", 0},
    {"AsinhOfMinus66e6", {"asinh(-6.6e7)/abs(asinh(-6.6e7))"}, "-1\n", 0},
    {"AsinhOfMinus8192", {"asinh(-8192)/abs(asinh(-8192))"}, "-1\n", 0},
    {"AcoshOf1e308", {"acosh 1e308/abs(acosh 1e308)"}, "1\n", 0},
    {"AcoshOf66e6", {"acosh 6.6e7/abs(acosh 6.6e7)"}, "1\n", 0},
    {"AtanhOfMinus1e5", {"atanh(-1e5)"}, "NaN\n", 0},
    {"LnOfLargest", {"ln((2-2^(0-52))*2^1023)/abs(ln((2-2^(0-52))*2^1023))"}, "1\n", 0},
    {"LogOfMinus1e300", {"log(-1e300)"}, "NaN\n", 0},
    {"SqrtOfMinus1e300", {"sqrt(-1e300)"}, "NaN\n", 0},
};
INSTANTIATE_TEST_SUITE_P(LargeArgument, ResultKinds, testing::ValuesIn(kLargeArguments), row_name);

// ---- "^" on its special cases: signed zeros, infinities, NaN, negative
// bases, overflow and underflow ----
const CliCase kPowers[] = {
    {"MinusZeroToMinusOne", {"(0*(-1))^(-1)"}, "-inf\n", 0},
    {"ZeroToMinusOne", {"0^(-1)"}, "+inf\n", 0},
    {"MinusZeroToThree", {"1/(0*(-1))^3"}, "-inf\n", 0},
    {"MinusZeroToHalf", {"1/(0*(-1))^0.5"}, "+inf\n", 0},
    {"MinusEightToAThird", {"(-8)^(1/3)"}, "NaN\n", 0},
    {"MinusTwoToInfinity", {"(-2)^(1/0)"}, "+inf\n", 0},
    {"MinusHalfToInfinity", {"1/(-0.5)^(1/0)"}, "+inf\n", 0},
    {"MinusOneToInfinity", {"(-1)^(1/0)"}, "1\n", 0},
    {"OneToNaN", {"1^(0/0)"}, "1\n", 0},
    {"NaNToZero", {"(0/0)^0"}, "1\n", 0},
    {"MinusInfinityToThree", {"(-1/0)^3"}, "-inf\n", 0},
    {"MinusInfinityToMinusThree", {"1/(-1/0)^(-3)"}, "-inf\n", 0},
    {"TwoTo1024", {"2^1024"}, "+inf\n", 0},
    {"TwoToMinus1077", {"1/2^(-1077)"}, "+inf\n", 0},
    {"MinusTwoToMinus1077", {"1/(-2)^(-1077)"}, "-inf\n", 0},
    {"MinusTwoTo1025", {"(-2)^1025"}, "-inf\n", 0},
    {"MinusSevenTo1e300", {"(-7937)^1e300"}, "+inf\n", 0},
    {"InfinityToMinusHalf", {"1/(1/0)^(-0.5)"}, "+inf\n", 0},
    {"MinusInfinityToHalf", {"(-1/0)^0.5"}, "+inf\n", 0},
    {"HalfToMinus7937", {"0.5^(-7937)"}, "+inf\n", 0},
};
INSTANTIATE_TEST_SUITE_P(Power, ResultKinds, testing::ValuesIn(kPowers), row_name);

// ---- "%" takes the sign of its left operand, zeros included ----
const CliCase kRemainders[] = {
    {"MinusZeroModOne", {"1/((0*(-1))%1)"}, "-inf\n", 0},
    {"MinusFiveModThree", {"(-5)%3"}, "-2\n", 0},
    {"FiveModMinusThree", {"5%(-3)"}, "2\n", 0},
    {"MinusSixModThree", {"1/((-6)%3)"}, "-inf\n", 0},
    {"OneModZero", {"1%0"}, "NaN\n", 0},
    {"InfinityModOne", {"(1/0)%1"}, "NaN\n", 0},
    {"MinusOneModInfinity", {"(-1)%(1/0)"}, "-1\n", 0},
    {"MinusZeroModInfinity", {"1/((0*(-1))%(1/0))"}, "-inf\n", 0},
    {"NaNModOne", {"(0/0)%1"}, "NaN\n", 0},
    {"LargestModSmallest", {"1/(((2-2^(0-52))*2^1023)%2^(0-1074))"}, "+inf\n", 0},
};
INSTANTIATE_TEST_SUITE_P(Remainder, ResultKinds, testing::ValuesIn(kRemainders), row_name);

// ---- A literal's power of ten at its ends ----
// 0e400 is 0 times +inf.
const CliCase kLiterals[] = {
    {"TenToMinus324", {"1/1e-324"}, "+inf\n", 0},
    {"TenToMinus323", {"1e-323/abs(1e-323)"}, "1\n", 0},
    {"TenTo308", {"1e308/abs(1e308)"}, "1\n", 0},
    {"TenTo309", {"1e309"}, "+inf\n", 0},
    {"ZeroTimesTenTo400", {"0e400"}, "NaN\n", 0},
    {"TenToInfinity", {"1e(1/0)"}, "+inf\n", 0},
    {"TenToMinusInfinity", {"1/1e-(1/0)"}, "+inf\n", 0},
    {"TenToNaN", {"1e(0/0)"}, "NaN\n", 0},
    {"MinusTenTo400", {"-1e400"}, "-inf\n", 0},
};
INSTANTIATE_TEST_SUITE_P(LiteralPowerOfTen, ResultKinds, testing::ValuesIn(kLiterals), row_name);
}  // namespace
