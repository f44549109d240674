// Exact decimal numbers: how the engine reads, computes and writes every number.
//
// A number is kept as a whole count of 10^-12 units in a 128-bit integer: every
// operation's result is rounded to 12 decimals, and a value within the range
// (|x| <= 10^18) is then at most 10^30 units. A number typed or substituted with
// more decimals than 12 keeps all its digits in a general form (GMP) until an
// operation rounds it. Reading and writing never look at the C locale.
#pragma once

#include <gmpxx.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

__extension__ typedef __int128 int128;
__extension__ typedef unsigned __int128 uint128;

// The decimals an operation's result keeps in the working text.
inline constexpr int RESULT_DECIMALS = 12;
// The decimals the result line shows at most.
inline constexpr int SHOWN_DECIMALS = 10;
inline constexpr std::int64_t UNITS_PER_ONE = 1'000'000'000'000;  // 10^RESULT_DECIMALS
// The range, 10^18, in units: operands and results lie within it, the ends included.
inline constexpr int128 LIMIT_UNITS =
    static_cast<int128>(1'000'000'000'000'000'000) * UNITS_PER_ONE;

// 10^n for n <= 19.
inline constexpr std::uint64_t POWERS_OF_TEN[] = {1ULL,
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
                                                  100000000000000000ULL,
                                                  1000000000000000000ULL,
                                                  10000000000000000000ULL};

// Signs are taken and given without branches: which operand is negative, and which
// result rounds up, is as hard to foresee as the data.

// All ones for a negative value, else 0.
inline uint128 SignMask(int128 value) { return static_cast<uint128>(value >> 127); }

inline uint128 Magnitude(int128 value) {
  const uint128 mask = SignMask(value);
  return (static_cast<uint128>(value) ^ mask) - mask;
}

// The range test, the one rule for "Overflow": a magnitude in units lies within the
// range up to 10^18, that end included. Its GMP form is InRange(const mpz_class&).
inline bool InRange(uint128 magnitude) { return magnitude <= static_cast<uint128>(LIMIT_UNITS); }

// The rounding, half away from zero, the one rule for every result: a magnitude's
// quotient rounds up when the remainder is at least half the divisor. Its GMP form
// is RoundsUp(mpz_srcptr, mpz_srcptr).
// Operands of 64 bits stay 64 bits.
template <typename Unsigned>
requires std::is_same_v<Unsigned, std::uint64_t> || std::is_same_v<Unsigned, uint128>
inline bool RoundsUp(Unsigned remainder, Unsigned divisor) {
  return remainder >= divisor - remainder;
}

// How every operation on units ends: the result's magnitude is rounded up when
// bRoundUp, then range-tested, then given the sign of negative (a SignMask). False
// beyond the range. Its GMP form is RoundedUnits(const mpz_class&, ...).
inline bool RoundedUnits(uint128 magnitude, bool bRoundUp, uint128 negative, int128& result) {
  magnitude += static_cast<uint128>(bRoundUp);
  if (!InRange(magnitude)) return false;
  result = static_cast<int128>((magnitude ^ negative) - negative);
  return true;
}

// The 256-bit product a * b as high * 2^128 + low.
inline void MultiplyWide(uint128 a, uint128 b, uint128& high, uint128& low) {
  constexpr auto LOW = [](uint128 value) { return static_cast<std::uint64_t>(value); };
  const uint128 p00 = static_cast<uint128>(LOW(a)) * LOW(b);
  const uint128 p01 = static_cast<uint128>(LOW(a)) * LOW(b >> 64);
  const uint128 p10 = static_cast<uint128>(LOW(a >> 64)) * LOW(b);
  const uint128 middle = (p00 >> 64) + LOW(p01) + LOW(p10);
  low = (middle << 64) | LOW(p00);
  high = static_cast<uint128>(LOW(a >> 64)) * LOW(b >> 64) + (p01 >> 64) + (p10 >> 64) +
         (middle >> 64);
}

