// UTF-16LE, the encoding of Tallo's files: each 16-bit unit as two bytes, the low byte
// first. A file begins with the mark FF FE, which readers skip unseen.
#pragma once

#include <span>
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

// What a last byte without a partner stands for.
enum class LoneByte {
  Dropped,  // nothing: a unit that the file holds only half of
  LowByte,  // the low byte of a unit whose high byte is zero
};

// The units that bytes hold, up to the first zero unit (which is not taken).
std::u16string Utf16LeText(std::span<const unsigned char> bytes, LoneByte loneByte);
