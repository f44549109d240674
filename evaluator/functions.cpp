// The built-in functions. Each is decided exactly where its value is a terminating
// decimal, and otherwise, where the value is irrational, from an MPFR enclosure of the
// exact value narrowed with a growing precision until both its ends round alike.
#include "evaluator/functions.h"

#include <mpfr.h>

#include <algorithm>
#include <array>

#include "evaluator/checked_rounding.h"

namespace {

constexpr std::array<std::u16string_view, 15> NAMES = {
    u"sqrt", u"cbrt", u"abs", u"round", u"floor", u"ceil", u"ln",  u"log",
    u"exp",  u"sin",  u"cos", u"tan",   u"asin",  u"acos", u"atan"};
static_assert(NAMES.size() == static_cast<std::size_t>(EFunction::Atan) + 1);

using FMpfr = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// The first precision tried: 12 decimals take 40 bits, and 8 more leave a second try
// to about one call in a hundred. More would cost every call more than the rare second
// try costs (MPFR's functions grow slower past a machine word of working precision).
// Arguments and results beyond 1 add their own bits.
constexpr mpfr_prec_t START_BITS = 48;

// The bits above the point of an angle in degrees, up to 180.
constexpr mpfr_prec_t DEGREE_BITS = 8;

// The argument as mantissa / 10^nScale (scale holds 10^nScale), the bounds [xLow,
// xHigh] of it or of its angle in radians, and the bounds [low, high] of the result:
// numbers reused from call to call, so that the common path allocates nothing.
struct SWork {
  mpz_class mantissa, scale, temp, root;
  int nScale = 0;
  mpfr_t exact, xLow, xHigh, low, high, piLow, piHigh, error;
  SWork() {
    mpfr_inits2(64, exact, xLow, xHigh, low, high, piLow, piHigh, error,
                static_cast<mpfr_ptr>(nullptr));
  }
  ~SWork() {
    mpfr_clears(exact, xLow, xHigh, low, high, piLow, piHigh, error,
                static_cast<mpfr_ptr>(nullptr));
  }
  SWork(const SWork&) = delete;
  SWork& operator=(const SWork&) = delete;

