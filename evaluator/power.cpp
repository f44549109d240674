// Powers. A whole exponent whose exact result has a modest number of digits is
// computed exactly: in 128 bits (SmallExactPower) where they hold it, else in GMP's
// limbs on the stack (LimbPower), else in GMP's integers (ExactPower). Any other
// power is computed with MPFR and checked (CheckedPower): the precision doubles until
// the error bound of the computed value no longer straddles a rounding boundary of
// the 12th decimal. Every way ends as every operation does, in RoundedUnits.
#include <gmp.h>
#include <mpfr.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "evaluator/checked_rounding.h"
#include "evaluator/operation.h"

namespace {

// Beyond this many digits an exact power is left to the checked approximation,
// which cannot meet a tie there: x^n with n > 13 and a fraction in x has more than
// 13 decimals, and only a value with exactly 13 can lie halfway.
constexpr std::int64_t MAX_EXACT_DIGITS = 2000;

// The value as mantissa / 10^nScale without trailing zeros in the mantissa.
void Normalize(const CDecimal& value, mpz_class& mantissa, int& nScale) {
  AsFraction(value, mantissa, nScale);
  if (sgn(mantissa) == 0) {
    nScale = 0;
    return;
  }
  while (nScale > 0 && mpz_divisible_ui_p(mantissa.get_mpz_t(), 10)) {
    mpz_divexact_ui(mantissa.get_mpz_t(), mantissa.get_mpz_t(), 10);
    --nScale;
  }
}

// 10^n for n <= 38.
uint128 PowerOfTen128(int n) {
  static constexpr auto POWERS = [] {
    std::array<uint128, 39> powers{};
    uint128 power = 1;
    for (auto& entry : powers) {
      entry = power;
      power *= 10;
    }
    return powers;
  }();
  return POWERS[static_cast<std::size_t>(n)];
}

// m^n for m > 1, n > 0 in 128 bits; false when it does not fit.
bool Power128(uint128 m, std::uint64_t n, uint128& power) {
  power = 1;
  for (std::uint64_t i = 0; i < n; ++i)
    if (__builtin_mul_overflow(power, m, &power)) return false;
  return true;
}

// What an exact power in fixed-size numbers comes to: its result, an overflow, or
// numbers too large for that size, which leave the power to the next way.
enum class EFixedPower { Result, Overflow, TooLarge };

EFixedPower Outcome(bool bInRange) {
  return bInRange ? EFixedPower::Result : EFixedPower::Overflow;
}

// (m / 10^s)^n exactly, rounded to units, for a magnitude m > 1, in 128 bits. The
// caller gives it its sign: a branch on it is foreseen, unlike a product's.
EFixedPower SmallExactPower(uint128 m, int s, std::int64_t n, int128& units) {
  const std::uint64_t nAbs = n < 0 ? -static_cast<std::uint64_t>(n) : n;
  if (nAbs > 127 || s * static_cast<std::int64_t>(nAbs) > 38 - RESULT_DECIMALS)
    return EFixedPower::TooLarge;
  const int nScale = s * static_cast<int>(nAbs);
  uint128 power;
  if (!Power128(m, nAbs, power)) return EFixedPower::TooLarge;
  if (n > 0 && nScale <= RESULT_DECIMALS) {
    // Exact in units; beyond 128 bits lies far beyond the range.
    uint128 exact;
    if (__builtin_mul_overflow(power, PowerOfTen128(RESULT_DECIMALS - nScale), &exact))
      return EFixedPower::Overflow;
    return Outcome(RoundedUnits(exact, false, 0, units));
  }
  // units = dividend / divisor.
  uint128 dividend = power, divisor = power;
  if (n > 0)
    divisor = PowerOfTen128(nScale - RESULT_DECIMALS);
  else
    dividend = PowerOfTen128(nScale + RESULT_DECIMALS);
  if ((dividend >> 64) == 0 && (divisor >> 64) == 0) {
    // In 64 bits where both fit: the general 128-bit division is far slower.
    const auto a = static_cast<std::uint64_t>(dividend), b = static_cast<std::uint64_t>(divisor);
    return Outcome(RoundedUnits(a / b, RoundsUp(a % b, b), 0, units));
  }
  return Outcome(RoundedUnits(dividend / divisor, RoundsUp(dividend % divisor, divisor), 0, units));
}

// A number of at most MAX_LIMBS limbs on the stack, for GMP's fixed-size routines.
constexpr mp_size_t MAX_LIMBS = 8;
struct SLimbs {
  mp_limb_t limbs[MAX_LIMBS];
  mp_size_t n = 0;
  void Strip() {
    while (n > 0 && limbs[n - 1] == 0) --n;
  }
};

// Multiplies number by 10^nTens; false when it outgrows MAX_LIMBS limbs.
bool MultiplyByPowerOfTen(SLimbs& number, int nTens) {
  for (; nTens > 0; nTens -= 19) {
    const auto factor = static_cast<mp_limb_t>(PowerOfTen128(nTens < 19 ? nTens : 19));
    const mp_limb_t carry = mpn_mul_1(number.limbs, number.limbs, number.n, factor);
    if (carry == 0) continue;
    if (number.n == MAX_LIMBS) return false;
    number.limbs[number.n++] = carry;
  }
  return true;
}

// (m / 10^s)^n as SmallExactPower gives it, where 128 bits do not hold the steps: a
// power of a number with 12 decimals to the third, say. GMP's fixed-size routines
// work on the stack, in at most MAX_LIMBS limbs.
EFixedPower LimbPower(uint128 m, int s, std::int64_t n, int128& units) {
  const std::uint64_t nAbs = n < 0 ? -static_cast<std::uint64_t>(n) : n;
  // 8 limbs hold 10^154.
  if (nAbs > 64 || s * static_cast<std::int64_t>(nAbs) + RESULT_DECIMALS > 150)
    return EFixedPower::TooLarge;
  const int nScale = s * static_cast<int>(nAbs);
  const SLimbs base{{static_cast<mp_limb_t>(m), static_cast<mp_limb_t>(m >> 64)}, 2};
  SLimbs power = base;
  power.Strip();
  const mp_size_t nBase = power.n;
  for (std::uint64_t i = 1; i < nAbs; ++i) {
    if (power.n + nBase > MAX_LIMBS) return EFixedPower::TooLarge;
    SLimbs product;
    mpn_mul(product.limbs, power.limbs, power.n, base.limbs, nBase);
    product.n = power.n + nBase;
    product.Strip();
    power = product;
  }
  // units = dividend / divisor, rounded half away from zero.
  const SLimbs one{{1}, 1};
  SLimbs dividend = n > 0 ? power : one, divisor = n > 0 ? one : power;
  if (n > 0 && nScale <= RESULT_DECIMALS) {
    if (!MultiplyByPowerOfTen(dividend, RESULT_DECIMALS - nScale)) return EFixedPower::TooLarge;
  } else if (n > 0) {
    if (!MultiplyByPowerOfTen(divisor, nScale - RESULT_DECIMALS)) return EFixedPower::TooLarge;
  } else if (!MultiplyByPowerOfTen(dividend, nScale + RESULT_DECIMALS)) {
    return EFixedPower::TooLarge;
  }
  SLimbs quotient;
  mp_limb_t remainder[MAX_LIMBS] = {};
  if (dividend.n < divisor.n) {
    quotient.n = 0;
    std::copy(dividend.limbs, dividend.limbs + dividend.n, remainder);
  } else {
    mpn_tdiv_qr(quotient.limbs, remainder, 0, dividend.limbs, dividend.n, divisor.limbs, divisor.n);
    quotient.n = dividend.n - divisor.n + 1;
    quotient.Strip();
  }
  // A quotient beyond 128 bits lies far beyond the range.
  if (quotient.n > 2) return EFixedPower::Overflow;
  mpz_t remainderView, divisorView;
  mpz_roinit_n(remainderView, remainder, divisor.n);
  mpz_roinit_n(divisorView, divisor.limbs, divisor.n);
  const uint128 magnitude = (static_cast<uint128>(quotient.n > 1 ? quotient.limbs[1] : 0) << 64) |
                            (quotient.n > 0 ? quotient.limbs[0] : 0);
  return Outcome(RoundedUnits(magnitude, RoundsUp(remainderView, divisorView), 0, units));
}

// (m / 10^s)^n exactly with GMP, for a magnitude m > 0.
bool ExactPower(const mpz_class& m, int s, std::int64_t n, bool bNegative, CDecimal& result) {
  const unsigned long nAbs = static_cast<unsigned long>(n < 0 ? -n : n);
  mpz_class power;
  mpz_pow_ui(power.get_mpz_t(), m.get_mpz_t(), nAbs);
  const int nScale = s * static_cast<int>(nAbs);
  if (n > 0) return RoundToUnits(bNegative ? mpz_class(-power) : power, nScale, result);
  // 10^(s|n|) / m^|n| in units.
  const mpz_class dividend = PowerOfTen(nScale + RESULT_DECIMALS);
  return RoundedUnits(bNegative ? mpz_class(-dividend) : dividend, power, result);
}

// An MPFR number that clears itself.
class CFloat {
 public:
  explicit CFloat(mpfr_prec_t precision) { mpfr_init2(m_value, precision); }
  ~CFloat() { mpfr_clear(m_value); }
  CFloat(const CFloat&) = delete;
  CFloat& operator=(const CFloat&) = delete;
  mpfr_ptr get() { return m_value; }

