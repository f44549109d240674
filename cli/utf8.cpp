// Strict UTF-8 <-> UTF-16 conversion.
#include "cli/utf8.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint64_t HIGH_BITS_OF_BYTES = 0x8080808080808080;
constexpr std::uint64_t HIGH_BITS_OF_UNITS = 0xFF80FF80FF80FF80;
// A text this short is converted on the stack, sparing the string its resizing.
constexpr std::size_t SHORT_TEXT = 256;

// Converts text into out, which has room for text.size() units, runs of ASCII eight
// bytes a step. nWritten receives the units written, up to the first fault.
bool ConvertUtf8(std::string_view text, char16_t* const out, std::size_t& nWritten) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = p + text.size();
  char16_t* w = out;
  bool bValid = true;
  while (p < end) {
    for (; end - p >= 8; p += 8, w += 8) {
      std::uint64_t word;
      std::memcpy(&word, p, sizeof word);
      if ((word & HIGH_BITS_OF_BYTES) != 0) break;
      for (int i = 0; i < 8; ++i) w[i] = p[i];
    }
    if (p == end) break;
    const unsigned lead = *p++;
    if (lead < 0x80) {
      *w++ = static_cast<char16_t>(lead);
      continue;
    }
    int nTrail;
    std::uint32_t code, minimum;
    if (lead >= 0xC2 && lead <= 0xDF) {
      nTrail = 1, code = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      nTrail = 2, code = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      nTrail = 3, code = lead & 0x07, minimum = 0x10000;
    } else {
      bValid = false;
      break;
    }
    if (end - p < nTrail) {
      bValid = false;
      break;
    }
    for (int i = 0; i < nTrail; ++i) {
      const unsigned trail = *p++;
      if ((trail & 0xC0) != 0x80) bValid = false;
      code = (code << 6) | (trail & 0x3F);
    }
    if (!bValid || code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      bValid = false;
      break;
    }
    if (code >= 0x10000) {
      code -= 0x10000;
      *w++ = static_cast<char16_t>(0xD800 + (code >> 10));
      *w++ = static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    } else {
      *w++ = static_cast<char16_t>(code);
    }
  }
  nWritten = static_cast<std::size_t>(w - out);
  return bValid;
}

// Converts text into out, which has room for 3 * text.size() bytes (a pair of
// surrogates takes four for two units), runs of ASCII four units a step. Returns the
// bytes written.
std::size_t ConvertUtf16(std::u16string_view text, char* const out) {
  const char16_t* p = text.data();
  const char16_t* const end = p + text.size();
  char* w = out;
  while (p < end) {
    for (; end - p >= 4; p += 4, w += 4) {
      std::uint64_t word;
      std::memcpy(&word, p, sizeof word);
      if ((word & HIGH_BITS_OF_UNITS) != 0) break;
      for (int i = 0; i < 4; ++i) w[i] = static_cast<char>(p[i]);
    }
    if (p == end) break;
    std::uint32_t code = *p++;
    if (code < 0x80) {
      *w++ = static_cast<char>(code);
      continue;
    }
    if (code >= 0xD800 && code <= 0xDBFF && p < end && *p >= 0xDC00 && *p <= 0xDFFF) {
      code = 0x10000 + ((code - 0xD800) << 10) + (*p++ - 0xDC00);
    } else if (code >= 0xD800 && code <= 0xDFFF) {
      code = 0xFFFD;
    }
    if (code < 0x800) {
      *w++ = static_cast<char>(0xC0 | (code >> 6));
    } else if (code < 0x10000) {
      *w++ = static_cast<char>(0xE0 | (code >> 12));
      *w++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    } else {
      *w++ = static_cast<char>(0xF0 | (code >> 18));
      *w++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      *w++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    }
    *w++ = static_cast<char>(0x80 | (code & 0x3F));
  }
  return static_cast<std::size_t>(w - out);
}

}  // namespace

bool AppendUtf16FromUtf8(std::string_view text, std::u16string& out) {
  std::size_t nWritten = 0;
  if (text.size() <= SHORT_TEXT) {
    char16_t buffer[SHORT_TEXT];
    const bool bValid = ConvertUtf8(text, buffer, nWritten);
    out.append(buffer, nWritten);
    return bValid;
  }
  // UTF-16 never takes more units than UTF-8 takes bytes.
  const std::size_t nOld = out.size();
  out.resize(nOld + text.size());
  const bool bValid = ConvertUtf8(text, out.data() + nOld, nWritten);
  out.resize(nOld + nWritten);
  return bValid;
}

void AppendUtf8FromUtf16(std::u16string_view text, std::string& out) {
  if (text.size() <= SHORT_TEXT) {
    char buffer[3 * SHORT_TEXT];
    out.append(buffer, ConvertUtf16(text, buffer));
    return;
  }
  const std::size_t nOld = out.size();
  out.resize(nOld + 3 * text.size());
  out.resize(nOld + ConvertUtf16(text, out.data() + nOld));
}
