// The one reader of the grammar of a white-space-free expression:
//
//   expression := ['-'] factor (operator factor)*
//   factor     := operand ('!' | '%')*
//   operand    := number | '(' expression ')' | name '(' expression ')'
//   number     := digit+ ['.' digit+]
//   operator   := '+' | '-' | '*' | '/' | '^'
//   name       := a built-in function's name, or the root sign for sqrt
//
// It reads by precedence climbing: a call and the postfix '!' and '%' bind tightest
// (2^3! is 2^6, 3!^2 is 36, -3! is -6), then ^, then * and /, then + and -; equal
// ones go from left to right, and a leading sign negates the first product (-2^2 is
// -4). A '%' that ends a whole term after '+' or '-' takes the sum before it (see
// percent.h); every other '%' divides by 100. What a number, a sign, a call and an
// operation mean comes from the semantics it is given: the check gives them none, the
// direct evaluator computes.
#pragma once

#include <string_view>

#include "evaluator/calls.h"
#include "evaluator/decimal.h"
#include "evaluator/operation.h"

enum class EGrammar { Expression, NotAnExpression, TooDeep };

// TSemantics provides: Value; Number(first, span, Value&) for the digits of a number;
// Negate(Value&); Apply(op, Value& left, const Value& right); Call(EFunction, Value&);
// Factorial(Value&); Percent(Value&) for b% alone; PercentOfSum(op, Value& left, const
// Value& right) for left+right% and left-right%. The text is UTF-16, or plain 8-bit
// text (Unit char).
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
    bool bPercent;
    if (!Factor(value, bPercent)) return false;
    if (bPercent) m_semantics.Percent(value);
    int nNext = NextPriority();
    // The sign negates the first product, once it is complete.
    if (bSign) {
      if (!Climb<2>(value, nNext)) return false;
      m_semantics.Negate(value);
    }
    return Climb<1>(value, nNext);
  }

  // The priority of the operator at m_p; 0 for anything else and at the end.
  int NextPriority() const { return m_p < m_end ? Priority(*m_p) : 0; }

  // Applies the operators of at least priority LOWEST (> 0) that follow left, each as
  // soon as nothing tighter follows its right operand. nNext is the priority of the
  // operator at m_p, on entry and on return. One function for each priority, so that
  // the tighter ones are inlined: only a parenthesis recurses.
  template <int LOWEST>
  bool Climb(Value& left, int& nNext) {
    static_assert(LOWEST >= 1 && LOWEST <= MAX_PRIORITY);
    int nPriority = nNext;
    while (nPriority >= LOWEST) {
      const Unit op = *m_p++;
      Value right;
      bool bPercent;
      if (!Factor(right, bPercent)) return false;
      int nAfter = NextPriority();
      if (bPercent) {
        // b% as the whole term after + or -: a percent of the sum so far.
        if (nPriority == 1 && nAfter <= 1) {
          m_semantics.PercentOfSum(static_cast<char16_t>(op), left, right);
          nPriority = nAfter;
          continue;
        }
        m_semantics.Percent(right);
      }
      if constexpr (LOWEST < MAX_PRIORITY) {
        if (nAfter > nPriority && !ClimbAbove<LOWEST>(nPriority, right, nAfter)) return false;
      }
      m_semantics.Apply(static_cast<char16_t>(op), left, right);
      nPriority = nAfter;
    }
    nNext = nPriority;
    return true;
  }

  // Climbs from the priority just above nPriority (at least LOWEST), with the function
  // made for that priority.
  template <int LOWEST>
  bool ClimbAbove(int nPriority, Value& left, int& nNext) {
    if constexpr (LOWEST + 1 < MAX_PRIORITY) {
      if (nPriority > LOWEST) return ClimbAbove<LOWEST + 1>(nPriority, left, nNext);
    }
    return Climb<LOWEST + 1>(left, nNext);
  }

  // An operand and its postfix operators, but for a last '%', which bPercent tells:
  // what it means depends on where the factor stands.
  bool Factor(Value& value, bool& bPercent) {
    bPercent = false;
    if (!Operand(value)) return false;
    for (; m_p < m_end && IsPostfix(static_cast<char16_t>(*m_p)); ++m_p) {
      if (bPercent) m_semantics.Percent(value);
      bPercent = *m_p == '%';
      if (!bPercent) m_semantics.Factorial(value);
    }
    return true;
  }

  bool Operand(Value& value) {
    if (m_p == m_end) return false;
    if (*m_p == '(') return Group(value);
    TNumberSpan<Unit> span;
    if (ScanNumber(m_p, m_end, span)) {
      m_semantics.Number(m_p, span, value);
      m_p = span.last;
      return true;
    }
    // A name without its '(' stops reading at the name.
    if (!IsNameUnit(*m_p)) return false;
    const Unit* const nameEnd = ScanName(m_p, m_end);
    EFunction function;
    if (nameEnd == m_end || *nameEnd != '(' ||
        !FindCallName(std::basic_string_view<Unit>(m_p, nameEnd), function))
      return false;
    m_p = nameEnd;
    if (!Group(value)) return false;
    m_semantics.Call(function, value);
    return true;
  }

  bool Group(Value& value) {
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
  void Call(EFunction, Value&) {}
  void Factorial(Value&) {}
  void Percent(Value&) {}
  void PercentOfSum(char16_t, Value&, const Value&) {}
};

// Whether the white-space-free text is an expression nested at most MAX_NESTING deep.
EGrammar CheckGrammar(std::u16string_view text);