  void Load(const CDecimal& argument) {
    AsFraction(argument, mantissa, nScale);
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(nScale));
  }
  int Sign() const { return sgn(mantissa); }
  // Whether the argument is n / d, for small n >= 0 and d > 0.
  bool Is(unsigned long n, unsigned long d) {
    temp = mantissa * d;
    return mpz_cmp(temp.get_mpz_t(), mpz_class(scale * n).get_mpz_t()) == 0;
  }
  // The argument compared with n.
  int Compare(long n) {
    temp = scale * n;
    return mpz_cmp(mantissa.get_mpz_t(), temp.get_mpz_t());
  }
  // The start precision plus the argument's bits above the point, or a few more.
  mpfr_prec_t StartBits() const {
    const auto nBits = static_cast<long>(mpz_sizeinbase(mantissa.get_mpz_t(), 2));
    return START_BITS + std::max(0L, nBits - static_cast<long>(nScale) * 3321 / 1000);
  }
  void SetPrecision(mpfr_prec_t precision) {
    for (mpfr_ptr x : {xLow, xHigh, low, high, piLow, piHigh, error}) mpfr_set_prec(x, precision);
  }
  // exact / 10^nScale rounded toward rnd, by a machine word where 10^nScale fits one.
  int Divide(mpfr_ptr x, mpfr_rnd_t rnd) {
    if (mpz_fits_ulong_p(scale.get_mpz_t()))
      return mpfr_div_ui(x, exact, mpz_get_ui(scale.get_mpz_t()), rnd);
    return mpfr_div_z(x, exact, scale.get_mpz_t(), rnd);
  }
  void SetExactMantissa() {
    mpfr_set_prec(exact, std::max<mpfr_prec_t>(
                             static_cast<mpfr_prec_t>(mpz_sizeinbase(mantissa.get_mpz_t(), 2)),
                             MPFR_PREC_MIN));
    mpfr_set_z(exact, mantissa.get_mpz_t(), MPFR_RNDN);
  }
  // The argument rounded to nearest in xLow, and a bound of that rounding's error, half
  // its last place, in xHigh.
  void SetNearest() {
    SetExactMantissa();
    if (Divide(xLow, MPFR_RNDN) == 0)
      mpfr_set_zero(xHigh, 1);
    else
      mpfr_set_si_2exp(xHigh, 1, mpfr_get_exp(xLow) - mpfr_get_prec(xLow) - 1, MPFR_RNDU);
  }
  // The argument, rounded down and up; whether both are exact.
  bool SetBounds() {
    SetExactMantissa();
    const int ternary = Divide(xLow, MPFR_RNDD);
    Divide(xHigh, MPFR_RNDU);
    return ternary == 0;
  }
  // The argument taken as degrees, >= 0, in radians, rounded down and up.
  void SetRadianBounds() {
    SetBounds();
    mpfr_const_pi(piLow, MPFR_RNDD);
    mpfr_const_pi(piHigh, MPFR_RNDU);
    mpfr_mul(xLow, xLow, piLow, MPFR_RNDD);
    mpfr_div_ui(xLow, xLow, 180, MPFR_RNDD);
    mpfr_mul(xHigh, xHigh, piHigh, MPFR_RNDU);
    mpfr_div_ui(xHigh, xHigh, 180, MPFR_RNDU);
  }
  // The bounds of f over [xLow, xHigh] for an increasing f; bExact when xLow is xHigh.
  void EncloseIncreasing(FMpfr f, bool bExact) {
    if (bExact) {
      EncloseAt(f, xLow);
      return;
    }
    f(low, xLow, MPFR_RNDD);
    f(high, xHigh, MPFR_RNDU);
  }
  void EncloseDecreasing(FMpfr f, bool bExact) {
    if (bExact) {
      EncloseAt(f, xLow);
      return;
    }
    f(low, xHigh, MPFR_RNDD);
    f(high, xLow, MPFR_RNDU);
  }
  // One evaluation: the value rounded down, and the next number up when it was inexact.
  void EncloseAt(FMpfr f, mpfr_srcptr x) {
    const int ternary = f(low, x, MPFR_RNDD);
    mpfr_set(high, low, MPFR_RNDN);
    if (ternary != 0) mpfr_nextabove(high);
  }
  // From radians to degrees, for bounds >= 0.
  void BoundsToDegrees() {
    mpfr_const_pi(piLow, MPFR_RNDD);
    mpfr_const_pi(piHigh, MPFR_RNDU);
    mpfr_mul_ui(low, low, 180, MPFR_RNDD);
    mpfr_div(low, low, piHigh, MPFR_RNDD);
    mpfr_mul_ui(high, high, 180, MPFR_RNDU);
    mpfr_div(high, high, piLow, MPFR_RNDU);
  }
  // The argument, in degrees, reduced exactly to [0, modulus).
  void Reduce(unsigned long modulus) {
    temp = scale * modulus;
    mpz_fdiv_r(mantissa.get_mpz_t(), mantissa.get_mpz_t(), temp.get_mpz_t());
  }
  // The argument as n - argument.
  void ReflectAt(long n) { mantissa = scale * n - mantissa; }
  // Whether the argument is k * step for a whole k, and that k.
  bool IsMultiple(unsigned long step, unsigned long& k) {
    temp = scale * step;
    if (!mpz_divisible_p(mantissa.get_mpz_t(), temp.get_mpz_t())) return false;
    mpz_divexact(temp.get_mpz_t(), mantissa.get_mpz_t(), temp.get_mpz_t());
    k = mpz_get_ui(temp.get_mpz_t());
    return true;
  }
};

SWork& Work() {
  thread_local SWork work;
  return work;
}

EFunctionOutcome Decided(bool bInRange) {
  return bInRange ? EFunctionOutcome::Value : EFunctionOutcome::Overflow;
}

EFunctionOutcome Whole(long n, CDecimal& result) {
  result = CDecimal::FromUnits(static_cast<int128>(n) * UNITS_PER_ONE);
  return EFunctionOutcome::Value;
}

