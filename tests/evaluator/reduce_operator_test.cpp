// One reduction step on a well-formed working text.
#include <gtest/gtest.h>

#include <string>

#include "evaluator/rewriting.h"

namespace {

std::string Narrow(std::u16string_view text) { return std::string(text.begin(), text.end()); }

struct ReduceCase {
  std::u16string_view before;
  char16_t op;
  int start;
  bool bReduced;
  bool bOverflow;
  std::u16string_view after;
  int searchStartAfter;  // after a refusal; after a rewrite the pass's own business
};

TEST(ReduceOperator, OneStepPerCall) {
  const ReduceCase cases[] = {
      {u"2+3*4", u'*', 0, true, false, u"2+12.000000000000", 17},
      {u"2+12.000000000000", u'+', 0, true, false, u"14.000000000000", 15},
      // Equal operators go from left to right: each waits for the one before it.
      {u"8/2*4", u'*', 0, false, false, u"8/2*4", 4},
      {u"8/2*4", u'/', 0, true, false, u"4.000000000000*4", 14},
      {u"2*8/4", u'/', 0, false, false, u"2*8/4", 4},
      {u"5-2+1", u'+', 0, false, false, u"5-2+1", 4},
      {u"1+2+3", u'+', 2, false, false, u"1+2+3", 4},
      {u"2^3^2", u'^', 0, true, false, u"8.000000000000^2", 14},
      // A tighter neighbour takes the operand first.
      {u"1+2*3", u'+', 0, false, false, u"1+2*3", 2},
      {u"2*3+1", u'+', 0, false, false, u"2*3+1", 4},
      {u"2*3^2", u'*', 0, false, false, u"2*3^2", 2},
      // A sign before + or - becomes the number's own group; it stays outside ^ * /.
      {u"-5+3", u'+', 0, false, false, u"(-5)+3", 3},
      {u"(-5+3)", u'+', 0, false, false, u"((-5)+3)", 4},
      {u"(-5)+3", u'+', 3, true, false, u"(-2.000000000000)", 17},
      {u"-5-3", u'-', 1, false, false, u"(-5)-3", 3},
      {u"-5", u'-', 0, false, false, u"-5", 1},
      {u"-2^2", u'^', 0, true, false, u"-4.000000000000", 15},
      {u"-6/2", u'/', 0, true, false, u"-3.000000000000", 15},
      {u"-(2)*3", u'*', 0, true, false, u"-6.000000000000", 15},
      {u"-(-2)+1", u'+', 0, false, false, u"-(-2)+1", 6},
      // Negative results become groups unless already enclosed.
      {u"2-5", u'-', 0, true, false, u"(-3.000000000000)", 17},
      {u"(2-5)", u'-', 0, true, false, u"(-3.000000000000)", 16},
      {u"2*(-3)", u'*', 0, true, false, u"(-6.000000000000)", 17},
      {u"4*(-0.5)+1", u'*', 0, true, false, u"(-2.000000000000)+1", 17},
      {u"1-(-0.5)", u'-', 0, true, false, u"1.500000000000", 14},
      {u"(-1.5)*(-2)", u'*', 0, true, false, u"3.000000000000", 14},
      {u"(2)^2", u'^', 0, true, false, u"4.000000000000", 14},
      // Groups that still hold more than a number are no operands yet.
      {u"(2+3)*4", u'*', 0, false, false, u"(2+3)*4", 6},
      {u"2*(3-1)", u'*', 0, false, false, u"2*(3-1)", 2},
      {u"((1))+1", u'+', 0, false, false, u"((1))+1", 6},
      // Overflow: the text stays, the pass goes on.
      {u"1/0", u'/', 0, false, true, u"1/0", 2},
      {u"0/0", u'/', 0, false, true, u"0/0", 2},
      {u"2^60", u'^', 0, false, true, u"2^60", 2},
      {u"(-8)^0.5", u'^', 0, false, true, u"(-8)^0.5", 5},
      {u"999999999999999999+0", u'+', 0, true, false, u"999999999999999999.000000000000", 0},
      {u"1000000000000001000+0", u'+', 0, false, true, u"1000000000000001000+0", 20},
      // A number with misplaced points ends the pass.
      {u"5.5.5+1", u'+', 0, false, false, u"5.5.5+1", -1},
      {u"+", u'+', 0, false, false, u"+", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.before) + " op " + static_cast<char>(c.op));
    CEvaluator evaluator;
    std::u16string text(c.before);
    evaluator.m_nSearchStart = c.start;
    EXPECT_EQ(evaluator.ReduceOperator(text, c.op), c.bReduced);
    EXPECT_EQ(evaluator.m_bOverflow, c.bOverflow);
    EXPECT_EQ(Narrow(text), Narrow(c.after));
    if (!c.bReduced) {
      EXPECT_EQ(evaluator.m_nSearchStart, c.searchStartAfter);
    }
  }
}

// A pass calls the step until it ends the pass: every occurrence that is ready is
// reduced from left to right, and those that wait stay for a later pass.
TEST(ReduceOperator, APassReducesEveryReadyOccurrenceFromTheLeft) {
  const struct {
    std::u16string_view before;
    char16_t op;
    std::u16string_view after;
  } cases[] = {
      {u"2*3*0.5*4+1", u'*', u"12.000000000000+1"},
      {u"1+2+3+4", u'+', u"10.000000000000"},
      {u"8/2*4*2", u'*', u"8/2*4*2"},
      {u"1+2*3+4", u'+', u"1+2*3+4"},
      {u"2-5+1-(-3)*2", u'-', u"(-3.000000000000)+1-(-3)*2"},
  };
  for (const auto& c : cases) {
    CEvaluator evaluator;
    std::u16string text(c.before);
    evaluator.m_nSearchStart = 0;
    while (evaluator.ReduceOperator(text, c.op) || evaluator.m_nSearchStart >= 0) {
    }
    EXPECT_EQ(Narrow(text), Narrow(c.after)) << Narrow(c.before);
  }
}

TEST(ReduceOperator, SearchFromOrBeyondTheEndFindsNothing) {
  CEvaluator evaluator;
  std::u16string text = u"1+2";
  for (const int start : {3, 4, 100}) {
    evaluator.m_nSearchStart = start;
    EXPECT_FALSE(evaluator.ReduceOperator(text, u'+'));
    EXPECT_EQ(evaluator.m_nSearchStart, -1);
  }
}

}  // namespace
