// UTF-16LE bytes in both directions, and the decoding of every file that Tallo reads.
#include "files/utf16le.h"

#include <algorithm>
#include <utility>

void AppendUtf8(char32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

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
  std::u16string text;
  text.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const unsigned char b = bytes[i];
    if (b == 0) return std::nullopt;
    if (b < 0x80) {
      text.push_back(b);
      ++i;
      continue;
    }
    // The sequence's length and the range its code point must lie in (no overlong form,
    // no surrogate, nothing beyond U+10FFFF).
    std::size_t nLen = 0;
    char32_t c = 0, cMin = 0;
    if ((b & 0xE0) == 0xC0)
      nLen = 2, c = b & 0x1F, cMin = 0x80;
    else if ((b & 0xF0) == 0xE0)
      nLen = 3, c = b & 0x0F, cMin = 0x800;
    else if ((b & 0xF8) == 0xF0)
      nLen = 4, c = b & 0x07, cMin = 0x10000;
    else
      return std::nullopt;
    if (i + nLen > bytes.size()) {
      if (!bCut) return std::nullopt;
      for (std::size_t k = i + 1; k < bytes.size(); ++k)
        if ((bytes[k] & 0xC0) != 0x80) return std::nullopt;
      break;
    }
    for (std::size_t k = 1; k < nLen; ++k) {
      if ((bytes[i + k] & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (bytes[i + k] & 0x3F);
    }
    if (c < cMin || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    if (c < 0x10000) {
      text.push_back(static_cast<char16_t>(c));
    } else {
      c -= 0x10000;
      text.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      text.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
    i += nLen;
  }
  return text;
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
