// Reading a paste into Tallo's notation: the rules are in the header.
#include "evaluator/paste_reading.h"

#include <cstddef>
#include <vector>

#include "evaluator/calls.h"
#include "evaluator/rewriting.h"

namespace {

constexpr std::size_t NONE = std::u16string_view::npos;

bool IsDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

bool IsMark(char16_t unit) { return unit == u'.' || unit == u','; }

bool IsWideSpace(char16_t unit) {
  return unit == u'\u00A0' || unit == u'\u202F' || unit == u'\u2009';
}

bool IsSeparator(char16_t unit) {
  return IsMark(unit) || unit == u' ' || unit == u'\'' || unit == u'\u2019' || IsWideSpace(unit);
}

// The operator a typeset sign stands for, or the unit itself.
char16_t PlainOperator(char16_t unit) {
  switch (unit) {
    case u'\u2212':
    case u'\u2013':
      return u'-';
    case u'\u00D7':
    case u'\u22C5':
      return u'*';
    case u'\u00F7':
    case u'\u2215':
      return u'/';
    default:
      return unit;
  }
}

// Reads the numbers of a text, each a run of digits and single separators, into the
// text in Tallo's notation.
class CNumberReader {
 public:
  CNumberReader(std::u16string_view text, EDecimalMark mark, std::u16string& strOut)
      : m_text(text), m_mine(MarkUnit(mark)), m_strOut(strOut) {}

  // Writes the run that starts at start (a digit, or a lone mark before one) as a number,
  // or as it is when it holds none; returns where it ends. Without bCommaMayBeMark a ','
  // is never the decimal mark.
  std::size_t Read(std::size_t start, bool bCommaMayBeMark) {
    std::size_t markAt = NONE, end;
    char16_t group = 0;
    if (!IsDigit(At(start))) {
      markAt = start;
      end = DigitsEnd(start + 1);
    } else {
      const std::size_t wholeEnd = DigitsEnd(start);
      std::size_t groupsEnd = wholeEnd;
      int nGroups = 0;
      if (wholeEnd - start <= 3 && IsSeparator(At(wholeEnd)) &&
          DigitsEnd(wholeEnd + 1) == wholeEnd + 4) {
        group = At(wholeEnd);
        for (; At(groupsEnd) == group && DigitsEnd(groupsEnd + 1) == groupsEnd + 4; groupsEnd += 4)
          ++nGroups;
      }
      const char16_t next = GoesOn(groupsEnd) ? At(groupsEnd) : 0;
      if (nGroups == 1 && group == m_mine && !IsMark(next)) {
        // 1-3 digits, the user's mark once, 3 digits: a decimal number.
        markAt = wholeEnd;
        group = 0;
        end = groupsEnd;
      } else if ((next == u'.' || (next == u',' && bCommaMayBeMark)) && next != group) {
        markAt = groupsEnd;
        end = DigitsEnd(groupsEnd + 1);
      } else {
        end = groupsEnd;
      }
    }
    if (GoesOn(end) && (IsMark(At(end)) || At(end) == group)) {
      // Not one number (1,234,56  1.5.3): the whole run stays for the engine to refuse.
      while (GoesOn(end)) end = DigitsEnd(end + 1);
      m_strOut.append(m_text.substr(start, end - start));
      return end;
    }
    for (std::size_t i = start; i < (markAt == NONE ? end : markAt); ++i)
      if (IsDigit(m_text[i])) m_strOut += m_text[i];
    if (markAt != NONE) {
      m_strOut += m_mine;
      m_strOut.append(m_text.substr(markAt + 1, end - markAt - 1));
    }
    return end;
  }

 private:
  char16_t At(std::size_t i) const { return i < m_text.size() ? m_text[i] : u'\0'; }
  std::size_t DigitsEnd(std::size_t i) const {
    while (IsDigit(At(i))) ++i;
    return i;
  }
  // Whether the run goes on at i: a separator, then a digit.
  bool GoesOn(std::size_t i) const { return IsSeparator(At(i)) && IsDigit(At(i + 1)); }

  std::u16string_view m_text;
  char16_t m_mine;
  std::u16string& m_strOut;
};

}  // namespace

SPasteReading ReadPastedText(std::u16string_view text, EDecimalMark mark) {
  std::size_t nEnd = text.size();
  while (nEnd > 0 &&
         (text[nEnd - 1] == u'=' || IsWhiteSpace(text[nEnd - 1]) || IsWideSpace(text[nEnd - 1])))
    --nEnd;
  const std::u16string_view body = text.substr(0, nEnd);
  SPasteReading reading{{}, false};
  reading.strText.reserve(body.size());
  CNumberReader numbers(body, mark, reading.strText);
  // For each open parenthesis, whether it opens a call's argument.
  std::vector<bool> calls;
  // The last unit that is not white space: a name before a '(' makes it a call's.
  char16_t lastSolid = 0;
  for (std::size_t i = 0; i < body.size();) {
    const char16_t unit = body[i];
    const char16_t before = i > 0 ? body[i - 1] : u'\0';
    const bool bCommaMayBeMark = mark == EDecimalMark::Comma || calls.empty() || !calls.back();
    const bool bLoneMark = (unit == u'.' || (unit == u',' && bCommaMayBeMark)) &&
                           i + 1 < body.size() && IsDigit(body[i + 1]);
    if ((IsDigit(unit) || bLoneMark) && !IsDigit(before) && !IsMark(before) &&
        !IsNameUnit(before)) {
      i = numbers.Read(i, bCommaMayBeMark);
      lastSolid = u'0';
      continue;
    }
    if (unit == u'(') {
      calls.push_back(IsNameUnit(lastSolid));
    } else if (unit == u')' && !calls.empty()) {
      calls.pop_back();
    }
    reading.strText += PlainOperator(unit);
    if (!IsWhiteSpace(unit)) lastSolid = unit;
    ++i;
  }
  reading.bChanged = reading.strText != text;
  return reading;
}
