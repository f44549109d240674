// Helpers shared by the engine's tests.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "evaluator/rewriting.h"

// The text as ASCII, with tab, CR and LF written as \t, \r and \n.
inline std::string Printable(std::u16string_view text) {
  std::string out;
  for (const char16_t unit : text) {
    if (unit == u'\t')
      out += "\\t";
    else if (unit == u'\r')
      out += "\\r";
    else if (unit == u'\n')
      out += "\\n";
    else if (unit < 0x80)
      out += static_cast<char>(unit);
    else
      out += "\\u" + std::to_string(unit);
  }
  return out;
}

// The result by the text rules alone.
inline std::string EvaluateByTextRules(std::u16string_view expression,
                                       std::span<const SymbolText> symbols = {},
                                       EAngleMode eAngleMode = EAngleMode::Degrees) {
  CEvaluator evaluator;
  evaluator.m_bDirect = false;
  evaluator.m_eAngleMode = eAngleMode;
  std::u16string result;
  evaluator.Evaluate(expression, symbols, result);
  return Printable(result);
}

// The result as the window gets it, which takes the direct evaluator where it can.
inline std::string EvaluateAsTheWindowDoes(std::u16string_view expression,
                                           std::span<const SymbolText> symbols = {}) {
  return Printable(EvaluateExpression(expression, symbols));
}

// Evaluates both ways; they must agree.
inline std::string Evaluate(std::u16string_view expression,
                            std::span<const SymbolText> symbols = {}) {
  const std::string direct = EvaluateAsTheWindowDoes(expression, symbols);
  EXPECT_EQ(direct, EvaluateByTextRules(expression, symbols))
      << "the two ways differ on " << Printable(expression);
  return direct;
}
