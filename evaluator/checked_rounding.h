// Correct rounding of a value known only within bounds: how every approximated
// result (a power with a fractional exponent, a function) reaches its 12 decimals.
// The caller computes an enclosure of the exact value with MPFR; when the whole
// enclosure rounds to one count of units the answer is decided, and otherwise the
// caller computes a narrower one at a higher precision.
#pragma once

#include <mpfr.h>

#include "evaluator/decimal.h"

// Where refining gives up: a value still undecided at this many bits is taken to be
// on a halfway point. The values refined are irrational, so this is never reached in
// practice; it only bounds the time.
inline constexpr mpfr_prec_t MAX_CHECKED_PRECISION = 1 << 14;

enum class ERounding { Done, Overflow, Undecided };

// The exact value lies in [low, high]. Done, with the value rounded half away from
// zero to 12 decimals in result, or Overflow when it lies beyond the range, if every
// number of the enclosure gives the same units; else Undecided. With bLast, never
// Undecided: the end farther from zero decides, as a value on a halfway point would.
ERounding RoundEnclosure(mpfr_srcptr low, mpfr_srcptr high, bool bLast, CDecimal& result);

// The same for a value within a relative error of 2^-nGoodBits of the exact one.
ERounding RoundWithRelativeError(mpfr_srcptr value, mpfr_prec_t nGoodBits, bool bLast,
                                 CDecimal& result);