// Narrows the enclosure that enclose() leaves in work.low and work.high,
// false when it cannot enclose at that precision, until it decides the result;
// negated for an odd function taken at the magnitude of its argument.
template <typename FEnclose>
EFunctionOutcome Refine(SWork& work, mpfr_prec_t start, bool bNegate, CDecimal& result,
                        FEnclose enclose) {
  for (mpfr_prec_t precision = start;; precision *= 2) {
    const bool bLast = precision >= MAX_CHECKED_PRECISION;
    work.SetPrecision(precision);
    ERounding rounding = ERounding::Undecided;
    if (enclose())
      rounding = RoundEnclosure(work.low, work.high, bLast, result);
    else if (bLast)
      rounding = ERounding::Overflow;  // only tan, whose value there is far beyond the range
    if (rounding == ERounding::Overflow) return EFunctionOutcome::Overflow;
    if (rounding == ERounding::Done) {
      if (bNegate) result = result.Negated();
      return EFunctionOutcome::Value;
    }
  }
}

// A function increasing (or decreasing) over the argument's bounds, with an exact
// argument needing one evaluation; in degrees for asin, acos and atan.
EFunctionOutcome RefineMonotone(SWork& work, FMpfr f, bool bIncreasing, bool bDegrees, bool bNegate,
                                CDecimal& result) {
  const mpfr_prec_t start = work.StartBits() + (bDegrees ? DEGREE_BITS : 0);
  return Refine(work, start, bNegate, result, [&] {
    const bool bExact = work.SetBounds();
    if (bIncreasing)
      work.EncloseIncreasing(f, bExact);
    else
      work.EncloseDecreasing(f, bExact);
    if (bDegrees) work.BoundsToDegrees();
    return true;
  });
}

// How much a function can change between its argument and the argument rounded to
// nearest, x, at most dx away: by at most dx (sin, cos), dx / (1 + (x / 2)^2) (atan, for
// x >= 0), 2 dx / x (ln, log), or 2 dx times its value (exp), for dx no more than x / 2
// and ln 2.
enum class ESlope { One, Arctangent, Reciprocal, Value };

// A function taken once at the argument rounded to nearest, enclosed with that
// rounding's effect; in degrees for atan.
EFunctionOutcome RefineNear(SWork& work, FMpfr f, ESlope slope, mpfr_prec_t start, bool bDegrees,
                            bool bNegate, CDecimal& result) {
  return Refine(work, start, bNegate, result, [&] {
    work.SetNearest();
    work.EncloseAt(f, work.xLow);
    if (slope == ESlope::Reciprocal) {
      mpfr_mul_2ui(work.error, work.xHigh, 1, MPFR_RNDU);
      mpfr_div(work.error, work.error, work.xLow, MPFR_RNDU);
    } else if (slope == ESlope::Arctangent) {
      mpfr_div_2ui(work.error, work.xLow, 1, MPFR_RNDD);
      mpfr_sqr(work.error, work.error, MPFR_RNDD);
      mpfr_add_ui(work.error, work.error, 1, MPFR_RNDD);
      mpfr_div(work.error, work.xHigh, work.error, MPFR_RNDU);
    } else if (slope == ESlope::Value) {
      mpfr_mul(work.error, work.xHigh, work.high, MPFR_RNDU);
      mpfr_mul_2ui(work.error, work.error, 1, MPFR_RNDU);
    } else {
      mpfr_set(work.error, work.xHigh, MPFR_RNDU);
    }
    mpfr_sub(work.low, work.low, work.error, MPFR_RNDD);
    mpfr_add(work.high, work.high, work.error, MPFR_RNDU);
    if (bDegrees) work.BoundsToDegrees();
    return true;
  });
}

// The square or cube root: exact when the argument is the power of a terminating
// decimal, and else irrational (a rational root of M / 10^(nk) is a root of the whole
// M, which is then a whole number).
EFunctionOutcome Root(SWork& work, unsigned long n, CDecimal& result) {
  const bool bNegative = work.Sign() < 0;
  mpz_abs(work.mantissa.get_mpz_t(), work.mantissa.get_mpz_t());
  const int nPad = static_cast<int>((n - work.nScale % n) % n);
  mpz_class& padded = work.temp;
  mpz_ui_pow_ui(padded.get_mpz_t(), 10, static_cast<unsigned long>(nPad));
  padded *= work.mantissa;
  if (mpz_root(work.root.get_mpz_t(), padded.get_mpz_t(), n) != 0) {
    if (bNegative) work.root = -work.root;
    return Decided(RoundToUnits(work.root, (work.nScale + nPad) / static_cast<int>(n), result));
  }
  return RefineMonotone(work, n == 2 ? mpfr_sqrt : mpfr_cbrt, true, false, bNegative, result);
}