 private:
  mpfr_t m_value;
};

void SetFraction(mpfr_ptr target, const mpz_class& mantissa, int nScale) {
  mpfr_set_z(target, mantissa.get_mpz_t(), MPFR_RNDN);
  if (nScale == 0) return;
  mpfr_div_z(target, target, PowerOfTen(nScale).get_mpz_t(), MPFR_RNDN);
}

// x^y to units for x = xm / 10^xs > 0 and y = ym / 10^ys, by a value checked against
// its error bound. The relative error of the computed power is below
// 2^-p (2|y| + 2|y ln x| + 1) plus terms of the second order; four times the first
// order term covers both.
bool CheckedPower(const mpz_class& xm, int xs, const mpz_class& ym, int ys, bool bNegative,
                  CDecimal& result) {
  CFloat estimate(64), exponent(64);
  SetFraction(estimate.get(), xm, xs);
  SetFraction(exponent.get(), ym, ys);
  mpfr_log(estimate.get(), estimate.get(), MPFR_RNDN);
  const double y = std::fabs(mpfr_get_d(exponent.get(), MPFR_RNDN));
  const double lnX = mpfr_get_d(estimate.get(), MPFR_RNDN);
  // log10 |x^y|, good to far better than the margins: beyond 10^18.5 it overflows,
  // below 10^-13.5 it rounds to 0.
  const double log10Result = mpfr_get_d(exponent.get(), MPFR_RNDN) * lnX / std::log(10.0);
  if (log10Result > 18.5) return false;
  if (log10Result < -13.5) {
    result = CDecimal();
    return true;
  }
  const double factor = 4.0 * (y + y * std::fabs(lnX) + 1.0);
  const auto guardBits = static_cast<mpfr_prec_t>(std::ceil(std::log2(factor)));
  for (mpfr_prec_t precision = 128 + guardBits;; precision *= 2) {
    CFloat x(precision), power(precision), exact(precision);
    SetFraction(x.get(), xm, xs);
    SetFraction(exact.get(), ym, ys);
    mpfr_pow(power.get(), x.get(), exact.get(), MPFR_RNDN);
    if (bNegative) mpfr_neg(power.get(), power.get(), MPFR_RNDN);
    // The relative error is below factor * 2^-precision <= 2^(guardBits - precision).
    switch (RoundWithRelativeError(power.get(), precision - guardBits,
                                   precision >= MAX_CHECKED_PRECISION, result)) {
      case ERounding::Done:
        return true;
      case ERounding::Overflow:
        return false;
      case ERounding::Undecided:
        break;
    }
  }
}

// Any power: whole exponents exactly where the result has a modest number of digits,
// the rest by the checked approximation.
bool GeneralPower(const CDecimal& base, const CDecimal& exponent, CDecimal& result) {
  mpz_class m, ym;
  int s, ys;
  const int nSign = base.Sign();
  const bool bWhole = !exponent.HasManyDecimals() && exponent.Units() % UNITS_PER_ONE == 0;
  if (bWhole) {
    const auto n = static_cast<std::int64_t>(exponent.Units() / UNITS_PER_ONE);
    if (n == 0) {
      result = CDecimal::FromUnits(UNITS_PER_ONE);
      return true;
    }
    if (nSign == 0) {
      result = CDecimal();
      return n > 0;
    }
    const bool bNegative = nSign < 0 && (n & 1) != 0;
    Normalize(base, m, s);
    m = abs(m);
    const std::int64_t nAbs = n < 0 ? -n : n;
    const auto nDigits = static_cast<std::int64_t>(mpz_sizeinbase(m.get_mpz_t(), 10));
    if (nAbs <= MAX_EXACT_DIGITS && nDigits * nAbs <= MAX_EXACT_DIGITS)
      return ExactPower(m, s, n, bNegative, result);
    AsFraction(exponent, ym, ys);
    return CheckedPower(m, s, ym, ys, bNegative, result);
  }
  // A fractional exponent: no real power of a negative base, none of 0 below 0.
  if (nSign < 0) return false;
  if (nSign == 0) {
    result = CDecimal();
    return exponent.Sign() > 0;
  }
  Normalize(base, m, s);
  if (m == 1 && s == 0) {
    result = CDecimal::FromUnits(UNITS_PER_ONE);
    return true;
  }
  AsFraction(exponent, ym, ys);
  return CheckedPower(m, s, ym, ys, false, result);
}

// The base's magnitude without trailing zeros, as m / 10^s.
void StripZeros(uint128 magnitude, uint128& m, int& s) {
  std::uint64_t fraction;
  const uint128 integerPart = DivideByPowerOfTen<RESULT_DECIMALS>(magnitude, fraction);
  if (fraction == 0) {
    m = integerPart;
    s = 0;
    return;
  }
  s = RESULT_DECIMALS;
  while (fraction % 10 == 0) {
    fraction /= 10;
    --s;
  }
  m = integerPart * POWERS_OF_TEN[s] + fraction;
}

}  // namespace

