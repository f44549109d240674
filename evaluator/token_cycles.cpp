#include "evaluator/token_cycles.h"

#include <cmath>

#include "evaluator/evaluator.h"
#include "evaluator/number_text.h"
#include "evaluator/operation.h"

namespace {

constexpr char16_t PASS_ORDER[] = {u'^', u'*', u'/', u'+', u'-'};

}  // namespace

// Numbers are taken only when the final check would accept them, and never where
// the text engine could join them with a neighbour: after a ')' or before a '('.
bool CTokenCycles::Tokenize(std::u16string_view text) {
  m_aTokens.clear();
  for (std::size_t i = 0; i < text.size();) {
    const char16_t unit = text[i];
    const char16_t previous = m_aTokens.empty() ? u'\0' : m_aTokens.back().unit;
    if (IsNumberUnit(unit)) {
      std::size_t end = i;
      int nPoints = 0;
      for (; end < text.size() && IsNumberUnit(text[end]); ++end) nPoints += text[end] == u'.';
      if (unit == u'.' || text[end - 1] == u'.' || nPoints > 1 || previous == u')') return false;
      m_aTokens.push_back({NUMBER, ReadNumber(text.substr(i, end - i))});
      i = end;
      continue;
    }
    if (unit == u'(' && (previous == NUMBER || previous == u')')) return false;
    if (Priority(unit) == 0 && unit != u'(' && unit != u')') return false;
    m_aTokens.push_back({unit, 0.0});
    ++i;
  }
  return true;
}

bool CTokenCycles::HoldsOperator(std::size_t first, std::size_t last) const {
  for (std::size_t i = first; i < last; ++i)
    if (m_aTokens[i].unit != NUMBER) return true;
  return false;
}

// One reduction step, rule for rule as CEvaluator::ReduceOperator takes it on the
// text; nSearchStart counts tokens.
bool CTokenCycles::Reduce(char16_t op, int& nSearchStart) {
  const int n = static_cast<int>(m_aTokens.size());
  auto unitAt = [this](int i) { return m_aTokens[static_cast<std::size_t>(i)].unit; };
  auto valueAt = [this](int i) { return m_aTokens[static_cast<std::size_t>(i)].value; };
  int k = -1;
  for (int i = nSearchStart; i >= 0 && i < n; ++i) {
    if (unitAt(i) == op) {
      k = i;
      break;
    }
  }
  nSearchStart = k < 0 ? -1 : k + 1;
  if (k <= 0) return false;
  if (unitAt(k - 1) == u'(' || (k + 1 < n && unitAt(k + 1) == u')')) return false;

  // Left operand. A group holds at most a '-' and a number: "(-5)" gives the text
  // "-5)", which reads as -5; "()" and "(-)" read as 0.
  int s;
  double left = 0.0;
  if (unitAt(k - 1) == u')') {
    int p = k - 2;
    for (;; --p) {
      if (p < 0) return false;
      const char16_t c = unitAt(p);
      if (c == u')' || (Priority(c) > 0 && c != u'-')) return false;
      if (p > 0) {
        if (c == u'-' && unitAt(p - 1) != u'(') return false;
        if (c == u'(' && (unitAt(p - 1) == u')' || Priority(unitAt(p - 1)) >= Priority(op)))
          return false;
      }
      if (c == u'(') break;
    }
    s = p;
    if (unitAt(k - 2) == NUMBER) left = unitAt(s + 1) == u'-' ? -valueAt(k - 2) : valueAt(k - 2);
  } else {
    const bool bNumber = unitAt(k - 1) == NUMBER;
    const int p = bNumber ? k - 2 : k - 1;
    if (p >= 0) {
      const char16_t u = unitAt(p);
      if ((op == u'+' || op == u'-') && u == u'-') {
        if (p == 0) {
          m_aTokens.insert(m_aTokens.begin() + k, {u')', 0.0});
          m_aTokens.insert(m_aTokens.begin(), {u'(', 0.0});
          m_bChanged = true;
        }
        return false;
      }
      if ((op == u'*' || op == u'/') && u == u'/') return false;
      if (op == u'^' && u == u'^') return false;
    }
    s = p + 1;
    // An empty operand is rejected by the number check, which ends the pass.
    if (!bNumber) {
      nSearchStart = -1;
      return false;
    }
    left = valueAt(k - 1);
  }

  // Right operand: a group "(...)" holding at most a leading '-' and a number, or a number.
  int e;
  double right = 0.0;
  if (k + 1 < n && unitAt(k + 1) == u'(') {
    int q = k + 2;
    for (;; ++q) {
      if (q >= n) return false;
      const char16_t c = unitAt(q);
      if (c == u'(' || (Priority(c) > 0 && c != u'-')) return false;
      if (c == u'-' && q != k + 2) return false;
      if (c == u')') break;
    }
    if (q == k + 2) {
      nSearchStart = -1;
      return false;
    }
    if (unitAt(q - 1) == NUMBER) right = unitAt(k + 2) == u'-' ? -valueAt(q - 1) : valueAt(q - 1);
    e = q + 1;
  } else {
    if (k + 1 >= n || unitAt(k + 1) != NUMBER) {
      nSearchStart = -1;
      return false;
    }
    right = valueAt(k + 1);
    e = k + 2;
  }

  if ((s > 0 && Priority(unitAt(s - 1)) > Priority(op)) ||
      (e < n && Priority(unitAt(e)) > Priority(op)))
    return false;

  double result;
  if (!Operate(op, left, right, result)) {
    m_bOverflow = true;
    return false;
  }

  // The result as its 12-decimal text would stand and read: a negative one as
  // "(-x)", or as "-x" where a pair of parentheses already encloses the hole.
  const CToken number{NUMBER, ReadBackFixed(std::fabs(result), 12)};
  CToken replacement[4];
  std::size_t nReplacement = 0;
  const bool bNegative = std::signbit(result);
  const bool bEnclosed = s > 0 && unitAt(s - 1) == u'(' && e < n && unitAt(e) == u')';
  if (bNegative && !bEnclosed) replacement[nReplacement++] = {u'(', 0.0};
  if (bNegative) replacement[nReplacement++] = {u'-', 0.0};
  replacement[nReplacement++] = number;
  if (bNegative && !bEnclosed) replacement[nReplacement++] = {u')', 0.0};

  const auto first = m_aTokens.begin() + s;
  const auto nReplaced = static_cast<std::size_t>(e - s);
  if (nReplaced > nReplacement) m_aTokens.erase(first + nReplacement, first + nReplaced);
  if (nReplaced < nReplacement)
    m_aTokens.insert(first + nReplaced, replacement + nReplaced, replacement + nReplacement);
  std::copy(replacement, replacement + std::min(nReplaced, nReplacement), m_aTokens.begin() + s);
  nSearchStart = s + static_cast<int>(nReplacement);
  m_bChanged = true;
  return true;
}

