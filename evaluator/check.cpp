// The checks that guard the engine: the shallow one that ends the symbol
// substitution, the grammar, and the points of one number.
#include <array>
#include <cstdint>

#include "evaluator/calls.h"
#include "evaluator/grammar.h"
#include "evaluator/letter.h"
#include "evaluator/rewriting.h"

namespace {

// Tests text without computing a value. CheckExpression looks at the two ends, the names and
// neighbouring operators in one pass, CheckGrammar runs the expression reader with semantics that
// hold no values, and CheckNumber looks at the points of a single number. The results have
// opposite senses: CheckExpression returns true for text it turns away, CheckNumber for text it
// accepts.
bool IsDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

}  // namespace

bool CheckExpression(std::u16string_view text) {
  if (text.empty()) return true;
  const char16_t first = text.front();
  // A leading '-' may be a sign, but no other operator can begin an expression.
  if (!(IsDigit(first) || first == u'.' || IsWhiteSpace(first) || first == u'(' || first == u')' ||
        first == u'-' || IsNameUnit(first)))
    return true;
  const char16_t last = text.back();
  if (!(IsDigit(last) || last == u'.' || IsWhiteSpace(last) || last == u'(' || last == u')' ||
        IsPostfix(last)))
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
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    unsigned kind;
    if (unit < 0x80) {
      kind = KINDS[unit];
    } else {
      kind = IsLetterBeyondAscii(unit) ? 2 : 0;
    }
    if (kind == 2) {
      // Letters only as a function's name.
      std::size_t end = i + 1;
      while (end < text.size() && IsLetter(text[end])) ++end;
      EFunction function;
      if (!FindCallName(text.substr(i, end - i), function)) return true;
      // Stops on the name's last letter, since the loop's own step moves past it.
      i = end - 1;
      kind = 0;
    }
    // The kind is 0 or 1 by now, so this finds two operators side by side: "2+-3" is turned away,
    // "2+(-3)" is not. A space between them has kind 0 and hides the pair from this test.
    if ((kind & previous) != 0) return true;
    previous = kind;
  }
  return false;
}

EGrammar CheckGrammar(std::u16string_view text) {
  SNoValues semantics;
  SNoValues::Value value;
  return CExpressionReader(text, semantics, MAX_NESTING).Read(value);
}

bool CEvaluator::CheckNumber(std::u16string_view text) {
  std::size_t nPoints = 0, firstPoint = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'.' && nPoints++ == 0) firstPoint = i;
  }
  // Turns away "", ".5", "5." and "1.2.3"; units other than points are not examined.
  const bool bReject =
      text.empty() ||
      (nPoints > 0 && (firstPoint == 0 || firstPoint + 1 == text.size() || nPoints > 1));
  if (bReject) m_nSearchStart = -1;
  return !bReject;
}
