// Inside the engine: the evaluator's state, its rewriting steps and their bounds.
// The rest of the program uses evaluator.h; the engine's tests reach in here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "evaluator/evaluator.h"
#include "evaluator/functions.h"

// The units that count as operators or parentheses: a text without them is a number.
inline constexpr std::u16string_view OPERATOR_CHARS = u"+-*^/()!%";
inline constexpr int MAX_SUBSTITUTION_PASSES = 50;
// The deepest nesting of parentheses an expression may have: a deeper text is
// "Error", on every way.
inline constexpr int MAX_NESTING = 100;
// The bound on the text rules' cycles: every text nested at most MAX_NESTING deep is
// finished within this many.
inline constexpr int MAX_CYCLES = MAX_NESTING;
// Bounds on symbol replacement, so that a value holding its own name (a = 2*a)
// ends in "Error" instead of growing the text without end.
inline constexpr int MAX_REPLACEMENTS_PER_PASS = 4096;
inline constexpr std::size_t MAX_WORKING_LENGTH = 4096;

// Blank, tab, CR and LF: each counts as a blank.
inline bool IsWhiteSpace(char16_t unit) {
  constexpr std::uint64_t BLANKS =
      (1ULL << u' ') | (1ULL << u'\t') | (1ULL << u'\r') | (1ULL << u'\n');
  return unit <= u' ' && ((BLANKS >> unit) & 1) != 0;
}

// True when the text is rejected (a fault was found), false when it is accepted:
// it must start with a digit, '.', white space, '(', ')', '-' or a name, end with a
// digit, '.', white space, '(', ')', '!' or '%', hold no letter but in a function's
// name, and hold no two neighbouring units of "+-*/^". Used to end the symbol
// substitution; the grammar is checked later.
bool CheckExpression(std::u16string_view text);

// Why the text (symbols replaced, white space kept) is no expression nested at most
// MAX_NESTING deep; the place is counted in the text.
SErrorReason DescribeError(std::u16string_view text);

// A name that the substitution found but would not replace: one that cannot be used, or
// one with a number right before or after it, which its value would join (2pi, g2 with
// g = 9.81) or silently meet (2x with x = -5).
struct SNameFault {
  enum EKind { None, Unusable, NumberBefore, NumberAfter } eKind = None;
  const SymbolText* pSymbol = nullptr;
  // Where the name begins in the working text.
  std::size_t nPosition = 0;
};
// Why the name of fault stands where it cannot be replaced in text, the working text
// in which the substitution found it; the place is the name's, counted in that text.
SErrorReason DescribeNameFault(std::u16string_view text, const SNameFault& fault);

// The state of one evaluation. One object may serve many evaluations in a row;
// it keeps its working buffer to spare allocations.
class CEvaluator {
 public:
  // Where the next search for the current pass's operator starts; -1 ends the pass.
  std::int32_t m_nSearchStart = 0;
  // Set when a value leaves the range or a division by zero is asked for.
  bool m_bOverflow = false;
  // Whether well-formed texts are evaluated directly, to the same result as the text
  // rules give; tests compare both ways.
  bool m_bDirect = true;
  // When set, every evaluation takes the text rules and reports each step here.
  TraceFunction m_fnTrace;
  // The unit of the angles of sin, cos, tan and of asin, acos, atan.
  EAngleMode m_eAngleMode = EAngleMode::Degrees;

  // The expression with the symbols replaced as an evaluation replaces them, as far as
  // it gets: a name it would not replace is left in place, and m_nameFault tells why.
  std::u16string Substituted(std::u16string_view expression, std::span<const SymbolText> symbols);
  // Set when the last substitution stopped at a name it would not replace.
  SNameFault m_nameFault;
  // Set by the text rules when an argument lies outside its function's domain: the
  // reason and its place in m_strInvalidText, the working text then.
  SErrorReason m_invalid;
  std::u16string m_strInvalidText;

  // Writes into strResult the number, "Error" or "Overflow" for the expression.
  void Evaluate(std::u16string_view expression, std::span<const SymbolText> symbols,
                std::u16string& strResult);

  // True when the number text's points are well placed: no point first or last,
  // at most one. On rejection m_nSearchStart becomes -1. The digits are not looked at.
  bool CheckNumber(std::u16string_view text);

  // One reduction step for op at or after m_nSearchStart. True when the operator and
  // its operands were replaced by the result; false when nothing was computed (the
  // text is then unchanged but for the parentheses put around a signed number).
  bool ReduceOperator(std::u16string& text, char16_t op);

  // One pass, from left to right, of the steps that bind tightest: each call whose
  // argument is one number, and each '!' and '%' whose operand is (see
  // reduce_postfix.cpp). True when one was reduced. An overflow or an argument out of a
  // function's domain sets m_bOverflow and ends the pass.
  bool ReducePostfix(std::u16string& text);

 private:
  bool NeedsSubstitution(std::span<const SymbolText> symbols) const;
  bool ReplaceSymbols(std::span<const SymbolText> symbols);
  bool RunCycles();
  void Trace(std::string_view step, std::u16string_view text) const;
  // Replaces [s, e) of text by the result's text, put in parentheses when it is
  // negative and the hole is not already enclosed; returns the length written.
  int ReplaceByResult(std::u16string& text, int s, int e, const CDecimal& result);
  // True for a value; otherwise sets m_bOverflow and traces why: an overflow at what,
  // or the reason an argument at nAt of text lies outside the domain.
  bool Computed(EFunctionOutcome outcome, std::string_view what, int nAt, std::u16string_view text);

  // An "Error" ends here: with a trace, its reason is the last step.
  void Fail(std::u16string& strResult);

  std::u16string m_strWork;
  // With a trace, the working text before its white space is removed.
  std::u16string m_strBeforeBlanks;
  // Whether the current round of passes has changed the working text.
  bool m_bTextChanged = false;
};