// ln and log: rational only at a power of ten (log) and at 1 (both); any other
// rational a gives a transcendental ln a (Lindemann), and a rational log a = p/q
// would make a^q = 10^p.
EFunctionOutcome Logarithm(SWork& work, bool bDecimal, CDecimal& result) {
  if (work.Sign() <= 0)
    return bDecimal ? EFunctionOutcome::LogOfNonPositive : EFunctionOutcome::LnOfNonPositive;
  if (work.Compare(1) == 0) return Whole(0, result);
  if (bDecimal) {
    const long nTens = static_cast<long>(
        mpz_remove(work.temp.get_mpz_t(), work.mantissa.get_mpz_t(), mpz_class(10).get_mpz_t()));
    if (work.temp == 1) return Whole(nTens - work.nScale, result);
  }
  return RefineNear(work, bDecimal ? mpfr_log10 : mpfr_log, ESlope::Reciprocal, START_BITS, false,
                    false, result);
}

// e^a is transcendental for every rational a but 0 (Lindemann).
EFunctionOutcome Exponential(SWork& work, CDecimal& result) {
  if (work.Sign() == 0) return Whole(1, result);
  // e^42 lies beyond 10^18 and e^-29 below half a unit, both by far.
  if (work.Compare(42) > 0) return EFunctionOutcome::Overflow;
  if (work.Compare(-29) < 0) return Whole(0, result);
  // e^a has a / ln 2 < 1.5 a bits above the point, and the argument its own bits.
  mpfr_prec_t start = work.StartBits();
  if (work.Sign() > 0) {
    mpz_cdiv_q(work.temp.get_mpz_t(), work.mantissa.get_mpz_t(), work.scale.get_mpz_t());
    start += static_cast<mpfr_prec_t>(mpz_get_ui(work.temp.get_mpz_t()) * 3 / 2);
  }
  return RefineNear(work, mpfr_exp, ESlope::Value, start, false, false, result);
}

// sin and cos in radians: transcendental at every rational argument but 0
// (Lindemann). Both are even or odd, so the magnitude is taken.
EFunctionOutcome SineOrCosine(SWork& work, bool bSine, CDecimal& result) {
  const bool bNegate = bSine && work.Sign() < 0;
  mpz_abs(work.mantissa.get_mpz_t(), work.mantissa.get_mpz_t());
  if (work.Sign() == 0) return Whole(bSine ? 0 : 1, result);
  return RefineNear(work, bSine ? mpfr_sin : mpfr_cos, ESlope::One, work.StartBits(), false,
                    bNegate, result);
}

// tan over the bounds [xLow, xHigh], increasing between its poles. The start
// precision keeps the bounds far closer than pi / 2, so that a pole between them
// shows as a lower end above the upper one: more precision is needed.
EFunctionOutcome Tangent(SWork& work, bool bDegrees, bool bNegate, CDecimal& result) {
  const mpfr_prec_t start = work.StartBits();
  return Refine(work, start, bNegate, result, [&] {
    bool bExact = false;
    if (bDegrees)
      work.SetRadianBounds();
    else
      bExact = work.SetBounds();
    work.EncloseIncreasing(mpfr_tan, bExact);
    return mpfr_lessequal_p(work.low, work.high) != 0;
  });
}

