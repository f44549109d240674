// Precedence climbing over the text, one operand or operator at a time.
#include "evaluator/direct_evaluator.h"

#include <cstdint>

#include "evaluator/evaluator.h"
#include "evaluator/number_text.h"
#include "evaluator/operation.h"

namespace {

constexpr double POWERS_OF_TEN[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

class CDirectEvaluator {
 public:
  explicit CDirectEvaluator(std::u16string_view text)
      : m_p(text.data()), m_end(text.data() + text.size()) {}

  EDirectOutcome Run(double& value) {
    if (!Expression(value) || m_p != m_end) return EDirectOutcome::NotTaken;
    return m_bOverflow ? EDirectOutcome::Overflow : EDirectOutcome::Number;
  }

 private:
  // ['-'] operand (operator operand)*, where a sign negates the first product: -2^2 is -4.
  bool Expression(double& value) {
    const bool bSign = m_p < m_end && *m_p == u'-';
    if (bSign) ++m_p;
    if (!Operand(value) || !Climb(value, 2)) return false;
    if (bSign) value = -value;
    return Climb(value, 1);
  }

  // Applies the operators of at least priority nLowest that follow left, each as soon
  // as nothing tighter follows its right operand; equal ones from left to right.
  bool Climb(double& left, int nLowest) {
    while (m_p < m_end) {
      const char16_t op = *m_p;
      const int nPriority = Priority(op);
      if (nPriority < nLowest || nPriority == 0) return true;
      ++m_p;
      double right;
      if (!Operand(right)) return false;
      if (m_p < m_end && Priority(*m_p) > nPriority && !Climb(right, nPriority + 1)) return false;
      double result;
      if (Operate(op, left, right, result)) {
        left = RoundResult(result);
      } else {
        m_bOverflow = true;
        left = 0.0;
      }
    }
    return true;
  }

  // A number, digits with at most one inner point, or a parenthesised expression.
  bool Operand(double& value) {
    if (m_p == m_end) return false;
    if (*m_p == u'(') {
      if (++m_nDepth > MAX_CYCLES) return false;
      ++m_p;
      if (!Expression(value) || m_p == m_end || *m_p != u')') return false;
      ++m_p;
      --m_nDepth;
      return true;
    }
    // Read as ReadNumber reads it: digits that make an exact double are divided once
    // by an exact power of ten; longer runs go to ReadNumber.
    const char16_t* const start = m_p;
    std::uint64_t mantissa = 0;
    while (m_p < m_end && IsDigit(*m_p)) mantissa = mantissa * 10 + (*m_p++ - u'0');
    auto nDigits = m_p - start;
    if (nDigits == 0) return false;
    std::ptrdiff_t nFraction = 0;
    if (m_p < m_end && *m_p == u'.') {
      const char16_t* const fraction = ++m_p;
      while (m_p < m_end && IsDigit(*m_p)) mantissa = mantissa * 10 + (*m_p++ - u'0');
      nFraction = m_p - fraction;
      if (nFraction == 0) return false;
      nDigits += nFraction;
    }
    if (nDigits <= 19 && mantissa <= (std::uint64_t{1} << 53) && nFraction <= 22)
      value = static_cast<double>(mantissa) / POWERS_OF_TEN[nFraction];
    else
      value = ReadNumber(std::u16string_view(start, static_cast<std::size_t>(m_p - start)));
    if (!(value >= -VALUE_LIMIT && value <= VALUE_LIMIT)) {
      m_bOverflow = true;
      value = 0.0;
    }
    return true;
  }

  static bool IsDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

  const char16_t* m_p;
  const char16_t* const m_end;
  int m_nDepth = 0;
  bool m_bOverflow = false;
};

}  // namespace

EDirectOutcome EvaluateDirectly(std::u16string_view text, double& value) {
  return CDirectEvaluator(text).Run(value);
}