// x / 10^N and its remainder for N <= 13, without the library's general 128-bit
// division: below 2^64 a division by a constant, which the compiler turns into a
// multiplication; above, a shift by N and a multiplication by the reciprocal of 5^N,
// rounded up so that the quotient is exact for every shifted dividend, all of which
// lie below 2^(128 - N) (Granlund and Montgomery, "Division by invariant integers
// using multiplication").
template <int N>
inline uint128 DivideByPowerOfTen(uint128 x, std::uint64_t& remainder) {
  static_assert(N >= 1 && N <= 13);
  constexpr std::uint64_t FIVES = [] {
    std::uint64_t power = 1;
    for (int i = 0; i < N; ++i) power *= 5;
    return power;
  }();
  if ((x >> 64) == 0) {
    constexpr std::uint64_t DIVISOR = FIVES << N;
    const auto small = static_cast<std::uint64_t>(x);
    remainder = small % DIVISOR;
    return small / DIVISOR;
  }
  // 2^(BITS - 1) < 5^N <= 2^BITS; the reciprocal is ceil(2^(128 - N + BITS) / 5^N),
  // below 2^128.
  constexpr int BITS = std::bit_width(FIVES);
  constexpr uint128 RECIPROCAL = [] {
    uint128 quotient = 0;
    std::uint64_t rest = 1;
    for (int i = 0; i < 128 - N + BITS; ++i) {
      rest <<= 1;
      quotient <<= 1;
      if (rest >= FIVES) {
        rest -= FIVES;
        quotient |= 1;
      }
    }
    return quotient + (rest != 0 ? 1 : 0);
  }();
  uint128 high, low;
  MultiplyWide(x >> N, RECIPROCAL, high, low);
  const uint128 quotient = high >> (BITS - N);
  // The remainder is below 10^N < 2^64: the low halves suffice.
  remainder = static_cast<std::uint64_t>(x) - static_cast<std::uint64_t>(quotient) * (FIVES << N);
  return quotient;
}

// A number with more decimals than the units hold: mantissa / 10^nScale, nScale > 12.
struct SManyDecimals {
  mpz_class mantissa;
  int nScale = 0;
};

// Where a number of the grammar ends, its point (last when it has none), and the
// values of its digit runs as far as 64 bits take them (they wrap beyond 19 digits).
// Texts come in UTF-16 units, and as plain 8-bit text on the fast way of tallo-eval.
template <typename Unit>
struct TNumberSpan {
  const Unit* last;
  const Unit* point;
  std::uint64_t integerDigits = 0;
  std::uint64_t fractionDigits = 0;
};
using SNumberSpan = TNumberSpan<char16_t>;

// The run of digits from p, its value added to value (wrapping beyond 19 digits).
template <typename Unit>
inline const Unit* ScanDigits(const Unit* p, const Unit* end, std::uint64_t& value) {
  if constexpr (std::is_same_v<Unit, char> && std::endian::native == std::endian::little) {
    // Plain text goes eight bytes at a time: where a number ends is found without a
    // branch per digit, which the processor would mispredict at the end of each one.
    constexpr std::uint64_t ONES = 0x0101010101010101, HIGHS = 0x8080808080808080;
    while (end - p >= 8) {
      std::uint64_t word;
      std::memcpy(&word, p, 8);
      // Each byte less '0' is below 10 for a digit; a byte that is not a digit gets its
      // high bit set, here or in that sum. What a borrow or carry does reaches only
      // bytes after the first that is not a digit.
      const std::uint64_t digits = word - '0' * ONES;
      const std::uint64_t notDigits = (digits | (digits + (128 - 10) * ONES)) & HIGHS;
      const int n = notDigits == 0 ? 8 : std::countr_zero(notDigits) / 8;
      if (n == 0) return p;
      // The first n digits as the last ones of eight (the first byte is the most
      // significant digit), then combined pairwise: 2, 4, 8 digits a lane.
      std::uint64_t x = digits << (8 * (8 - n));
      x = (x * 10 + (x >> 8)) & 0x00FF00FF00FF00FF;
      x = (x * 100 + (x >> 16)) & 0x0000FFFF0000FFFF;
      x = (x * 10000 + (x >> 32)) & 0x00000000FFFFFFFF;
      value = value * POWERS_OF_TEN[n] + x;
      p += n;
      if (n < 8) return p;
    }
  }
  for (; p < end; ++p) {
    const unsigned digit = static_cast<unsigned>(*p) - '0';
    if (digit > 9) break;
    value = value * 10 + digit;
  }
  return p;
}

// Whether a number, digit+ ['.' digit+], starts at p, and where it ends: the one
// rule for what a number is, for the grammar and for the text rules.
template <typename Unit>
inline bool ScanNumber(const Unit* p, const Unit* end, TNumberSpan<Unit>& span) {
  span.integerDigits = span.fractionDigits = 0;
  const Unit* const first = p;
  p = ScanDigits(p, end, span.integerDigits);
  if (p == first) return false;
  span.point = p;
  if (p < end && *p == '.') {
    const Unit* const fraction = ++p;
    p = ScanDigits(p, end, span.fractionDigits);
    if (p == fraction) return false;
  }
  span.last = p;
  return true;
}

