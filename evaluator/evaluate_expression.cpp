// The evaluation driver: symbol substitution, the checks, the cycles of operator
// passes with their three closing rules, and the final formatting.
#include <array>
#include <cmath>
#include <cstdint>

#include "evaluator/evaluator.h"
#include "evaluator/letter.h"
#include "evaluator/number_text.h"

namespace {

constexpr char16_t PASS_ORDER[] = {u'^', u'*', u'/', u'+', u'-'};

// One bit per unit of OPERATOR_CHARS, 0 for any other unit.
constexpr auto OPERATOR_BITS = [] {
  std::array<std::uint8_t, 128> table{};
  for (std::size_t i = 0; i < OPERATOR_CHARS.size(); ++i)
    table[OPERATOR_CHARS[i]] = static_cast<std::uint8_t>(1u << i);
  return table;
}();

unsigned OperatorBit(char16_t unit) {
  return unit < OPERATOR_BITS.size() ? OPERATOR_BITS[unit] : 0;
}

bool HoldsOperator(std::u16string_view text) {
  for (const char16_t unit : text)
    if (OperatorBit(unit) != 0) return true;
  return false;
}

// A cheap filter of the units and pairs of units that may stand in the working
// text, so that most names of a large table are passed over without a search.
// It may answer yes wrongly, never no.
class CNameFilter {
 public:
  void Add(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      Set(m_aUnits, text[i]);
      if (i + 1 < text.size()) Set(m_aPairs, PairHash(text[i], text[i + 1]));
    }
  }
  bool MayHold(std::u16string_view name) const {
    return name.size() == 1 ? Test(m_aUnits, name[0]) : Test(m_aPairs, PairHash(name[0], name[1]));
  }

 private:
  static constexpr std::size_t WORDS = 64;
  static unsigned PairHash(char16_t first, char16_t second) { return first * 31u + second; }
  static void Set(std::uint64_t (&words)[WORDS], unsigned key) {
    words[(key >> 6) % WORDS] |= std::uint64_t{1} << (key & 63);
  }
  static bool Test(const std::uint64_t (&words)[WORDS], unsigned key) {
    return (words[(key >> 6) % WORDS] >> (key & 63)) & 1;
  }

  std::uint64_t m_aUnits[WORDS] = {};
  std::uint64_t m_aPairs[WORDS] = {};
};

}  // namespace

// Replaces each symbol's name by its value, pass after pass, while the text is
// rejected. A name matches where no letter touches it on either side. True when
// the text is then accepted; false when it is still rejected after the last pass,
// or when the replacements outgrow their bounds.
bool CEvaluator::ReplaceSymbols(std::span<const SymbolText> symbols) {
  CNameFilter filter;
  if (!symbols.empty()) filter.Add(m_strWork);
  for (int nPass = 0; nPass < MAX_SUBSTITUTION_PASSES; ++nPass) {
    int nReplacements = 0;
    for (const SymbolText& symbol : symbols) {
      const std::u16string_view name = symbol.strName;
      // An empty name would match everywhere, forever.
      if (name.empty() || !filter.MayHold(name)) continue;
      for (auto k = m_strWork.find(name); k != std::u16string::npos;
           k = m_strWork.find(name, k + 1)) {
        const std::size_t end = k + name.size();
        if ((k > 0 && IsLetter(m_strWork[k - 1])) ||
            (end < m_strWork.size() && IsLetter(m_strWork[end])))
          continue;
        if (++nReplacements > MAX_REPLACEMENTS_PER_PASS ||
            m_strWork.size() - name.size() + symbol.strValue.size() > MAX_WORKING_LENGTH)
          return false;
        m_strWork.replace(k, name.size(), symbol.strValue);
        // The value and the pairs it makes with its new neighbours.
        const std::size_t from = k > 0 ? k - 1 : 0;
        filter.Add(
            std::u16string_view(m_strWork).substr(from, k + symbol.strValue.size() + 1 - from));
      }
    }
    if (!CheckExpression(m_strWork)) return true;
    // A pass that replaced nothing leaves the text as it was, and so would every later one.
    if (nReplacements == 0) return false;
  }
  return false;
}

