// UTF-16LE bytes in both directions.
#include "files/utf16le.h"

void AppendUtf16Le(std::u16string_view text, std::vector<unsigned char>& bytes) {
  const std::size_t nOld = bytes.size();
  bytes.resize(nOld + 2 * text.size());
  unsigned char* p = bytes.data() + nOld;
  for (const char16_t c : text) {
    *p++ = static_cast<unsigned char>(c & 0xFF);
    *p++ = static_cast<unsigned char>(c >> 8);
  }
}

std::u16string Utf16LeText(std::span<const unsigned char> bytes, LoneByte loneByte) {
  std::u16string text;
  text.reserve((bytes.size() + 1) / 2);
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    const char16_t c = Utf16LeUnit(&bytes[i]);
    if (c == 0) return text;
    text.push_back(c);
  }
  if (i < bytes.size() && loneByte == LoneByte::LowByte && bytes[i] != 0)
    text.push_back(static_cast<char16_t>(bytes[i]));
  return text;
}
