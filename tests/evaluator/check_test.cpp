// The shallow expression check, the grammar and the number check.
#include <gtest/gtest.h>

#include "evaluator/evaluator.h"

namespace {

struct CheckCase {
  std::u16string_view text;
  bool bRejected;
};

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

TEST(IsWellFormed, TakesTheGrammarAndMeasuresTheNesting) {
  const struct {
    std::u16string_view text;
    bool bWellFormed;
    int nDepth;
  } cases[] = {
      {u"2", true, 0},          {u"2.25+3*4^2/1-0", true, 0},
      {u"-5+3", true, 0},       {u"(-5+3)", true, 1},
      {u"-(-(2))", true, 2},    {u"((1))+(2)", true, 2},
      {u"", false, 0},          {u"-", false, 0},
      {u"+2", false, 0},        {u"2+", false, 0},
      {u"2*-3", false, 0},      {u"2--3", false, 0},
      {u"--2", false, 0},       {u"(--2)", false, 1},
      {u".5", false, 0},        {u"5.", false, 0},
      {u"1.2.3", false, 0},     {u"2(3)", false, 1},
      {u"(2)3", false, 1},      {u"(2)(3)", false, 1},
      {u"()", false, 1},        {u"(-)", false, 1},
      {u"(2", false, 1},        {u"2)", false, 0},
      {u"(2))+((3)", false, 1}, {u"1,5", false, 0},
      {u"2 3", false, 0},       {u"2#", false, 0},
  };
  for (const auto& c : cases) {
    int nDepth = -1;
    EXPECT_EQ(IsWellFormed(c.text, nDepth), c.bWellFormed)
        << std::string(c.text.begin(), c.text.end());
    if (c.bWellFormed) {
      EXPECT_EQ(nDepth, c.nDepth) << std::string(c.text.begin(), c.text.end());
    }
  }
}

TEST(CheckNumber, LooksOnlyAtThePointsAndEndsThePassOnRejection) {
  const std::u16string_view accepted[] = {u"5", u"5.5", u"-5",  u"-.5", u"0.000000000001",
                                          u"-", u"-5)", u"5.)", u"5#"};
  const std::u16string_view rejected[] = {u"", u".", u".5", u"5.", u"1.2.3", u"3..5", u"5.."};
  CEvaluator evaluator;
  for (const auto text : accepted) {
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
