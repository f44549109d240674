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
// Negate(Value&); Apply(op, Value& left, const Value& right). The text is UTF-16, or
// plain 8-bit text (Unit char).
template <typename TSemantics, typename Unit = char16_t>
class CExpressionReader {
 public:
  using Value = typename TSemantics::Value;

  // nMaxDepth bounds the nesting of parentheses, and so the reader's recursion.
  CExpressionReader(std::basic_string_view<Unit> text, TSemantics& semantics, int nMaxDepth)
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
    const bool bSign = m_p < m_end && *m_p == '-';
    if (bSign) ++m_p;
    if (!Operand(value)) return false;
    // The sign negates the first product, once it is complete.
    if (bSign) {
      if (!Climb(value, 2)) return false;
      m_semantics.Negate(value);
    }
    return Climb(value, 1);
  }

  // Applies the operators of at least priority nLowest that follow left, each as soon
  // as nothing tighter follows its right operand.
  bool Climb(Value& left, int nLowest) {
    while (m_p < m_end) {
      const Unit op = *m_p;
      const int nPriority = Priority(op);
      if (nPriority < nLowest || nPriority == 0) return true;
      ++m_p;
      Value right;
      if (!Operand(right)) return false;
      if (m_p < m_end && Priority(*m_p) > nPriority && !Climb(right, nPriority + 1)) return false;
      m_semantics.Apply(static_cast<char16_t>(op), left, right);
    }
    return true;
  }

  bool Operand(Value& value) {
    if (m_p == m_end) return false;
    if (*m_p == '(') {
      if (++m_nDepth > m_nMaxDepth) {
        m_bTooDeep = true;
        return false;
      }
      ++m_p;
      if (!Expression(value) || m_p == m_end || *m_p != ')') return false;
      ++m_p;
      --m_nDepth;
      return true;
    }
    TNumberSpan<Unit> span;
    if (!ScanNumber(m_p, m_end, span)) return false;
    m_semantics.Number(m_p, span, value);
    m_p = span.last;
    return true;
  }

  const Unit* const m_begin;
  const Unit* m_p;
  const Unit* const m_end;
  TSemantics& m_semantics;
  const int m_nMaxDepth;
  int m_nDepth = 0;
  bool m_bTooDeep = false;
};

template <typename TSemantics>
CExpressionReader(std::u16string_view, TSemantics&, int) -> CExpressionReader<TSemantics, char16_t>;
template <typename TSemantics>
CExpressionReader(std::string_view, TSemantics&, int) -> CExpressionReader<TSemantics, char>;

// Semantics for the grammar alone: no values.
struct SNoValues {
  struct Value {};
  template <typename Unit>
  void Number(const Unit*, const TNumberSpan<Unit>&, Value&) {}
  void Negate(Value&) {}
  void Apply(char16_t, Value&, const Value&) {}
};

// Whether the white-space-free text is an expression nested at most MAX_CYCLES deep.
EGrammar CheckGrammar(std::u16string_view text);
