// The shallow expression check, the grammar and the number check.
#include <gtest/gtest.h>

#include "evaluator/grammar.h"
#include "evaluator/letter.h"
#include "evaluator/rewriting.h"

namespace {

// A text paired with what CheckExpression must return for it. The sense is inverted from what a
// check suggests: true means the text is turned down, so "2+3" carries false and "2x" carries
// true.
struct CheckCase {
  std::u16string_view text;
  bool bRejected;
};

// Acceptance here does not mean that a text is well formed: "2(", "2)(3" and "1.2.3" pass, and
// CheckGrammar below turns such texts down. White space counts as a unit of its own, so "2+ -3"
// passes where "2--3" does not, and " " passes where the empty text is rejected.
TEST(CheckExpression, AcceptsAndRejectsByItsFourTests) {
  const CheckCase cases[] = {
      {u"2+3", false},     {u"", true},        {u" ", false},       {u"-2", false},
      {u"(2", false},      {u"2(", false},     {u"2)(3", false},    {u"+2", true},
      {u"*2", true},       {u"^2", true},      {u"2-", true},       {u"2+", true},
      {u"2*-3", true},     {u"2--3", true},    {u"2^-1", true},     {u"2*(-3)", false},
      {u"2^(-1)", false},  {u"2+ -3", false},  {u"2x", true},       {u"pi", true},
      {u"2*e", true},      {u"2..3", false},   {u"1.2.3", false},   {u"\t2", false},
      {u"2\n+3", false},   {u"2\u00e9", true}, {u"2*\u03c0", true}, {u"2\u00b2+1", false},
      {u"\r\n2\n", false}, {u"2\t", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CheckExpression(c.text), c.bRejected) << std::string(c.text.begin(), c.text.end());
}

TEST(CheckGrammar, TakesTheGrammarAndBoundsTheNesting) {
  // Wraps a single 1 in nDepth pairs of parentheses, so nested(2) is "((1))". The text is well
  // formed at every depth, which leaves the nesting as the only possible ground for turning it
  // down.
  const auto nested = [](int nDepth) {
    return std::u16string(static_cast<std::size_t>(nDepth), u'(') + u"1" +
           std::u16string(static_cast<std::size_t>(nDepth), u')');
  };
  // These two need names because the table holds views: a temporary string would be gone before
  // the loop reads it. They sit on either side of the limit, MAX_NESTING still being accepted and
  // one more giving TooDeep.
  const std::u16string deepest = nested(MAX_NESTING), tooDeep = nested(MAX_NESTING + 1);
  const struct {
    std::u16string_view text;
    EGrammar outcome;
  } cases[] = {
      {u"2", EGrammar::Expression},
      {u"2.25+3*4^2/1-0", EGrammar::Expression},
      {u"-5+3", EGrammar::Expression},
      {u"(-5+3)", EGrammar::Expression},
      {u"-(-(2))", EGrammar::Expression},
      {u"((1))+(2)", EGrammar::Expression},
      {deepest, EGrammar::Expression},
      {tooDeep, EGrammar::TooDeep},
      {u"", EGrammar::NotAnExpression},
      {u"-", EGrammar::NotAnExpression},
      {u"+2", EGrammar::NotAnExpression},
      {u"2+", EGrammar::NotAnExpression},
      {u"2*-3", EGrammar::NotAnExpression},
      {u"2--3", EGrammar::NotAnExpression},
      {u"--2", EGrammar::NotAnExpression},
      {u"(--2)", EGrammar::NotAnExpression},
      {u".5", EGrammar::NotAnExpression},
      {u"5.", EGrammar::NotAnExpression},
      {u"1.2.3", EGrammar::NotAnExpression},
      {u"2(3)", EGrammar::NotAnExpression},
      {u"(2)3", EGrammar::NotAnExpression},
      {u"(2)(3)", EGrammar::NotAnExpression},
      {u"()", EGrammar::NotAnExpression},
      {u"(-)", EGrammar::NotAnExpression},
      {u"(2", EGrammar::NotAnExpression},
      {u"2)", EGrammar::NotAnExpression},
      {u"(2))+((3)", EGrammar::NotAnExpression},
      {u"1,5", EGrammar::NotAnExpression},
      {u"2 3", EGrammar::NotAnExpression},
      {u"2#", EGrammar::NotAnExpression},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CheckGrammar(c.text), c.outcome) << std::string(c.text.begin(), c.text.end());
}

TEST(CheckNumber, LooksOnlyAtThePointsAndEndsThePassOnRejection) {
  // Only a point in first or last place, a second point or an empty text leads to rejection. Hence
  // "-.5" and "5.)" are accepted while ".5" and "5." are not, and "5#" passes although it is no
  // number.
  const std::u16string_view accepted[] = {u"5", u"5.5", u"-5",  u"-.5", u"0.000000000001",
                                          u"-", u"-5)", u"5.)", u"5#"};
  const std::u16string_view rejected[] = {u"", u".", u".5", u"5.", u"1.2.3", u"3..5", u"5.."};
  CEvaluator evaluator;
  for (const auto text : accepted) {
    // Set again before each call, so that a -1 left by an earlier rejection cannot pass for the
    // effect of this one. An accepted text must leave the 7 alone, a rejected one must replace it
    // with -1.
    evaluator.m_nSearchStart = 7;
    EXPECT_TRUE(evaluator.CheckNumber(text)) << std::string(text.begin(), text.end());
    EXPECT_EQ(evaluator.m_nSearchStart, 7);
  }
  for (const auto text : rejected) {
    evaluator.m_nSearchStart = 7;
    EXPECT_FALSE(evaluator.CheckNumber(text)) << std::string(text.begin(), text.end());
    EXPECT_EQ(evaluator.m_nSearchStart, -1);
  }
}

}  // namespace

// Letters beyond ASCII, at both ends of their ranges, and the signs between them.
TEST(IsLetter, KnowsTheEndsOfTheLetterRanges) {
  // The ASCII signs are the direct neighbours of the letter ranges, such as '@' before 'A' and '['
  // after 'Z'. U+00D7 and U+00F7 lie amid accented letters, so a single range from U+00C0 to
  // U+00FF would wrongly take them in.
  const struct {
    char16_t unit;
    bool bLetter;
  } cases[] = {
      {u'a', true},       {u'z', true},       {u'A', true},       {u'Z', true},
      {u'@', false},      {u'[', false},      {u'`', false},      {u'{', false},
      {u'\u00aa', true},  {u'\u00b5', true},  {u'\u00ba', true},  {u'\u00c0', true},
      {u'\u00d6', true},  {u'\u00d7', false}, {u'\u00d8', true},  {u'\u00f6', true},
      {u'\u00f7', false}, {u'\u00f8', true},  {u'\u00ff', true},  {u'\u00b2', false},
      {u'\u03c0', true},  {u'\u2212', false}, {u'\u00b7', false}, {u'\u00a9', false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsLetter(c.unit), c.bLetter) << "U+" << std::hex << static_cast<int>(c.unit);
}
