// Deciding a file's coding from its bytes.
#include "files/file_coding.h"

#include <algorithm>
#include <optional>

#include "files/utf16le.h"
#include "unicode/utf8.h"

namespace {

constexpr unsigned char UTF8_MARK[] = {0xEF, 0xBB, 0xBF};

bool BeginsWith(std::span<const unsigned char> bytes, std::span<const unsigned char> mark) {
  return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin());
}

// The units of UTF-16LE bytes, a last lone byte taken as loneByte says.
std::u16string Utf16LeUnits(std::span<const unsigned char> bytes, LoneByte loneByte) {
  std::u16string text;
  text.reserve((bytes.size() + 1) / 2);
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) text.push_back(Utf16LeUnit(&bytes[i]));
  if (i < bytes.size() && loneByte == LoneByte::LowByte) text.push_back(bytes[i]);
  return text;
}

// The text of UTF-8 bytes (a leading mark skipped), or nothing when they are not UTF-8.
std::optional<std::u16string> Utf8Text(std::span<const unsigned char> bytes, bool bCut) {
  if (BeginsWith(bytes, UTF8_MARK)) bytes = bytes.subspan(sizeof UTF8_MARK);
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (bCut) text = text.substr(0, Utf8LengthUncut(text));
  std::u16string units;
  if (!AppendUtf16FromUtf8(text, units)) return std::nullopt;
  return units;
}

// Whether units read as UTF-16LE without a mark look like text: see the header.
bool IsPlausibleUtf16Le(std::u16string_view units) {
  if (units.empty()) return false;
  std::size_t nLow = 0, nCodes = 0;
  for (std::size_t i = 0; i < units.size(); ++nCodes) {
    const char32_t code = NextCodePoint(units, i);
    if (IsSurrogate(code)) return false;
    if (code < 0x100) ++nLow;
  }
  return 2 * nLow >= nCodes;
}

}  // namespace

bool IsExactCoding(FileCoding coding) {
  return coding == FileCoding::Utf16Le || coding == FileCoding::Utf8;
}

std::string_view CodingName(FileCoding coding) {
  switch (coding) {
    case FileCoding::Utf16Le:
      return "UTF-16LE";
    case FileCoding::Utf8:
      return "UTF-8";
    case FileCoding::Utf16LeNoMark:
      return "UTF-16LE without its mark";
    case FileCoding::Latin1:
      return "Latin-1";
  }
  return {};
}

FileText DecodeFileText(std::span<const unsigned char> bytes, LoneByte loneByte, bool bCut) {
  // A lone byte at a cut is half a unit that the file goes on with.
  if (bCut) loneByte = LoneByte::Dropped;
  if (BeginsWith(bytes, UTF16LE_MARK))
    return {Utf16LeUnits(bytes.subspan(sizeof UTF16LE_MARK), loneByte), FileCoding::Utf16Le};
  std::optional<std::u16string> utf8 = Utf8Text(bytes, bCut);
  const bool bZero = std::find(bytes.begin(), bytes.end(), 0) != bytes.end();
  if (utf8 && !bZero) return {*std::move(utf8), FileCoding::Utf8};
  if (bCut || bytes.size() % 2 == 0) {
    std::u16string units = Utf16LeUnits(bytes, LoneByte::Dropped);
    if (bCut && !units.empty() && IsHighSurrogate(units.back())) units.pop_back();
    if (IsPlausibleUtf16Le(units)) return {std::move(units), FileCoding::Utf16LeNoMark};
  }
  if (utf8) return {*std::move(utf8), FileCoding::Utf8};
  return {std::u16string(bytes.begin(), bytes.end()), FileCoding::Latin1};
}
