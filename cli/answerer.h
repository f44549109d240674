// Answering: expressions given as UTF-8 in, result lines out.
#pragma once

#include <cstddef>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/output.h"
#include "evaluator/angle_mode.h"
#include "evaluator/decimal_mark.h"
#include "evaluator/symbol_text.h"

// Whole lines of input, each ending with a LF, and what answering them gave.
struct SChunk {
  std::string strLines;
  std::string strOut;
  // The lines that were not valid UTF-8, counted from 0 in the chunk.
  std::vector<SBadItem> badItems;
  std::size_t nLines = 0;
  // The answer of the last line.
  std::u16string strLast;
};

// Answers expressions into result lines, each the text the window's result line shows.
// One answerer serves one thread at a time.
class CAnswerer {
 public:
  // eDecimalMark is the mark the expressions are read and the results written with.
  CAnswerer(std::span<const SymbolText> symbols, bool bTrace, EAngleMode eAngleMode,
            EDecimalMark eDecimalMark);

  // Takes result as the value of "ans" for the expressions after; after "Error" or
  // "Overflow", or before any result, "ans" has no value, and its reason says why.
  void SetPrevious(std::u16string_view result);
  // Whether each answer becomes the value of "ans" for the next expression.
  void SetChained(bool bChained) { m_bChained = bChained; }

  // Answers one expression; a message for input that is not valid UTF-8 names it as
  // the nth item of its kind ("line", "expression").
  void Answer(std::string_view utf8, std::string_view kind, std::size_t n);
  // Answers each line of chunk into it.
  void AnswerChunk(SChunk& chunk);

  // Hands the answers so far to the output, and the messages to standard error.
  void Emit(COutput& output);

  // Whether some expression was not valid UTF-8.
  bool BadInput() const { return m_bBadInput; }

 private:
  void Evaluate();

  // The user's symbols, then "ans", whose value is set where it is handed on.
  std::vector<SymbolText> m_symbols;
  std::size_t m_nUserSymbols;
  bool m_bTrace;
  EAngleMode m_eAngleMode;
  EDecimalMark m_eDecimalMark;
  // Whether plain lines may take the fast way: no trace, no symbol could apply to them.
  bool m_bPlain;
  bool m_bAnsInValues;
  bool m_bChained = false;
  std::u16string m_strAns;
  // The result is the engine's, with the point: "ans" takes it as it is.
  std::u16string m_strExpression, m_strResult;
  // The expression with the point, under the decimal comma.
  std::string m_strPointed;
  std::string m_strOut, m_strMessages;
  std::vector<SBadItem> m_badItems;
  bool m_bBadInput = false;
};

// Whether some symbol's value may bring "ans" into any expression.
bool ValuesHoldAns(std::span<const SymbolText> symbols);

// Whether a line of lines may use "ans"; it may answer yes wrongly, never no.
bool MayUseAns(std::string_view lines);

// The expression on a line that ends with a LF: a CR before the LF is not part of it.
std::string_view LineText(std::string_view line);
