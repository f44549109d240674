// Reading and writing exact decimals, and rounding half away from zero.
#include "evaluator/decimal.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

constexpr std::uint64_t POWERS_OF_TEN[] = {1ULL,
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

bool IsCSpace(char16_t unit) { return unit == u' ' || (unit >= 0x09 && unit <= 0x0D); }

std::uint64_t DigitsValue(const char16_t* first, const char16_t* last) {
  std::uint64_t value = 0;
  for (; first < last; ++first) value = value * 10 + static_cast<unsigned>(*first - u'0');
  return value;
}

uint128 Magnitude(int128 value) {
  return value < 0 ? -static_cast<uint128>(value) : static_cast<uint128>(value);
}

constexpr char DIGIT_PAIRS[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the decimal digits of value, at least nMinDigits of them, ending at end;
// returns where they begin. Two digits a step.
template <typename Unit>
Unit* WriteDigitsBackwards(std::uint64_t value, int nMinDigits, Unit* end) {
  while (value >= 100 || nMinDigits > 2) {
    const char* pair = DIGIT_PAIRS + 2 * (value % 100);
    value /= 100;
    *--end = static_cast<Unit>(pair[1]);
    *--end = static_cast<Unit>(pair[0]);
    nMinDigits -= 2;
  }
  if (value >= 10 || nMinDigits == 2) {
    const char* pair = DIGIT_PAIRS + 2 * value;
    *--end = static_cast<Unit>(pair[1]);
    *--end = static_cast<Unit>(pair[0]);
  } else {
    *--end = static_cast<Unit>('0' + value);
  }
  return end;
}

// A magnitude split at the point of a count with N decimals.
template <int N>
void Split(uint128 magnitude, uint128& integerPart, std::uint64_t& fraction) {
  integerPart = DivideByPowerOfTen<N>(magnitude, fraction);
}

// The text of the result line for a magnitude counted in 10^-10: digits, then the
// decimals without trailing zeros; written into buffer, which it returns.
std::string_view WriteShownTenths(bool bNegative, uint128 magnitude, char (&buffer)[64]) {
  uint128 integerPart;
  std::uint64_t fraction;
  Split<SHOWN_DECIMALS>(magnitude, integerPart, fraction);
  char* const end = buffer + sizeof buffer;
  char* p = end;
  if (fraction != 0) {
    int nDecimals = SHOWN_DECIMALS;
    while (fraction % 10 == 0) {
      fraction /= 10;
      --nDecimals;
    }
    p = WriteDigitsBackwards(fraction, nDecimals, p);
    *--p = u'.';
  }
  // The integer part of a value in the range fits 64 bits; a longer one is written
  // in two halves.
  if ((integerPart >> 64) == 0) {
    p = WriteDigitsBackwards(static_cast<std::uint64_t>(integerPart), 1, p);
  } else {
    p = WriteDigitsBackwards(static_cast<std::uint64_t>(integerPart % POWERS_OF_TEN[19]), 19, p);
    p = WriteDigitsBackwards(static_cast<std::uint64_t>(integerPart / POWERS_OF_TEN[19]), 1, p);
  }
  if (bNegative && !(integerPart == 0 && fraction == 0)) *--p = '-';
  return {p, static_cast<std::size_t>(end - p)};
}

std::string_view WriteShown(int128 units, char (&buffer)[64]) {
  constexpr std::uint64_t HALF = POWERS_OF_TEN[RESULT_DECIMALS - SHOWN_DECIMALS] / 2;
  std::uint64_t remainder;
  const uint128 tenths =
      DivideByPowerOfTen<RESULT_DECIMALS - SHOWN_DECIMALS>(Magnitude(units) + HALF, remainder);
  return WriteShownTenths(units < 0, tenths, buffer);
}

}  // namespace

EUnitsRead ReadLongUnits(const char16_t* first, const SNumberSpan& span, int128& units) {
  while (first < span.point && *first == u'0') ++first;
  // 20 digits or more are at least 10^19.
  if (span.point - first > 19) return EUnitsRead::BeyondRange;
  const char16_t* fractionFirst = span.point < span.last ? span.point + 1 : span.last;
  const char16_t* last = span.last;
  while (last > fractionFirst && last[-1] == u'0') --last;
  const auto nSignificant = last - fractionFirst;
  if (nSignificant > RESULT_DECIMALS) return EUnitsRead::Long;
  units = static_cast<int128>(DigitsValue(first, span.point)) * UNITS_PER_ONE +
          DigitsValue(fractionFirst, last) * POWERS_OF_TEN[RESULT_DECIMALS - nSignificant];
  return units > LIMIT_UNITS ? EUnitsRead::BeyondRange : EUnitsRead::Done;
}

void WriteShown(int128 units, std::u16string& out) {
  char buffer[64];
  const std::string_view text = WriteShown(units, buffer);
  out.assign(text.begin(), text.end());
}

void WriteShown(int128 units, std::string& out) {
  char buffer[64];
  out += WriteShown(units, buffer);
}

int128 DivideRounded(int128 numerator, int128 denominator) {
  int128 quotient = numerator / denominator;
  const int128 remainder = numerator % denominator;
  const int128 magnitude = remainder < 0 ? -remainder : remainder;
  if (magnitude >= denominator - magnitude) quotient += numerator < 0 ? -1 : 1;
  return quotient;
}

mpz_class DivideRounded(const mpz_class& numerator, const mpz_class& denominator) {
  mpz_class quotient, remainder;
  mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), numerator.get_mpz_t(),
              denominator.get_mpz_t());
  remainder = abs(remainder);
  if (2 * remainder >= denominator) quotient += sgn(numerator) < 0 ? -1 : 1;
  return quotient;
}

