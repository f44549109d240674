// "ans": the name that stands for the last result, and the text put in its place.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "evaluator/evaluator.h"

inline constexpr std::u16string_view ANS_NAME = u"ans";

// The value text of "ans" after a result text: the number itself, a negative one in
// parentheses, so that 2*ans and ans^2 read it whole (ans^2 of -5 is 25, not -25);
// empty, so no value, for "Error", "Overflow" or no result.
inline std::u16string AnsValue(std::u16string_view result) {
  if (result.empty() || result == RESULT_ERROR || result == RESULT_OVERFLOW) return {};
  if (result.front() != u'-') return std::u16string(result);
  std::u16string value;
  value.reserve(result.size() + 2);
  value += u'(';
  value += result;
  value += u')';
  return value;
}

// The symbols an expression is evaluated with: the user's, then "ans" standing for strAns.
// "ans" comes last, so that a symbol of the user's named "ans" wins.
inline std::vector<SymbolText> WithAns(std::span<const SymbolText> user,
                                       std::u16string_view strAns) {
  std::vector<SymbolText> symbols;
  symbols.reserve(user.size() + 1);
  symbols.assign(user.begin(), user.end());
  symbols.push_back({ANS_NAME, strAns});
  return symbols;
}
