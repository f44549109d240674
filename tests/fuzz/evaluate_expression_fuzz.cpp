// Feeds arbitrary UTF-16 text to the engine, with a few symbols taken from the
// input too, in differential mode: every evaluation must end, its answer must be one
// the result line can show, the direct evaluator must answer as the text rules do,
// a well-formed text nested at most MAX_NESTING deep must never be "Error", a text
// without symbols must get, digit for digit, the exact reference's answer,
// tallo-eval's fast way must agree where it answers, and a paste read into Tallo's
// notation must be read again as it is, under either decimal mark.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "evaluator/evaluator.h"
#include "evaluator/grammar.h"
#include "evaluator/paste_reading.h"
#include "evaluator/rewriting.h"
#include "reference_evaluator.h"

namespace {

// "-"? digits ("." digits)? with no trailing zero after the point.
bool IsResultNumber(std::u16string_view text) {
  std::size_t i = text.starts_with(u'-') ? 1 : 0;
  const std::size_t digitsStart = i;
  while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') ++i;
  if (i == digitsStart) return false;
  if (i == text.size()) return true;
  if (text[i] != u'.' || text.back() == u'0' || text.back() == u'.') return false;
  for (++i; i < text.size(); ++i)
    if (text[i] < u'0' || text[i] > u'9') return false;
  return true;
}

// Whether the text without its white space holds the letters of pi.
bool NamesPi(std::u16string_view text) {
  std::u16string bare;
  for (const char16_t unit : text)
    if (!IsWhiteSpace(unit)) bare += unit;
  return bare.find(u"pi") != std::u16string::npos;
}

}  // namespace

// The input is UTF-16LE units; the unit FFFF separates the expression from up to
// four name/value pairs of symbols.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::u16string> parts(1);
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    const auto unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    if (unit == 0xFFFF && parts.size() < 9)
      parts.emplace_back();
    else
      parts.back() += unit;
  }
  std::vector<SymbolText> symbols;
  for (std::size_t i = 1; i + 1 < parts.size(); i += 2) symbols.push_back({parts[i], parts[i + 1]});

  static CEvaluator direct, text;
  text.m_bDirect = false;
  std::u16string result, textResult;
  direct.Evaluate(parts[0], symbols, result);
  if (result != RESULT_ERROR && result != RESULT_OVERFLOW && !IsResultNumber(result)) std::abort();
  text.Evaluate(parts[0], symbols, textResult);
  if (result != textResult) std::abort();
  // tallo-eval's fast way, on the text as bytes (non-ASCII units as a UTF-8 letter),
  // answers as the engine does or declines.
  if (!NamesMatchPlainText(symbols)) {
    std::string bytes, plain;
    for (const char16_t unit : parts[0])
      bytes += unit < 0x80 ? std::string(1, static_cast<char>(unit)) : std::string("\xc3\xa9");
    if (EvaluatePlainExpression(bytes, plain) &&
        std::u16string(plain.begin(), plain.end()) != result)
      std::abort();
  }
  for (const EDecimalMark mark : {EDecimalMark::Point, EDecimalMark::Comma}) {
    const SPasteReading reading = ReadPastedText(parts[0], mark);
    if (reading.bChanged != (reading.strText != parts[0])) std::abort();
    if (ReadPastedText(reading.strText, mark).bChanged) std::abort();
  }
  // The reference knows the functions but not the name pi, which the engine's tables check.
  if (symbols.empty() && !NamesPi(parts[0])) {
    const std::string expected = ReferenceEvaluate(parts[0]);
    if (std::u16string(expected.begin(), expected.end()) != result) std::abort();
  }
  if (symbols.empty() && result == RESULT_ERROR) {
    std::u16string bare;
    for (const char16_t unit : parts[0])
      if (!IsWhiteSpace(unit)) bare += unit;
    if (CheckGrammar(bare) == EGrammar::Expression) std::abort();
  }
  return 0;
}