int CDecimal::Sign() const {
  if (m_pLong) return sgn(m_pLong->mantissa);
  return m_units < 0 ? -1 : (m_units > 0 ? 1 : 0);
}

CDecimal CDecimal::Negated() const {
  CDecimal value = FromUnits(-m_units);
  if (m_pLong) {
    auto pLong = std::make_shared<SLongDecimal>(*m_pLong);
    pLong->mantissa = -pLong->mantissa;
    value.m_pLong = std::move(pLong);
  }
  return value;
}

std::size_t CDecimal::WriteFixed(char16_t* out) const {
  uint128 integerPart;
  std::uint64_t fraction;
  Split<RESULT_DECIMALS>(Magnitude(m_units), integerPart, fraction);
  char16_t buffer[RESULT_TEXT_MAX];
  char16_t* const end = buffer + RESULT_TEXT_MAX;
  char16_t* p = WriteDigitsBackwards(fraction, RESULT_DECIMALS, end);
  *--p = u'.';
  p = WriteDigitsBackwards(static_cast<std::uint64_t>(integerPart), 1, p);
  if (m_units < 0) *--p = u'-';
  std::copy(p, end, out);
  return static_cast<std::size_t>(end - p);
}

void CDecimal::WriteShown(std::u16string& out) const {
  if (!m_pLong) {
    ::WriteShown(m_units, out);
    return;
  }
  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 10,
                static_cast<unsigned long>(m_pLong->nScale - SHOWN_DECIMALS));
  const mpz_class tenths = DivideRounded(m_pLong->mantissa, scale);
  char buffer[64];
  const std::string_view text =
      WriteShownTenths(sgn(tenths) < 0, Magnitude(ToInt128(tenths)), buffer);
  out.assign(text.begin(), text.end());
}

