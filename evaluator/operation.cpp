// + - * / on exact decimals. Operands of 12 decimals at most are counts of units in
// 128-bit integers, and so is every result; a product that outgrows 128 bits is
// divided in two steps, and a scaled dividend that does goes through GMP's fixed-size
// routines on the stack. Operands with more decimals take GMP's integers.
#include "evaluator/operation.h"

#include <gmp.h>

#include <cstdint>

bool MultiplyUnits(int128 left, int128 right, int128& result) {
  const uint128 a = Magnitude(left), b = Magnitude(right);
  const uint128 negative = SignMask(left ^ right);
  constexpr std::uint64_t SCALE = UNITS_PER_ONE;
  if ((a >> 64) == 0 && (b >> 64) == 0) {
    std::uint64_t remainder;
    const uint128 quotient = DivideByPowerOfTen<RESULT_DECIMALS>(a * b, remainder);
    return RoundedUnits(quotient, RoundsUp(remainder, SCALE), negative, result);
  }
  // Operands below 2^100 (10^30 units): the product is below 2^200.
  uint128 high, low;
  MultiplyWide(a, b, high, low);
  // A quotient of 2^128 or more lies far beyond the range.
  if (high >= SCALE) return false;
  // Long division by 10^12 in two steps of 64 bits: each dividend is below 2^104.
  std::uint64_t rest, remainder;
  const uint128 upper = DivideByPowerOfTen<RESULT_DECIMALS>((high << 64) | (low >> 64), rest);
  const uint128 lower = DivideByPowerOfTen<RESULT_DECIMALS>(
      (static_cast<uint128>(rest) << 64) | static_cast<std::uint64_t>(low), remainder);
  return RoundedUnits((upper << 64) + lower, RoundsUp(remainder, SCALE), negative, result);
}

bool DivideUnits(int128 left, int128 right, int128& result) {
  const uint128 a = Magnitude(left), b = Magnitude(right);
  const uint128 negative = SignMask(left ^ right);
  if ((a >> 88) == 0) {  // a * 10^12 < 2^128
    const uint128 dividend = a * UNITS_PER_ONE;
    const uint128 remainder = dividend % b;
    return RoundedUnits(dividend / b, RoundsUp(remainder, b), negative, result);
  }
  const mp_limb_t aLimbs[2] = {static_cast<mp_limb_t>(a), static_cast<mp_limb_t>(a >> 64)};
  mp_limb_t dividend[3];
  dividend[2] = mpn_mul_1(dividend, aLimbs, 2, UNITS_PER_ONE);
  const mp_limb_t divisor[2] = {static_cast<mp_limb_t>(b), static_cast<mp_limb_t>(b >> 64)};
  const mp_size_t nDivisor = divisor[1] != 0 ? 2 : 1;
  mp_limb_t quotient[3] = {0, 0, 0}, remainderLimbs[2] = {0, 0};
  mpn_tdiv_qr(quotient, remainderLimbs, 0, dividend, 3, divisor, nDivisor);
  if (quotient[2] != 0) return false;
  const uint128 remainder = (static_cast<uint128>(remainderLimbs[1]) << 64) | remainderLimbs[0];
  return RoundedUnits((static_cast<uint128>(quotient[1]) << 64) | quotient[0],
                      RoundsUp(remainder, b), negative, result);
}

namespace {

// The same operations when an operand has more decimals than 12.
bool OperateOnFractions(char16_t op, const CDecimal& left, const CDecimal& right,
                        CDecimal& result) {
  mpz_class a, b;
  int nScaleA, nScaleB;
  AsFraction(left, a, nScaleA);
  AsFraction(right, b, nScaleB);
  switch (op) {
    case u'*':
      return RoundToUnits(a * b, nScaleA + nScaleB, result);
    case u'/': {
      // (a / 10^sa) / (b / 10^sb) in units: a * 10^(sb + 12) / (b * 10^sa).
      mpz_class dividend = a * PowerOfTen(nScaleB + RESULT_DECIMALS);
      mpz_class divisor = b * PowerOfTen(nScaleA);
      if (sgn(divisor) < 0) {
        divisor = -divisor;
        dividend = -dividend;
      }
      return RoundedUnits(dividend, divisor, result);
    }
    default: {
      const int nScale = nScaleA > nScaleB ? nScaleA : nScaleB;
      a *= PowerOfTen(nScale - nScaleA);
      b *= PowerOfTen(nScale - nScaleB);
      return RoundToUnits(op == u'+' ? mpz_class(a + b) : mpz_class(a - b), nScale, result);
    }
  }
}

}  // namespace

bool Operate(char16_t op, const CDecimal& left, const CDecimal& right, CDecimal& result) {
  if (left.HasManyDecimals() || right.HasManyDecimals()) {
    if (op == u'^') return Power(left, right, result);
    if (op == u'/' && right.Sign() == 0) return false;
    return OperateOnFractions(op, left, right, result);
  }
  int128 units;
  if (!OperateOnUnits(op, left.Units(), right.Units(), units)) return false;
  result = CDecimal::FromUnits(units);
  return true;
}
