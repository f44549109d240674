// Reading and writing exact decimals, and rounding half away from zero.
#include "evaluator/decimal.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// Turns decimal text into a signed 128-bit count of units of 10^-12 and back, rounding half away
// from zero. A number with more decimals than that also carries its exact digits as a GMP mantissa
// with a scale, beside units cut off after the twelfth decimal. ReadNumber finds the parts of the
// text and CDecimal::Read builds the value from them. Exact GMP results come in through
// RoundToUnits, which divides, rounds and tests the range before narrowing to 128 bits. Writers
// fill a local buffer from its end towards the front.
bool IsCSpace(char16_t unit) { return unit == u' ' || (unit >= 0x09 && unit <= 0x0D); }

// Expects digits only, and at most 19 of them, the most that are sure to fit 64 bits. An empty run
// gives 0.
std::uint64_t DigitsValue(const char16_t* first, const char16_t* last) {
  std::uint64_t value = 0;
  for (; first < last; ++first) value = value * 10 + static_cast<unsigned>(*first - u'0');
  return value;
}

constexpr char DIGIT_PAIRS[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the decimal digits of value, at least nMinDigits of them, ending at end;
// returns where they begin. Two digits a step.
template <typename Unit>
Unit* WriteDigitsBackwards(std::uint64_t value, int nMinDigits, Unit* end) {
  // The minimum pads with zeros on the left: 5 with at least 3 digits writes "05" here, and the
  // last step below adds "0", giving "005".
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

// The text of the result line for a magnitude counted in ten-billionths (10^-10, the
// last shown decimal): digits, then the decimals without trailing zeros; written into
// buffer, which it returns.
std::string_view WriteTenBillionths(bool bNegative, uint128 magnitude, char (&buffer)[64]) {
  uint128 integerPart;
  std::uint64_t fraction;
  Split<SHOWN_DECIMALS>(magnitude, integerPart, fraction);
  char* const end = buffer + sizeof buffer;
  char* p = end;
  if (fraction != 0) {
    int nDecimals = SHOWN_DECIMALS;
    // With ten decimals 0.05 is the fraction 500000000; it shrinks to 5 with 2 decimals left, and
    // the padding then writes "05". The caller's test for a nonzero fraction is what lets this
    // loop end.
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
    // The lower half is padded to 19 digits, or zeros in the middle of the number would be lost.
    p = WriteDigitsBackwards(static_cast<std::uint64_t>(integerPart % POWERS_OF_TEN[19]), 19, p);
    p = WriteDigitsBackwards(static_cast<std::uint64_t>(integerPart / POWERS_OF_TEN[19]), 1, p);
  }
  // A negative value that rounds to zero is written "0", without a sign.
  if (bNegative && !(integerPart == 0 && fraction == 0)) *--p = '-';
  // The view points into the caller's buffer and is good only as long as that is.
  return {p, static_cast<std::size_t>(end - p)};
}

std::string_view WriteShown(int128 units, char (&buffer)[64]) {
  constexpr int DROPPED = RESULT_DECIMALS - SHOWN_DECIMALS;
  std::uint64_t remainder;
  // Negating after the cast to unsigned is defined even for the lowest value. Rounding the
  // magnitude moves halves away from zero: -150 units give 1 with remainder 50, so -2
  // ten-billionths.
  const uint128 tenBillionths = DivideByPowerOfTen<DROPPED>(
      units < 0 ? -static_cast<uint128>(units) : static_cast<uint128>(units), remainder);
  return WriteTenBillionths(units < 0, tenBillionths + RoundsUp(remainder, POWERS_OF_TEN[DROPPED]),
                            buffer);
}

}  // namespace

// Zeros that do not change the value are dropped at both ends before the digits are counted, so a
// long text such as "0001.50000000000000" still fits the units. units is set only when both counts
// pass, and may be set even when the result is BeyondRange.
EUnitsRead ReadUnitsOfManyDigits(const char16_t* first, const SNumberSpan& span, int128& units) {
  while (first < span.point && *first == u'0') ++first;
  // 20 digits or more are at least 10^19.
  if (span.point - first > 19) return EUnitsRead::BeyondRange;
  // Without a point, span.last equals span.point and the fraction is empty.
  const char16_t* fractionFirst = span.point < span.last ? span.point + 1 : span.last;
  const char16_t* last = span.last;
  while (last > fractionFirst && last[-1] == u'0') --last;
  const auto nSignificant = last - fractionFirst;
  if (nSignificant > RESULT_DECIMALS) return EUnitsRead::ManyDigits;
  // The fraction is scaled up by the decimals it lacks: "1.5" gives 10^12 + 5 * 10^11.
  units = static_cast<int128>(DigitsValue(first, span.point)) * UNITS_PER_ONE +
          DigitsValue(fractionFirst, last) * POWERS_OF_TEN[RESULT_DECIMALS - nSignificant];
  return InRange(static_cast<uint128>(units)) ? EUnitsRead::Done : EUnitsRead::BeyondRange;
}

void WriteShown(int128 units, std::u16string& out) {
  char buffer[64];
  const std::string_view text = WriteShown(units, buffer);
  out.assign(text.begin(), text.end());
}

// Appends to out, where the UTF-16 form replaces what it held.
void WriteShown(int128 units, std::string& out) {
  char buffer[64];
  out += WriteShown(units, buffer);
}

bool InRange(const mpz_class& units) {
  // Beyond 127 bits it lies far beyond the range; within them the 128-bit test tells.
  return mpz_sizeinbase(units.get_mpz_t(), 2) < 128 && InRange(Magnitude(ToInt128(units)));
}

// The limbs hold magnitudes, so the signs of both numbers play no part.
bool RoundsUp(mpz_srcptr remainder, mpz_srcptr divisor) {
  // 2 |remainder| >= |divisor|, limb by limb from the top, without a copy.
  const mp_size_t nRemainder = static_cast<mp_size_t>(mpz_size(remainder));
  const mp_size_t nDivisor = static_cast<mp_size_t>(mpz_size(divisor));
  const mp_limb_t* const r = mpz_limbs_read(remainder);
  const mp_limb_t* const d = mpz_limbs_read(divisor);
  // Starts one limb above the remainder's top, since doubling can carry a bit into it.
  for (mp_size_t i = std::max(nRemainder + 1, nDivisor) - 1; i >= 0; --i) {
    // The limb shifted left by one, with the top bit of the limb below moved in.
    const mp_limb_t twice = (i < nRemainder ? r[i] << 1 : 0) |
                            (i > 0 && i <= nRemainder ? r[i - 1] >> (GMP_NUMB_BITS - 1) : 0);
    const mp_limb_t limb = i < nDivisor ? d[i] : 0;
    if (twice != limb) return twice > limb;
  }
  // All limbs are equal, so the remainder is exactly half, and a half goes up.
  return true;
}

// The division truncates toward zero, so the correction steps away from it: -7 / 2 gives -3 with
// remainder -1, then -4. The direction comes from the numerator alone, so the denominator must be
// positive.
mpz_class DivideRounded(const mpz_class& numerator, const mpz_class& denominator) {
  mpz_class quotient, remainder;
  mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), numerator.get_mpz_t(),
              denominator.get_mpz_t());
  if (RoundsUp(remainder.get_mpz_t(), denominator.get_mpz_t()))
    quotient += sgn(numerator) < 0 ? -1 : 1;
  return quotient;
}