bool PowerOfUnits(int128 base, int128 exponent, int128& result) {
  std::uint64_t fraction;
  const uint128 nAbs = DivideByPowerOfTen<RESULT_DECIMALS>(
      exponent < 0 ? -static_cast<uint128>(exponent) : static_cast<uint128>(exponent), fraction);
  if (fraction == 0) {
    const int128 n = exponent < 0 ? -static_cast<int128>(nAbs) : static_cast<int128>(nAbs);
    if (n == 0) {
      result = UNITS_PER_ONE;
      return true;
    }
    if (base == 0) {
      result = 0;
      return n > 0;
    }
    const bool bNegative = base < 0 && (n & 1) != 0;
    uint128 m;
    int s;
    StripZeros(base < 0 ? -static_cast<uint128>(base) : static_cast<uint128>(base), m, s);
    if (m == 1 && s == 0) {
      result = bNegative ? -UNITS_PER_ONE : UNITS_PER_ONE;
      return true;
    }
    int128 units;
    EFixedPower outcome = SmallExactPower(m, s, static_cast<std::int64_t>(n), units);
    if (outcome == EFixedPower::TooLarge)
      outcome = LimbPower(m, s, static_cast<std::int64_t>(n), units);
    if (outcome == EFixedPower::Result) result = bNegative ? -units : units;
    if (outcome != EFixedPower::TooLarge) return outcome == EFixedPower::Result;
  }
  CDecimal power;
  if (!GeneralPower(CDecimal::FromUnits(base), CDecimal::FromUnits(exponent), power)) return false;
  result = power.Units();
  return true;
}

bool Power(const CDecimal& base, const CDecimal& exponent, CDecimal& result) {
  if (base.HasManyDecimals() || exponent.HasManyDecimals())
    return GeneralPower(base, exponent, result);
  int128 units;
  if (!PowerOfUnits(base.Units(), exponent.Units(), units)) return false;
  result = CDecimal::FromUnits(units);
  return true;
}
