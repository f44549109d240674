// The evaluation driver: symbol substitution, the checks, the cycles of operator
// passes with their closing rules, and the final formatting.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

#include "evaluator/built_in_names.h"
#include "evaluator/calls.h"
#include "evaluator/decimal.h"
#include "evaluator/direct_evaluator.h"
#include "evaluator/grammar.h"
#include "evaluator/letter.h"
#include "evaluator/operation.h"
#include "evaluator/rewriting.h"
#include "unicode/utf8.h"

namespace {

// One bit per unit of OPERATOR_CHARS, 0 for any other unit.
constexpr auto OPERATOR_BITS = [] {
  std::array<std::uint16_t, 128> table{};
  for (std::size_t i = 0; i < OPERATOR_CHARS.size(); ++i)
    table[OPERATOR_CHARS[i]] = static_cast<std::uint16_t>(1u << i);
  return table;
}();

constexpr unsigned OperatorBit(char16_t unit) {
  return unit < OPERATOR_BITS.size() ? OPERATOR_BITS[unit] : 0;
}

bool HoldsOperator(std::u16string_view text) {
  for (const char16_t unit : text)
    if (OperatorBit(unit) != 0) return true;
  return false;
}

bool IsNumberText(std::u16string_view text) {
  if (text.empty()) return false;
  for (const char16_t unit : text)
    if (!IsNumberUnit(unit)) return false;
  return true;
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

// Parenthesis rule: opens every pair that holds nothing but a number, inner pairs
// first, so ((2))*((3)) becomes 2*3 at once; a call keeps its own. A pair around a signed number is
// opened only where the sign may stand alone and nothing after it binds: ((-5)) becomes
// (-5), and (-5) alone becomes -5, which finishes the text as the rule for a whole
// text in parentheses once did. True when a pair was opened.
bool OpenParentheses(std::u16string& text) {
  std::u16string out;
  out.reserve(text.size());
  // Positions in out of the '(' not yet closed.
  std::basic_string<std::uint32_t> open;
  bool bOpened = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit == u'(') {
      open.push_back(static_cast<std::uint32_t>(out.size()));
    } else if (unit == u')' && !open.empty()) {
      const std::size_t o = open.back();
      open.pop_back();
      const std::u16string_view inside = std::u16string_view(out).substr(o + 1);
      bool bOpen = IsNumberText(inside) && (o == 0 || !IsNameUnit(out[o - 1]));
      if (!bOpen && inside.size() > 1 && inside[0] == u'-' && IsNumberText(inside.substr(1))) {
        const bool bSignMayStand = o == 0 || out[o - 1] == u'(';
        const bool bNothingBinds = i + 1 == text.size() || text[i + 1] == u')';
        bOpen = bSignMayStand && bNothingBinds;
      }
      if (bOpen) {
        out.erase(o, 1);
        bOpened = true;
        continue;
      }
    }
    out.push_back(unit);
  }
  if (bOpened) text.swap(out);
  return bOpened;
}

// Sign rule: a sign before a group of a negative number, where nothing after the
// group binds it, makes it positive: -(-3) becomes 3. True when one was read.
bool ReadSignsBeforeGroups(std::u16string& text) {
  bool bRead = false;
  const std::size_t n = text.size();
  std::u16string out;
  for (std::size_t i = 0; i < n; ++i) {
    if (text[i] == u'-' && (i == 0 || text[i - 1] == u'(') && i + 2 < n && text[i + 1] == u'(' &&
        text[i + 2] == u'-') {
      std::size_t j = i + 3;
      while (j < n && IsNumberUnit(text[j])) ++j;
      const bool bFree =
          j + 1 == n ||
          (j + 1 < n && (text[j + 1] == u')' || text[j + 1] == u'+' || text[j + 1] == u'-'));
      if (j > i + 3 && j < n && text[j] == u')' && bFree) {
        if (!bRead) out.assign(text, 0, i);
        out.append(text, i + 3, j - (i + 3));
        bRead = true;
        i = j;
        continue;
      }
    }
    if (bRead) out.push_back(text[i]);
  }
  if (bRead) text.swap(out);
  return bRead;
}

}  // namespace

void CEvaluator::Trace(std::string_view step, std::u16string_view text) const {
  if (m_fnTrace) m_fnTrace(step, text);
}

void CEvaluator::Fail(std::u16string& strResult) {
  if (m_fnTrace) {
    const SErrorReason reason = m_nameFault.eKind != SNameFault::None
                                    ? DescribeNameFault(m_strBeforeBlanks, m_nameFault)
                                    : DescribeError(m_strBeforeBlanks);
    Trace("why: " + reason.strReason, m_strBeforeBlanks);
  }
  strResult.assign(RESULT_ERROR);
}

