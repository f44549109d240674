// The user's decimal mark, turned into the engine's point and back.
#include "evaluator/decimal_mark.h"

#include <algorithm>

// The swap is one unit for one, so the length and the positions in the text stay as they were:
// with Comma, "1,5+2.5" becomes "1.5+2.5".
std::u16string WithPoint(std::u16string_view text, EDecimalMark mark) {
  std::u16string strText(text);
  if (mark == EDecimalMark::Comma) std::replace(strText.begin(), strText.end(), u',', u'.');
  return strText;
}

void WithPoint(std::string_view text, EDecimalMark mark, std::string& strOut) {
  strOut.assign(text);
  if (mark == EDecimalMark::Comma) std::replace(strOut.begin(), strOut.end(), ',', '.');
}

void ShowMark(std::u16string& result, EDecimalMark mark) {
  if (mark == EDecimalMark::Comma) std::replace(result.begin(), result.end(), u'.', u',');
}

// Changes the caller's characters in place and never their count, so a span over just the result's
// part of a larger buffer will do.
void ShowMark(std::span<char> result, EDecimalMark mark) {
  if (mark == EDecimalMark::Comma) std::replace(result.begin(), result.end(), '.', ',');
}

std::u16string WithMark(std::u16string_view result, EDecimalMark mark) {
  std::u16string strResult(result);
  ShowMark(strResult, mark);
  return strResult;
}

void ShowMarkInNumbers(std::u16string& text, EDecimalMark mark) {
  if (mark != EDecimalMark::Comma) return;
  const auto IsDigit = [](char16_t unit) { return unit >= u'0' && unit <= u'9'; };
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A digit on one side is enough: "5." becomes "5," and ".5" becomes ",5". The bounds are
    // tested first, so no neighbour is read outside the text.
    const bool bBesideDigit =
        (i > 0 && IsDigit(text[i - 1])) || (i + 1 < text.size() && IsDigit(text[i + 1]));
    if (text[i] == u'.' && bBesideDigit) text[i] = u',';
  }
}