bool RoundedUnits(const mpz_class& dividend, const mpz_class& divisor, CDecimal& value) {
  const mpz_class units = DivideRounded(dividend, divisor);
  // Must come before ToInt128, which has room for two words only. When it fails, value keeps what
  // it had.
  if (!InRange(units)) return false;
  value = CDecimal::FromUnits(ToInt128(units));
  return true;
}

int CDecimal::Sign() const {
  // The units of a tiny number can be 0 while the number is not, as for 0.0000000000001, so the
  // mantissa decides.
  if (m_pManyDecimals) return sgn(m_pManyDecimals->mantissa);
  return m_units < 0 ? -1 : (m_units > 0 ? 1 : 0);
}

CDecimal CDecimal::Negated() const {
  CDecimal value = FromUnits(-m_units);
  if (m_pManyDecimals) {
    // Copies of a CDecimal may share this object; negating it in place would change them too.
    auto pManyDecimals = std::make_shared<SManyDecimals>(*m_pManyDecimals);
    pManyDecimals->mantissa = -pManyDecimals->mantissa;
    value.m_pManyDecimals = std::move(pManyDecimals);
  }
  return value;
}

// Writes all 12 decimals, trailing zeros included, and no terminating zero: -1.5 becomes
// "-1.500000000000". It works from the units alone, so decimals beyond the twelfth do not appear.
// out needs room for RESULT_TEXT_MAX units.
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
  if (!m_pManyDecimals) {
    ::WriteShown(m_units, out);
    return;
  }
  // Brings the mantissa to a count of the last shown decimal: 1.2345678901234 has mantissa
  // 12345678901234 and scale 13, and dividing by 10^3 gives 12345678901.
  const mpz_class tenBillionths = DivideRounded(
      m_pManyDecimals->mantissa, PowerOfTen(m_pManyDecimals->nScale - SHOWN_DECIMALS));
  char buffer[64];
  const std::string_view text =
      WriteTenBillionths(sgn(tenBillionths) < 0, Magnitude(ToInt128(tenBillionths)), buffer);
  out.assign(text.begin(), text.end());
}

