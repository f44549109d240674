// Rounding an enclosure of an exact value to units, decided only when both ends agree.
#include "evaluator/checked_rounding.h"

namespace {

// Numbers reused from call to call, so that the common path allocates nothing.
struct SScratch {
  mpfr_t low, high, boundLow, boundHigh, error;
  mpz_class units;
  SScratch() {
    mpfr_inits2(64, low, high, boundLow, boundHigh, error, static_cast<mpfr_ptr>(nullptr));
  }
  ~SScratch() {
    mpfr_clears(low, high, boundLow, boundHigh, error, static_cast<mpfr_ptr>(nullptr));
  }
  SScratch(const SScratch&) = delete;
  SScratch& operator=(const SScratch&) = delete;
};

SScratch& Scratch() {
  thread_local SScratch scratch;
  return scratch;
}

// value * 10^12, rounded toward rnd, then half away from zero to a whole number. The
// 64 extra bits keep both steps exact for every value within the range.
void ToUnits(mpfr_ptr target, mpfr_srcptr value, mpfr_rnd_t rnd) {
  mpfr_set_prec(target, mpfr_get_prec(value) + 64);
  mpfr_mul_ui(target, value, UNITS_PER_ONE, rnd);
  mpfr_round(target, target);
}

}  // namespace

ERounding RoundEnclosure(mpfr_srcptr low, mpfr_srcptr high, bool bLast, CDecimal& result) {
  // The callers keep their values finite; an infinite end can only be far beyond the range.
  if (mpfr_inf_p(low) || mpfr_inf_p(high)) return ERounding::Overflow;
  SScratch& scratch = Scratch();
  ToUnits(scratch.low, low, MPFR_RNDD);
  ToUnits(scratch.high, high, MPFR_RNDU);
  mpfr_srcptr decided = scratch.high;
  if (!mpfr_equal_p(scratch.low, scratch.high)) {
    if (!bLast) return ERounding::Undecided;
    if (mpfr_cmpabs(scratch.low, scratch.high) > 0) decided = scratch.low;
  }
  // Already a whole number of units: only the range is left to test.
  mpfr_get_z(scratch.units.get_mpz_t(), decided, MPFR_RNDN);
  if (!InRange(scratch.units)) return ERounding::Overflow;
  result = CDecimal::FromUnits(ToInt128(scratch.units));
  return ERounding::Done;
}

ERounding RoundWithRelativeError(mpfr_srcptr value, mpfr_prec_t nGoodBits, bool bLast,
                                 CDecimal& result) {
  SScratch& scratch = Scratch();
  const mpfr_prec_t precision = mpfr_get_prec(value) + 64;
  // |value| * 2^-nGoodBits, rounded up; the bounds value -+ that.
  mpfr_set_prec(scratch.error, precision);
  mpfr_set_prec(scratch.boundLow, precision);
  mpfr_set_prec(scratch.boundHigh, precision);
  mpfr_abs(scratch.error, value, MPFR_RNDU);
  mpfr_mul_2si(scratch.error, scratch.error, -nGoodBits, MPFR_RNDU);
  mpfr_sub(scratch.boundLow, value, scratch.error, MPFR_RNDD);
  mpfr_add(scratch.boundHigh, value, scratch.error, MPFR_RNDU);
  return RoundEnclosure(scratch.boundLow, scratch.boundHigh, bLast, result);
}