// ManyDigits: more digits than the units hold, that is more than 12 decimals that are
// not zeros, or, in plain text, more digits than the short form reads; the general
// form (CDecimal) takes such a number.
enum class EUnitsRead { Done, ManyDigits, BeyondRange };
// ReadUnits for a number of more than 18 digits before its point or 12 after it,
// whose zeros at either end may bring it within the units.
EUnitsRead ReadUnitsOfManyDigits(const char16_t* first, const SNumberSpan& span, int128& units);

// Reads the digits of span, which start at first, as a count of units.
template <typename Unit>
inline EUnitsRead ReadUnits(const Unit* first, const TNumberSpan<Unit>& span, int128& units) {
  const auto nIntegerDigits = span.point - first;
  const auto nDecimals = span.last - span.point - (span.point < span.last ? 1 : 0);
  // Up to 18 digits the integer part lies within the range, and the runs' values are
  // exact.
  if (nIntegerDigits > 18 || nDecimals > RESULT_DECIMALS) {
    if constexpr (std::is_same_v<Unit, char16_t>)
      return ReadUnitsOfManyDigits(first, span, units);
    else
      return EUnitsRead::ManyDigits;
  }
  units = static_cast<int128>(span.integerDigits) * UNITS_PER_ONE +
          span.fractionDigits * POWERS_OF_TEN[RESULT_DECIMALS - nDecimals];
  return EUnitsRead::Done;
}

// The text of the result line for a count of units: rounded half away from zero to
// 10 decimals, trailing zeros and a bare point dropped, "0" for a value that shows as
// zero. The 8-bit form appends.
void WriteShown(int128 units, std::u16string& out);
void WriteShown(int128 units, std::string& out);

class CDecimal {
 public:
  CDecimal() = default;
  static CDecimal FromUnits(int128 units) {
    CDecimal value;
    value.m_units = units;
    return value;
  }

  // Exact when !HasManyDecimals(); otherwise the units are the value truncated to 12
  // decimals.
  int128 Units() const { return m_units; }
  bool HasManyDecimals() const { return m_pManyDecimals != nullptr; }
  const SManyDecimals& ManyDecimals() const { return *m_pManyDecimals; }
  int Sign() const;
  CDecimal Negated() const;

  // The text of an operation's result: the value with 12 decimals, a '-' before a
  // negative one, as "%.12f" writes it. Writes at most RESULT_TEXT_MAX units.
  std::size_t WriteFixed(char16_t* out) const;
  // The text of the result line, as WriteShown writes it, from the exact value.
  void WriteShown(std::u16string& out) const;

  // Reads a number of the grammar, [first, span.last), negated when bNegative. False
  // when the value lies beyond the range.
  static bool Read(const char16_t* first, const SNumberSpan& span, bool bNegative, CDecimal& value);

 private:
  int128 m_units = 0;
  std::shared_ptr<const SManyDecimals> m_pManyDecimals;
};

// Longest text WriteFixed writes: sign, 19 digits, point, 12 decimals.
inline constexpr std::size_t RESULT_TEXT_MAX = 33;

// Reads a text the way the C library's text-to-double conversion reads it in the
// "C" locale, but exactly: leading white space, an optional sign, digits with at
// most one point, stop at the first other unit; no digits read as 0. False when the
// value lies beyond the range.
bool ReadNumber(std::u16string_view text, CDecimal& value);

// Between the two forms; ToInt128 takes a value that fits.
mpz_class ToMpz(int128 value);
int128 ToInt128(const mpz_class& value);
mpz_class PowerOfTen(int n);
// The value as mantissa / 10^nScale, exactly.
void AsFraction(const CDecimal& value, mpz_class& mantissa, int& nScale);

// The GMP forms of the range test, the rounding and the end of an operation.
bool InRange(const mpz_class& units);
bool RoundsUp(mpz_srcptr remainder, mpz_srcptr divisor);
// numerator / denominator (> 0) rounded half away from zero to a whole number.
mpz_class DivideRounded(const mpz_class& numerator, const mpz_class& denominator);
// dividend / divisor (> 0) in units, rounded half away from zero, then range-tested;
// false beyond the range.
bool RoundedUnits(const mpz_class& dividend, const mpz_class& divisor, CDecimal& value);
// The value of mantissa / 10^nScale rounded as RoundedUnits rounds.
bool RoundToUnits(const mpz_class& mantissa, int nScale, CDecimal& value);
