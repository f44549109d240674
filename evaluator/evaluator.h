// The expression engine: turns an expression text into the text of the result line.
//
// It is a text-rewriting machine. After the user's symbols are replaced as text,
// white space is removed and the text is checked against the grammar. Reduction
// steps then find one operator, read the numbers beside it, and write the result
// back into the text with 12 decimals. The driver runs, round after round until a
// round changes nothing, one pass of the steps that bind tightest (a call such as
// sqrt(9), a postfix '!' or '%' after a number), then one pass per operator in the
// order ^ * / + -, and then the
// closing rules that open parentheses, read a sign before a group or finish; such
// cycles repeat until no operator is left. The final number is shown with at most
// 10 decimals. Numbers are exact decimals: every digit shown is true under the
// 12-decimal steps. A well-formed text is evaluated directly in one pass over it, to
// the very same result; the text rules remain the reference, and the only way when
// a trace is asked for.
//
// It never throws and never shows anything: its failures are the result texts
// "Error" and "Overflow" (which also stands for an argument out of a function's
// domain, as for a division by zero).
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "evaluator/angle_mode.h"
#include "evaluator/symbol_text.h"

inline constexpr std::u16string_view RESULT_ERROR = u"Error";
inline constexpr std::u16string_view RESULT_OVERFLOW = u"Overflow";
// As long as the longest number the engine gives, for those who make room to show it: a
// sign, the 19 digits of 10^18, the point and 10 decimals.
inline constexpr std::u16string_view RESULT_WIDEST = u"-9999999999999999999.9999999999";

// The text for the result line: the number, "Error" or "Overflow"; eAngleMode is the
// unit of angles.
std::u16string EvaluateExpression(std::u16string_view expression,
                                  std::span<const SymbolText> symbols,
                                  EAngleMode eAngleMode = EAngleMode::Degrees);
// The same into strResult, reusing the calling thread's working text: the way for
// many evaluations in a row.
void EvaluateExpression(std::u16string_view expression, std::span<const SymbolText> symbols,
                        std::u16string& strResult, EAngleMode eAngleMode = EAngleMode::Degrees);

// The fast way for many texts in a row, as tallo-eval reads them: a text in 8-bit units
// whose symbols cannot apply (see NamesMatchPlainText). When the text is plain ASCII
// arithmetic (digits, '.', operators, parentheses, calls, '!', '%', white space) that
// comes to a number or "Overflow" without the text rules, appends the result line's text
// to strOut and returns true; otherwise returns false, appending nothing:
// EvaluateExpression, on the text's UTF-16 form, then answers it.
bool EvaluatePlainExpression(std::string_view text, std::string& strOut,
                             EAngleMode eAngleMode = EAngleMode::Degrees);
// Whether a symbol could be replaced inside plain ASCII arithmetic: one whose name is
// made of its units and of functions' names. EvaluatePlainExpression answers as if
// there were no symbols.
bool NamesMatchPlainText(std::span<const SymbolText> symbols);

// Why an expression is "Error": a short reason that names the place, and the place
// itself, counted in units from 0 in the expression (in the text after the symbols
// are replaced, when a symbol was).
struct SErrorReason {
  std::string strReason;
  std::size_t nPosition = 0;
  // Whether the place is one in the expression: no symbol was replaced.
  bool bInExpression = true;
};
SErrorReason ExplainError(std::u16string_view expression, std::span<const SymbolText> symbols);
// Why an expression is "Overflow" for an argument outside a function's domain
// ("sqrt of a negative number at 1"), and where; an empty reason for any other result. A
// place in the working text, when that is not the expression, is told with that text.
SErrorReason ExplainInvalid(std::u16string_view expression, std::span<const SymbolText> symbols,
                            EAngleMode eAngleMode = EAngleMode::Degrees);

// Called with what happened and the working text after it.
using TraceFunction = std::function<void(std::string_view step, std::u16string_view text)>;
// The result as EvaluateExpression gives it, reached by the text rules alone, with
// every step reported to trace; for "Error" the last step is the reason.
std::u16string TraceExpression(std::u16string_view expression, std::span<const SymbolText> symbols,
                               const TraceFunction& trace,
                               EAngleMode eAngleMode = EAngleMode::Degrees);
