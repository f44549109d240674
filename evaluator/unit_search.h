// Searching UTF-16 text for one unit, four units at a time.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

// The first position at or after from that holds unit, or npos.
inline std::size_t FindUnit(std::u16string_view text, char16_t unit, std::size_t from) {
  const char16_t* p = text.data() + from;
  const char16_t* const end = text.data() + text.size();
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t LOW_BITS = 0x0001000100010001;
    constexpr std::uint64_t HIGH_BITS = 0x8000800080008000;
    const std::uint64_t pattern = LOW_BITS * unit;
    for (; end - p >= 4; p += 4) {
      std::uint64_t word;
      std::memcpy(&word, p, sizeof word);
      const std::uint64_t x = word ^ pattern;
      // The lowest lane that is zero sets the lowest flag; lanes above it may not be exact.
      const std::uint64_t zeroLanes = (x - LOW_BITS) & ~x & HIGH_BITS;
      if (zeroLanes != 0)
        return static_cast<std::size_t>(p - text.data()) + std::countr_zero(zeroLanes) / 16;
    }
  }
  for (; p < end; ++p)
    if (*p == unit) return static_cast<std::size_t>(p - text.data());
  return std::u16string_view::npos;
}
