// Locale-free reading and printf-exact writing of number texts. The exact steps use
// unsigned __int128, an extension of GCC and Clang, not standard C++.
#include "evaluator/number_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace {

__extension__ typedef unsigned __int128 u128;

constexpr std::uint64_t MAX_EXACT_MANTISSA = std::uint64_t{1} << 53;

constexpr double EXACT_POWERS_OF_TEN[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr std::uint64_t POWERS_OF_TEN_U64[] = {1ULL,
                                               10ULL,
                                               100ULL,
                                               1000ULL,
                                               10000ULL,
                                               100000ULL,
                                               1000000ULL,
                                               10000000ULL,
                                               100000000ULL,
                                               1000000000ULL,
                                               10000000000ULL,
                                               100000000000ULL,
                                               1000000000000ULL,
                                               10000000000000ULL,
                                               100000000000000ULL,
                                               1000000000000000ULL,
                                               10000000000000000ULL,
                                               100000000000000000ULL};

constexpr char DIGIT_PAIRS[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

bool IsCSpace(char16_t unit) { return unit == u' ' || (unit >= 0x09 && unit <= 0x0D); }
bool IsDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

// Slow path for numbers the exact shortcut cannot take: the library's
// correctly rounded conversion on the narrowed digits.
double ReadDigitsSlow(std::u16string_view digits, bool bNonzeroIntegerPart) {
  char stackBuffer[128];
  std::string heapBuffer;
  char* narrow = stackBuffer;
  if (digits.size() > sizeof stackBuffer) {
    heapBuffer.resize(digits.size());
    narrow = heapBuffer.data();
  }
  for (std::size_t i = 0; i < digits.size(); ++i) narrow[i] = static_cast<char>(digits[i]);
  double value = 0.0;
  const auto result =
      std::from_chars(narrow, narrow + digits.size(), value, std::chars_format::fixed);
  if (result.ec == std::errc::result_out_of_range)
    return bNonzeroIntegerPart ? std::numeric_limits<double>::infinity() : 0.0;
  return value;
}

// Appends the run of digits at p to mantissa (which wraps beyond 19 digits) and
// returns the end of the run. Four units a step while all four are digits.
const char16_t* ReadDigits(const char16_t* p, const char16_t* end, std::uint64_t& mantissa) {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t ZEROS = 0x0030003000300030;
    for (; end - p >= 4; p += 4) {
      std::uint64_t word;
      std::memcpy(&word, p, sizeof word);
      // Each lane is 0x30 to 0x39: its high bits are 0x003, and adding 6 keeps them.
      if ((word & 0xFFF0FFF0FFF0FFF0) != ZEROS ||
          ((word + 0x0006000600060006) & 0xFFF0FFF0FFF0FFF0) != ZEROS)
        break;
      const std::uint64_t digits = word - ZEROS;  // the first digit in the lowest lane
      const std::uint64_t pairs = digits * 10 + (digits >> 16);
      mantissa = mantissa * 10000 + (pairs & 0xFFFF) * 100 + ((pairs >> 32) & 0xFFFF);
    }
  }
  for (; p < end && IsDigit(*p); ++p) mantissa = mantissa * 10 + static_cast<unsigned>(*p - u'0');
  return p;
}

}  // namespace

double ReadNumber(std::u16string_view text) {
  const char16_t* p = text.data();
  const char16_t* const end = p + text.size();
  while (p < end && IsCSpace(*p)) ++p;
  bool bNegative = false;
  if (p < end && (*p == u'+' || *p == u'-')) bNegative = *p++ == u'-';

  // Digits, then at most one point and more digits: the rest is not read.
  const char16_t* const digitsStart = p;
  std::uint64_t mantissa = 0;
  p = ReadDigits(p, end, mantissa);
  const auto nIntegerDigits = p - digitsStart;
  const char16_t* fractionStart = p;
  if (p < end && *p == u'.') {
    fractionStart = ++p;
    p = ReadDigits(p, end, mantissa);
  }
  const auto nFractionDigits = p - fractionStart;
  if (nIntegerDigits + nFractionDigits == 0) return 0.0;

  double value;
  if (nIntegerDigits + nFractionDigits <= 19 && mantissa <= MAX_EXACT_MANTISSA &&
      nFractionDigits <= 22) {
    // Both are exact doubles, so one division is correctly rounded.
    value = static_cast<double>(mantissa) / EXACT_POWERS_OF_TEN[nFractionDigits];
  } else {
    bool bNonzeroIntegerPart = false;
    for (const char16_t* q = digitsStart; q < digitsStart + nIntegerDigits; ++q)
      bNonzeroIntegerPart |= *q != u'0';
    const char16_t* digitsEnd = nFractionDigits > 0 ? p : digitsStart + nIntegerDigits;
    value = ReadDigitsSlow(std::u16string_view(digitsStart, digitsEnd - digitsStart),
                           bNonzeroIntegerPart);
  }
  return bNegative ? -value : value;
}

