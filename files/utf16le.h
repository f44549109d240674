// UTF-16LE, the encoding of Tallo's files: each 16-bit unit as two bytes, the low byte
// first. A file begins with the mark FF FE, which readers skip unseen. Files that a text
// editor wrote in UTF-8 are read too; Tallo writes only UTF-16LE.
#pragma once

#include <optional>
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

// The units of the text that the UTF-8 bytes hold, when they do not begin with the mark
// FF FE, hold no zero byte and are valid UTF-8 (a leading mark EF BB BF is skipped); else
// nothing. UTF-16LE text nearly always holds a zero byte, so the two are not confused.
// With bCut the bytes are only the start of the file: a last sequence cut short is dropped.
std::optional<std::u16string> Utf8FileUnits(std::span<const unsigned char> bytes, bool bCut);

// The units of the text that the bytes of one of Tallo's files hold: UTF-8 text as
// Utf8FileUnits takes it, otherwise UTF-16LE after the first unit (the mark, skipped unseen
// whatever it holds), zero units included, a last lone byte taken as loneByte says.
std::u16string FileTextUnits(std::span<const unsigned char> bytes, LoneByte loneByte, bool bCut);
