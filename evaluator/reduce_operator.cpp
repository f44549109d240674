// One reduction step: find the operator, read its two operands, and write the
// result back into the text in their place.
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
  if (k <= 0) return false;
  if (text[k - 1] == u'(' || (k + 1 < nLength && text[k + 1] == u')')) return false;

  // Left operand: a group "(...)" that ends just before op, or a run of digits and points.
  int s;
  std::u16string_view left;
  if (text[k - 1] == u')') {
    int p = k - 2;
    for (;; --p) {
      if (p < 0) return false;
      const char16_t c = text[p];
      if (c == u')' || (Priority(c) > 0 && c != u'-')) return false;
      if (p > 0) {
        if (c == u'-' && text[p - 1] != u'(') return false;
        // A group that follows another group, or an operator that comes first, is no
        // left operand; after a looser operator it is: 2*(-3)^2 squares the -3.
        if (c == u'(' && (text[p - 1] == u')' || Priority(text[p - 1]) >= Priority(op)))
          return false;
      }
      if (c == u'(') break;
    }
    s = p;
    left = std::u16string_view(text).substr(s + 1, k - s - 1);
  } else {
    int p = k - 1;
    while (p >= 0 && IsNumberUnit(text[p])) --p;
    if (p >= 0) {
      const char16_t u = text[p];
      if ((op == u'+' || op == u'-') && u == u'-') {
        // A leading sign becomes a group, so that the next call can take -5 whole:
        // -5+3 turns into (-5)+3. Otherwise the operator waits for the '-' before it.
        if (p == 0) {
          text.insert(static_cast<std::size_t>(k), 1, u')');
          text.insert(0, 1, u'(');
          m_bTextChanged = true;
        }
        return false;
      }
      // In 8/2*4 the '*' waits until the '/' has been reduced; so do a '/' or a '^'
      // after one of their own kind that could not be reduced yet: (1+1)/4/2.
      if ((op == u'*' || op == u'/') && u == u'/') return false;
      if (op == u'^' && u == u'^') return false;
    }
    s = p + 1;
    left = std::u16string_view(text).substr(s, k - s);
  }
  if (!CheckNumber(left)) return false;

  // Right operand: a group "(...)" holding at most a leading '-', or a run of digits and points.
  int e;
  std::u16string_view right;
  if (k + 1 < nLength && text[k + 1] == u'(') {
    int q = k + 2;
    for (;; ++q) {
      if (q >= nLength) return false;
      const char16_t c = text[q];
      if (c == u'(' || (Priority(c) > 0 && c != u'-')) return false;
      if (c == u'-' && q != k + 2) return false;
      if (c == u')') break;
    }
    right = std::u16string_view(text).substr(k + 2, q - k - 2);
    e = q + 1;
  } else {
    e = k + 1;
    while (e < nLength && IsNumberUnit(text[e])) ++e;
    right = std::u16string_view(text).substr(k + 1, e - k - 1);
  }
  if (!CheckNumber(right)) return false;

  // An operand that touches an operator of higher priority belongs to that operator
  // first: in 1+2*(3-1) the '+' must not take the 2 while the '*' still waits.
  if ((s > 0 && Priority(text[s - 1]) > Priority(op)) ||
      (e < nLength && Priority(text[e]) > Priority(op)))
    return false;

  const double leftValue = ReadNumber(left);
  const double rightValue = ReadNumber(right);

  double result;
  if (!Operate(op, leftValue, rightValue, result)) {
    m_bOverflow = true;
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
  // Resume right after the inserted result, so that every occurrence of op is
  // reduced from left to right within one pass: 2*3*0.5*4 becomes 12 at once.
  m_nSearchStart = s + static_cast<int>(n);
  m_bTextChanged = true;
  return true;
}
