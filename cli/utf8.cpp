// Strict UTF-8 <-> UTF-16 conversion; a leading run of ASCII is taken in one step.
#include "cli/utf8.h"

#include <algorithm>
#include <cstdint>

// Converts text between the two encodings by appending to the caller's string. Both directions
// take leading ASCII first, then go code point by code point. Decoding stops with false at the
// first malformed sequence, while encoding has no failure result, because it replaces what it
// cannot pair.
bool AppendUtf16FromUtf8(std::string_view text, std::u16string& out) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = p + text.size();
  // Most input is ASCII: take a leading run of it in one step.
  const std::size_t nAscii =
      static_cast<std::size_t>(std::find_if(p, end, [](unsigned char c) { return c >= 0x80; }) - p);
  const std::size_t nOld = out.size();
  out.resize(nOld + nAscii);
  // Taken after the resize, which may move the string's memory.
  char16_t* const widened = out.data() + nOld;
  for (std::size_t i = 0; i < nAscii; ++i) widened[i] = p[i];
  p += nAscii;
  // The rest takes at most a unit a byte: a long text grows once, not by doubling copies.
  if (p < end) out.reserve(out.size() + static_cast<std::size_t>(end - p));
  while (p < end) {
    const unsigned lead = *p++;
    if (lead < 0x80) {
      out.push_back(static_cast<char16_t>(lead));
      continue;
    }
    int nTrail;
    std::uint32_t code, minimum;
    // C0 and C1 could only begin overlong forms, F5 and above only code points beyond the last
    // one, and 80 to BF are trail bytes; all of them end in the false below.
    if (lead >= 0xC2 && lead <= 0xDF) {
      nTrail = 1, code = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      nTrail = 2, code = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      nTrail = 3, code = lead & 0x07, minimum = 0x10000;
    } else {
      return false;
    }
    // A sequence cut short by the end of the text is refused before its trail bytes are read.
    if (end - p < nTrail) return false;
    for (int i = 0; i < nTrail; ++i) {
      const unsigned trail = *p++;
      if ((trail & 0xC0) != 0x80) return false;
      // Each trail byte adds six bits: E2 82 AC goes from 0x2 through 0x82 to 0x20AC.
      code = (code << 6) | (trail & 0x3F);
    }
    // The minimum catches overlong forms that the lead byte lets through: E0 80 80 gives 0, below
    // 0x800.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    if (code >= 0x10000) {
      // U+1F600 leaves 0xF600, whose upper ten bits are 0x3D and lower ten 0x200, so the pair is
      // D83D DE00.
      code -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(code));
    }
  }
  return true;
}

void AppendUtf8FromUtf16(std::u16string_view text, std::string& out) {
  // A leading run of ASCII, narrowed on the stack and appended in one step.
  std::size_t nAscii = 0;
  char narrowed[64];
  // The run ends at 64 units at the latest; the loop below takes any ASCII after that.
  while (nAscii < text.size() && nAscii < sizeof narrowed && text[nAscii] < 0x80) {
    narrowed[nAscii] = static_cast<char>(text[nAscii]);
    ++nAscii;
  }
  out.append(narrowed, nAscii);
  for (std::size_t i = nAscii; i < text.size(); ++i) {
    std::uint32_t code = text[i];
    if (code < 0x80) {
      out.push_back(static_cast<char>(code));
      continue;
    }
    if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      // The increment consumes the low surrogate too, so that it is not met again as an unpaired
      // one.
      code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (code >= 0xD800 && code <= 0xDFFF) {
      code = 0xFFFD;
    }
    if (code < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    } else if (code < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (code >> 12)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (code >> 18)));
      out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    }
    // The last six bits are written alike for two, three and four bytes; the branches above wrote
    // all the bits before them.
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}
