// The percent operator's arithmetic, exact through the fractions of its operands.
#include "evaluator/percent.h"

bool Percent(const CDecimal& b, CDecimal& result) {
  mpz_class mantissa;
  int nScale;
  AsFraction(b, mantissa, nScale);
  return RoundToUnits(mantissa, nScale + 2, result);
}

bool PercentOfSum(char16_t op, const CDecimal& a, const CDecimal& b, CDecimal& result) {
  // a * (100 +- b) / 100, over the common denominator 10^(sa + sb + 2).
  mpz_class aMantissa, bMantissa, hundred;
  int nScaleA, nScaleB;
  AsFraction(a, aMantissa, nScaleA);
  AsFraction(b, bMantissa, nScaleB);
  mpz_ui_pow_ui(hundred.get_mpz_t(), 10, static_cast<unsigned long>(nScaleB + 2));
  const mpz_class factor =
      op == u'-' ? mpz_class(hundred - bMantissa) : mpz_class(hundred + bMantissa);
  return RoundToUnits(aMantissa * factor, nScaleA + nScaleB + 2, result);
}