// The cycles of operator passes. False when the text cannot be finished within
// MAX_CYCLES; m_bOverflow tells an overflow apart.
bool CEvaluator::RunCycles() {
  std::u16string& text = m_strWork;
  for (int nCycle = 0;;) {
    if (nCycle == MAX_CYCLES) return false;
    m_bTextChanged = false;
    // Results never bring an operator that a later pass of the same cycle could
    // reduce (a new '-' always follows a '('), so absent operators need no pass.
    unsigned present = 0;
    for (const char16_t unit : text) present |= OperatorBit(unit);
    for (const char16_t op : PASS_ORDER) {
      if ((present & OperatorBit(op)) == 0) continue;
      m_nSearchStart = 0;
      while (ReduceOperator(text, op) || m_nSearchStart >= 0) {
      }
    }
    if (m_bOverflow) return false;

    // Parenthesis rule: open the pair around the first ')' when nothing is left inside.
    const auto close = text.find(u')');
    if (close != std::u16string::npos) {
      const auto open = close == 0 ? std::u16string::npos : text.rfind(u'(', close - 1);
      const std::size_t insideStart = open == std::u16string::npos ? 0 : open + 1;
      if (!HoldsOperator(std::u16string_view(text).substr(insideStart, close - insideStart))) {
        text.erase(close, 1);
        if (open != std::u16string::npos) text.erase(open, 1);
        m_bTextChanged = true;
      }
    }

    // Whole-text rule: (5) and (-7.5) lose their parentheses and the cycles end.
    if (text.size() >= 2 && text.front() == u'(' && text.back() == u')') {
      const std::size_t insideStart = text[1] == u'-' ? 2 : 1;
      const std::size_t insideEnd = text.size() - 1;
      const std::u16string_view inside =
          insideStart < insideEnd
              ? std::u16string_view(text).substr(insideStart, insideEnd - insideStart)
              : std::u16string_view();
      if (!HoldsOperator(inside)) {
        text.pop_back();
        text.erase(0, 1);
        return true;
      }
    }

    // Leading-minus rule: a negative number alone is finished.
    if (!text.empty() && text.front() == u'-' &&
        !HoldsOperator(std::u16string_view(text).substr(1)))
      return true;

    ++nCycle;
    if (!HoldsOperator(text)) return nCycle != MAX_CYCLES;
    // A cycle is a function of the text alone: one that changed nothing would be
    // repeated unchanged until the cycles run out.
    if (!m_bTextChanged) return false;
  }
}

namespace {

// The final number with 10 decimals, trailing zeros and a bare point dropped:
// 14.0000000000 shows as 14.
void WriteResult(double value, std::u16string& strResult) {
  // A lone number is not range-tested, but one too large for a double has no digits to show.
  if (!std::isfinite(value)) {
    strResult.assign(RESULT_OVERFLOW);
    return;
  }
  strResult.resize(FIXED_TEXT_CAPACITY);
  std::size_t n = FormatFixed(value, 10, strResult.data());
  while (strResult[n - 1] == u'0') --n;
  if (strResult[n - 1] == u'.') --n;
  strResult.resize(n);
}

}  // namespace

void CEvaluator::Evaluate(std::u16string_view expression, std::span<const SymbolText> symbols,
                          std::u16string& strResult) {
  m_strWork.assign(expression);
  m_bOverflow = false;
  m_nSearchStart = 0;

  if (!ReplaceSymbols(symbols)) {
    strResult.assign(RESULT_ERROR);
    return;
  }
  std::erase(m_strWork, u' ');

  double value = 0.0;
  switch (m_bTokenCycles ? m_tokenCycles.Run(m_strWork, value) : CTokenCycles::EOutcome::NotTaken) {
    case CTokenCycles::EOutcome::Number:
      WriteResult(value, strResult);
      return;
    case CTokenCycles::EOutcome::Error:
      strResult.assign(RESULT_ERROR);
      return;
    case CTokenCycles::EOutcome::Overflow:
      strResult.assign(RESULT_OVERFLOW);
      return;
    case CTokenCycles::EOutcome::NotTaken:
      break;
  }

  if (HoldsOperator(m_strWork) && !RunCycles()) {
    strResult.assign(m_bOverflow ? RESULT_OVERFLOW : RESULT_ERROR);
    return;
  }
  if (!CheckNumber(m_strWork)) {
    strResult.assign(RESULT_ERROR);
    return;
  }
  WriteResult(ReadNumber(m_strWork), strResult);
}

std::u16string EvaluateExpression(std::u16string_view expression,
                                  std::span<const SymbolText> symbols) {
  CEvaluator evaluator;
  std::u16string strResult;
  evaluator.Evaluate(expression, symbols, strResult);
  return strResult;
}