namespace {

// From these magnitudes on, neighbouring doubles lie more than one unit of the last
// of so many decimals apart. The text, never more than half a unit from the value,
// is then nearer to it than to any other double and reads back as the value itself.
// (A power of two, below which the doubles lie closer, is an integer, written
// exactly.) Below them, the value scaled by 10^decimals stays within 2^53.
constexpr double SELF_READING[] = {0x1p53, 0x1p49, 0x1p46, 0x1p43, 0x1p39, 0x1p36,
                                   0x1p33, 0x1p29, 0x1p26, 0x1p23, 0x1p19, 0x1p16,
                                   0x1p13, 0x1p9,  0x1p6,  0x1p3,  0x1p-1, 0x1p-4};

// The magnitude (below SELF_READING[decimals]) scaled by 10^decimals and rounded half
// to even: the digits printf writes, as one integer. The rounded product alone cannot
// decide next to a half; the fused multiply-add gives its rounding error exactly.
std::uint64_t ScaledDigits(double magnitude, int decimals) {
  const double scale = EXACT_POWERS_OF_TEN[decimals];
  const double product = magnitude * scale;
  const double error = std::fma(magnitude, scale, -product);
  auto digits = static_cast<std::uint64_t>(product);
  const double beyondHalf = (product - static_cast<double>(digits) - 0.5) + error;
  if (beyondHalf > 0.0 || (beyondHalf == 0.0 && (digits & 1) != 0)) ++digits;
  return digits;
}

// Splits magnitude (below 2^63) into the integer part and the fraction scaled by
// 10^decimals, rounded half to even, so that the digits are those of the exact
// binary value, as printf writes them.
void SplitFixed(double magnitude, int decimals, std::uint64_t& integerPart,
                std::uint64_t& fractionPart) {
  // magnitude = mantissa * 2^exponent exactly. The integer part falls out by a shift;
  // the fraction is scaled in integers.
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const auto biased = static_cast<int>(bits >> 52);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  int exponent = -1074;
  if (biased != 0) {
    mantissa |= std::uint64_t{1} << 52;
    exponent = biased - 1075;
  }
  integerPart = 0;
  fractionPart = 0;
  const std::uint64_t scale = POWERS_OF_TEN_U64[decimals];
  if (exponent >= 0) {
    integerPart = mantissa << exponent;
    return;
  }
  const int shift = -exponent;
  std::uint64_t fractionBits = mantissa;
  if (shift < 64) {
    integerPart = mantissa >> shift;
    fractionBits = mantissa & ((std::uint64_t{1} << shift) - 1);
  }
  if (shift >= 128) return;
  const u128 scaled = static_cast<u128>(fractionBits) * scale;
  const u128 remainder = scaled & ((static_cast<u128>(1) << shift) - 1);
  const u128 half = static_cast<u128>(1) << (shift - 1);
  fractionPart = static_cast<std::uint64_t>(scaled >> shift);
  const std::uint64_t lastDigit = decimals > 0 ? fractionPart : integerPart;
  if (remainder > half || (remainder == half && (lastDigit & 1) != 0)) ++fractionPart;
  if (fractionPart == scale) {
    fractionPart = 0;
    ++integerPart;
  }
}

}  // namespace

template <typename CharT>
std::size_t FormatFixed(double value, int decimals, CharT* buffer) {
  const double magnitude = std::fabs(value);
  if (!(magnitude < 0x1p63)) {
    char narrow[FIXED_TEXT_CAPACITY];
    const auto result = std::to_chars(narrow, narrow + FIXED_TEXT_CAPACITY, value,
                                      std::chars_format::fixed, decimals);
    std::copy(narrow, result.ptr, buffer);
    return static_cast<std::size_t>(result.ptr - narrow);
  }
  std::uint64_t integerPart, fractionPart;
  if (magnitude < SELF_READING[decimals]) {
    const std::uint64_t digits = ScaledDigits(magnitude, decimals);
    integerPart = digits / POWERS_OF_TEN_U64[decimals];
    fractionPart = digits % POWERS_OF_TEN_U64[decimals];
  } else {
    SplitFixed(magnitude, decimals, integerPart, fractionPart);
  }

  CharT* out = buffer;
  if (std::signbit(value)) *out++ = '-';
  char digits[24];
  char* first = digits + sizeof digits;
  do {
    *--first = static_cast<char>('0' + integerPart % 10);
    integerPart /= 10;
  } while (integerPart != 0);
  const auto nIntegerDigits = static_cast<std::size_t>(digits + sizeof digits - first);
  out = std::copy(first, first + nIntegerDigits, out);
  if (decimals > 0) {
    *out++ = '.';
    // Two digits a step from the back; an odd count starts with a single one.
    int i = decimals;
    while (i >= 2) {
      const char* pair = DIGIT_PAIRS + 2 * (fractionPart % 100);
      fractionPart /= 100;
      out[--i] = static_cast<CharT>(pair[1]);
      out[--i] = static_cast<CharT>(pair[0]);
    }
    if (i == 1) out[0] = static_cast<CharT>('0' + fractionPart);
    out += decimals;
  }
  return static_cast<std::size_t>(out - buffer);
}

template std::size_t FormatFixed<char>(double, int, char*);
template std::size_t FormatFixed<char16_t>(double, int, char16_t*);

double ReadBackFixed(double value, int decimals) {
  const double magnitude = std::fabs(value);
  if (magnitude >= SELF_READING[decimals] && magnitude < 0x1p62) return value;
  if (!(magnitude < 0x1p62)) {
    char16_t text[FIXED_TEXT_CAPACITY];
    return ReadNumber(std::u16string_view(text, FormatFixed(value, decimals, text)));
  }
  // The text's digits, read as one integer, are exact as a double, so that one
  // division by the exact power of ten reads the text correctly rounded.
  const double scale = EXACT_POWERS_OF_TEN[decimals];
  const std::uint64_t digits = ScaledDigits(magnitude, decimals);
  const double read = static_cast<double>(digits) / scale;
  return std::signbit(value) ? -read : read;
}
