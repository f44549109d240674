// "ans": the name that stands for the last result, and the text put in its place.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "evaluator/evaluator.h"

inline constexpr std::u16string_view ANS_NAME = u"ans";

// What "ans" holds after a result text: the number itself, a negative one in
// parentheses, so that 2*ans and ans^2 read it whole (ans^2 of -5 is 25, not -25);
// "Error" or "Overflow" itself, which gives "ans" no value; empty before any result.
inline std::u16string AnsHeld(std::u16string_view result) {
  if (result.empty() || result.front() != u'-') return std::u16string(result);
  std::u16string value;
  value.reserve(result.size() + 2);
  value += u'(';
  value += result;
  value += u')';
  return value;
}

// "ans" for the engine, from what AnsHeld gave: a symbol, or after "Error" and
// "Overflow" a name that says the last result was one. Before any result it is left
// out, and the engine says "ans" has no value yet.
inline SymbolText AnsSymbol(std::u16string_view held) {
  if (held == RESULT_ERROR) return {ANS_NAME, {}, "has no value: the last result was Error"};
  if (held == RESULT_OVERFLOW) return {ANS_NAME, {}, "has no value: the last result was Overflow"};
  return {ANS_NAME, held};
}

// The symbols an expression is evaluated with: the user's, then "ans" for strAns (see
// AnsSymbol). "ans" comes last, so that a symbol of the user's named "ans" wins.
inline std::vector<SymbolText> WithAns(std::span<const SymbolText> user,
                                       std::u16string_view strAns) {
  std::vector<SymbolText> symbols;
  symbols.reserve(user.size() + 1);
  symbols.assign(user.begin(), user.end());
  symbols.push_back(AnsSymbol(strAns));
  return symbols;
}
