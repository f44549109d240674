// The one reader of the grammar of a white-space-free expression:
//
//   expression := ['-'] operand (operator operand)*
//   operand    := number | '(' expression ')'
//   number     := digit+ ['.' digit+]
//   operator   := '+' | '-' | '*' | '/' | '^'
//
// It reads by precedence climbing: ^ binds tighter than * and /, these tighter than
// + and -, equal ones go from left to right, and a leading sign negates the first
// product (-2^2 is -4). What a number, a sign and an operation mean comes from the
// semantics it is given: the check gives them none, the direct evaluator computes.
#pragma once

#include <string_view>

#include "evaluator/decimal.h"
#include "evaluator/operation.h"

enum class EGrammar { Expression, NotAnExpression, TooDeep };

// TSemantics provides: Value; Number(first, span, Value&) for the digits of a number;
// Negate(Value&); Apply(op, Value& left, const Value& right).
template <typename TSemantics>
class CExpressionReader {
 public:
  using Value = typename TSemantics::Value;

  // nMaxDepth bounds the nesting of parentheses, and so the reader's recursion.
  CExpressionReader(std::u16string_view text, TSemantics& semantics, int nMaxDepth)
      : m_begin(text.data()),
        m_p(text.data()),
        m_end(text.data() + text.size()),
        m_semantics(semantics),
        m_nMaxDepth(nMaxDepth) {}

  EGrammar Read(Value& value) {
    if (!Expression(value) || m_p != m_end)
      return m_bTooDeep ? EGrammar::TooDeep : EGrammar::NotAnExpression;
    return EGrammar::Expression;
  }

  // Where reading stopped: after a failed Read, the unit that is out of place (the
  // end when the text ended too soon).
  std::size_t StopPosition() const { return static_cast<std::size_t>(m_p - m_begin); }

 private:
  bool Expression(Value& value) {
    const bool bSign = m_p < m_end && *m_p == u'-';
    if (bSign) ++m_p;
    if (!Operand(value) || !Climb(value, 2)) return false;
    if (bSign) m_semantics.Negate(value);
    return Climb(value, 1);
  }

  // Applies the operators of at least priority nLowest that follow left, each as soon
  // as nothing tighter follows its right operand.
  bool Climb(Value& left, int nLowest) {
    while (m_p < m_end) {
      const char16_t op = *m_p;
      const int nPriority = Priority(op);
      if (nPriority < nLowest || nPriority == 0) return true;
      ++m_p;
      Value right;
      if (!Operand(right)) return false;
      if (m_p < m_end && Priority(*m_p) > nPriority && !Climb(right, nPriority + 1)) return false;
      m_semantics.Apply(op, left, right);
    }
    return true;
  }

  bool Operand(Value& value) {
    if (m_p == m_end) return false;
    if (*m_p == u'(') {
      if (++m_nDepth > m_nMaxDepth) {
        m_bTooDeep = true;
        return false;
      }
      ++m_p;
      if (!Expression(value) || m_p == m_end || *m_p != u')') return false;
      ++m_p;
      --m_nDepth;
      return true;
    }
    SNumberSpan span;
    if (!ScanNumber(m_p, m_end, span)) return false;
    m_semantics.Number(m_p, span, value);
    m_p = span.last;
    return true;
  }

  const char16_t* const m_begin;
  const char16_t* m_p;
  const char16_t* const m_end;
  TSemantics& m_semantics;
  const int m_nMaxDepth;
  int m_nDepth = 0;
  bool m_bTooDeep = false;
};

// Semantics for the grammar alone: no values.
struct SNoValues {
  struct Value {};
  void Number(const char16_t*, const SNumberSpan&, Value&) {}
  void Negate(Value&) {}
  void Apply(char16_t, Value&, const Value&) {}
};

// Whether the white-space-free text is an expression nested at most MAX_CYCLES deep.
EGrammar CheckGrammar(std::u16string_view text);
