// The checks that guard the engine: the shallow one that ends the symbol
// substitution, the grammar, and the points of one number.
#include <array>
#include <cstdint>

#include "evaluator/evaluator.h"
#include "evaluator/letter.h"

namespace {

bool IsDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

bool IsArithmetic(char16_t unit) {
  return unit == u'+' || unit == u'-' || unit == u'*' || unit == u'/' || unit == u'^';
}

}  // namespace

bool CheckExpression(std::u16string_view text) {
  if (text.empty()) return true;
  const char16_t first = text.front();
  if (!(IsDigit(first) || first == u'.' || IsWhiteSpace(first) || first == u'(' || first == u')' ||
        first == u'-'))
    return true;
  const char16_t last = text.back();
  if (!(IsDigit(last) || last == u'.' || IsWhiteSpace(last) || last == u'(' || last == u')'))
    return true;
  // ASCII by table: 1 for an operator of "+-*/^", 2 for a letter.
  static constexpr auto KINDS = [] {
    std::array<std::uint8_t, 128> table{};
    for (const char unit : {'+', '-', '*', '/', '^'}) table[static_cast<std::size_t>(unit)] = 1;
    for (char unit = 'a'; unit <= 'z'; ++unit) {
      table[static_cast<std::size_t>(unit)] = 2;
      table[static_cast<std::size_t>(unit - 'a' + 'A')] = 2;
    }
    return table;
  }();
  unsigned previous = 0;
  for (const char16_t unit : text) {
    unsigned kind;
    if (unit < 0x80) {
      kind = KINDS[unit];
    } else {
      kind = IsLetterBeyondAscii(unit) ? 2 : 0;
    }
    if (kind == 2 || (kind & previous) != 0) return true;
    previous = kind;
  }
  return false;
}

// expression := ['-'] operand (operator operand)*
// operand    := number | '(' expression ')'
// number     := digit+ ['.' digit+]
bool IsWellFormed(std::u16string_view text, int& nDepth) {
  nDepth = 0;
  int nOpen = 0;
  std::size_t i = 0;
  const std::size_t n = text.size();
  for (;;) {
    // An operand, after an optional sign where an expression begins.
    if (i < n && text[i] == u'-' && (i == 0 || text[i - 1] == u'(')) ++i;
    while (i < n && text[i] == u'(') {
      if (++nOpen > nDepth) nDepth = nOpen;
      ++i;
      if (i < n && text[i] == u'-') ++i;
    }
    if (i == n || !IsDigit(text[i])) return false;
    while (i < n && IsDigit(text[i])) ++i;
    if (i < n && text[i] == u'.') {
      if (++i == n || !IsDigit(text[i])) return false;
      while (i < n && IsDigit(text[i])) ++i;
    }
    // Closing parentheses, then an operator or the end.
    while (i < n && text[i] == u')') {
      if (--nOpen < 0) return false;
      ++i;
    }
    if (i == n) return nOpen == 0;
    if (!IsArithmetic(text[i])) return false;
    ++i;
  }
}

bool CEvaluator::CheckNumber(std::u16string_view text) {
  std::size_t nPoints = 0, firstPoint = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'.' && nPoints++ == 0) firstPoint = i;
  }
  const bool bReject =
      text.empty() ||
      (nPoints > 0 && (firstPoint == 0 || firstPoint + 1 == text.size() || nPoints > 1));
  if (bReject) m_nSearchStart = -1;
  return !bReject;
}
