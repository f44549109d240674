// The two shallow checks that guard the engine.
#include "evaluator/evaluator.h"
#include "evaluator/letter.h"

namespace {

bool IsDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

bool IsArithmetic(char16_t unit) {
  return unit == u'+' || unit == u'-' || unit == u'*' || unit == u'/' || unit == u'^';
}

}  // namespace

bool CheckExpression(std::u16string_view text) {
  if (text.empty()) return true;
  const char16_t first = text.front();
  if (!(IsDigit(first) || first == u'.' || first == u' ' || first == u'(' || first == u')' ||
        first == u'-'))
    return true;
  const char16_t last = text.back();
  if (!(IsDigit(last) || last == u'.' || last == u' ' || last == u'(' || last == u')')) return true;
  bool bPreviousArithmetic = false;
  for (const char16_t unit : text) {
    if (IsLetter(unit)) return true;
    const bool bArithmetic = IsArithmetic(unit);
    if (bArithmetic && bPreviousArithmetic) return true;
    bPreviousArithmetic = bArithmetic;
  }
  return false;
}

bool CEvaluator::CheckNumber(std::u16string_view text) {
  std::size_t nPoints = 0, firstPoint = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'.' && nPoints++ == 0) firstPoint = i;
  }
  const bool bReject =
      text.empty() ||
      (nPoints > 0 && (firstPoint == 0 || firstPoint + 1 == text.size() || nPoints > 1));
  if (bReject) m_nSearchStart = -1;
  return !bReject;
}
