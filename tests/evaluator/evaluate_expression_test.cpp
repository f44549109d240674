// The engine from the expression text to the result line, both ways.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "engine_test_support.h"
#include "evaluator/rewriting.h"

namespace {

// Checks the calculator engine by comparing the text it shows for an expression with the text
// expected, so rounding, the sign of zero and the words "Overflow" and "Error" are all part of the
// check. Tables of expressions feed one parameterised test body, while separate tests cover
// nesting depth, symbols, the locale, the trace and the plain-text shortcut. The table rows hold
// pointers and views, so the text they refer to must be built earlier and outlive the test run.
// The locale test changes state of the whole process and has to put it back for the tests that
// follow.
std::u16string Nested(std::u16string_view inner, int nPairs) {
  // The count is converted to an unsigned size, so nPairs must not be negative: -1 would ask for a
  // huge string and throw. Nested(u"2", 2) gives ((2)), and 0 gives the inner text unchanged.
  return std::u16string(nPairs, u'(') + std::u16string(inner) + std::u16string(nPairs, u')');
}

// A piece usually ends in an operator, so the caller adds the last operand: Repeat(u"1-", 2) +
// u"1" is 1-1-1. A count of zero or less gives an empty text.
std::u16string Repeat(std::u16string_view piece, int nTimes) {
  std::u16string text;
  for (int i = 0; i < nTimes; ++i) text += piece;
  return text;
}

// A row owns none of its text. Copying it into the test parameter copies the views alone, so a
// temporary string in a table would leave a dangling view; literals and the namespace-level
// constants are fine.
struct EvalCase {
  const char* name;  // the test's name
  std::u16string_view expression;
  const char* result;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// EvalCase. Without it a failing row would be described by the raw bytes of the struct.
void PrintTo(const EvalCase& c, std::ostream* os) {
  *os << Printable(c.expression) << " -> " << c.result;
}

// The fixture has no state. It exists so that several tables can be instantiated with the same
// test body.
class EvaluateExpressionCase : public ::testing::TestWithParam<EvalCase> {};

TEST_P(EvaluateExpressionCase, GivesTheResultLineText) {
  // The match is on characters, not on numeric value: 2 and 2.0 would be different answers.
  EXPECT_EQ(Evaluate(GetParam().expression), GetParam().result);
}

// Answers that must not change.
const EvalCase KEPT[] = {
    {"ProductBeforeSum", u"2+3*4", "14"},
    {"DivisionThenProduct", u"8/2*4", "16"},
    {"DifferenceThenSum", u"5-2+1", "4"},
    {"PowersFromTheLeft", u"2^3^2", "64"},
    {"SignedFirstTerm", u"-5+3", "-2"},
    {"SignedFirstDifference", u"-5-3", "-8"},
    {"SignOutsidePower", u"-2^2", "-4"},
    {"SignedGroupSquared", u"(-2)^2", "4"},
    {"GroupTimes", u"(2+3)*4", "20"},
    {"DoubleGroup", u"((2))", "2"},
    {"NegativeGroup", u"(-5)", "-5"},
    {"SignBeforeGroup", u"-(3+4)", "-7"},
    {"GroupsAdded", u"(2)+(3)", "5"},
    {"DoubleGroupsMultiplied", u"((2))*((3))", "6"},
    {"DivisionByZero", u"1/0", "Overflow"},
    {"ZeroByZero", u"0/0", "Overflow"},
    {"PowerOutOfRange", u"2^60", "Overflow"},
    {"PowerInRange", u"2^59", "576460752303423488"},
    {"NegativeBaseFractionalPower", u"(-8)^0.5", "Overflow"},
    {"TenDecimalsShown", u"10/3", "3.3333333333"},
    {"TenthsAdded", u"0.1+0.2", "0.3"},
    {"ThirdTimesThree", u"1/3*3", "1"},
    {"TwelveDecimalsKept", u"1/3*3000000", "999999.999999"},
    {"TinyPowerRoundedAway", u"0.0000001^2*10^14", "0"},
    {"ProductThenQuotient", u"1000000*1/3", "333333.3333333333"},
    {"OperandOutOfRange", u"99999999999999999999+0", "Overflow"},
    {"TooSmallToShow", u"0.00000000001", "0"},
    {"TrailingOperator", u"7-", "Error"},
    {"TwoPoints", u"3..5", "Error"},
    {"PointLast", u"5.", "Error"},
    {"PointFirst", u".5", "Error"},
    {"BlanksOnly", u"   ", "Error"},
    {"Empty", u"", "Error"},
    {"SignAfterOperator", u"2+ -3", "Error"},
    {"BlanksAround", u"2 + 3", "5"},
    {"BlanksJoinDigits", u"1 000 000", "1000000"},
    {"NegativeDecimal", u"-2.5", "-2.5"},
    {"ProductsInOnePass", u"2*3*0.5*4+1", "13"},
    {"DifferencesFromTheLeft", u"10-2-3", "5"},
    {"DifferenceThenSumAgain", u"1-2+3", "2"},
    {"QuotientThenProductThenSum", u"8/2*4+1", "17"},
    {"GroupAfterProduct", u"1+2*(3-1)", "5"},
    {"PowerOfGroup", u"2*3^(1+1)", "18"},
    {"GroupTimesNumber", u"1+(2)*3", "7"},
    {"NegativeGroupSquared", u"2*(-3)^2", "18"},
    {"CorpusLine", u"172*(87-8634)^3-36", "-107391413531592"},
    {"NegativeSquareSubtracted", u"3-(-5)^2", "-22"},
    {"UpperEndPasses", u"1000000000000000000+0", "1000000000000000000"},
    {"LowerEndPasses", u"-1000000000000000000-0", "-1000000000000000000"},
    {"JustBeyondTheUpperEnd", u"1000000000000000000+0.000000000001", "Overflow"},
    {"LoneNumberJustBeyondTheEnd", u"1000000000000000000.0000000000001", "Overflow"},
};
// The generator turns each row's name into part of the test's name, so names must be unique within
// a table and hold letters, digits or underscores. The Kept prefix separates the tables, which
// lets another table reuse a name. Two roundings show in the rows above: 1/3 is held as
// 0.333333333333, so times 3000000 it gives 999999.999999, while times 3 it gives 0.999999999999,
// shown with ten decimals as 1. The range ends at 10^18, so 2^59 fits and 2^60,
// 1152921504606846976, does not.
INSTANTIATE_TEST_SUITE_P(Kept, EvaluateExpressionCase, ::testing::ValuesIn(KEPT),
                         [](const auto& info) { return std::string(info.param.name); });

// Answers that used to be wrong.
const EvalCase MENDED[] = {
    {"SignInGroup", u"(-8+1)", "-7"},
    {"SignInGroupDifference", u"(-9-0)", "-9"},
    {"SignedSumInGroup", u"(-5+3)", "-2"},
    {"NegativeInDoubleGroup", u"((-5))", "-5"},
    {"NegativeOneInDoubleGroup", u"((-1))", "-1"},
    {"NegativeDifferenceInDoubleGroup", u"((2-5))", "-3"},
    {"NegativeDoubleGroupTimes", u"((1-2))*3", "-3"},
    {"TimesDoubleGroup", u"(-1)*((3))", "-3"},
    {"SignBeforeNegativeGroup", u"-(2-5)", "3"},
    {"SignBeforeSignedGroup", u"-(-9)", "9"},
    {"SignBeforeSignedOne", u"-(-1)", "1"},
    {"QuotientProductQuotient", u"608/1*4/9", "270.2222222222"},
    {"ProductAfterGroupThenQuotient", u"(23^2-1)*8/6", "704"},
    {"DoubleGroupTimesThenQuotient", u"((845))*7/6", "985.8333333333"},
    {"TabBetweenDigits", u"9\t0", "90"},
    {"LineBreakAfterOperator", u"2+\n3", "5"},
    {"LineBreakBeforeOperator", u"2\n+3", "5"},
    {"CrLfAndTabAround", u"\t2\r\n*3 ", "6"},
    {"ZeroTimesNegative", u"0*(-1)", "0"},
    {"NegativeTooSmallToShow", u"-0.00000000001", "0"},
    {"NegativeZeroDifference", u"1-1.00000000001", "0"},
    {"LoneNumberOutOfRange", u"12345678901234567890", "Overflow"},
    {"LoneNegativeOutOfRange", u"-(12345678901234567890)", "Overflow"},
    {"DecimalComma", u"1,5+1", "Error"},
    {"MultiplicationSign", u"2\u00d73", "Error"},
    {"Semicolon", u"1;5", "Error"},
    {"NumberBeforeGroup", u"2(3)", "Error"},
    {"NumberBeforeGroupTimes", u"2(3)*4", "Error"},
    {"GroupBeforeGroup", u"(2)(3)", "Error"},
    {"GroupBeforeNumber", u"(2)3", "Error"},
    {"UnopenedGroup", u"2+3)*2", "Error"},
    {"UnclosedGroup", u"(2+3", "Error"},
    {"EmptyGroup", u"()+1", "Error"},
    {"SignAlone", u"(-)", "Error"},
    {"SignedProductWithGroup", u"-1*(-1)", "1"},
    {"SignedQuotientWithGroup", u"-3/(-1)", "3"},
    {"SignBeforeGroupTimes", u"-(-2)*3", "6"},
    {"SignBeforeGroupSquared", u"-(-3)^2", "-9"},
    {"SignBeforeGroupPlus", u"-(-5)+3", "8"},
    {"NestedSigns", u"-(-(-(-5)))", "5"},
    {"SignInGroupTimesGroup", u"(-2*(-3))", "6"},
};
// Several rows guard the sign. In 1-1.00000000001 the difference is -0.00000000001, which rounds
// to zero at ten decimals and must lose its minus. In -(-3)^2 the power comes before the outer
// sign, giving -9, whereas -(-2)*3 gives 6.
INSTANTIATE_TEST_SUITE_P(Mended, EvaluateExpressionCase, ::testing::ValuesIn(MENDED),
                         [](const auto& info) { return std::string(info.param.name); });

// The closing 7 makes three times the value slightly more than one: 0.37*3 is 1.11 and 0.337*3 is
// 1.011, so with 240 threes the excess is far below the shown decimals and the product reads 1.
const std::u16string LONG_FRACTION = u"0." + std::u16string(240, u'3') + u"7";
// This needs a constant of its own because a row keeps just a view; the same sum written inside
// the table would be destroyed once the table was built. Constants in one source file are
// initialised in order, so it must stay below LONG_FRACTION and above EXACT.
const std::u16string LONG_FRACTION_TIMES = LONG_FRACTION + u"*3";
// The 5 stands at the eleventh decimal, exactly half a unit of the tenth. The 200 zeros change
// nothing in the value, so it must still count as a tie and round away from zero to 0.0000000001.
const std::u16string LONG_TIE = u"0.00000000005" + std::u16string(200, u'0');

// Exact decimals: digits a binary double got wrong, ties, long operands, powers.
const EvalCase EXACT[] = {
    {"LoneNumber", u"6010633.1", "6010633.1"},
    {"Product", u"67.6*9248", "625164.8"},
    {"MoneyTimesThree", u"1234567.89*3", "3703703.67"},
    {"LargeMoneyTimesThree", u"999999999999.99*3", "2999999999999.97"},
    {"TenthAdded", u"2189298.8+0.1", "2189298.9"},
    {"TenthsAddedToLarge", u"123456789.1+0.2", "123456789.3"},
    {"QuotientRoundsUp", u"4698010/6", "783001.6666666667"},
    {"WholePowerExact", u"8.2^6", "304006.671424"},
    {"QuotientOfQuotient", u"2/(6/10260)/8", "427.499999735"},
    {"TieAtTheThirteenthDecimal", u"1/8192*1000", "0.122070313"},
    {"TieRoundsAwayFromZero", u"0.0000000000005*1*1000", "0.000000001"},
    {"ProductTieRoundsAwayFromZero", u"0.5*0.000000000001*1000", "0.000000001"},
    {"NegativeTieRoundsAwayFromZero", u"-0.0000000000005*1*1000", "-0.000000001"},
    {"TenthBesideHugeValue", u"(1000000000000000+0.3)-1000000000000000", "0.3"},
    {"NegativeBaseHugeFractionalExponent", u"(-0.5)^(719632409^2/7)", "Overflow"},
    {"PowerTieAtTheThirteenthDecimal", u"0.5^13*1000", "0.122070313"},
    {"SquareRootOfFour", u"4^0.5", "2"},
    {"SquareRootOfNine", u"9^0.5", "3"},
    {"SquareRootOfTwo", u"2^0.5", "1.4142135624"},
    {"CubeRootByTwelveDecimals", u"1000000^(1/3)", "99.9999999995"},
    {"FractionalPower", u"1.5^2.5", "2.7556759606"},
    {"FractionalPowerOnATie", u"0.00000000000000000000000025^0.5*1000", "0.000000001"},
    {"HugeExponentNearOne", u"1.000001^1000000", "2.7182804693"},
    {"NegativeBaseToAHugeOddPower", u"(-1.000001)^1000001", "-2.7182831876"},
    // A hair either side of 1.0000000000005: decided only by a precision beyond the first.
    {"FractionalPowerJustBelowATie",
     u"(1.000000000001000000000000249999999999999999999999999999999^0.5-1)*1000000000000", "0"},
    {"FractionalPowerJustAboveATie",
     u"(1.000000000001000000000000250000000000000000000000000000001^0.5-1)*1000000000000", "1"},
    {"MinusOneToAHugeOddPower", u"(-1)^1000001", "-1"},
    {"HalfToAHugePower", u"0.5^1000", "0"},
    {"TwoToAHugePower", u"2^1000", "Overflow"},
    {"NegativeWholePower", u"2^(-2)", "0.25"},
    // The product is just above 2^128 * 10^12 units: its quotient must not wrap.
    {"ProductBeyond128BitsIsOverflow", u"1000000000000000000*340282366.920938463464", "Overflow"},
    {"ProductOfLargeOperands", u"23456789.123456789012*98765432.987654321098",
     "2316719934278310.2369696986"},
    {"CubeOfTwelveDecimals", u"(1000/3)^3", "37037037.0370369259"},
    {"NegativeCubeOfTwelveDecimals", u"(-1000/3)^3", "-37037037.0370369259"},
    {"FourthPowerOfTwelveDecimals", u"(1/7)^4", "0.0004164931"},
    {"NegativeCubicPowerOfTwelveDecimals", u"(2/3)^(-3)", "3.375"},
    {"ZeroToTheZero", u"0^0", "1"},
    {"ZeroToANegativePower", u"0^(-1)", "Overflow"},
    {"ZeroToAFractionalPower", u"0^0.5", "0"},
    {"LoneTieShownAwayFromZero", u"0.00000000005", "0.0000000001"},
    {"LoneNumberRoundedOnceOnly", u"0.0000000000499999999999", "0"},
    {"LongLoneFraction", LONG_FRACTION, "0.3333333333"},
    {"LongOperandReadWhole", LONG_FRACTION_TIMES, "1"},
    {"LongTieWithTrailingZeros", LONG_TIE, "0.0000000001"},
    {"LongOperandNotCutAtTwelveDecimals", u"0.0000000000009999999999*1000", "0.000000001"},
};
// Many rows multiply by 1000 to bring the twelfth decimal of an intermediate result into view.
// 0.5^13 is 0.0001220703125, a tie at the thirteenth decimal; it becomes 0.000122070313 and then
// shows as 0.122070313. A lone number is rounded once, straight to ten decimals:
// 0.0000000000499999999999 gives 0, whereas going through twelve decimals first would make it
// 0.000000000050 and then 0.0000000001.
INSTANTIATE_TEST_SUITE_P(Exact, EvaluateExpressionCase, ::testing::ValuesIn(EXACT),
                         [](const auto& info) { return std::string(info.param.name); });

// The numeric edges: the range's ends, results carried across them by their
// rounding, signs of odd powers, and quotients that round up; each through the
// 128-bit units and, where one exists, through the general form of an operand with
// more than 12 decimals.
const EvalCase EDGES[] = {
    {"ProductAtTheUpperEnd", u"1000000000*1000000000", "1000000000000000000"},
    {"ProductAtTheLowerEnd", u"1000000000*(-1000000000)", "-1000000000000000000"},
    {"ProductBeyondTheEndByItsRoundUp", u"999999999920000000.0064*1.00000000008", "Overflow"},
    {"NegativeProductBeyondTheEndByItsRoundUp", u"999999999920000000.0064*(-1.00000000008)",
     "Overflow"},
    {"ProductHalfwayBeyondTheEnd", u"1.5*666666666666666666.666666666667", "Overflow"},
    {"NegativeProductHalfwayBeyondTheEnd", u"-1.5*666666666666666666.666666666667", "Overflow"},
    {"ProductRoundedBackToTheEnd", u"1.000000000001*999999999999000000.000001",
     "1000000000000000000"},
    {"NegativeProductRoundedBackToTheEnd", u"-1.000000000001*999999999999000000.000001",
     "-1000000000000000000"},
    {"OddPowerOfNegativeBaseIn128Bits", u"(-1.1)^11", "-2.8531167061"},
    {"OddPowerOfNegativeBaseInLimbs", u"(-1.5)^41", "-16585998.4814100182"},
    {"OddPowerOfNegativeBaseBeyondLimbs", u"(-1.0001)^65", "-1.0065208437"},
    {"PowerInLimbsRoundsUp", u"(1000/3)^3*1000", "37037037037.036925926"},
    {"NegativePowerInLimbsRoundsUp", u"(-1000/3)^3*1000", "-37037037037.036925926"},
    {"QuotientRoundsUpAtTheTwelfthDecimal", u"2/3*1000", "666.666666667"},
    {"NegativeQuotientRoundsUpAtTheTwelfthDecimal", u"2/(-3)*1000", "-666.666666667"},
    {"LargeQuotientRoundsUp", u"2000000000000000/3*1000", "666666666666666666.666666667"},
    {"NegativeLargeQuotientRoundsUp", u"-2000000000000000/3*1000", "-666666666666666666.666666667"},
    {"ManyDecimalsProductAtTheEnd", u"1.7592186044416*568434188608080148.6968994140625",
     "1000000000000000000"},
    // An operation after it would bring the result back within the range.
    {"ManyDecimalsProductHalfwayBeyondTheEnd", u"3*333333333333333333.3333333333335-1", "Overflow"},
    {"NegativeManyDecimalsProductHalfwayBeyondTheEnd", u"3*(-333333333333333333.3333333333335)+1",
     "Overflow"},
    {"ManyDecimalsProductRoundedBackToTheEnd", u"3*333333333333333333.3333333333334",
     "1000000000000000000"},
    {"ManyDecimalsQuotientRoundsUp", u"2.0000000000001/3*1000", "666.666666667"},
    {"NegativeManyDecimalsQuotientRoundsUp", u"-2.0000000000001/3*1000", "-666.666666667"},
};
INSTANTIATE_TEST_SUITE_P(Edges, EvaluateExpressionCase, ::testing::ValuesIn(EDGES),
                         [](const auto& info) { return std::string(info.param.name); });

// Length alone must not cause an error; the limit tested next is on depth. These texts run to
// hundreds of terms but are at most two pairs deep.
TEST(EvaluateExpression, LongFlatExpressionsNeedNoMoreCycles) {
  EXPECT_EQ(Evaluate(Repeat(u"((1))+", 98) + u"1"), "99");
  // There are 1000 factors of -1, an even number, so a single lost or doubled sign would turn the
  // answer into -1.
  EXPECT_EQ(Evaluate(Repeat(u"(-1)*(-1)*", 500) + u"1"), "1");
  EXPECT_EQ(Evaluate(Repeat(u"3/3*", 300) + u"1"), "1");
  // The first 1 loses 400 ones, which gives -399. Grouping from the right would give 1 instead, so
  // this also fixes the direction.
  EXPECT_EQ(Evaluate(Repeat(u"1-", 400) + u"1"), "-399");
}

TEST(EvaluateExpression, EveryTextNestedAtMostAHundredDeepGetsItsValue) {
  EXPECT_EQ(Evaluate(Nested(u"7.5", 100)), "7.5");
  // One pair more than the limit is enough for an error, even though the pairs are redundant and
  // the number inside is fine.
  EXPECT_EQ(Evaluate(Nested(u"7.5", 101)), "Error");
  // The long valid sum behind the deep group must not rescue it: depth decides, whatever else the
  // text holds.
  EXPECT_EQ(Evaluate(Nested(u"1+2", 101) + u"+" + Repeat(u"1+", 3000) + u"1"), "Error");
  // The value has to come out of all 100 groups before the product can use it. The next line does
  // the same with a signed number, whose minus must survive every level.
  EXPECT_EQ(Evaluate(Nested(u"2", 100) + u"*3"), "6");
  EXPECT_EQ(Evaluate(Nested(u"-2", 100) + u"*3"), "-6");
  // One level a cycle: every pair holds an operator on its own level.
  std::u16string chain = u"1";
  // insert returns the string itself, so the append closes the same pair. The text grows from 1 to
  // (1+1) to (1+(1+1)); 100 rounds add 100 to the starting 1.
  for (int i = 0; i < 100; ++i) chain.insert(0, u"(1+").append(u")");
  EXPECT_EQ(Evaluate(chain), "101");
  // Pairs that the parenthesis rule opens only at the end of a cycle.
  std::u16string doubled = u"1";
  // Each round adds two levels and takes one away from the value: ((1))-1, then ((((1))-1))-1.
  // Fifty rounds reach the depth of 100 exactly and give 1-50.
  for (int i = 0; i < 50; ++i) doubled.insert(0, u"((").append(u"))-1");
  EXPECT_EQ(Evaluate(doubled), "-49");
  std::u16string signs = u"5";
  // The text becomes (-5), then (-(-5)), and so on. A hundred signs cancel in pairs, so the 5
  // comes back positive.
  for (int i = 0; i < 100; ++i) signs.insert(0, u"(-").append(u")");
  EXPECT_EQ(Evaluate(signs), "5");
}

TEST(EvaluateExpression, ReplacesSymbolsWhereNoLetterTouchesThem) {
  // This value has fewer decimals than the engine's own pi, so 6.28318 shows that the caller's
  // symbol was used.
  const SymbolText pi[] = {{u"pi", u"3.14159"}};
  EXPECT_EQ(Evaluate(u"2*pi", pi), "6.28318");
  // The a on the left touches the name, so pi stays unreplaced and the unknown letters end in an
  // error. The next line shows that case matters too.
  EXPECT_EQ(Evaluate(u"api", pi), "Error");
  EXPECT_EQ(Evaluate(u"PI", pi), "Error");

  // The x inside ax has a letter on its left and stays.
  const SymbolText shorterFirst[] = {{u"x", u"2"}, {u"ax", u"5"}};
  EXPECT_EQ(Evaluate(u"ax", shorterFirst), "5");
  const SymbolText longerFirst[] = {{u"xa", u"4"}, {u"x", u"1"}};
  // The two names share a letter, yet each is replaced whole: 4+1. Taking x out of xa would leave
  // a stray a and fail.
  EXPECT_EQ(Evaluate(u"xa+x", longerFirst), "5");

  // A value may name another symbol, and the order of the list must not matter. Both lists turn
  // r+1 into 2*h+1 and then 2*3+1; with h listed first, the h inside r's value has to be picked up
  // by a later pass.
  const SymbolText rFirst[] = {{u"r", u"2*h"}, {u"h", u"3"}};
  const SymbolText hFirst[] = {{u"h", u"3"}, {u"r", u"2*h"}};
  EXPECT_EQ(Evaluate(u"r+1", rFirst), "7");
  EXPECT_EQ(Evaluate(u"r+1", hFirst), "7");

  // A value goes in as bare text, without parentheses. So x^2 becomes -5^2, which is -25, (x)^2
  // becomes (-5)^2, which is 25, and 3*x becomes 3*-5, an error because a sign may not follow an
  // operator.
  const SymbolText x[] = {{u"x", u"-5"}};
  EXPECT_EQ(Evaluate(u"x^2", x), "-25");
  EXPECT_EQ(Evaluate(u"(x)^2", x), "25");
  EXPECT_EQ(Evaluate(u"3*x", x), "Error");

  // White space inside a value is dropped as it is in the expression, so the digits join to 12 and
  // the sum is 13.
  const SymbolText tab[] = {{u"t", u"1\t2"}};
  EXPECT_EQ(Evaluate(u"t+1", tab), "13");

  // A value put in makes new neighbours: x from a now stands before 1.
  const SymbolText chained[] = {{u"a", u"x"}, {u"x1", u"5"}};
  EXPECT_EQ(Evaluate(u"a1", chained), "5");

  // Names of letters beyond ASCII, those at the ends of their ranges among them.
  const SymbolText greek[] = {{u"\u00b5", u"2"}, {u"Gr\u00f6\u00dfe", u"3"}, {u"\u00d6", u"4"}};
  EXPECT_EQ(Evaluate(u"\u00b5*Gr\u00f6\u00dfe+\u00d6", greek), "10");
  // Side by side, each name has the other's letter as its neighbour, so neither is replaced. They
  // do not part into two values.
  EXPECT_EQ(Evaluate(u"\u00b5\u00d6", greek), "Error");
}

// A name stands for its value only where no number touches it: its value would join the
// number (2pi, g2 reading 9.812) or meet it without an operator (2x with x = -5). Blanks
// between them do not part them, as they do not part digits.
TEST(EvaluateExpression, NamesBesideNumbersAreErrors) {
  // The values are chosen so that careless replacement would often give a plausible number: 2e
  // would become plain 2 because e is empty, 2 w would read as 27, and 2x would turn into the
  // difference 2-5.
  const SymbolText symbols[] = {{u"g", u"9.81"}, {u"x", u"-5"},  {u"a", u"x"},
                                {u"x1", u"4"},   {u"w", u" 7 "}, {u"e", u""}};
  // No symbol here is called pi, so the rows with pi use the engine's own value.
  const struct {
    std::u16string_view expression;
    const char* result;
  } cases[] = {
      {u"pi", "3.1415926536"},
      {u"2*pi", "6.2831853072"},
      {u"(pi)2", "Error"},
      {u"2pi", "Error"},
      {u"pi2", "Error"},
      {u"2 pi", "Error"},
      {u"pi	.5", "Error"},
      {u"2*pi*2", "12.5663706144"},
      {u"g2", "Error"},
      {u"2g", "Error"},
      {u"g.5", "Error"},
      {u"2*g2*g", "Error"},
      {u"2*g*2", "39.24"},
      {u"2x", "Error"},
      {u"x2", "Error"},
      {u"x^2", "-25"},
      {u"(x)^2", "25"},
      {u"2 w", "Error"},
      {u"w+1", "8"},
      {u"2e", "Error"},
      {u"2*ans", "Error"},
      // a's value ends in a letter: beside the 1 it makes the name x1.
      {u"a1", "4"},
      {u"2a", "Error"},
  };
  // All rows fail at the same source line, so the expression is added to the message to tell them
  // apart.
  for (const auto& c : cases)
    EXPECT_EQ(Evaluate(c.expression, symbols), c.result) << Printable(c.expression);
  // A name of digits or operators alone is plain text, replaced as such.
  const SymbolText plain[] = {{u"2", u"3"}, {u"+", u"*"}};
  // These names hold no letters, so the rule about touching numbers does not apply: the 2 in 12 is
  // replaced as well. The text goes from 12+2 to 13+3 to 13*3, which is 39.
  EXPECT_EQ(Evaluate(u"12+2", plain), "39");
}

// "pi" is a name the engine knows, after the caller's symbols: one named pi wins, also
// one that cannot be used.
TEST(EvaluateExpression, PiIsANameThatASymbolOfTheSameNameHides) {
  // The factor of 10^12 brings all twelve decimals of the stored pi, 3.141592653590, in front of
  // the point.
  EXPECT_EQ(Evaluate(u"pi*1000000000000"), "3141592653590");
  const SymbolText own[] = {{u"pi", u"3"}};
  EXPECT_EQ(Evaluate(u"2*pi", own), "6");
  // The third field gives the reason why the symbol cannot be used. It must not fall back to the
  // built-in pi, because the caller would then get a number for a name they had defined otherwise.
  const SymbolText unusable[] = {{u"pi", u"", "was dropped"}};
  EXPECT_EQ(Evaluate(u"2*pi", unusable), "Error");
  EXPECT_EQ(Evaluate(u"PI"), "Error");
  // A letter after the name blocks the built-in pi just as it blocks a caller's symbol.
  EXPECT_EQ(Evaluate(u"pin"), "Error");
}

// A chain of names, each the value of the next, listed so that every pass resolves
// one link: the last name of n links needs n passes.
struct CNameChain {
  // This owns the characters that symbols refers to, so it must not grow or change once symbols
  // has been filled.
  std::vector<std::u16string> names;
  // These entries view the strings in names. Copying the struct would leave the copy's entries
  // pointing into the original, so use it where it was built.
  std::vector<SymbolText> symbols;
  explicit CNameChain(int nLinks) {
    // The names run qaa, qab, up to qaz, then qba. Equal length and letters alone mean that none
    // can match inside another. The first letter after q stays within a to z for up to 676 links.
    for (int i = 0; i < nLinks; ++i)
      names.push_back(
          {u'q', static_cast<char16_t>(u'a' + i / 26), static_cast<char16_t>(u'a' + i % 26)});
    // A separate loop is needed: while names still grows, its strings can move, and short ones
    // carry their characters with them, which would break views taken earlier. The first name
    // stands for 7 and each later one for the name before it.
    for (int i = 0; i < nLinks; ++i)
      symbols.push_back({names[i], i == 0 ? std::u16string_view(u"7") : names[i - 1]});
  }
};

TEST(EvaluateExpression, SubstitutionRunsFiftyPasses) {
  const CNameChain fifty(50);
  // The start is the last name, so each pass steps back one link and the fiftieth puts in the 7.
  EXPECT_EQ(Evaluate(fifty.names.back(), fifty.symbols), "7");
  const CNameChain fiftyOne(51);
  // With one link more, the passes run out while the text is still the first name, qaa. A name
  // left over is an error, not a partial answer.
  EXPECT_EQ(Evaluate(fiftyOne.names.back(), fiftyOne.symbols), "Error");
}

TEST(EvaluateExpression, EndsOnSymbolsThatNeverSettle) {
  // Each replacement brings the name back and makes the text longer: 2*a, 2*2*a and so on. It has
  // to end in an error instead of running on.
  const SymbolText selfGrowing[] = {{u"a", u"2*a"}};
  EXPECT_EQ(Evaluate(u"a", selfGrowing), "Error");
  // After one replacement the text is 1a+1, where the name touches a number and so cannot be
  // replaced again.
  const SymbolText growingByOne[] = {{u"a", u"1a"}};
  EXPECT_EQ(Evaluate(u"a+1", growingByOne), "Error");
  // The text stays the same after a replacement, so waiting for the name to disappear would not
  // end.
  const SymbolText itself[] = {{u"a", u"a"}};
  EXPECT_EQ(Evaluate(u"a+1", itself), "Error");
  // An empty name would match between any two characters, so it has to be passed over without
  // harming the symbols after it.
  const SymbolText emptyName[] = {{u"", u"9"}, {u"b", u"4"}};
  EXPECT_EQ(Evaluate(u"b+1", emptyName), "5");
  // A legitimately long but finite replacement still evaluates.
  const SymbolText big[] = {{u"g", u"(1000000000000000)"}};
  // The sum has 121 names, each growing to 18 characters, so the text passes 2000 characters. The
  // value is 10^15 minus 120 times 10^15.
  std::u16string sum = u"g";
  for (int i = 0; i < 120; ++i) sum += u"-g";
  EXPECT_EQ(Evaluate(sum, big), "-119000000000000000");
}

TEST(EvaluateExpression, DoesNotDependOnTheProcessLocale) {
  // Systems spell the same locale differently, so both German forms are tried before the French
  // one.
  const char* const locales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"};
  const char* chosen = nullptr;
  // setlocale returns null for a locale that is not installed and changes nothing then. The loop
  // stops at the first success, so that locale is in force for the checks below.
  for (const char* name : locales)
    if ((chosen = std::setlocale(LC_ALL, name)) != nullptr) break;
  // Without such a locale the checks would pass and prove nothing, so the test is reported as
  // skipped. There is no locale to put back at this point.
  if (chosen == nullptr) GTEST_SKIP() << "no comma-decimal locale on this machine";
  EXPECT_EQ(Evaluate(u"10/4"), "2.5");
  EXPECT_EQ(Evaluate(u"0.1+0.2"), "0.3");
  EXPECT_EQ(Evaluate(u"2*3,5"), "Error");  // a comma is no decimal point
  // The locale belongs to the whole process, so later tests would run under it too. EXPECT lets
  // the test carry on after a failure, so this line is still reached; an ASSERT above it would
  // jump past it.
  std::setlocale(LC_ALL, "C");
}

// The steps of the text rules, one "what: text" line each.
std::string Steps(std::u16string_view expression, std::span<const SymbolText> symbols = {}) {
  std::string steps;
  CEvaluator evaluator;
  // The hook must be set before Evaluate runs. It holds a reference to steps, which was declared
  // before the evaluator and so outlives it.
  evaluator.m_fnTrace = [&steps](std::string_view step, std::u16string_view text) {
    steps += std::string(step) + ": " + Printable(text) + "\n";
  };
  std::u16string result;
  evaluator.Evaluate(expression, symbols, result);
  // The result line has no line break at its end, so the expected texts end right after it.
  return steps + "= " + Printable(result);
}

TEST(EvaluateExpression, TextRulesRunTheirPassesInOrder) {
  // Each operator has a pass of its own, from the power down to the difference, and each pass
  // writes its value back into the text with twelve decimals. The trailing zeros go away in the
  // result line alone: 13.000000000000 is shown as 13.
  EXPECT_EQ(Steps(u"2^2*3+8/4-1"),
            "expression: 2^2*3+8/4-1\n"
            "^ reduced: 4.000000000000*3+8/4-1\n"
            "* reduced: 12.000000000000+8/4-1\n"
            "/ reduced: 12.000000000000+2.000000000000-1\n"
            "+ reduced: 14.000000000000-1\n"
            "- reduced: 13.000000000000\n"
            "= 13");
  // In one chain the product comes first, then the quotient of its result.
  EXPECT_EQ(Steps(u"1000000*1/3+1-1"),
            "expression: 1000000*1/3+1-1\n"
            "* reduced: 1000000.000000000000/3+1-1\n"
            "/ reduced: 333333.333333333333+1-1\n"
            "+ reduced: 333334.333333333333-1\n"
            "- reduced: 333333.333333333333\n"
            "= 333333.3333333333");
}

TEST(EvaluateExpression, TraceShowsNamesReplacedOrWhyNot) {
  // The name is put in with twelve decimals, and the product keeps twelve; the tenth decimal is
  // rounded last, from 6.283185307180 to 6.2831853072.
  EXPECT_EQ(Steps(u"2*pi"),
            "expression: 2*pi\n"
            "symbols replaced: 2*3.141592653590\n"
            "* reduced: 6.283185307180\n"
            "= 6.2831853072");
  const SymbolText g[] = {{u"g", u"9.81"}};
  // Places count from 1, so the g of 1+g2 is at 3. The text is shown as it stood when the
  // replacement was refused, and no operator is worked out after that.
  EXPECT_EQ(Steps(u"1+g2", g),
            "expression: 1+g2\n"
            "why: 'g' at 3 stands right before a number; write 'g*2': 1+g2\n"
            "= Error");
}

// The fast way answers what it can exactly as EvaluateExpression does, white space
// between digits included, and leaves the rest to it.
TEST(EvaluateExpression, PlainTextTakesTheFastWayOrDeclines) {
  const struct {
    std::string_view text;
    std::string_view result;  // empty: declined
  } CASES[] = {
      {"1 2+3", "15"},
      {"\t 123456789 + 0.1 * 2 \r", "123456789.2"},
      {"(1+2)*(3+4)   -   5/(2^2)  ", "19.75"},
      {"1/0", "Overflow"},
      {"2*x", ""},
      {"1,5", ""},
      {"2*\xcf\x80", ""},
      {"", ""},
      {"(1", ""},
      {"0.0000000000001*3", ""},  // more decimals than the units hold
  };
  for (const auto& [text, result] : CASES) {
    // The text already there shows two promises at once: an answer is appended to it, and a
    // declined expression leaves it untouched.
    std::string out = "before:";
    const bool bTaken = EvaluatePlainExpression(text, out);
    EXPECT_EQ(bTaken, !result.empty()) << text;
    EXPECT_EQ(out, bTaken ? "before:" + std::string(result) : "before:") << text;
    if (bTaken) {
      // Widening byte by byte is right for plain ASCII, and the row with bytes beyond ASCII is
      // declined, so it does not get here.
      EXPECT_EQ(Printable(EvaluateExpression(std::u16string(text.begin(), text.end()), {})),
                result);
    }
  }
  const auto names = [](std::u16string_view name) {
    // The value plays no part in these checks; the name alone decides. The span views this one
    // local symbol, which lives until the call returns.
    const SymbolText symbol{name, u"1"};
    return NamesMatchPlainText({&symbol, 1});
  };
  // Plain text can contain digits, operators and blanks, so a symbol named like one of them could
  // change it. For such symbols true means the fast way must not be taken.
  EXPECT_TRUE(names(u"2"));
  EXPECT_TRUE(names(u"+"));
  EXPECT_TRUE(names(u" "));
  // A letter such as x cannot stand in text the fast way accepts, so this symbol is no obstacle.
  // Neither is an empty name, which matches nothing.
  EXPECT_FALSE(names(u"x"));
  EXPECT_FALSE(names(u"a1"));
  EXPECT_FALSE(names(u""));
}

TEST(EvaluateExpression, OneEvaluatorServesManyEvaluations) {
  CEvaluator evaluator;
  std::u16string result;
  evaluator.Evaluate(u"1/0", {}, result);
  EXPECT_EQ(Printable(result), "Overflow");
  // The second call must replace the earlier text instead of appending to it, and the overflow
  // before it must leave no mark on the evaluator.
  evaluator.Evaluate(u"1+1", {}, result);
  EXPECT_EQ(Printable(result), "2");
}

}  // namespace

namespace {

// Calls, factorials and percents, in degrees.
const EvalCase FUNCTIONS[] = {
    {"CallIsAnOperand", u"2*sqrt(9)^2", "18"},
    {"SignBeforeCall", u"-sqrt(4)", "-2"},
    {"CallInCall", u"sqrt(sqrt(16))", "2"},
    {"RootSignIsSqrt", u"\u221A(2.25)", "1.5"},
    {"CallOfAnExpression", u"sqrt(3^2+4^2)", "5"},
    {"NegativeResultIsAGroup", u"2-sin(-30)", "2.5"},
    {"NegativeResultSquared", u"sin(-30)^2", "0.25"},
    {"SignBeforeNegativeResult", u"-sin(-30)", "0.5"},
    {"BlanksInsideACall", u"sqrt ( 16 ) + 1", "5"},
    {"SineOfThirtyDegrees", u"sin(30)", "0.5"},
    {"CosineOfNinetyDegrees", u"cos(90)", "0"},
    {"TangentOfFortyFive", u"tan(45)", "1"},
    {"ArcSineOfOne", u"asin(1)", "90"},
    {"LogarithmOfTen", u"ln(10)", "2.302585093"},
    {"SquareRootOfTwo", u"sqrt(2)", "1.4142135624"},
    {"RoundHalfAway", u"round(-2.5)", "-3"},
    {"ArgumentRoundedFirst", u"sqrt(1/3*3)*10^12", "999999999999"},
    {"FactorialOfSeven", u"7!", "5040"},
    {"FactorialOfZero", u"0!", "1"},
    {"LargestFactorial", u"19!", "121645100408832000"},
    {"FactorialBeyondTheRange", u"20!", "Overflow"},
    {"FactorialBeforeSign", u"-3!", "-6"},
    {"FactorialBeforePower", u"2^3!", "64"},
    {"FactorialThenPower", u"3!^2", "36"},
    {"FactorialOfFactorial", u"3!!", "720"},
    {"FactorialOfAGroup", u"(1+2)!", "6"},
    {"FactorialOfACall", u"sqrt(9)!", "6"},
    {"FunctionOfFactorial", u"sqrt(4!)", "4.8989794856"},
};
// A negative result goes back as a group: 2-sin(-30) becomes 2-(-0.5), because a bare minus after
// the operator would be an error. 19! still fits the range, while 20! is 2432902008176640000,
// above 10^18. In the row with 1/3*3 the argument is already 0.999999999999 when the root is
// taken.
INSTANTIATE_TEST_SUITE_P(Functions, EvaluateExpressionCase, ::testing::ValuesIn(FUNCTIONS),
                         [](const auto& info) { return std::string(info.param.name); });

// The percent rule: b% alone is b/100, a*b% is a*b/100, a/b% is a/(b/100), and
// a+b% and a-b% take b percent of the sum a before them at their level.
const EvalCase PERCENTS[] = {
    {"Alone", u"10%", "0.1"},
    {"SignedAlone", u"-10%", "-0.1"},
    {"Product", u"200*10%", "20"},
    {"Quotient", u"50/10%", "500"},
    {"SumPlus", u"50+10%", "55"},
    {"SumMinus", u"50-10%", "45"},
    {"Repeated", u"100+10%+10%", "121"},
    {"ProductBefore", u"2*50+10%", "110"},
    {"WholeSumBefore", u"1+2*3+10%", "7.7"},
    {"DifferenceBefore", u"5-2+10%", "3.3"},
    {"Price", u"19.99*3+7%", "64.1679"},
    {"NegativeSum", u"-5+10%", "-5.5"},
    {"NegativePercent", u"100+(-10)%", "90"},
    {"LevelOfAGroup", u"2*(50+10%)", "110"},
    {"LevelOfACall", u"sqrt(50+50%)", "8.6602540378"},
    {"GroupMakesItAlone", u"100+(10%)", "100.1"},
    {"NotAWholeTerm", u"100+10%*2", "100.2"},
    {"PowerOfPercent", u"100+10%^2", "100.01"},
    {"PercentAsExponent", u"4^50%", "2"},
    {"SumThenMore", u"100+10%-5", "105"},
    {"PercentFirst", u"5%+3", "3.05"},
    {"PercentOfPercent", u"100+50%%", "100.5"},
    {"PercentOfACall", u"100+sqrt(4)%", "102"},
    {"PercentOfAFactorial", u"100+3!%", "106"},
    {"FactorialOfAPercent", u"300%!", "6"},
    {"MoreThanAll", u"100-200%", "-100"},
    {"RoundedOnce", u"0.000000000001+50%", "0"},
};
// Percents in a row build on each other: 100+10%+10% is 110 and then 10 percent of 110 more, 121.
// A percent that is only part of a term is a plain hundredth, so 100+10%*2 is 100+0.1*2. In
// 100+50%% the first sign gives 0.5, and the second takes 0.5 percent of 100.
INSTANTIATE_TEST_SUITE_P(Percent, EvaluateExpressionCase, ::testing::ValuesIn(PERCENTS),
                         [](const auto& info) { return std::string(info.param.name); });

// Out of a function's domain is "Overflow", as a division by zero is; a name without
// its parentheses is "Error".
const EvalCase INVALID[] = {
    {"SqrtOfNegative", u"sqrt(-1)", "Overflow"},
    {"LnOfZero", u"ln(0)", "Overflow"},
    {"LogOfNegative", u"log(-10)", "Overflow"},
    {"AsinBeyondOne", u"asin(2)", "Overflow"},
    {"AcosBeyondOne", u"acos(-1.000000000001)", "Overflow"},
    {"TanAtItsPole", u"tan(90)", "Overflow"},
    {"TanAtAnotherPole", u"tan(-270)", "Overflow"},
    {"FactorialOfNegative", u"(-3)!", "Overflow"},
    {"FactorialOfFraction", u"2.5!", "Overflow"},
    {"ExpBeyondTheRange", u"exp(42)", "Overflow"},
    {"InvalidInsideMore", u"1+2*sqrt(1-2)", "Overflow"},
    {"NameWithoutParentheses", u"sqrt 2", "Error"},
    {"NameJoinsItsNumber", u"sqrt2", "Error"},
    {"RootSignWithoutParentheses", u"\u221A9", "Error"},
    {"NameAlone", u"sqrt", "Error"},
    {"NumberBeforeACall", u"2sqrt(9)", "Error"},
    {"UnknownName", u"sqr(9)", "Error"},
    {"NameInCapitals", u"SQRT(9)", "Error"},
    {"EmptyCall", u"sqrt()", "Error"},
    {"PostfixAlone", u"!", "Error"},
    {"PostfixAfterOperator", u"2+%", "Error"},
    {"NumberAfterPostfix", u"5!2", "Error"},
};
// Some rows sit just past an edge: acos gets an argument one unit of the twelfth decimal below -1,
// and e^42 is about 1.7 times 10^18. The angle -270 is a pole of the tangent because it is 90 less
// a full turn.
INSTANTIATE_TEST_SUITE_P(Invalid, EvaluateExpressionCase, ::testing::ValuesIn(INVALID),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EvaluateExpression, TakesTheAngleModeItIsGiven) {
  // The mode affects what goes into sin, cos and tan and what comes out of atan and acos: atan(1)
  // is 45 in degrees and a quarter of pi in radians. In radians 90 is no pole, so the tangent has
  // an ordinary value.
  const struct {
    std::u16string_view expression;
    const char* degrees;
    const char* radians;
  } cases[] = {
      {u"sin(30)", "0.5", "-0.9880316241"},      {u"cos(0)", "1", "1"},
      {u"atan(1)", "45", "0.7853981634"},        {u"acos(-1)", "180", "3.1415926536"},
      {u"tan(90)", "Overflow", "-1.9952004122"},
  };
  for (const auto& c : cases) {
    // Without a mode the angle is in degrees.
    EXPECT_EQ(Evaluate(c.expression), c.degrees) << Printable(c.expression);
    EXPECT_EQ(Printable(EvaluateExpression(c.expression, {}, EAngleMode::Radians)), c.radians)
        << Printable(c.expression);
    // The text rules are asked separately, so the mode has to reach both ways of evaluating.
    EXPECT_EQ(EvaluateByTextRules(c.expression, {}, EAngleMode::Radians), c.radians)
        << Printable(c.expression);
  }
}

TEST(EvaluateExpression, SymbolsNamedLikeFunctionsWin) {
  const SymbolText sqrt[] = {{u"sqrt", u"5"}};
  EXPECT_EQ(Evaluate(u"sqrt+1", sqrt), "6");
  // Once the symbol is replaced the text is 5(4), a number directly before a group, which is an
  // error. The name does not turn back into the function because a parenthesis follows.
  EXPECT_EQ(Evaluate(u"sqrt(4)", sqrt), "Error");
  const SymbolText root[] = {{u"\u221A", u"3"}};
  EXPECT_EQ(Evaluate(u"2*\u221A", root), "6");
  // A symbol's value may call a function, and a call may take a symbol.
  const SymbolText values[] = {{u"r", u"sqrt(h)"}, {u"h", u"16"}};
  EXPECT_EQ(Evaluate(u"r+1", values), "5");
  EXPECT_EQ(Evaluate(u"cos(h*0)", values), "1");
  // Letters that only begin like a function's name are a name of their own.
  const SymbolText sinh[] = {{u"sinh", u"2"}};
  // The sin at the start of sinh has a letter on its right, so it is not read as the function. The
  // text becomes 2*sin(30), which is 1.
  EXPECT_EQ(Evaluate(u"sinh*sin(30)", sinh), "1");
}

TEST(EvaluateExpression, PlainTextTakesCallsTheFastWayUnlessASymbolCouldMatch) {
  std::string result;
  // The percent counts from the whole term before it: 2*3 is 6, and half of that added gives 9.
  EXPECT_TRUE(EvaluatePlainExpression("2*sqrt(9)+50%", result));
  EXPECT_EQ(result, "9");
  // The next answer would be appended to the 9 otherwise.
  result.clear();
  EXPECT_TRUE(EvaluatePlainExpression("sin(30)", result, EAngleMode::Radians));
  EXPECT_EQ(result, "-0.9880316241");
  const SymbolText function[] = {{u"sqrt", u"1"}};
  // The name mixes an operator and digits with a function's name, all of which may occur in plain
  // text, so it could match as a whole.
  const SymbolText partly[] = {{u"2*sqrt", u"1"}};
  const SymbolText letters[] = {{u"x", u"1"}};
  const SymbolText longer[] = {{u"sqrtx", u"1"}};
  EXPECT_TRUE(NamesMatchPlainText(function));
  EXPECT_TRUE(NamesMatchPlainText(partly));
  EXPECT_FALSE(NamesMatchPlainText(letters));
  // A function's name with a further letter is a different name. Plain text holds letters just as
  // function names, so sqrtx cannot occur there.
  EXPECT_FALSE(NamesMatchPlainText(longer));
}

// Each call, '!' and '%' is a step of its own, and a domain error ends with its
// reason and place.
TEST(TraceExpression, ShowsEachCallFactorialAndPercent) {
  // A percent after a sum completes the addition in its own step, so 50+10% has no separate step
  // for the plus. In 1+2*sqrt(1-2) the argument is worked out first, and the place 5 counts from 1
  // to the s of sqrt in the text as it then stands.
  const struct {
    std::u16string_view expression;
    std::vector<std::string> steps;
  } cases[] = {
      {u"50+10%", {"expression: 50+10%", "% of 50 read: 55.000000000000"}},
      {u"2*50+10%",
       {"expression: 2*50+10%", "* reduced: 100.000000000000+10%",
        "% of 100 read: 110.000000000000"}},
      {u"200*10%",
       {"expression: 200*10%", "% read: 200*0.100000000000", "* reduced: 20.000000000000"}},
      {u"2*sqrt(9)^2",
       {"expression: 2*sqrt(9)^2", "sqrt reduced: 2*3.000000000000^2",
        "^ reduced: 2*9.000000000000", "* reduced: 18.000000000000"}},
      {u"\u221A(4)", {"expression: \\u8730(4)", "sqrt reduced: 2.000000000000"}},
      {u"-3!", {"expression: -3!", "! reduced: -6.000000000000"}},
      {u"1+2*sqrt(1-2)",
       {"expression: 1+2*sqrt(1-2)", "- reduced: 1+2*sqrt(-1.000000000000)",
        "why: sqrt of a negative number at 5: 1+2*sqrt(-1.000000000000)"}},
      {u"(-3)!", {"expression: (-3)!", "why: factorial of a negative number at 5: (-3)!"}},
      {u"20!", {"expression: 20!", "overflow at !: 20!"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> steps;
    // The trace reports steps alone; unlike Steps above, no result line is added to the list.
    TraceExpression(c.expression, {}, [&](std::string_view step, std::u16string_view text) {
      steps.push_back(std::string(step) + ": " + Printable(text));
    });
    // Comparing the whole lists also catches an extra, missing or misplaced step. Printable writes
    // the root sign by its decimal code, 8730 for hexadecimal 221A, which is why that row expects
    // a backslash form.
    EXPECT_EQ(steps, c.steps) << Printable(c.expression);
  }
}

}  // namespace
