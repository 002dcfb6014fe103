// End-to-end behaviour of the evaluating calculator: the cursor over the
// argument words, the grammar, the literal scanner, the syntax-error report.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "argcalc_under_test.hpp"
#include "run_argcalc.hpp"

namespace {

// Adds nothing to CliTable. GoogleTest ties a parameterized test to its instantiations by the
// fixture's name, so a name of its own keeps these tables apart from another suite built on the
// same base, as BeyondAscii is.
class Cli : public CliTable {};
// The one body for all the tables below: GoogleTest runs it once per row, and GetParam() is that
// row, namely its name, the argument words, the exact output and the exit status. A new case is
// therefore a new row, not a new test. Names must be unique within their table and hold only
// letters, digits and underscores, or GoogleTest refuses the instantiation.
TEST_P(Cli, WritesExactOutputAndStatus) {
  expect_run(GetParam());
}

// ---- The words form one text; spaces vanish ----
const CliCase kCursor[] = {
    {"WordsJoin", {"12", "34"}, "1234\n", 0},
    {"BracketAcrossWords", {"2*(3", "+4)^2"}, "98\n", 0},
    {"SpacesInsideWord", {"1 000"}, "1000\n", 0},
    {"SpaceBetweenDigits", {"2 3"}, "23\n", 0},
    {"SpacesInsideLiteral", {"1. 5e3"}, "1500\n", 0},
    {"SpaceAfterExponentMarker", {"1e 3"}, "1000\n", 0},
    {"EmptyWordBetween", {"1+", "", "2"}, "3\n", 0},
    {"EmptyWordsAround", {"", "1+2", ""}, "3\n", 0},
    {"SpaceOnlyWordBetween", {"1", "   ", "+2"}, "3\n", 0},
};
// These rows split or pad a text that would mean the same unbroken. Joining comes before scanning,
// so a literal runs on across a word's end or a space: "1. 5e3" is read as 1.5e3 and gives 1500,
// and "2 3" is 23, not two operands. Empty and space-only words must be passed over without ending
// the input early.
INSTANTIATE_TEST_SUITE_P(Cursor, Cli, testing::ValuesIn(kCursor), row_name);

// ---- The syntax-error report: echo line, caret column, the two forms ----
const CliCase kReport[] = {
    {"StrayBracketAfterWords", {"1", "+2)"}, syntax_report("1+2)", 3), 1},
    {"SkippedSpacesCount", {"1 + 2 )"}, syntax_report("1 + 2 )", 6), 1},
    {"ColumnZero", {")"}, syntax_report(")", 0), 1},
    {"Column16KeepsShortForm",
     {"11+1+1+1+1+1+1+1)"},
     "11+1+1+1+1+1+1+1)\n" + std::string(16, ' ') + "^--- syntax error\n",
     1},
    {"Column17SwitchesForm", {"111+1+1+1+1+1+1+1)"}, "111+1+1+1+1+1+1+1)\n syntax error ---^\n", 1},
    {"TabIsACharacter", {"1\t+2"}, syntax_report("1\t+2", 1), 1},
    // A skipped space is the only byte skipped: a control byte right after it
    // is read, and reported.
    {"TabAfterSpaceIsACharacter", {"1 \t+1"}, syntax_report("1 \t+1", 2), 1},
    {"HighByteIsOneColumn", {"1\xC3\xA9"}, syntax_report("1\xC3\xA9", 1), 1},
    {"ColumnCountsHighBytes", {"\xC3\xA9", "+)"}, syntax_report("\xC3\xA9+)", 0), 1},
    {"EchoHasLaterWords", {"1", ")", "+2"}, syntax_report("1)+2", 1), 1},
    {"EchoKeepsEmptyAndSpaceWords", {"1", "", " ", ")"}, syntax_report("1 )", 2), 1},
    {"UnclosedCaretOnePastEnd", {"(1+2"}, syntax_report("(1+2", 4), 1},
    {"UnclosedPast16SwitchesForm",
     {"(1+1+1+1+1+1+1+1+1"},
     "(1+1+1+1+1+1+1+1+1\n  syntax error ---^\n",
     1},
    {"UnclosedAcrossWords", {"(1", "+2 "}, syntax_report("(1+2 ", 5), 1},
    {"ExtraClosingBracket", {"(2))"}, syntax_report("(2))", 3), 1},
    // Only ")" and "]" close a bracket; the byte in their place is reported.
    {"BracketClosedByLetter", {"(2x"}, syntax_report("(2x", 2), 1},
    {"SquareBracketClosedByLetter", {"[3a"}, syntax_report("[3a", 2), 1},
    {"BracketClosedByBrace", {"(1{"}, syntax_report("(1{", 2), 1},
    {"BracketClosedByBackslash", {"[1\\"}, syntax_report("[1\\", 2), 1},
    {"NoArguments", {}, "\n^--- syntax error\n", 1},
    {"EmptyWord", {""}, "\n^--- syntax error\n", 1},
    {"SpacesOnly", {"   "}, "   \n   ^--- syntax error\n", 1},
    {"UpperCaseLetter", {"Sin(0)"}, syntax_report("Sin(0)", 0), 1},
    {"OperandAfterOperand", {"2(3)"}, syntax_report("2(3)", 1), 1},
    {"SecondPoint", {"1.2.3"}, syntax_report("1.2.3", 3), 1},
    {"SecondFactorial", {"3!!"}, syntax_report("3!!", 2), 1},
};
// Columns count echoed bytes from 0, across words. For "1" "+2)" the first word adds 1 and the
// bracket is the third byte of the second, so the caret is at 1 + 3 - 1 = 3. When the input ends
// too soon all lengths are added: "(1" "+2 " gives 2 + 3 = 5, trailing space included. The rows
// around the change of form spell the report out in full: at column 17 the long text follows 17 -
// 16 = 1 space, and its "^", the last of 17 characters, lands on column 17.
INSTANTIATE_TEST_SUITE_P(Report, Cli, testing::ValuesIn(kReport), row_name);

// ---- Precedence, associativity and brackets ----
const CliCase kGrammar[] = {
    {"ProductBeforeSum", {"1+2*3"}, "7\n", 0},
    {"RoundBrackets", {"(1+2)*3"}, "9\n", 0},
    {"SquareBrackets", {"[1+2]*3"}, "9\n", 0},
    {"MixedBrackets", {"(1+2]*3"}, "9\n", 0},
    {"SquareClosedByRound", {"[2)"}, "2\n", 0},
    {"PowerIsRightAssociative", {"2^3^2"}, "512\n", 0},
    {"BracketedPower", {"(2^3)^2"}, "64\n", 0},
    {"PowerBeforeRemainder", {"2^10%1000"}, "24\n", 0},
    {"DivisionLeftToRight", {"8/2/2"}, "2\n", 0},
    {"SubtractionLeftToRight", {"2-3-4"}, "-5\n", 0},
    {"ProductThenRemainder", {"2*3%4"}, "2\n", 0},
    {"RemainderThenProduct", {"2%3*4"}, "8\n", 0},
    {"FactorialBeforePower", {"3!^2"}, "36\n", 0},
    {"FactorialInExponent", {"2^3!"}, "64\n", 0},
    {"FactorialBeforeProduct", {"2*3!"}, "12\n", 0},
    {"FactorialOfBracket", {"(3!)!"}, "720\n", 0},
};
// The operands are chosen so that a wrong grouping changes the result. 2^3^2 is 2^9 = 512, where
// grouping from the left would give 64. 2*3%4 is 6%4 = 2, where a tighter "%" would give 6, and
// 2%3*4 is 2*4 = 8, where a tighter "*" would give 2: the two share one level and run left to
// right. 2^3! is 2^6 = 64, not 8!. A bracket may be closed by either kind.
INSTANTIATE_TEST_SUITE_P(Grammar, Cli, testing::ValuesIn(kGrammar), row_name);

// ---- Arithmetic: remainder, factorial, IEEE special values ----
const CliCase kArithmetic[] = {
    {"Remainder", {"7%3"}, "1\n", 0},
    {"RemainderOfFraction", {"7.5%2"}, "1.5\n", 0},
    {"RemainderByFraction", {"10%3.5"}, "3\n", 0},
    {"RemainderHasDividendSign", {"(0-7)%3"}, "-1\n", 0},
    {"RemainderIgnoresDivisorSign", {"7%(0-3)"}, "1\n", 0},
    {"RemainderByZero", {"5%0"}, "NaN\n", 0},
    {"DivisionByZero", {"1/0"}, "+inf\n", 0},
    {"NegativeDivisionByZero", {"(0-1)/0"}, "-inf\n", 0},
    {"ZeroByZero", {"0/0"}, "NaN\n", 0},
    {"FactorialOfZero", {"0!"}, "1\n", 0},
    {"FactorialOfOne", {"1!"}, "1\n", 0},
    {"FactorialIgnoresFraction", {"4.5!"}, "24\n", 0},
    {"FactorialOfNegative", {"(0-3)!"}, "1\n", 0},
    {"FactorialOfNaN", {"(0/0)!"}, "1\n", 0},
    // Rounded after each product, so the last digits differ from 28!.
    {"FactorialRoundsEachStep", {"28!"}, "304888344611713836734530715648\n", 0},
    {"LargestFiniteFactorial",
     {"170!"},
     "725741561530799404539963571558959146789618411724225780340554421175569324621527157744461499786"
     "807764001318417627198582680159774324724797907799533661942998068579328576805336088611214982543"
     "708135636569904328788461400278849069453046966175300780189696256372110461924235734873598688381"
     "4984039817295623520648167424\n",
     0},
    {"FactorialOverflows", {"171!"}, "+inf\n", 0},
    // Each product is rounded to a double before the next; arithmetic that
    // kept wider intermediates (x87) gives other digits here.
    {"FactorialProductRoundedEachStep", {"408*24!"}, "253142947907161664247562240\n", 0},
    {"ProductWithRoot", {"20!*sqrt 5"}, "5440134272878716928\n", 0},
    // These would loop for ever without the stop at infinity.
    {"FactorialBeyond2To53", {"9007199254740993!"}, "+inf\n", 0},
    {"FactorialOfHugeLiteral", {"1e300!"}, "+inf\n", 0},
    {"FactorialOfInfinity", {"(1/0)!"}, "+inf\n", 0},
};
// A remainder takes the dividend's sign, so (0-7)%3 is -1 and not 2. A factorial with nothing to
// multiply, as for a negative number or NaN, stays at 1. The product passes the largest double at
// 171!, long before 2^53, from where adding 1 to a double no longer changes it. Whole results
// print all their digits, so a difference in the last bit shows here, while a fraction's 15
// significant digits could hide it.
INSTANTIATE_TEST_SUITE_P(Arithmetic, Cli, testing::ValuesIn(kArithmetic), row_name);

// ---- Number literals ----
const CliCase kLiterals[] = {
    {"PointAlone", {"."}, "0\n", 0},
    {"TrailingPoint", {"5."}, "5\n", 0},
    {"LeadingPoint", {".5"}, "0.5\n", 0},
    {"PointThenExponent", {"5.e2"}, "500\n", 0},
    {"UpperCaseMarker", {"1E2"}, "100\n", 0},
    {"LowerCaseMarker", {"1e2"}, "100\n", 0},
    {"PlusExponent", {"1e+2"}, "100\n", 0},
    {"MinusExponent", {"1e-2"}, "0.01\n", 0},
    {"FractionAndExponent", {"1.5e3"}, "1500\n", 0},
    // One fused multiply-add per digit: 0.15 is the double nearest 0.15 ...
    {"FusedDigitsGiveNearest", {"0.15-15/100"}, "0\n", 0},
    // ... and 0.3 is 3 x 0.1 rounded once, one step above the nearest.
    {"FusedDigitsOfPointThree", {"0.3-3/10"}, "0.0000000000000000555111512312578\n", 0},
    // The last digit's step is an exact tie, which goes to the even neighbour
    // ...696 only if the multiply-add rounds once.
    {"WholeDigitsTieRoundsOnce", {"123456789012345678"}, "123456789012345696\n", 0},
    {"FractionDigitsRoundOnce", {"-689.38968354274347173766"}, "-689.389683542744\n", 0},
    {"OneAnd308Zeros",
     {"1" + std::string(308, '0')},
     "999999999999999811395032675968474251767651793089261856622980785485821703794390671650444102888"
     "540310494815947433641616221871218418181876486039271252622094386395536816546188239856407601887"
     "317938679611700225351293518933301807737052443199866445780035692342312856913428400340827341356"
     "47456849389933411990123839488\n",
     0},
    {"OneAnd309ZerosOverflows", {"1" + std::string(309, '0')}, "+inf\n", 0},
    {"ExponentIsBracket", {"1e(1+1)"}, "100\n", 0},
    {"SignedBracketExponent", {"1e-(0-2)"}, "100\n", 0},
    {"FractionalExponent", {"1e1.5"}, "31.6227766016838\n", 0},
    {"ExponentOfExponent", {"1e1e1"}, "10000000000\n", 0},
    {"PowerAppliesToWholeLiteral", {"2e1^2"}, "400\n", 0},
    {"FactorialAppliesToWholeLiteral",
     {"1e2!"},
     "933262154439441021883256061085752672409442548549605715091669104004079950642429371486326940304"
     "50512898042989296944474898258737204311236641477561877016501813248\n",
     0},
    {"ExponentOverflows", {"1e400"}, "+inf\n", 0},
    {"ZeroTimesOverflow", {"0e400"}, "NaN\n", 0},
    {"ExponentUnderflows", {"1e-400"}, "0\n", 0},
    {"ClosingBracketAfterLiteral", {"1)"}, syntax_report("1)", 1), 1},
};
INSTANTIATE_TEST_SUITE_P(Literal, Cli, testing::ValuesIn(kLiterals), row_name);

// ---- The Windows program's power of ten: its own, correctly rounded ----
// Elsewhere a literal is scaled by the C library's pow, which may be a unit
// off (glibc's at 23 and 210); mingw-w64's is hundreds off, so the Windows
// program scales by its own: each of these is the double nearest the literal.
class WindowsLiteral : public CliTable {};
TEST_P(WindowsLiteral, WritesExactOutputAndStatus) {
  if (!kWindowsProgram) GTEST_SKIP() << "a literal is scaled by the C library's pow here";
  expect_run(GetParam());
}

const CliCase kWindowsLiterals[] = {
    {"TenTo23", {"1e23"}, "99999999999999991611392\n", 0},
    {"TenTo126",
     {"1e126"},
     "999999999999999924867761618992882042544670869834838461439225972225294199975793026603163493"
     "762817653751530058413655532282839040\n",
     0},
    {"TenTo210",
     {"1e210"},
     "999999999999999927113782419344605574598668153294882673458925392487194643703632279098558059"
     "466181044478400725843812838336795121561031396504666917998514458446354143529431921823271795"
     "036250068185162804696593727488\n",
     0},
};
INSTANTIATE_TEST_SUITE_P(Literal, WindowsLiteral, testing::ValuesIn(kWindowsLiterals), row_name);

// ---- A missing operand: 0 for a leading sign, a syntax error elsewhere ----
const CliCase kMissingOperand[] = {
    {"LeadingMinus", {"-5"}, "-5\n", 0},
    {"LeadingPlus", {"+5"}, "5\n", 0},
    {"LeadingMinusInBracket", {"(-5)"}, "-5\n", 0},
    {"LeadingMinusInSquareBracket", {"2*[-3]"}, "-6\n", 0},
    {"LeadingMinusBindsLoosest", {"-2^2"}, "-4\n", 0},
    {"LeadingMinusThenSum", {"-2+5"}, "3\n", 0},
    {"MinusAfterOperator", {"2*-3"}, syntax_report("2*-3", 2), 1},
    {"MinusInExponent", {"2^-1"}, syntax_report("2^-1", 2), 1},
    {"DoubleMinus", {"--5"}, syntax_report("--5", 1), 1},
    {"TrailingOperator", {"2+"}, syntax_report("2+", 2), 1},
    {"LeadingOperator", {"*5"}, syntax_report("*5", 0), 1},
    {"LeadingPower", {"^2"}, syntax_report("^2", 0), 1},
    {"LeadingFactorial", {"!"}, syntax_report("!", 0), 1},
    {"EmptyBrackets", {"()"}, syntax_report("()", 1), 1},
    {"SignAloneInBracket", {"(-)"}, syntax_report("(-)", 2), 1},
    {"ExponentMarkerAtEnd", {"1e"}, syntax_report("1e", 2), 1},
    {"ExponentSignAtEnd", {"1e-"}, syntax_report("1e-", 3), 1},
    {"ExponentMarkerAfterSpace", {"2 e"}, syntax_report("2 e", 3), 1},
    {"ExponentMarkerThenOperator", {"1e+*2"}, syntax_report("1e+*2", 3), 1},
};
// The implied 0 stands at the start of the text or right after an opening bracket, and the sign
// then acts as an ordinary binary operator: -2^2 is 0-(2^2) = -4, and -2+5 is (0-2)+5 = 3, not -7.
// In "--5" the first minus has used that 0, so the second is reported at column 1. An exponent
// accepts one sign, so "1e+*2" fails at the "*" in column 3. In "2 e" the input ends after the
// marker, and the skipped space still counts: column 3.
INSTANTIATE_TEST_SUITE_P(MissingOperand, Cli, testing::ValuesIn(kMissingOperand), row_name);

}  // namespace