// sin, cos and tan in degrees, reduced exactly in decimal. sin(a degrees) for a
// rational a is rational only where it is 0, +-1/2 or +-1, at multiples of 30
// degrees, and tan only where it is 0 or +-1, at multiples of 45 (Niven); all other
// values are irrational.
EFunctionOutcome SineDegrees(SWork& work, CDecimal& result) {
  work.Reduce(360);
  unsigned long k;
  // sin(30k degrees) in halves; IRRATIONAL where it is +-sqrt(3)/2.
  constexpr int IRRATIONAL = 9;
  static constexpr int HALVES[12] = {0, 1,  IRRATIONAL, 2,  IRRATIONAL, 1,
                                     0, -1, IRRATIONAL, -2, IRRATIONAL, -1};
  if (work.IsMultiple(30, k) && HALVES[k] != IRRATIONAL) {
    result = CDecimal::FromUnits(HALVES[k] * (UNITS_PER_ONE / 2));
    return EFunctionOutcome::Value;
  }
  // Into [0, 45] degrees: sin(a + 180) = -sin a, sin(180 - a) = sin a, and
  // sin(90 - a) = cos a.
  const bool bNegate = work.Compare(180) >= 0;
  if (bNegate) work.mantissa -= work.scale * 180;
  if (work.Compare(90) > 0) work.ReflectAt(180);
  const bool bCosine = work.Compare(45) > 0;
  if (bCosine) work.ReflectAt(90);
  return Refine(work, START_BITS, bNegate, result, [&] {
    work.SetRadianBounds();
    if (bCosine)
      work.EncloseDecreasing(mpfr_cos, false);
    else
      work.EncloseIncreasing(mpfr_sin, false);
    return true;
  });
}

EFunctionOutcome TangentDegrees(SWork& work, CDecimal& result) {
  work.Reduce(180);
  unsigned long k;
  if (work.IsMultiple(45, k)) {
    if (k == 2) return EFunctionOutcome::TanAtPole;
    return Whole(k == 0 ? 0 : (k == 1 ? 1 : -1), result);
  }
  // Into (0, 90) degrees: tan(180 - a) = -tan a.
  const bool bNegate = work.Compare(90) > 0;
  if (bNegate) work.ReflectAt(180);
  return Tangent(work, true, bNegate, result);
}

// asin, acos and atan: in radians transcendental at every rational argument but the
// one where they are 0 (Lindemann); in degrees rational only where sin, cos or tan of
// a rational number of degrees is rational (Niven), which the tables hold.
EFunctionOutcome Inverse(SWork& work, EFunction function, EAngleMode mode, CDecimal& result) {
  const bool bDegrees = mode == EAngleMode::Degrees;
  const int nSign = work.Sign();
  if (function == EFunction::Acos) {
    if (work.Compare(1) > 0 || work.Compare(-1) < 0) return EFunctionOutcome::AcosBeyondOne;
    static constexpr struct {
      long n, d, degrees;
    } ACOS[] = {{1, 1, 0}, {1, 2, 60}, {0, 1, 90}, {-1, 2, 120}, {-1, 1, 180}};
    for (const auto& entry : ACOS)
      if ((bDegrees || entry.degrees == 0) && work.mantissa * entry.d == work.scale * entry.n)
        return Whole(entry.degrees, result);
    return RefineMonotone(work, mpfr_acos, false, bDegrees, false, result);
  }
  mpz_abs(work.mantissa.get_mpz_t(), work.mantissa.get_mpz_t());
  const bool bAsin = function == EFunction::Asin;
  if (bAsin && work.Compare(1) > 0) return EFunctionOutcome::AsinBeyondOne;
  if (nSign == 0) return Whole(0, result);
  if (bDegrees && work.Is(1, 1)) return Whole(nSign * (bAsin ? 90 : 45), result);
  if (bDegrees && bAsin && work.Is(1, 2)) return Whole(nSign * 30, result);
  if (bAsin) return RefineMonotone(work, mpfr_asin, true, bDegrees, nSign < 0, result);
  // The value is below pi / 2, or 90 in degrees, whatever the argument; the slope keeps
  // the argument's rounding from costing bits.
  return RefineNear(work, mpfr_atan, ESlope::Arctangent, START_BITS + (bDegrees ? DEGREE_BITS : 0),
                    bDegrees, nSign < 0, result);
}

}  // namespace

