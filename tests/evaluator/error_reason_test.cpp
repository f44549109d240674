// Why an expression is "Error": one reason for each way a text fails, with its place.
#include <gtest/gtest.h>

#include <string>

#include "engine_test_support.h"
#include "evaluator/ans.h"
#include "evaluator/rewriting.h"

namespace {

// The reason tells its place counted from 1, while nPosition counts from 0, so "at 3" goes with 2.
// A fault at the end has the length of the text as its position, as "2+" shows with 2. Places
// include white space: in "2 +\t* 3" the '*' is told at 5.
TEST(ExplainError, NamesTheFaultAndItsPlace) {
  // One pair more than the limit of 100, so the parenthesis that goes too deep is the 101st, at
  // position 100. The string is named because the table keeps only a view of it.
  const std::u16string tooDeep = std::u16string(101, u'(') + u"1" + std::u16string(101, u')');
  // Expressions are UTF-16 and reasons are UTF-8, hence the escaped bytes. One expected reason is
  // split before its "e", which would otherwise be read as another digit of the hexadecimal
  // escape.
  const struct {
    std::u16string_view expression;
    const char* reason;
    std::size_t nPosition;
  } cases[] = {
      {u"1,5+1", "',' at 2 is not part of an expression", 1},
      {u"2+\U0001F600", "'\xF0\x9F\x98\x80' at 3 is not part of an expression", 2},
      {u"2*-3", "two operators in a row at 3", 2},
      {u"2 +\t* 3", "two operators in a row at 5", 4},
      {u"*2", "'*' at 1 has no operand before it", 0},
      {u"(2+3", "the '(' at 1 is never closed", 0},
      {u"2+(3*(4)", "the '(' at 3 is never closed", 2},
      {u"2+3)*2", "')' at 4 closes no '('", 3},
      {u"()+1", "the parentheses at 2 are empty", 1},
      {u"(2+)", "an operand is missing before ')' at 4", 3},
      {u"2+", "an operand is missing at the end", 2},
      {u"", "there is nothing to compute", 0},
      {u"2*x", "'x' at 3 is not a known name", 2},
      {u"2*ans", "'ans' at 3 has no value yet", 2},
      {u"2*answer", "'answer' at 3 is not a known name", 2},
      {u"2*Gr\u00f6\u00dfe",
       "'Gr\xC3\xB6\xC3\x9F"
       "e' at 3 is not a known name",
       2},
      {u".5", "the number at 1 starts with its point", 0},
      {u"5.+1", "the number at 1 ends in its point", 0},
      {u"1.2.3", "'.' at 4 is a second point in a number", 3},
      {u"2(3)", "'(' at 2 follows an operand without an operator", 1},
      {u"(2)3", "a number at 4 follows ')' without an operator", 3},
      {tooDeep, "nested more than 100 deep", 100},
      {u"sqrt 2", "'sqrt' at 1 needs its argument in parentheses; write 'sqrt(2)'", 0},
      {u"1+sqrt", "'sqrt' at 3 needs its argument in parentheses; write 'sqrt(...)'", 2},
      {u"\u221A9", "'\xE2\x88\x9A' at 1 needs its argument in parentheses; write '\xE2\x88\x9A(9)'",
       0},
      {u"2sqrt(9)", "'sqrt' at 2 follows an operand without an operator; write '2*sqrt(9)'", 1},
      {u"(1)cos(0)", "'cos' at 4 follows an operand without an operator", 3},
      {u"sqrtx(4)", "'sqrtx' at 1 is not a known name", 0},
      {u"2+!", "'!' at 3 has no operand before it", 2},
      {u"5%2", "a number at 3 follows '%' without an operator", 2},
  };
  for (const auto& c : cases) {
    // Confirms first that both ways of evaluating give "Error", so each reason belongs to a text
    // that really fails.
    EXPECT_EQ(Evaluate(c.expression), "Error") << Printable(c.expression);
    const SErrorReason reason = ExplainError(c.expression, {});
    EXPECT_EQ(reason.strReason, c.reason) << Printable(c.expression);
    EXPECT_EQ(reason.nPosition, c.nPosition) << Printable(c.expression);
  }
}

TEST(ExplainError, TellsPlacesInTheTextWithItsSymbolsReplaced) {
  // With both symbols replaced, "b+a" becomes "2+y". The reason therefore names the y, which the
  // expression as typed does not contain.
  const SymbolText symbols[] = {{u"a", u"y"}, {u"b", u"2"}};
  const SErrorReason reason = ExplainError(u"b+a", symbols);
  EXPECT_EQ(reason.strReason, "'y' at 3 is not a known name");
  EXPECT_EQ(reason.nPosition, 2u);
}

// A name that is not replaced: one with a number beside it, told with the form that was
// meant, and one that cannot be used, told with the reason its symbol gives.
TEST(ExplainError, TellsWhyANameIsNotReplaced) {
  // The third member of "lost" is the reason it cannot be used, and it appears in the message word
  // for word. Its text "1" does not save the expression. h refers to g, so replacing h brings in
  // another name.
  const SymbolText symbols[] = {{u"g", u"9.81"},
                                {u"x", u"-5"},
                                {u"lost", u"1", "cannot be used: it was lost"},
                                {u"h", u"2*g"}};
  // bInExpression tells whether nPosition counts in the expression as typed. For "h2" the replaced
  // text is "2*g2", where g is at position 2; the typed text has only positions 0 and 1, so the
  // flag must be false.
  const struct {
    std::u16string_view expression;
    const char* reason;
    std::size_t nPosition;
    bool bInExpression;
  } cases[] = {
      {u"2pi", "'pi' at 2 stands right after a number; write '2*pi'", 1, true},
      {u"1+pi2", "'pi' at 3 stands right before a number; write 'pi*2'", 2, true},
      {u"2.5 \tx", "'x' at 6 stands right after a number; write '2.5*x'", 5, true},
      {u"g.5", "'g' at 1 stands right before a number; write 'g*0.5'", 0, true},
      {u"2*lost", "'lost' at 3 cannot be used: it was lost", 2, true},
      // The g that h brought in is told in the text with h replaced.
      {u"h2", "'g' at 3 stands right before a number; write 'g*2'", 2, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Evaluate(c.expression, symbols), "Error") << Printable(c.expression);
    const SErrorReason reason = ExplainError(c.expression, symbols);
    EXPECT_EQ(reason.strReason, c.reason) << Printable(c.expression);
    EXPECT_EQ(reason.nPosition, c.nPosition) << Printable(c.expression);
    EXPECT_EQ(reason.bInExpression, c.bInExpression) << Printable(c.expression);
  }
}

// After "Error" or "Overflow", "ans" has no value, and its reason says which came last.
TEST(ExplainError, TellsWhatTheLastResultWasWhenAnsHasNoValue) {
  // An empty reason marks the row in which ans has a value. There 2*ans gives -10, so a negative
  // last result does not end up as two operators in a row, although "2*-5" typed out would be an
  // error.
  const struct {
    const char16_t* last;
    const char* result;
    const char* reason;
  } cases[] = {
      {u"Overflow", "Error", "'ans' at 3 has no value: the last result was Overflow"},
      {u"Error", "Error", "'ans' at 3 has no value: the last result was Error"},
      {u"-5", "-10", ""},
  };
  for (const auto& c : cases) {
    // The last result goes through AnsHeld even when it is "Error" or "Overflow". The symbol made
    // from it must still tell the two apart, since the reason names the one that came last.
    const std::u16string held = AnsHeld(c.last);
    const SymbolText ans[] = {AnsSymbol(held)};
    EXPECT_EQ(Evaluate(u"2*ans", ans), c.result) << Printable(c.last);
    // ExplainError is asked only about the rows that fail.
    if (*c.reason != 0) {
      EXPECT_EQ(ExplainError(u"2*ans", ans).strReason, c.reason);
    }
  }
}

// The reason must arrive through the same callback as the steps, and after all of them, while the
// returned result stays plain "Error".
TEST(TraceExpression, EndsAnErrorWithItsReason) {
  std::string lastStep;
  const std::u16string result =
      TraceExpression(u"1+2*-3", {}, [&](std::string_view step, std::u16string_view text) {
        // Each call overwrites the text kept before, so after the trace only the last step is
        // left. In "1+2*-3" the second operator is at position 4, which the reason tells as 5.
        lastStep = std::string(step) + ": " + Printable(text);
      });
  EXPECT_EQ(Printable(result), "Error");
  EXPECT_EQ(lastStep, "why: two operators in a row at 5: 1+2*-3");
}

}  // namespace
