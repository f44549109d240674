// Answering: expressions given as UTF-8 in, result lines out.
#include "cli/answerer.h"

#include <unistd.h>

#include <algorithm>

#include "evaluator/ans.h"
#include "evaluator/evaluator.h"
#include "evaluator/trace_line.h"
#include "unicode/utf8.h"

namespace {

// Room for the answers of a chunk, taken once.
constexpr std::size_t OUTPUT_BUFFER = 1 << 16;

}  // namespace

bool ValuesHoldAns(std::span<const SymbolText> symbols) {
  // Any occurrence counts, even inside a longer name such as "trans"; a needless yes only makes
  // Evaluate hand over one symbol more.
  return std::any_of(symbols.begin(), symbols.end(), [](const SymbolText& symbol) {
    return symbol.strValue.find(ANS_NAME) != std::u16string_view::npos;
  });
}

bool MayUseAns(std::string_view lines) { return lines.find("ans") != std::string_view::npos; }

std::string_view LineText(std::string_view line) {
  // The line must hold at least its LF, since remove_suffix on an empty view is undefined.
  // "1+2\r\n" becomes "1+2", and a bare LF becomes an empty expression.
  line.remove_suffix(1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

CAnswerer::CAnswerer(std::span<const SymbolText> symbols, bool bTrace, EAngleMode eAngleMode,
                     EDecimalMark eDecimalMark)
    : m_symbols(WithAns(symbols, {})),
      m_nUserSymbols(symbols.size()),
      m_bTrace(bTrace),
      m_eAngleMode(eAngleMode),
      m_eDecimalMark(eDecimalMark),
      m_bPlain(!bTrace && !NamesMatchPlainText(symbols)),
      m_bAnsInValues(ValuesHoldAns(symbols)) {}

// Evaluate reads an empty m_strAns as "ans" having no value.
void CAnswerer::SetPrevious(std::u16string_view result) { m_strAns = AnsHeld(result); }

void CAnswerer::Answer(std::string_view utf8, std::string_view kind, std::size_t n) {
  // With the point, the line is read where it is: no copy and no pass for the mark.
  const bool bComma = m_eDecimalMark == EDecimalMark::Comma;
  if (bComma) {
    WithPoint(utf8, m_eDecimalMark, m_strPointed);
    utf8 = m_strPointed;
  }
  // Most lines are plain arithmetic, answered without conversions.
  const std::size_t nAnswer = m_strOut.size();
  if (m_bPlain && EvaluatePlainExpression(utf8, m_strOut, m_eAngleMode)) {
    m_strResult.assign(m_strOut.begin() + static_cast<std::ptrdiff_t>(nAnswer), m_strOut.end());
  } else {
    m_strExpression.clear();
    if (AppendUtf16FromUtf8(utf8, m_strExpression)) {
      Evaluate();
    } else {
      m_badItems.push_back({kind, n});
      m_bBadInput = true;
      m_strResult.assign(RESULT_ERROR);
    }
    AppendUtf8FromUtf16(m_strResult, m_strOut);
  }
  if (m_bChained) SetPrevious(m_strResult);
  if (bComma) ShowMark(std::span(m_strOut).subspan(nAnswer), m_eDecimalMark);
  m_strOut += '\n';
}

void CAnswerer::AnswerChunk(SChunk& chunk) {
  // The chunk's buffers are used in place, so that its answers are not copied.
  m_strOut.swap(chunk.strOut);
  // What this answerer had gathered itself waits in the chunk meanwhile, and the second pair of
  // swaps brings it back.
  m_badItems.swap(chunk.badItems);
  m_strOut.clear();
  m_strOut.reserve(OUTPUT_BUFFER);
  m_badItems.clear();
  std::string_view lines = chunk.strLines;
  std::size_t nLine = 0;
  // Only text up to a LF is answered; bytes after the last one would be passed over, hence the
  // rule that a chunk holds whole lines.
  for (auto lf = lines.find('\n'); lf != std::string_view::npos; lf = lines.find('\n')) {
    Answer(LineText(lines.substr(0, lf + 1)), "line", nLine++);
    lines.remove_prefix(lf + 1);
  }
  m_strOut.swap(chunk.strOut);
  m_badItems.swap(chunk.badItems);
  chunk.nLines = nLine;
  chunk.strLast = m_strResult;
}

void CAnswerer::Emit(COutput& output) {
  // Messages go out before the answers they belong to.
  WriteBadItems(m_badItems, 0);
  m_badItems.clear();
  if (!m_strMessages.empty()) {
    bool bIgnored = false;
    WriteAll(STDERR_FILENO, m_strMessages, bIgnored);
    m_strMessages.clear();
  }
  output.Write(m_strOut);
  m_strOut.clear();
}

void CAnswerer::Evaluate() {
  // "ans" is handed to the engine only where it may be used: every symbol more costs
  // each expression a search.
  std::span<const SymbolText> symbols(m_symbols);
  if (!m_strAns.empty() &&
      (m_bAnsInValues || m_strExpression.find(ANS_NAME) != std::u16string::npos)) {
    // The value is set right before use, so it matches the current m_strAns, also in an answerer
    // that was copied for a thread.
    m_symbols.back() = AnsSymbol(m_strAns);
  } else {
    symbols = symbols.first(m_nUserSymbols);
  }
  if (!m_bTrace) {
    EvaluateExpression(m_strExpression, symbols, m_strResult, m_eAngleMode);
    return;
  }
  // The steps gather in m_strMessages and reach standard error only with the next Emit.
  m_strResult = TraceExpression(
      m_strExpression, symbols,
      [this](std::string_view step, std::u16string_view text) {
        AppendTraceLine(step, text, m_strMessages);
        m_strMessages += '\n';
      },
      m_eAngleMode);
}