std::string_view InvalidReason(EFunctionOutcome outcome) {
  switch (outcome) {
    case EFunctionOutcome::SqrtOfNegative:
      return "sqrt of a negative number";
    case EFunctionOutcome::LnOfNonPositive:
      return "ln of zero or less";
    case EFunctionOutcome::LogOfNonPositive:
      return "log of zero or less";
    case EFunctionOutcome::AsinBeyondOne:
      return "asin beyond [-1, 1]";
    case EFunctionOutcome::AcosBeyondOne:
      return "acos beyond [-1, 1]";
    case EFunctionOutcome::TanAtPole:
      return "tan at an odd multiple of 90 degrees";
    case EFunctionOutcome::FactorialOfNegative:
      return "factorial of a negative number";
    case EFunctionOutcome::FactorialOfFraction:
      return "factorial of a number that is not whole";
    case EFunctionOutcome::Value:
    case EFunctionOutcome::Overflow:
      break;
  }
  return {};
}

std::u16string_view FunctionName(EFunction function) {
  return NAMES[static_cast<std::size_t>(function)];
}

bool FindFunction(std::u16string_view name, EFunction& function) {
  const auto found = std::find(NAMES.begin(), NAMES.end(), name);
  if (found == NAMES.end()) return false;
  function = static_cast<EFunction>(found - NAMES.begin());
  return true;
}

EFunctionOutcome ApplyFunction(EFunction function, const CDecimal& argument, EAngleMode mode,
                               CDecimal& result) {
  SWork& work = Work();
  work.Load(argument);
  mpz_class& q = work.root;
  switch (function) {
    case EFunction::Abs:
      mpz_abs(q.get_mpz_t(), work.mantissa.get_mpz_t());
      return Decided(RoundToUnits(q, work.nScale, result));
    case EFunction::Round:
      q = DivideRounded(work.mantissa, work.scale);
      return Decided(RoundToUnits(q, 0, result));
    case EFunction::Floor:
      mpz_fdiv_q(q.get_mpz_t(), work.mantissa.get_mpz_t(), work.scale.get_mpz_t());
      return Decided(RoundToUnits(q, 0, result));
    case EFunction::Ceil:
      mpz_cdiv_q(q.get_mpz_t(), work.mantissa.get_mpz_t(), work.scale.get_mpz_t());
      return Decided(RoundToUnits(q, 0, result));
    case EFunction::Sqrt:
      if (work.Sign() < 0) return EFunctionOutcome::SqrtOfNegative;
      return Root(work, 2, result);
    case EFunction::Cbrt:
      return Root(work, 3, result);
    case EFunction::Ln:
    case EFunction::Log:
      return Logarithm(work, function == EFunction::Log, result);
    case EFunction::Exp:
      return Exponential(work, result);
    case EFunction::Sin:
    case EFunction::Cos:
      if (mode == EAngleMode::Radians)
        return SineOrCosine(work, function == EFunction::Sin, result);
      if (function == EFunction::Cos) work.ReflectAt(90);  // cos a = sin(90 - a)
      return SineDegrees(work, result);
    case EFunction::Tan:
      if (mode == EAngleMode::Degrees) return TangentDegrees(work, result);
      if (work.Sign() == 0) return Whole(0, result);
      {
        const bool bNegate = work.Sign() < 0;
        mpz_abs(work.mantissa.get_mpz_t(), work.mantissa.get_mpz_t());
        return Tangent(work, false, bNegate, result);
      }
    case EFunction::Asin:
    case EFunction::Acos:
    case EFunction::Atan:
      return Inverse(work, function, mode, result);
  }
  return EFunctionOutcome::Overflow;
}

EFunctionOutcome Factorial(const CDecimal& n, CDecimal& result) {
  if (n.Sign() < 0) return EFunctionOutcome::FactorialOfNegative;
  SWork& work = Work();
  work.Load(n);
  if (!mpz_divisible_p(work.mantissa.get_mpz_t(), work.scale.get_mpz_t()))
    return EFunctionOutcome::FactorialOfFraction;
  // 21! and beyond lie far beyond the range; 20! just beyond, which the range test says.
  if (work.Compare(21) >= 0) return EFunctionOutcome::Overflow;
  mpz_divexact(work.temp.get_mpz_t(), work.mantissa.get_mpz_t(), work.scale.get_mpz_t());
  mpz_fac_ui(work.root.get_mpz_t(), mpz_get_ui(work.temp.get_mpz_t()));
  return Decided(RoundToUnits(work.root, 0, result));
}
