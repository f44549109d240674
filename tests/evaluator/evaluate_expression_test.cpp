#include <gtest/gtest.h>

#include <clocale>
#include <random>
#include <string>
#include <vector>

#include "evaluator/evaluator.h"

namespace {

std::string Narrow(std::u16string_view text) { return std::string(text.begin(), text.end()); }

// Evaluates with the cycles run on tokens where the text allows it, and on the text
// alone; the two must agree.
std::string Evaluate(std::u16string_view expression, std::span<const SymbolText> symbols = {}) {
  CEvaluator tokens, text;
  text.m_bTokenCycles = false;
  std::u16string tokensResult, textResult;
  tokens.Evaluate(expression, symbols, tokensResult);
  text.Evaluate(expression, symbols, textResult);
  EXPECT_EQ(Narrow(tokensResult), Narrow(textResult))
      << "two ways differ on " << Narrow(expression);
  return Narrow(tokensResult);
}

std::u16string Nested(std::u16string_view inner, int nPairs) {
  return std::u16string(nPairs, u'(') + std::u16string(inner) + std::u16string(nPairs, u')');
}

struct EvalCase {
  std::u16string_view expression;
  const char* result;
};

TEST(EvaluateExpression, GivesTheResultLineText) {
  const EvalCase cases[] = {
      {u"2+3*4", "14"},
      {u"8/2*4", "16"},
      {u"5-2+1", "4"},
      {u"2^3^2", "64"},
      {u"-5+3", "-2"},
      {u"-5-3", "-8"},
      {u"-2^2", "-4"},
      {u"(-2)^2", "4"},
      {u"(2+3)*4", "20"},
      {u"((2))", "2"},
      {u"(-5)", "-5"},
      {u"-(3+4)", "-7"},
      {u"(2)+(3)", "5"},
      {u"((2))*((3))", "6"},
      {u"1/0", "Overflow"},
      {u"0/0", "Overflow"},
      {u"2^60", "Overflow"},
      {u"2^59", "576460752303423488"},
      {u"(-8)^0.5", "Overflow"},
      {u"10/3", "3.3333333333"},
      {u"0.1+0.2", "0.3"},
      {u"1/3*3", "1"},
      {u"99999999999999999999", "100000000000000000000"},
      {u"99999999999999999999+0", "Overflow"},
      {u"0.00000000001", "0"},
      {u"1-1.00000000001", "-0"},
      {u"7-", "Error"},
      {u"3..5", "Error"},
      {u"5.", "Error"},
      {u".5", "Error"},
      {u"   ", "Error"},
      {u"", "Error"},
      {u"2+ -3", "Error"},
      {u"(-5+3)", "Error"},
      {u"((-1))", "Error"},
      {u"-(-1)", "Error"},
      {u"2 + 3", "5"},
      {u"2\n+3", "Error"},  // line breaks stay and part the operands
      {u"-2.5", "-2.5"},
      {u"(-)", "0"},
      // Each pass reduces its operator from left to right, all of them.
      {u"2*3*0.5*4+1", "13"},
      {u"10-2-3", "5"},
      {u"1-2+3", "2"},
      // Operands that touch a waiting operator of higher priority wait with it.
      {u"8/2*4+1", "17"},
      {u"1+2*(3-1)", "5"},
      {u"2*3^(1+1)", "18"},
      {u"1+(2)*3", "7"},
      {u"2*(-3)^2", "18"},
      {u"172*(87-8634)^3-36", "-107391413531592"},
      {u"3-(-5)^2", "-22"},
      // The ends of the value range pass.
      {u"999999999999999999+0", "1000000000000000000"},
      {u"-999999999999999999-0", "-1000000000000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(Evaluate(c.expression), c.result) << Narrow(c.expression);
}

TEST(EvaluateExpression, CyclesEndAtTheirLimit) {
  EXPECT_EQ(Evaluate(Nested(u"7.5", 101)), "7.5");
  EXPECT_EQ(Evaluate(Nested(u"7.5", 102)), "Error");
  EXPECT_EQ(Evaluate(Nested(u"2", 99) + u"*3"), "6");
  EXPECT_EQ(Evaluate(Nested(u"2", 100) + u"*3"), "Error");
}

TEST(EvaluateExpression, ReplacesSymbolsWhereNoLetterTouchesThem) {
  const SymbolText pi[] = {{u"pi", u"3.14159"}};
  EXPECT_EQ(Evaluate(u"2*pi", pi), "6.28318");
  EXPECT_EQ(Evaluate(u"pi2", pi), "3.141592");
  EXPECT_EQ(Evaluate(u"api", pi), "Error");
  EXPECT_EQ(Evaluate(u"PI", pi), "Error");

  const SymbolText rFirst[] = {{u"r", u"2*h"}, {u"h", u"3"}};
  const SymbolText hFirst[] = {{u"h", u"3"}, {u"r", u"2*h"}};
  EXPECT_EQ(Evaluate(u"r+1", rFirst), "7");
  EXPECT_EQ(Evaluate(u"r+1", hFirst), "7");

  const SymbolText x[] = {{u"x", u"-5"}};
  EXPECT_EQ(Evaluate(u"x^2", x), "-25");
  EXPECT_EQ(Evaluate(u"(x)^2", x), "25");
  EXPECT_EQ(Evaluate(u"3*x", x), "Error");
}

TEST(EvaluateExpression, EndsOnSymbolsThatNeverSettle) {
  const SymbolText selfGrowing[] = {{u"a", u"2*a"}};
  EXPECT_EQ(Evaluate(u"a", selfGrowing), "Error");
  const SymbolText growingByOne[] = {{u"a", u"1a"}};
  EXPECT_EQ(Evaluate(u"a+1", growingByOne), "Error");
  const SymbolText itself[] = {{u"a", u"a"}};
  EXPECT_EQ(Evaluate(u"a+1", itself), "Error");
  const SymbolText emptyName[] = {{u"", u"9"}, {u"b", u"4"}};
  EXPECT_EQ(Evaluate(u"b+1", emptyName), "5");
  // A legitimately long but finite replacement still evaluates.
  const SymbolText big[] = {{u"g", u"(1000000000000000)"}};
  std::u16string sum = u"g";
  for (int i = 0; i < 120; ++i) sum += u"-g";
  EXPECT_EQ(Evaluate(sum, big), "-119000000000000000");
}

TEST(EvaluateExpression, DoesNotDependOnTheProcessLocale) {
  const char* const locales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"};
  const char* chosen = nullptr;
  for (const char* name : locales)
    if ((chosen = std::setlocale(LC_ALL, name)) != nullptr) break;
  if (chosen == nullptr) GTEST_SKIP() << "no comma-decimal locale on this machine";
  EXPECT_EQ(Evaluate(u"10/4"), "2.5");
  EXPECT_EQ(Evaluate(u"0.1+0.2"), "0.3");
  EXPECT_EQ(Evaluate(u"2*3,5"), "6");  // a comma is no decimal point
  std::setlocale(LC_ALL, "C");
}

TEST(EvaluateExpression, TokenCyclesAgreeWithTheTextOnRandomExpressions) {
  // Short texts over the units the token cycles take, and a few they leave to the text.
  constexpr std::u16string_view UNITS = u"0123456789..++--**//^^(((()))) 7#";
  std::mt19937 random(2026);
  for (int i = 0; i < 50000; ++i) {
    std::u16string expression(1 + random() % 24, u' ');
    for (auto& unit : expression) unit = UNITS[random() % UNITS.size()];
    Evaluate(expression);
    if (HasFailure()) break;
  }
}

TEST(EvaluateExpression, OneEvaluatorServesManyEvaluations) {
  CEvaluator evaluator;
  std::u16string result;
  evaluator.Evaluate(u"1/0", {}, result);
  EXPECT_EQ(Narrow(result), "Overflow");
  evaluator.Evaluate(u"1+1", {}, result);
  EXPECT_EQ(Narrow(result), "2");
}

}  // namespace
