// UTF-8 <-> UTF-16, runs of ASCII several at a step: tallo-eval converts every line.
#include "unicode/utf8.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint64_t HIGH_BITS_OF_BYTES = 0x8080808080808080;
constexpr std::uint64_t HIGH_BITS_OF_UNITS = 0xFF80FF80FF80FF80;
// A text this short is converted on the stack, sparing the string its resizing.
constexpr std::size_t SHORT_TEXT = 256;

// The length of the sequence that a lead byte begins, with the low bits it holds of the
// code point and the least code point of that length; 0 for a byte that begins none.
struct SLead {
  int nLength;
  std::uint32_t code;
  std::uint32_t minimum;
};
SLead ReadLead(unsigned lead) {
  if (lead < 0x80) return {1, lead, 0};
  if (lead >= 0xC2 && lead <= 0xDF) return {2, lead & 0x1F, 0x80};
  if (lead >= 0xE0 && lead <= 0xEF) return {3, lead & 0x0F, 0x800};
  if (lead >= 0xF0 && lead <= 0xF4) return {4, lead & 0x07, 0x10000};
  return {0, 0, 0};
}

bool IsTrail(unsigned byte) { return (byte & 0xC0) == 0x80; }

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
    SLead lead = ReadLead(*p++);
    if (lead.nLength == 0 || end - p < lead.nLength - 1) {
      bValid = false;
      break;
    }
    for (int i = 1; i < lead.nLength; ++i) {
      const unsigned trail = *p++;
      if (!IsTrail(trail)) bValid = false;
      lead.code = (lead.code << 6) | (trail & 0x3F);
    }
    if (!bValid || lead.code < lead.minimum || lead.code > 0x10FFFF || IsSurrogate(lead.code)) {
      bValid = false;
      break;
    }
    w += PutUtf16(lead.code, w);
  }
  nWritten = static_cast<std::size_t>(w - out);
  return bValid;
}

// Converts text into out, which has room for 3 * text.size() bytes (a pair of
// surrogates takes four for two units), runs of ASCII four units a step. Returns the
// bytes written.
std::size_t ConvertUtf16(std::u16string_view text, char* const out) {
  char* w = out;
  std::size_t i = 0;
  while (i < text.size()) {
    for (; text.size() - i >= 4; i += 4, w += 4) {
      std::uint64_t word;
      std::memcpy(&word, text.data() + i, sizeof word);
      if ((word & HIGH_BITS_OF_UNITS) != 0) break;
      for (int k = 0; k < 4; ++k) w[k] = static_cast<char>(text[i + k]);
    }
    if (i == text.size()) break;
    w += PutUtf8(NextCodePoint(text, i), w);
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

std::size_t Utf8LengthUncut(std::string_view text) {
  // A sequence is at most four bytes: its lead is among the last four.
  for (std::size_t nBack = 1; nBack <= UTF8_MAX_BYTES && nBack <= text.size(); ++nBack) {
    const std::size_t nLead = text.size() - nBack;
    const auto byte = static_cast<unsigned char>(text[nLead]);
    if (IsTrail(byte)) continue;
    const int nLength = ReadLead(byte).nLength;
    return nLength > 0 && static_cast<std::size_t>(nLength) > nBack ? nLead : text.size();
  }
  return text.size();
}
