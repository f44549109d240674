// One reduction step: find the operator, read its two operands, and write the
// result back into the text in their place.
//
// The working text is well formed (checked before the cycles), so a '-' is a sign
// exactly where it stands first or right after '('. An operand is a number run or a
// group holding one signed or unsigned number: (-5), (2.5). An operator is reduced
// only when no neighbour binds its operands first: the operator before its left
// operand must be looser (equal ones go first, left to right), the one after its
// right operand must not be tighter. A call and a postfix '!' or '%' bind tighter
// than any operator: an operand they touch waits for them.
#include "evaluator/calls.h"
#include "evaluator/decimal.h"
#include "evaluator/operation.h"
#include "evaluator/rewriting.h"
#include "evaluator/unit_search.h"

namespace {

// An operand's text and the span of the working text it covers.
struct SOperand {
  std::u16string_view text;
  int nFirst;  // its first unit, a group's '(' included
  int nEnd;    // one past its last unit, a group's ')' included
  bool bGroup;
};

// The left operand of the operator at k: a group "(-5)" that ends just before it,
// read as "-5)", or a run of digits and points. False when a group still holds more
// than a number, or is the argument of a call.
bool FindLeftOperand(std::u16string_view text, int k, SOperand& left) {
  left.nEnd = k;
  left.bGroup = text[k - 1] == u')';
  int p = k - (left.bGroup ? 2 : 1);
  while (p >= 0 && IsNumberUnit(text[p])) --p;
  if (left.bGroup) {
    if (p >= 0 && text[p] == u'-') --p;
    if (p < 0 || text[p] != u'(' || (p > 0 && IsNameUnit(text[p - 1]))) return false;
    left.nFirst = p;
    left.text = text.substr(p + 1, k - p - 1);
  } else {
    left.nFirst = p + 1;
    left.text = text.substr(p + 1, k - p - 1);
  }
  return true;
}

// The right operand of the operator at k: a group "(-3)" holding one number, read
// without its parentheses, or a run of digits and points.
bool FindRightOperand(std::u16string_view text, int k, SOperand& right) {
  const int nLength = static_cast<int>(text.size());
  right.nFirst = k + 1;
  right.bGroup = k + 1 < nLength && text[k + 1] == u'(';
  if (right.bGroup) {
    int q = k + 2;
    if (q < nLength && text[q] == u'-') ++q;
    while (q < nLength && IsNumberUnit(text[q])) ++q;
    if (q >= nLength || text[q] != u')') return false;
    right.text = text.substr(k + 2, q - k - 2);
    right.nEnd = q + 1;
  } else {
    int e = k + 1;
    while (e < nLength && IsNumberUnit(text[e])) ++e;
    right.text = text.substr(k + 1, e - k - 1);
    right.nEnd = e;
  }
  return true;
}

// Whether the unit before the left operand starting at s is a sign: first, or after '('.
bool IsSignBefore(std::u16string_view text, int s) {
  return s > 0 && text[s - 1] == u'-' && (s == 1 || text[s - 2] == u'(');
}

}  // namespace

// The result's text, put in parentheses when it is negative and the hole s..e is not
// already enclosed: 2-5 becomes (-3.000000000000), and so does (2-5).
int CEvaluator::ReplaceByResult(std::u16string& text, int s, int e, const CDecimal& result) {
  char16_t buffer[RESULT_TEXT_MAX + 2];
  std::size_t n = result.WriteFixed(buffer + 1);
  const bool bEnclosed =
      s > 0 && text[s - 1] == u'(' && e < static_cast<int>(text.size()) && text[e] == u')';
  std::u16string_view written(buffer + 1, n);
  if (buffer[1] == u'-' && !bEnclosed) {
    buffer[0] = u'(';
    buffer[n + 1] = u')';
    written = std::u16string_view(buffer, n + 2);
  }
  text.replace(static_cast<std::size_t>(s), static_cast<std::size_t>(e - s), written);
  return static_cast<int>(written.size());
}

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
  // A postfix operator before, or a call after, goes first.
  if (IsPostfix(text[k - 1]) || (k + 1 < nLength && IsNameUnit(text[k + 1]))) return false;

  SOperand left;
  if (!FindLeftOperand(text, k, left) || !CheckNumber(left.text)) return false;
  const int s = left.nFirst;
  if (IsSignBefore(text, s)) {
    // A sign negates a whole product, so it stays outside ^ * and /. Before + or -
    // it is the number's own: -5+3 becomes (-5)+3, and the next call takes the
    // group. A sign before a group is read by a closing rule of the cycle.
    if (op == u'+' || op == u'-') {
      if (!left.bGroup) {
        text.insert(static_cast<std::size_t>(k), 1, u')');
        text.insert(static_cast<std::size_t>(s - 1), 1, u'(');
        m_bTextChanged = true;
        if (m_fnTrace)
          Trace("sign taken into a group before " + std::string(1, static_cast<char>(op)), text);
      }
      return false;
    }
  } else if (s > 0 && Priority(text[s - 1]) >= Priority(op)) {
    return false;
  }

  SOperand right;
  if (!FindRightOperand(text, k, right) || !CheckNumber(right.text)) return false;
  const int e = right.nEnd;
  // In 1+2*3 the 2 belongs to the '*' first, and in 2^3! to the '!'.
  if (e < nLength && (Priority(text[e]) > Priority(op) || IsPostfix(text[e]))) return false;

  CDecimal a, b, result;
  if (!ReadNumber(left.text, a) || !ReadNumber(right.text, b) || !Operate(op, a, b, result)) {
    m_bOverflow = true;
    if (m_fnTrace) Trace(std::string("overflow at ") + static_cast<char>(op), text);
    return false;
  }

  // Resume right after the inserted result, so that every occurrence of op that is
  // ready is reduced from left to right within one pass.
  m_nSearchStart = s + ReplaceByResult(text, s, e, result);
  m_bTextChanged = true;
  if (m_fnTrace) Trace(std::string(1, static_cast<char>(op)) + " reduced", text);
  return true;
}
