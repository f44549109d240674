// The expression engine: turns an expression text into the text of the result line.
//
// It is a text-rewriting machine, not a parser. After the user's symbols are
// replaced and the text is checked, reduction steps find one operator, read the
// numbers beside it, and write the result back into the text with 12 decimals.
// The driver runs one pass per operator in the order ^ * / + -, and repeats such
// cycles, with three rules that open parentheses or finish early, until no
// operator is left. The final number is shown with at most 10 decimals. Where the
// working text is plain numbers, operators and parentheses, the same cycles run on
// a list of tokens (token_cycles.h), to the same result without rewriting text.
//
// Standard C++ only; it never throws and never shows anything: its failures are
// the result texts "Error" and "Overflow".
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "evaluator/token_cycles.h"

// The units that count as operators or parentheses.
inline constexpr std::u16string_view OPERATOR_CHARS = u"+-*^/()";
inline constexpr int MAX_SUBSTITUTION_PASSES = 50;
inline constexpr int MAX_CYCLES = 100;
// Operands and results must lie within [-VALUE_LIMIT, VALUE_LIMIT]; the ends pass.
inline constexpr double VALUE_LIMIT = 1e18;
// Bounds on symbol replacement, so that a value holding its own name (a = 2*a)
// ends in "Error" instead of growing the text without end.
inline constexpr int MAX_REPLACEMENTS_PER_PASS = 4096;
inline constexpr std::size_t MAX_WORKING_LENGTH = 4096;

inline constexpr std::u16string_view RESULT_ERROR = u"Error";
inline constexpr std::u16string_view RESULT_OVERFLOW = u"Overflow";

// One symbol as the engine sees it; the table that owns the texts lives elsewhere.
struct SymbolText {
  std::u16string_view strName;
  std::u16string_view strValue;
};

// True when the text is rejected (a fault was found), false when it is accepted:
// it must start with a digit, '.', ' ', '(', ')' or '-', end with a digit, '.',
// ' ', '(' or ')', hold no letter, and hold no two neighbouring units of "+-*/^".
bool CheckExpression(std::u16string_view text);

// The state of one evaluation. One object may serve many evaluations in a row;
// it keeps its working buffer to spare allocations.
class CEvaluator {
 public:
  // Where the next search for the current pass's operator starts; -1 ends the pass.
  std::int32_t m_nSearchStart = 0;
  // Set when a value leaves the range or a division by zero is asked for.
  bool m_bOverflow = false;
  // Whether texts of plain numbers, operators and parentheses run their cycles on
  // tokens, to the same result without rewriting number texts; tests compare both ways.
  bool m_bTokenCycles = true;

  // Writes into strResult the number, "Error" or "Overflow" for the expression.
  void Evaluate(std::u16string_view expression, std::span<const SymbolText> symbols,
                std::u16string& strResult);

  // True when the number text's points are well placed: no point first or last,
  // at most one. On rejection m_nSearchStart becomes -1. The digits are not looked at.
  bool CheckNumber(std::u16string_view text);

  // One reduction step for op at or after m_nSearchStart. True when the operator and
  // its operands were replaced by the result; false when nothing was computed (the
  // text is then unchanged but for the parentheses of a leading sign).
  bool ReduceOperator(std::u16string& text, char16_t op);

 private:
  bool ReplaceSymbols(std::span<const SymbolText> symbols);
  bool RunCycles();

  std::u16string m_strWork;
  CTokenCycles m_tokenCycles;
  // Whether the current cycle has changed the working text.
  bool m_bTextChanged = false;
};

// The single entry: the text for the result line, the number, "Error" or "Overflow".
std::u16string EvaluateExpression(std::u16string_view expression,
                                  std::span<const SymbolText> symbols);