std::u16string CEvaluator::Substituted(std::u16string_view expression,
                                       std::span<const SymbolText> symbols) {
  m_strWork.assign(expression);
  m_nameFault = {};
  if (NeedsSubstitution(symbols)) ReplaceSymbols(symbols);
  return m_strWork;
}

namespace {

bool IsPlainUnit(char16_t unit) {
  return (unit >= u'0' && unit <= u'9') || unit == u'.' || IsWhiteSpace(unit) ||
         OPERATOR_CHARS.find(unit) != std::u16string_view::npos;
}

// The first unit of text, or its last one, that is not white space; 0 when there is none.
char16_t EdgeUnit(std::u16string_view text, bool bLast) {
  if (bLast) {
    for (auto i = text.size(); i-- > 0;)
      if (!IsWhiteSpace(text[i])) return text[i];
  } else {
    for (const char16_t unit : text)
      if (!IsWhiteSpace(unit)) return unit;
  }
  return 0;
}

// Whether the name's value, put in at [k, end) of text, would stand against a number
// beside it, white space between them being removed later: the two would read as one
// number, or the number would meet the value's sign or parenthesis with no operator
// between. A value that ends in a letter on that side makes a longer name instead. A
// name made of digits and operators alone is plain text replaced as such (2 = 3 makes
// 12 into 13).
SNameFault::EKind NumberBeside(std::u16string_view text, std::size_t k, std::size_t end,
                               std::u16string_view name, std::u16string_view value) {
  if (std::all_of(name.begin(), name.end(), IsPlainUnit)) return SNameFault::None;
  std::size_t before = k;
  while (before > 0 && IsWhiteSpace(text[before - 1])) --before;
  if (before > 0 && IsNumberUnit(text[before - 1]) && !IsLetter(EdgeUnit(value, false)))
    return SNameFault::NumberBefore;
  std::size_t after = end;
  while (after < text.size() && IsWhiteSpace(text[after])) ++after;
  if (after < text.size() && IsNumberUnit(text[after]) && !IsLetter(EdgeUnit(value, true)))
    return SNameFault::NumberAfter;
  return SNameFault::None;
}

}  // namespace

// Whether the substitution has anything to do: a text without the caller's symbols
// goes on at once unless it holds a name the engine knows of itself.
bool CEvaluator::NeedsSubstitution(std::span<const SymbolText> symbols) const {
  if (!symbols.empty()) return true;
  return std::any_of(BUILT_IN_NAMES.begin(), BUILT_IN_NAMES.end(), [this](const SymbolText& name) {
    return m_strWork.find(name.strName) != std::u16string::npos;
  });
}

