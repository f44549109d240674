// UTF-16LE, the encoding of Tallo's files: each 16-bit unit as two bytes, the low byte
// first, after the mark FF FE. Tallo writes only UTF-16LE; files/file_coding.h reads others too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline constexpr unsigned char UTF16LE_MARK[] = {0xFF, 0xFE};

// The unit whose two bytes begin at p.
inline char16_t Utf16LeUnit(const unsigned char* p) {
  return static_cast<char16_t>(p[0] | (p[1] << 8));
}

// Appends the two bytes of each unit of text.
void AppendUtf16Le(std::u16string_view text, std::vector<unsigned char>& bytes);
