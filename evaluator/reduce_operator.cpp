// One reduction step: find the operator, read its two operands, and write the
// result back into the text in their place.
//
// The working text is well formed (checked before the cycles), so a '-' is a sign
// exactly where it stands first or right after '('. An operand is a number run or a
// group holding one signed or unsigned number: (-5), (2.5). An operator is reduced
// only when no neighbour binds its operands first: the operator before its left
// operand must be looser (equal ones go first, left to right), the one after its
// right operand must not be tighter.
#include "evaluator/evaluator.h"
#include "evaluator/number_text.h"
#include "evaluator/operation.h"
#include "evaluator/unit_search.h"

bool CEvaluator::ReduceOperator(std::u16string& text, char16_t op) {
  const int nLength = static_cast<int>(text.size());
  int k = -1;
  if (m_nSearchStart >= 0 && m_nSearchStart < nLength) {
    const auto found = FindUnit(text, op, static_cast<std::size_t>(m_nSearchStart));
    if (found != std::u16string::npos) k = static_cast<int>(found);
  }
  m_nSearchStart = k < 0 ? -1 : k + 1;
  // A '-' first or after '(' is a sign, not an operator.
  if (k <= 0 || text[k - 1] == u'(') return false;

  // Left operand: a group "(-5)" that ends just before op, or a run of digits and points.
  int s;
  std::u16string_view left;
  const bool bLeftGroup = text[k - 1] == u')';
  if (bLeftGroup) {
    int p = k - 2;
    while (p >= 0 && IsNumberUnit(text[p])) --p;
    if (p >= 0 && text[p] == u'-') --p;
    // A group that still holds more than a number is no operand yet.
    if (p < 0 || text[p] != u'(') return false;
    s = p;
    // "-5)" reads as -5.
    left = std::u16string_view(text).substr(s + 1, k - s - 1);
  } else {
    int p = k - 1;
    while (p >= 0 && IsNumberUnit(text[p])) --p;
    s = p + 1;
    left = std::u16string_view(text).substr(s, k - s);
  }
  if (!CheckNumber(left)) return false;

  // What stands before the left operand: a sign, an operator or '('.
  if (s > 0) {
    const char16_t before = text[s - 1];
    const bool bSign = before == u'-' && (s == 1 || text[s - 2] == u'(');
    if (bSign) {
      // A sign negates a whole product, so it stays outside ^ * and /. Before + or -
      // it is the number's own: -5+3 becomes (-5)+3, and the next call takes the
      // group. A sign before a group is read by a closing rule of the cycle.
      if (op == u'+' || op == u'-') {
        if (!bLeftGroup) {
          text.insert(static_cast<std::size_t>(k), 1, u')');
          text.insert(static_cast<std::size_t>(s - 1), 1, u'(');
          m_bTextChanged = true;
          if (m_fnTrace)
            Trace("sign taken into a group before " + std::string(1, static_cast<char>(op)), text);
        }
        return false;
      }
    } else if (Priority(before) >= Priority(op)) {
      return false;
    }
  }

  // Right operand: a group "(-3)" holding one number, or a run of digits and points.
  int e;
  std::u16string_view right;
  if (k + 1 < nLength && text[k + 1] == u'(') {
    int q = k + 2;
    if (q < nLength && text[q] == u'-') ++q;
    while (q < nLength && IsNumberUnit(text[q])) ++q;
    if (q >= nLength || text[q] != u')') return false;
    right = std::u16string_view(text).substr(k + 2, q - k - 2);
    e = q + 1;
  } else {
    e = k + 1;
    while (e < nLength && IsNumberUnit(text[e])) ++e;
    right = std::u16string_view(text).substr(k + 1, e - k - 1);
  }
  if (!CheckNumber(right)) return false;
  // In 1+2*3 the 2 belongs to the '*' first.
  if (e < nLength && Priority(text[e]) > Priority(op)) return false;

  double result;
  if (!Operate(op, ReadNumber(left), ReadNumber(right), result)) {
    m_bOverflow = true;
    if (m_fnTrace) Trace(std::string("overflow at ") + static_cast<char>(op), text);
    return false;
  }

  // Room for the result of an in-range value and a pair of parentheses around it.
  char16_t formatted[FIXED_TEXT_MAX + 2];
  std::size_t n = FormatFixed(result, 12, formatted + 1);
  const char16_t* begin = formatted + 1;
  // A negative result becomes a group, unless the hole is already enclosed: (2-5).
  if (*begin == u'-' && !(s > 0 && text[s - 1] == u'(' && e < nLength && text[e] == u')')) {
    formatted[0] = u'(';
    formatted[n + 1] = u')';
    begin = formatted;
    n += 2;
  }
  text.replace(static_cast<std::size_t>(s), static_cast<std::size_t>(e - s), begin, n);
  // Resume right after the inserted result, so that every occurrence of op that is
  // ready is reduced from left to right within one pass.
  m_nSearchStart = s + static_cast<int>(n);
  m_bTextChanged = true;
  if (m_fnTrace) Trace(std::string(1, static_cast<char>(op)) + " reduced", text);
  return true;
}
