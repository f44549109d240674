// UTF-16's surrogate pairs: a code point beyond U+FFFF is two units, a high surrogate
// (D800-DBFF) and a low one (DC00-DFFF). The one place that does their arithmetic.
#pragma once

#include <cstddef>
#include <string_view>

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

inline constexpr bool IsHighSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDBFF; }
inline constexpr bool IsLowSurrogate(char32_t code) { return code >= 0xDC00 && code <= 0xDFFF; }
inline constexpr bool IsSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDFFF; }

// The code point of a pair.
inline constexpr char32_t CombineSurrogates(char32_t high, char32_t low) {
  return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

// Puts the code point's units at out (one below U+10000, else two); returns how many.
inline std::size_t PutUtf16(char32_t code, char16_t* out) {
  if (code < 0x10000) {
    out[0] = static_cast<char16_t>(code);
    return 1;
  }
  code -= 0x10000;
  out[0] = static_cast<char16_t>(0xD800 + (code >> 10));
  out[1] = static_cast<char16_t>(0xDC00 + (code & 0x3FF));
  return 2;
}

// The code point that begins at text[i], i moved past it: a pair gives the code point it
// stands for; a lone surrogate gives itself, which no UTF-8 text can hold (IsSurrogate).
inline char32_t NextCodePoint(std::u16string_view text, std::size_t& i) {
  const char32_t unit = text[i++];
  if (IsHighSurrogate(unit) && i < text.size() && IsLowSurrogate(text[i]))
    return CombineSurrogates(unit, text[i++]);
  return unit;
}