bool CDecimal::Read(const char16_t* first, const SNumberSpan& span, bool bNegative,
                    CDecimal& value) {
  value = CDecimal();
  int128 units = 0;
  switch (ReadUnits(first, span, units)) {
    case EUnitsRead::Done:
      value.m_units = bNegative ? -units : units;
      return true;
    case EUnitsRead::BeyondRange:
      return false;
    case EUnitsRead::Long:
      break;
  }
  // More decimals than the units hold. The first 12 tell whether the value lies
  // beyond the range: above 10^18 in units is above it in value too.
  const char16_t* const fractionFirst = span.point + 1;
  const char16_t* fractionLast = span.last;
  while (fractionLast[-1] == u'0') --fractionLast;
  const char16_t* integerFirst = first;
  while (integerFirst < span.point && *integerFirst == u'0') ++integerFirst;
  units = static_cast<int128>(DigitsValue(integerFirst, span.point)) * UNITS_PER_ONE +
          DigitsValue(fractionFirst, fractionFirst + RESULT_DECIMALS);
  if (units >= LIMIT_UNITS) return false;
  std::string digits;
  digits.reserve(static_cast<std::size_t>(fractionLast - integerFirst) + 1);
  if (bNegative) digits += '-';
  for (const char16_t* p = integerFirst; p < span.point; ++p) digits += static_cast<char>(*p);
  for (const char16_t* p = fractionFirst; p < fractionLast; ++p) digits += static_cast<char>(*p);
  auto pLong = std::make_shared<SLongDecimal>();
  pLong->mantissa.set_str(digits, 10);
  pLong->nScale = static_cast<int>(fractionLast - fractionFirst);
  value.m_units = bNegative ? -units : units;
  value.m_pLong = std::move(pLong);
  return true;
}

bool ReadNumber(std::u16string_view text, CDecimal& value) {
  const char16_t* p = text.data();
  const char16_t* const end = p + text.size();
  while (p < end && IsCSpace(*p)) ++p;
  bool bNegative = false;
  if (p < end && (*p == u'+' || *p == u'-')) bNegative = *p++ == u'-';
  // Digits with at most one point, either side of it possibly empty: ".5" and "5."
  // read as 0.5 and 5.
  const char16_t* const first = p;
  SNumberSpan span;
  p = ScanDigits(p, end, span.integerDigits);
  span.point = span.last = p;
  if (p < end && *p == u'.') span.last = ScanDigits(p + 1, end, span.fractionDigits);
  if (span.last - first == (span.point < span.last ? 1 : 0)) {
    value = CDecimal();
    return true;
  }
  return CDecimal::Read(first, span, bNegative, value);
}

mpz_class ToMpz(int128 value) {
  const uint128 magnitude = Magnitude(value);
  const std::uint64_t words[2] = {static_cast<std::uint64_t>(magnitude),
                                  static_cast<std::uint64_t>(magnitude >> 64)};
  mpz_class result;
  mpz_import(result.get_mpz_t(), 2, -1, sizeof words[0], 0, 0, words);
  if (value < 0) result = -result;
  return result;
}

int128 ToInt128(const mpz_class& value) {
  std::uint64_t words[2] = {0, 0};
  mpz_export(words, nullptr, -1, sizeof words[0], 0, 0, value.get_mpz_t());
  const auto magnitude = static_cast<int128>((static_cast<uint128>(words[1]) << 64) | words[0]);
  return sgn(value) < 0 ? -magnitude : magnitude;
}

void AsFraction(const CDecimal& value, mpz_class& mantissa, int& nScale) {
  if (value.IsLong()) {
    mantissa = value.Long().mantissa;
    nScale = value.Long().nScale;
  } else {
    mantissa = ToMpz(value.Units());
    nScale = RESULT_DECIMALS;
  }
}

bool RoundToUnits(const mpz_class& mantissa, int nScale, CDecimal& value) {
  mpz_class units = mantissa;
  mpz_class scale;
  if (nScale < RESULT_DECIMALS) {
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(RESULT_DECIMALS - nScale));
    units *= scale;
  } else if (nScale > RESULT_DECIMALS) {
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(nScale - RESULT_DECIMALS));
    units = DivideRounded(mantissa, scale);
  }
  if (abs(units) > ToMpz(LIMIT_UNITS)) return false;
  value = CDecimal::FromUnits(ToInt128(units));
  return true;
}