// Replaces each name by its value, pass after pass, while the text is rejected: the
// caller's symbols first, then the names the engine knows of itself. A name matches
// where no letter touches it on either side. True when the text is then accepted;
// false when it is still rejected after the last pass, when the replacements outgrow
// their bounds, or when a name matches that is not replaced (m_nameFault says why).
bool CEvaluator::ReplaceSymbols(std::span<const SymbolText> symbols) {
  m_nameFault = {};
  CNameFilter filter;
  filter.Add(m_strWork);
  for (int nPass = 0; nPass < MAX_SUBSTITUTION_PASSES; ++nPass) {
    int nReplacements = 0;
    for (const std::span<const SymbolText> names :
         {symbols, std::span<const SymbolText>(BUILT_IN_NAMES)}) {
      for (const SymbolText& symbol : names) {
        const std::u16string_view name = symbol.strName;
        // An empty name would match everywhere, forever.
        if (name.empty() || !filter.MayHold(name)) continue;
        for (auto k = m_strWork.find(name); k != std::u16string::npos;
             k = m_strWork.find(name, k + 1)) {
          const std::size_t end = k + name.size();
          if ((k > 0 && IsLetter(m_strWork[k - 1])) ||
              (end < m_strWork.size() && IsLetter(m_strWork[end])))
            continue;
          const SNameFault::EKind eFault =
              !symbol.strWhyUnusable.empty()
                  ? SNameFault::Unusable
                  : NumberBeside(m_strWork, k, end, name, symbol.strValue);
          if (eFault != SNameFault::None) {
            m_nameFault = {eFault, &symbol, k};
            return false;
          }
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
    }
    if (nReplacements > 0 && m_fnTrace) Trace("symbols replaced", m_strWork);
    if (!CheckExpression(m_strWork)) return true;
    // A pass that replaced nothing leaves the text as it was, and so would every later one.
    if (nReplacements == 0) return false;
  }
  return false;
}

// The cycles. Each runs the operator passes round after round until a round changes
// nothing, then the closing rules. False when the text cannot be finished within
// MAX_CYCLES; m_bOverflow tells an overflow apart.
bool CEvaluator::RunCycles() {
  std::u16string& text = m_strWork;
  for (int nCycle = 0; nCycle < MAX_CYCLES; ++nCycle) {
    bool bChanged = false;
    for (;;) {
      m_bTextChanged = false;
      unsigned present = 0;
      for (const char16_t unit : text) present |= OperatorBit(unit);
      constexpr unsigned POSTFIX_OR_CALL =
          OperatorBit(u'!') | OperatorBit(u'%') | OperatorBit(u'(');
      if ((present & POSTFIX_OR_CALL) != 0 && ReducePostfix(text)) m_bTextChanged = true;
      // A "why" for an argument out of a domain stays the last step.
      if (m_bOverflow) return false;
      for (const char16_t op : PASS_ORDER) {
        if ((present & OperatorBit(op)) == 0) continue;
        m_nSearchStart = 0;
        while (ReduceOperator(text, op) || m_nSearchStart >= 0) {
        }
      }
      if (m_bOverflow) return false;
      if (!m_bTextChanged) break;
      bChanged = true;
    }

    if (OpenParentheses(text)) {
      bChanged = true;
      Trace("parentheses opened", text);
    }
    if (ReadSignsBeforeGroups(text)) {
      bChanged = true;
      Trace("sign before a group read", text);
    }

    // Leading-minus rule: a negative number alone is finished.
    if (!text.empty() && text.front() == u'-' &&
        !HoldsOperator(std::u16string_view(text).substr(1)))
      return true;

    if (!HoldsOperator(text)) return true;
    // A cycle is a function of the text alone: one that changed nothing would be
    // repeated unchanged until the cycles run out.
    if (!bChanged) {
      Trace("no rule applies", text);
      return false;
    }
  }
  Trace("cycles run out", text);
  return false;
}

void CEvaluator::Evaluate(std::u16string_view expression, std::span<const SymbolText> symbols,
                          std::u16string& strResult) {
  m_strWork.assign(expression);
  m_bOverflow = false;
  m_nSearchStart = 0;
  if (m_fnTrace) Trace("expression", m_strWork);

  // Without symbols nothing is replaced but the engine's own names, and every text the
  // shallow check rejects fails the grammar too.
  m_nameFault = {};
  if (NeedsSubstitution(symbols) && !ReplaceSymbols(symbols)) {
    if (m_nameFault.eKind == SNameFault::None)
      Trace("not an expression (letters or misplaced operators)", m_strWork);
    if (m_fnTrace) m_strBeforeBlanks = m_strWork;
    Fail(strResult);
    return;
  }
  if (m_fnTrace) m_strBeforeBlanks = m_strWork;
  if (std::erase_if(m_strWork, [](char16_t unit) { return IsWhiteSpace(unit); }) > 0)
    Trace("white space removed", m_strWork);

  if (m_bDirect && !m_fnTrace) {
    int128 units = 0;
    switch (EvaluateDirectly(m_strWork, m_eAngleMode, units)) {
      case EDirectOutcome::Number:
        WriteShown(units, strResult);
        return;
      case EDirectOutcome::Overflow:
        strResult.assign(RESULT_OVERFLOW);
        return;
      case EDirectOutcome::NotTaken:
        break;
    }
  }
  // The cycles bound the nesting, not the length: every text nested at most
  // MAX_NESTING deep is finished within them, and a deeper one is refused at once
  // rather than rewritten at a cost that grows with the square of its length.
  switch (CheckGrammar(m_strWork)) {
    case EGrammar::Expression:
      break;
    case EGrammar::NotAnExpression:
      Trace("not an expression", m_strWork);
      Fail(strResult);
      return;
    case EGrammar::TooDeep:
      Trace("nested too deep", m_strWork);
      Fail(strResult);
      return;
  }

  if (HoldsOperator(m_strWork) && !RunCycles()) {
    strResult.assign(m_bOverflow ? RESULT_OVERFLOW : RESULT_ERROR);
    return;
  }
  CDecimal value;
  if (!CheckNumber(m_strWork)) {
    strResult.assign(RESULT_ERROR);
    return;
  }
  // A lone number is range-tested like an operand.
  if (!ReadNumber(m_strWork, value)) {
    strResult.assign(RESULT_OVERFLOW);
    return;
  }
  value.WriteShown(strResult);
}

std::u16string EvaluateExpression(std::u16string_view expression,
                                  std::span<const SymbolText> symbols, EAngleMode eAngleMode) {
  std::u16string strResult;
  EvaluateExpression(expression, symbols, strResult, eAngleMode);
  return strResult;
}

void EvaluateExpression(std::u16string_view expression, std::span<const SymbolText> symbols,
                        std::u16string& strResult, EAngleMode eAngleMode) {
  thread_local CEvaluator evaluator;
  evaluator.m_eAngleMode = eAngleMode;
  evaluator.Evaluate(expression, symbols, strResult);
}

namespace {

// Copies text to out without its white space; returns the end of the copy. Eight
// bytes at a time while none of them is a blank or a control unit.
char* CopyWithoutWhiteSpace(std::string_view text, char* out) {
  const char* p = text.data();
  const char* const end = p + text.size();
  constexpr std::uint64_t ONES = 0x0101010101010101, HIGHS = 0x8080808080808080;
  for (; end - p >= 8; p += 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    // Whether some byte is below 0x21, exactly.
    if (((word - 0x21 * ONES) & ~word & HIGHS) == 0) {
      std::memcpy(out, &word, 8);
      out += 8;
      continue;
    }
    for (int i = 0; i < 8; ++i) {
      *out = p[i];
      out += IsWhiteSpace(static_cast<unsigned char>(p[i])) ? 0 : 1;
    }
  }
  for (; p < end; ++p) {
    *out = *p;
    out += IsWhiteSpace(static_cast<unsigned char>(*p)) ? 0 : 1;
  }
  return out;
}

}  // namespace

// A name matches only where no letter touches it, so in plain text each run of letters
// in it must be a whole name of a function there.
bool NamesMatchPlainText(std::span<const SymbolText> symbols) {
  return std::any_of(symbols.begin(), symbols.end(), [](const SymbolText& symbol) {
    const std::u16string_view name = symbol.strName;
    if (name.empty()) return false;
    for (std::size_t i = 0; i < name.size();) {
      if (IsPlainUnit(name[i])) {
        ++i;
        continue;
      }
      if (!IsLetter(name[i])) return false;
      std::size_t end = i;
      while (end < name.size() && IsLetter(name[end])) ++end;
      EFunction function;
      if (!FindCallName(name.substr(i, end - i), function)) return false;
      i = end;
    }
    return true;
  });
}

// White space is all the text rules would change before they read the text: any other
// unit that is not of the grammar (a letter, a byte of UTF-8) fails the direct reading,
// and the text then goes the general way.
bool EvaluatePlainExpression(std::string_view text, std::string& strOut, EAngleMode eAngleMode) {
  // A line of a usual length is copied on the stack; a longer one can afford the heap.
  char buffer[1024];
  std::unique_ptr<char[]> pLong;
  char* first = buffer;
  if (text.size() > sizeof buffer) {
    pLong.reset(new char[text.size()]);
    first = pLong.get();
  }
  const char* const last = CopyWithoutWhiteSpace(text, first);
  int128 units = 0;
  switch (EvaluateDirectly(std::string_view(first, static_cast<std::size_t>(last - first)),
                           eAngleMode, units)) {
    case EDirectOutcome::Number:
      WriteShown(units, strOut);
      return true;
    case EDirectOutcome::Overflow:
      strOut.append(RESULT_OVERFLOW.begin(), RESULT_OVERFLOW.end());
      return true;
    case EDirectOutcome::NotTaken:
      break;
  }
  return false;
}

std::u16string TraceExpression(std::u16string_view expression, std::span<const SymbolText> symbols,
                               const TraceFunction& trace, EAngleMode eAngleMode) {
  CEvaluator evaluator;
  evaluator.m_fnTrace = trace;
  evaluator.m_eAngleMode = eAngleMode;
  std::u16string strResult;
  evaluator.Evaluate(expression, symbols, strResult);
  return strResult;
}

SErrorReason ExplainError(std::u16string_view expression, std::span<const SymbolText> symbols) {
  CEvaluator evaluator;
  const std::u16string text = evaluator.Substituted(expression, symbols);
  SErrorReason reason = evaluator.m_nameFault.eKind != SNameFault::None
                            ? DescribeNameFault(text, evaluator.m_nameFault)
                            : DescribeError(text);
  reason.bInExpression = text == expression;
  return reason;
}

SErrorReason ExplainInvalid(std::u16string_view expression, std::span<const SymbolText> symbols,
                            EAngleMode eAngleMode) {
  CEvaluator evaluator;
  evaluator.m_bDirect = false;
  evaluator.m_eAngleMode = eAngleMode;
  std::u16string strResult;
  evaluator.Evaluate(expression, symbols, strResult);
  SErrorReason reason = evaluator.m_invalid;
  if (reason.strReason.empty()) return reason;
  // Told at its place in the working text: the place is in the expression only when the
  // two are alike.
  reason.bInExpression = evaluator.m_strInvalidText == expression;
  if (!reason.bInExpression) {
    reason.strReason += " of ";
    AppendUtf8FromUtf16(evaluator.m_strInvalidText, reason.strReason);
  }
  return reason;
}