bool CDecimal::Read(const char16_t* first, const SNumberSpan& span, bool bNegative,
                    CDecimal& value) {
  // Reset first, so that a number beyond the range leaves zero in value.
  value = CDecimal();
  int128 units = 0;
  switch (ReadUnits(first, span, units)) {
    case EUnitsRead::Done:
      value.m_units = bNegative ? -units : units;
      return true;
    case EUnitsRead::BeyondRange:
      return false;
    case EUnitsRead::ManyDigits:
      break;
  }
  // More decimals than the units hold: the value lies strictly between the first 12
  // as units and the next unit up, and within the range when that unit does.
  const char16_t* const fractionFirst = span.point + 1;
  const char16_t* fractionLast = span.last;
  while (fractionLast[-1] == u'0') --fractionLast;
  const char16_t* integerFirst = first;
  while (integerFirst < span.point && *integerFirst == u'0') ++integerFirst;
  // ManyDigits means more than 12 decimals remain without trailing zeros, so the first 12 are
  // there to read. The others are cut off, not rounded.
  units = static_cast<int128>(DigitsValue(integerFirst, span.point)) * UNITS_PER_ONE +
          DigitsValue(fractionFirst, fractionFirst + RESULT_DECIMALS);
  if (!InRange(static_cast<uint128>(units) + 1)) return false;
  std::string digits;
  digits.reserve(static_cast<std::size_t>(fractionLast - integerFirst) + 1);
  // The mantissa is the digits without their point: "-12.3456789012345" gives -123456789012345
  // with scale 13, while the units become -12345678901234.
  if (bNegative) digits += '-';
  for (const char16_t* p = integerFirst; p < span.point; ++p) digits += static_cast<char>(*p);
  for (const char16_t* p = fractionFirst; p < fractionLast; ++p) digits += static_cast<char>(*p);
  auto pManyDecimals = std::make_shared<SManyDecimals>();
  pManyDecimals->mantissa.set_str(digits, 10);
  pManyDecimals->nScale = static_cast<int>(fractionLast - fractionFirst);
  value.m_units = bNegative ? -units : units;
  value.m_pManyDecimals = std::move(pManyDecimals);
  return true;
}

// Skips leading space and takes one sign. Text with no digits, such as "", "-" or ".", reads as
// zero and returns true; false comes only from a number beyond the range. What follows the number
// is not looked at.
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
  // The span is then nothing, or the point alone.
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
  // The words go in with the least significant first. The import knows no sign, so it is put back
  // below.
  mpz_import(result.get_mpz_t(), 2, -1, sizeof words[0], 0, 0, words);
  if (value < 0) result = -result;
  return result;
}

// The magnitude must be below 2^127; callers test the range first.
int128 ToInt128(const mpz_class& value) {
  // The export writes only the words the number needs, none for 0, so the others must already be
  // zero.
  std::uint64_t words[2] = {0, 0};
  mpz_export(words, nullptr, -1, sizeof words[0], 0, 0, value.get_mpz_t());
  const auto magnitude = static_cast<int128>((static_cast<uint128>(words[1]) << 64) | words[0]);
  return sgn(value) < 0 ? -magnitude : magnitude;
}

// Gives value as mantissa / 10^nScale, exactly, in both cases.
void AsFraction(const CDecimal& value, mpz_class& mantissa, int& nScale) {
  if (value.HasManyDecimals()) {
    mantissa = value.ManyDecimals().mantissa;
    nScale = value.ManyDecimals().nScale;
  } else {
    mantissa = ToMpz(value.Units());
    nScale = RESULT_DECIMALS;
  }
}

// n must not be negative: the cast would turn it into a huge exponent.
mpz_class PowerOfTen(int n) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(n));
  return power;
}

bool RoundToUnits(const mpz_class& mantissa, int nScale, CDecimal& value) {
  // Scale 13 divides by 10 and may round. Scale 1 multiplies by 10^11 instead, so 15 becomes
  // 1500000000000 units exactly, and the divisor 1 leaves nothing to round.
  if (nScale > RESULT_DECIMALS)
    return RoundedUnits(mantissa, PowerOfTen(nScale - RESULT_DECIMALS), value);
  return RoundedUnits(mantissa * PowerOfTen(RESULT_DECIMALS - nScale), 1, value);
}
