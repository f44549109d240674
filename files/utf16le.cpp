// UTF-16LE bytes in both directions, and the decoding of every file that Tallo reads.
#include "files/utf16le.h"

#include <algorithm>
#include <utility>

#include "unicode/utf8.h"

void AppendUtf16Le(std::u16string_view text, std::vector<unsigned char>& bytes) {
  const std::size_t nOld = bytes.size();
  bytes.resize(nOld + 2 * text.size());
  unsigned char* p = bytes.data() + nOld;
  for (const char16_t c : text) {
    *p++ = static_cast<unsigned char>(c & 0xFF);
    *p++ = static_cast<unsigned char>(c >> 8);
  }
}

std::optional<std::u16string> Utf8FileUnits(std::span<const unsigned char> bytes, bool bCut) {
  constexpr unsigned char UTF8_MARK[] = {0xEF, 0xBB, 0xBF};
  if (bytes.size() >= 2 && bytes[0] == UTF16LE_MARK[0] && bytes[1] == UTF16LE_MARK[1])
    return std::nullopt;
  if (bytes.size() >= 3 && std::equal(UTF8_MARK, UTF8_MARK + 3, bytes.begin()))
    bytes = bytes.subspan(3);
  if (std::find(bytes.begin(), bytes.end(), 0) != bytes.end()) return std::nullopt;
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (bCut) text = text.substr(0, Utf8LengthUncut(text));
  std::u16string units;
  if (!AppendUtf16FromUtf8(text, units)) return std::nullopt;
  return units;
}

std::u16string FileTextUnits(std::span<const unsigned char> bytes, LoneByte loneByte, bool bCut) {
  if (std::optional<std::u16string> text = Utf8FileUnits(bytes, bCut)) return *std::move(text);
  constexpr std::size_t MARK_BYTES = sizeof UTF16LE_MARK;
  std::u16string text;
  if (bytes.size() < MARK_BYTES) return text;
  bytes = bytes.subspan(MARK_BYTES);
  text.reserve((bytes.size() + 1) / 2);
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) text.push_back(Utf16LeUnit(&bytes[i]));
  if (i < bytes.size() && loneByte == LoneByte::LowByte) text.push_back(bytes[i]);
  return text;
}