// The cycles, rule for rule as CEvaluator::RunCycles runs them on the text.
bool CTokenCycles::RunCycles() {
  for (int nCycle = 0;;) {
    if (nCycle == MAX_CYCLES) return false;
    m_bChanged = false;
    for (const char16_t op : PASS_ORDER) {
      int nSearchStart = 0;
      while (Reduce(op, nSearchStart) || nSearchStart >= 0) {
      }
    }
    if (m_bOverflow) return false;

    std::size_t close = 0;
    while (close < m_aTokens.size() && m_aTokens[close].unit != u')') ++close;
    if (close < m_aTokens.size()) {
      std::size_t open = close;
      while (open > 0 && m_aTokens[open - 1].unit != u'(') --open;
      // open is one past the '(' found, or 0 without one.
      if (!HoldsOperator(open, close)) {
        m_aTokens.erase(m_aTokens.begin() + static_cast<std::ptrdiff_t>(close));
        if (open > 0) m_aTokens.erase(m_aTokens.begin() + static_cast<std::ptrdiff_t>(open - 1));
        m_bChanged = true;
      }
    }

    const std::size_t size = m_aTokens.size();
    if (size >= 2 && m_aTokens.front().unit == u'(' && m_aTokens.back().unit == u')') {
      const std::size_t insideStart = m_aTokens[1].unit == u'-' ? 2 : 1;
      if (insideStart >= size - 1 || !HoldsOperator(insideStart, size - 1)) {
        m_aTokens.pop_back();
        m_aTokens.erase(m_aTokens.begin());
        return true;
      }
    }

    if (!m_aTokens.empty() && m_aTokens.front().unit == u'-' && !HoldsOperator(1, m_aTokens.size()))
      return true;

    ++nCycle;
    if (!HoldsOperator(0, m_aTokens.size())) return nCycle != MAX_CYCLES;
    if (!m_bChanged) return false;
  }
}

CTokenCycles::EOutcome CTokenCycles::Run(std::u16string_view text, double& value) {
  if (!Tokenize(text)) return EOutcome::NotTaken;
  m_bOverflow = false;
  if (HoldsOperator(0, m_aTokens.size()) && !RunCycles())
    return m_bOverflow ? EOutcome::Overflow : EOutcome::Error;
  // What remains is "", "-", a number or "-" and a number, as the final check sees it.
  if (m_aTokens.empty()) return EOutcome::Error;
  const CToken& last = m_aTokens.back();
  value = last.unit == NUMBER ? last.value : 0.0;
  if (m_aTokens.size() == 2) value = -value;
  return EOutcome::Number;
}
