// UTF-8 in both directions: the one encoder and the one strict decoder of the program.
// Strict means that overlong forms, encoded surrogates, code points beyond U+10FFFF and
// sequences cut short are faults, never read as something else.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "unicode/utf16.h"

inline constexpr std::size_t UTF8_MAX_BYTES = 4;  // of one code point

// Puts the UTF-8 bytes of one code point at out, which has room for UTF8_MAX_BYTES;
// returns how many. A lone surrogate, which UTF-8 cannot hold, becomes U+FFFD.
inline std::size_t PutUtf8(char32_t code, char* out) {
  if (code < 0x80) {
    out[0] = static_cast<char>(code);
    return 1;
  }
  if (IsSurrogate(code)) code = REPLACEMENT_CHARACTER;
  if (code < 0x800) {
    out[0] = static_cast<char>(0xC0 | (code >> 6));
    out[1] = static_cast<char>(0x80 | (code & 0x3F));
    return 2;
  }
  if (code < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (code >> 12));
    out[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (code & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (code >> 18));
  out[1] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (code & 0x3F));
  return 4;
}

// Appends the UTF-8 bytes of one code point, as PutUtf8 writes them.
inline void AppendUtf8(char32_t code, std::string& out) {
  char buffer[UTF8_MAX_BYTES];
  out.append(buffer, PutUtf8(code, buffer));
}

// Appends the UTF-8 form of text to out; a lone surrogate becomes U+FFFD.
void AppendUtf8FromUtf16(std::u16string_view text, std::string& out);

// Appends the UTF-16 form of text to out; a zero byte is U+0000 and a leading EF BB BF
// is U+FEFF, as any other text. False when text is not valid UTF-8; out then holds an
// unspecified prefix.
bool AppendUtf16FromUtf8(std::string_view text, std::u16string& out);

// The length of text without a last sequence that its end cuts short (a text read only
// up to a limit): the whole length when the last sequence is complete or is no sequence.
std::size_t Utf8LengthUncut(std::string_view text);
