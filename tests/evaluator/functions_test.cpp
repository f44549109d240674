// The built-in functions and the factorial against an exact reference: tables of the
// values decided exactly (terminating roots, special angles, halfway cases, domain and
// range edges), and random arguments against MPFR at 2000 bits.
#include "evaluator/functions.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <random>
#include <string>

namespace {

// Widens each char to one UTF-16 unit without decoding, which is right for ASCII, and the texts
// passed here are ASCII.
std::u16string Wide(std::string_view text) { return {text.begin(), text.end()}; }

// A refused text fails the test through EXPECT_TRUE but does not stop it: value is returned as it
// stands, so further mismatches may follow from the first.
CDecimal Read(std::string_view text) {
  CDecimal value;
  EXPECT_TRUE(ReadNumber(Wide(text), value)) << text;
  return value;
}

// A value with its 12 decimals, "Overflow", or the reason of an invalid outcome.
std::string Shown(EFunctionOutcome outcome, const CDecimal& result) {
  // The outcome is looked at before result, which is formatted only when the outcome is neither an
  // overflow nor invalid.
  if (outcome == EFunctionOutcome::Overflow) return "Overflow";
  if (IsInvalid(outcome)) return std::string(InvalidReason(outcome));
  char16_t text[RESULT_TEXT_MAX];
  const std::size_t n = result.WriteFixed(text);
  // The iterator pair narrows each char16_t to a char, and n bounds the text, so no terminator is
  // needed.
  return {text, text + n};
}

// The mode matters to the angle functions alone; the default spares the others an argument.
std::string Apply(EFunction function, std::string_view argument,
                  EAngleMode mode = EAngleMode::Radians) {
  CDecimal result;
  // Shown takes result by reference, so it reads what ApplyFunction stored, whichever argument is
  // evaluated first. With a parameter taken by value, the copy could be made before the call.
  return Shown(ApplyFunction(function, Read(argument), mode, result), result);
}

// The braces give function a defined value, so an unknown name fails the expectation and still
// returns the enumerator of value 0 instead of an indeterminate one.
EFunction Named(std::u16string_view name) {
  EFunction function{};
  EXPECT_TRUE(FindFunction(name, function));
  return function;
}

// The reference: the argument's text read at 2000 bits, the function taken there,
// rounded half away from zero to 12 decimals. Near a value with 13 decimals ending
// in 5 it cannot decide, so random arguments are compared with it and the exact
// cases are tables.
std::string Reference(EFunction function, const std::string& argument, EAngleMode mode) {
  // 2000 bits are about 600 decimal digits. The arguments have up to 18 integer digits, so
  // reducing a large angle by pi still leaves far more digits than the 12 decimals compared.
  constexpr mpfr_prec_t BITS = 2000;
  mpfr_t x, pi, y;
  // The variadic list ends at a null mpfr_ptr. The cast is needed because variable arguments are
  // not converted to the type the callee reads; mpfr_clears below ends its list the same way.
  mpfr_inits2(BITS, x, pi, y, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_str(x, argument.c_str(), 10, MPFR_RNDN);
  mpfr_const_pi(pi, MPFR_RNDN);
  const bool bDegrees = mode == EAngleMode::Degrees;
  // Only these three take an angle as their argument, so it is turned into radians before the
  // call: 90 becomes pi/2. The inverse functions return an angle and are converted after the call
  // instead.
  if (bDegrees &&
      (function == EFunction::Sin || function == EFunction::Cos || function == EFunction::Tan)) {
    mpfr_mul(x, x, pi, MPFR_RNDN);
    mpfr_div_ui(x, x, 180, MPFR_RNDN);
  }
  using F = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
  // Indexed by the enumerator's number, so the order must follow EFunction, and a new function
  // needs its entry at the same place. The null entries belong to the functions the switch handles
  // itself; one that reached the default branch would call a null pointer.
  static constexpr F FUNCTIONS[] = {mpfr_sqrt, mpfr_cbrt, mpfr_abs,   nullptr,   nullptr,
                                    nullptr,   mpfr_log,  mpfr_log10, mpfr_exp,  mpfr_sin,
                                    mpfr_cos,  mpfr_tan,  mpfr_asin,  mpfr_acos, mpfr_atan};
  // MPFR's round, floor and ceil take no rounding mode, so they do not fit the type F and are
  // called here directly.
  switch (function) {
    case EFunction::Round:
      // mpfr_round takes halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
      mpfr_round(y, x);
      break;
    case EFunction::Floor:
      mpfr_floor(y, x);
      break;
    case EFunction::Ceil:
      mpfr_ceil(y, x);
      break;
    default:
      FUNCTIONS[static_cast<int>(function)](y, x, MPFR_RNDN);
  }
  if (bDegrees &&
      (function == EFunction::Asin || function == EFunction::Acos || function == EFunction::Atan)) {
    mpfr_mul_ui(y, y, 180, MPFR_RNDN);
    mpfr_div(y, y, pi, MPFR_RNDN);
  }
  std::string text;
  // False for NaN and for the infinities, so both sqrt(-1), a NaN, and ln(0), minus infinity, end
  // as "invalid". A huge but finite exp goes on to the range test.
  if (!mpfr_number_p(y)) {
    text = "invalid";
  } else {
    // From here y counts units of 10^-12. The sine of 60 degrees, 0.8660254037844..., becomes
    // 866025403784.4..., and rounding leaves 866025403784. Since y is then whole, the conversion
    // to units loses nothing.
    mpfr_mul_ui(y, y, 1000000000000, MPFR_RNDN);
    mpfr_round(y, y);
    mpz_class units;
    mpfr_get_z(units.get_mpz_t(), y, MPFR_RNDN);
    // 10^30 units are 10^18, the bound of the range. The test follows the rounding, so it judges
    // the value that would be shown.
    if (abs(units) > mpz_class("1000000000000000000000000000000")) {
      text = "Overflow";
    } else {
      // |units| + 10^30 has 31 digits: its last 30 are |units| with leading zeros.
      const std::string digits =
          mpz_class(abs(units) + mpz_class("1000000000000000000000000000000")).get_str();
      // Index 0 holds the added 1, indexes 1 to 18 the integer digits and 19 to 30 the decimals.
      // The minimum keeps one integer digit: 12.5 has its first nonzero digit at 17 and gives
      // "12", while 0.5 has it at 19 and is held at 18, giving "0". For zero the search finds
      // nothing, and npos is cut to 18 as well.
      const std::size_t first = std::min(digits.find_first_not_of('0', 1), std::size_t{18});
      // The sign comes from the rounded units, not from y, so a negative value that rounds to zero
      // is written without a minus.
      if (sgn(units) < 0) text += '-';
      text.append(digits, first, 19 - first);
      text += '.';
      text.append(digits, 19, 12);
    }
  }
  mpfr_clears(x, pi, y, static_cast<mpfr_ptr>(nullptr));
  return text;
}

TEST(Functions, NamesFindTheirFunctions) {
  // Relies on the enumerators running without gaps from 0 to Atan; one added after Atan would not
  // be covered until this bound moves.
  for (int i = 0; i <= static_cast<int>(EFunction::Atan); ++i) {
    const auto function = static_cast<EFunction>(i);
    EXPECT_EQ(Named(FunctionName(function)), function);
  }
  EXPECT_EQ(Named(u"sqrt"), EFunction::Sqrt);
  EXPECT_EQ(Named(u"log"), EFunction::Log);
  EFunction function;
  // Near misses: the empty name, beginnings of a name, a name with more behind it, another letter
  // case and a constant. A lookup that matched by prefix would accept some of them.
  for (std::u16string_view name : {u"", u"s", u"sqr", u"sqrtx", u"Sqrt", u"sinh", u"pi"})
    EXPECT_FALSE(FindFunction(name, function)) << std::string(name.begin(), name.end());
}

// expected is compared with the text from Shown, so it holds a number with 12 decimals, "Overflow"
// or the full reason.
struct SCase {
  std::u16string_view name;
  std::string_view argument;
  std::string_view expected;
};

void ExpectCases(std::initializer_list<SCase> cases, EAngleMode mode) {
  // EXPECT_EQ lets the loop go on after a mismatch, so one run reports each failing row with its
  // call.
  for (const auto& c : cases)
    EXPECT_EQ(Apply(Named(c.name), c.argument, mode), c.expected)
        << std::string(c.name.begin(), c.name.end()) << "(" << c.argument << ")";
}

// Values that are terminating decimals are decided exactly, halfway cases
// included: a root with 13 decimals ending in 5 rounds away from zero.
TEST(Functions, ExactValues) {
  // The long arguments are built from their roots: 1.0000000000005 squared is
  // 1.00000000000100000000000025, so that root lies exactly halfway between 1.000000000000 and
  // 1.000000000001 and must go up. The ceil of 2.0000000000000001 is 3 because digits beyond the
  // 12th decimal count too.
  ExpectCases(
      {
          {u"sqrt", "2.25", "1.500000000000"},
          {u"sqrt", "0", "0.000000000000"},
          {u"sqrt", "0.000000000001", "0.000001000000"},
          {u"sqrt", "1000000000000000000", "1000000000.000000000000"},
          {u"sqrt", "1.00000000000100000000000025", "1.000000000001"},
          {u"sqrt", "4.00000000000600000000000225", "2.000000000002"},
          {u"sqrt", "0.00000000000000000000000025", "0.000000000001"},
          {u"sqrt", "0.00000000000000000000000024", "0.000000000000"},
          // A hair off halfway: decided only by a precision beyond the first.
          {u"sqrt", "1.000000000001000000000000250000000000000000000000000000001",
           "1.000000000001"},
          {u"sqrt", "1.000000000001000000000000249999999999999999999999999999999",
           "1.000000000000"},
          {u"cbrt", "-27", "-3.000000000000"},
          {u"cbrt", "0.001", "0.100000000000"},
          {u"cbrt", "1.000000000001500000000000750000000000125", "1.000000000001"},
          {u"cbrt", "-1.000000000001500000000000750000000000125", "-1.000000000001"},
          {u"abs", "-2.5", "2.500000000000"},
          {u"abs", "-0.0000000000005", "0.000000000001"},
          {u"abs", "999999999999999999.9999999999999", "1000000000000000000.000000000000"},
          {u"round", "2.5", "3.000000000000"},
          {u"round", "-2.5", "-3.000000000000"},
          {u"round", "2.4999999999999999", "2.000000000000"},
          {u"round", "-0.4", "0.000000000000"},
          {u"floor", "-2.5", "-3.000000000000"},
          {u"floor", "2.999999999999", "2.000000000000"},
          {u"ceil", "-2.5", "-2.000000000000"},
          {u"ceil", "2.000000000001", "3.000000000000"},
          {u"ceil", "2.0000000000000001", "3.000000000000"},
          {u"ln", "1", "0.000000000000"},
          {u"ln", "1.000000000000000", "0.000000000000"},
          {u"log", "1000", "3.000000000000"},
          {u"log", "0.001", "-3.000000000000"},
          {u"log", "0.000000000001", "-12.000000000000"},
          {u"log", "1000000000000000000", "18.000000000000"},
          {u"exp", "0", "1.000000000000"},
      },
      EAngleMode::Radians);
}

// In degrees sin, cos and tan are rational only at multiples of 30 and 45 degrees,
// and the inverse functions only at their values: all exact.
TEST(Functions, SpecialAnglesInDegrees) {
  // Angles beyond one turn test the reduction: 3630 is ten turns and 30. The last rows are
  // irrational values near an edge: the sine of 0.00000000003 degrees is about 5.2 * 10^-13, just
  // over half a unit, and shows as one unit.
  ExpectCases(
      {
          {u"sin", "30", "0.500000000000"},
          {u"sin", "150", "0.500000000000"},
          {u"sin", "210", "-0.500000000000"},
          {u"sin", "-30", "-0.500000000000"},
          {u"sin", "90", "1.000000000000"},
          {u"sin", "-90", "-1.000000000000"},
          {u"sin", "270", "-1.000000000000"},
          {u"sin", "180", "0.000000000000"},
          {u"sin", "-720", "0.000000000000"},
          {u"sin", "3630", "0.500000000000"},
          {u"cos", "90", "0.000000000000"},
          {u"cos", "60", "0.500000000000"},
          {u"cos", "-60", "0.500000000000"},
          {u"cos", "120", "-0.500000000000"},
          {u"cos", "180", "-1.000000000000"},
          {u"cos", "270", "0.000000000000"},
          {u"cos", "0", "1.000000000000"},
          {u"tan", "45", "1.000000000000"},
          {u"tan", "135", "-1.000000000000"},
          {u"tan", "-45", "-1.000000000000"},
          {u"tan", "225", "1.000000000000"},
          {u"tan", "180", "0.000000000000"},
          {u"asin", "1", "90.000000000000"},
          {u"asin", "-0.5", "-30.000000000000"},
          {u"asin", "0.5", "30.000000000000"},
          {u"asin", "0", "0.000000000000"},
          {u"acos", "0.5", "60.000000000000"},
          {u"acos", "-0.5", "120.000000000000"},
          {u"acos", "-1", "180.000000000000"},
          {u"acos", "0", "90.000000000000"},
          {u"acos", "1", "0.000000000000"},
          {u"atan", "1", "45.000000000000"},
          {u"atan", "-1", "-45.000000000000"},
          {u"atan", "0", "0.000000000000"},
          {u"sin", "60", "0.866025403784"},
          {u"cos", "30", "0.866025403784"},
          {u"tan", "60", "1.732050807569"},
          {u"tan", "89.999999999999", "57295779513082.320876798155"},
          {u"sin", "0.000000000001", "0.000000000000"},
          {u"sin", "0.00000000003", "0.000000000001"},
      },
      EAngleMode::Degrees);
  // In radians the rational results here come from the arguments 0 and 1; the last two rows are
  // pi/2 and pi rounded to 12 decimals.
  ExpectCases(
      {
          {u"sin", "0", "0.000000000000"},
          {u"cos", "0", "1.000000000000"},
          {u"tan", "0", "0.000000000000"},
          {u"asin", "0", "0.000000000000"},
          {u"acos", "1", "0.000000000000"},
          {u"atan", "0", "0.000000000000"},
          {u"asin", "1", "1.570796326795"},
          {u"acos", "-1", "3.141592653590"},
      },
      EAngleMode::Radians);
}

// Out of the domain each function names its reason; beyond the range, Overflow.
TEST(Functions, DomainAndRangeEdges) {
  // Arguments smaller than one unit of the 12th decimal must still be refused, so the domain has
  // to be tested on the unrounded argument. The exp rows straddle two edges: ln(10^18) is about
  // 41.44653, and e^-28.32417 is about 5 * 10^-13, where the result turns from one unit to zero.
  ExpectCases(
      {
          {u"sqrt", "-1", "sqrt of a negative number"},
          {u"sqrt", "-0.000000000001", "sqrt of a negative number"},
          {u"sqrt", "-0.0000000000000000001", "sqrt of a negative number"},
          {u"ln", "0", "ln of zero or less"},
          {u"ln", "-1", "ln of zero or less"},
          {u"log", "0", "log of zero or less"},
          {u"asin", "2", "asin beyond [-1, 1]"},
          {u"asin", "-1.000000000001", "asin beyond [-1, 1]"},
          {u"asin", "1.0000000000000001", "asin beyond [-1, 1]"},
          {u"acos", "-1.000000000001", "acos beyond [-1, 1]"},
          {u"tan", "90", "tan at an odd multiple of 90 degrees"},
          {u"tan", "-270", "tan at an odd multiple of 90 degrees"},
          {u"tan", "450", "tan at an odd multiple of 90 degrees"},
          {u"exp", "41.5", "Overflow"},
          {u"exp", "1000", "Overflow"},
          {u"exp", "41.4465", "999968326608790134.915541758360"},
          {u"exp", "-30", "0.000000000000"},
          {u"exp", "-1000", "0.000000000000"},
          {u"exp", "-28.324", "0.000000000001"},
          {u"exp", "-28.325", "0.000000000000"},
      },
      EAngleMode::Degrees);
  // The argument 1.570796326795 is slightly above pi/2, past the pole, hence the large negative
  // tangent. The longer one agrees with pi/2 to 28 decimals, and its tangent exceeds 10^18. The
  // first two rows need pi to many digits to find the remainder of the angle.
  ExpectCases(
      {
          {u"sin", "100000000000000000", "-0.464530104835"},
          {u"cos", "-1000000000000000000", "0.118371990219"},
          {u"tan", "1.570796326795", "-9672978957157.074948910990"},
          {u"tan", "-1.5707963267948966192313216916", "Overflow"},
      },
      EAngleMode::Radians);
}

// A decimal argument is never exact in binary, and these values lie within 2e-15 of a
// halfway point between two results: the argument's rounding at the first precisions
// tried moves them across it, so only the bound on that rounding keeps them right. The
// expected texts are the reference's, which decides them by far at 2000 bits.
TEST(Functions, ArgumentRoundingNearHalfway) {
  static constexpr SCase CASES[] = {
      {u"sin", "447428.855503140948", "-0.088071972169"},
      {u"sin", "952743.977568496468", "-0.516963944943"},
      {u"cos", "585628.147630462207", "-0.752147100386"},
      {u"cos", "630880.520112859178", "0.020584444105"},
      {u"exp", "31.567027104315", "51213644382394.047968187595"},
      {u"exp", "4.388359456783", "80.508233345873"},
      {u"ln", "352109.501066195676", "12.771697488779"},
      {u"ln", "894518.428088082023", "13.704040783270"},
      {u"log", "701690.794407985144", "5.846145778988"},
      {u"log", "945096.268561584944", "5.975476048483"},
      {u"atan", "2.632214469450", "1.207729489888"},
      {u"atan", "0.618737751783", "0.554083446341"},
  };
  for (const auto& c : CASES) {
    const EFunction function = Named(c.name);
    const std::string call =
        std::string(c.name.begin(), c.name.end()) + "(" + std::string(c.argument) + ")";
    EXPECT_EQ(Reference(function, std::string(c.argument), EAngleMode::Radians), c.expected)
        << call;
    EXPECT_EQ(Apply(function, c.argument), c.expected) << call;
  }
}

TEST(Functions, Factorial) {
  const auto factorial = [](std::string_view n) {
    CDecimal result;
    return Shown(Factorial(Read(n), result), result);
  };
  EXPECT_EQ(factorial("0"), "1.000000000000");
  EXPECT_EQ(factorial("1"), "1.000000000000");
  EXPECT_EQ(factorial("7"), "5040.000000000000");
  EXPECT_EQ(factorial("19"), "121645100408832000.000000000000");
  // 19! is about 1.2 * 10^17 and fits; 20! is about 2.4 * 10^18 and does not. With the argument in
  // the next line, code that multiplied up to n before testing the range would not finish.
  EXPECT_EQ(factorial("20"), "Overflow");
  EXPECT_EQ(factorial("999999999999999999"), "Overflow");
  EXPECT_EQ(factorial("-3"), "factorial of a negative number");
  EXPECT_EQ(factorial("2.5"), "factorial of a number that is not whole");
  EXPECT_EQ(factorial("3.0000000000000001"), "factorial of a number that is not whole");
}

// A random decimal with up to nDigits integer digits and 0 to 12 decimals, or now
// and then more; negative when bSigned and the draw says so.
std::string RandomArgument(std::mt19937_64& random, int nDigits, bool bSigned) {
  // For an unsigned range the && skips the draw, so bSigned also changes which numbers the later
  // digits receive.
  std::string text = bSigned && random() % 2 ? "-" : "";
  const int nInteger = static_cast<int>(random() % (nDigits + 1));
  // The first digit is 1 to 9, so no number gets a leading zero; with no integer digits drawn a
  // single 0 stands before the point.
  text += nInteger == 0 ? "0" : std::to_string(1 + random() % 9);
  for (int i = 1; i < nInteger; ++i) text += static_cast<char>('0' + random() % 10);
  // One draw in eight gives 13 to 32 decimals, beyond the 12 of the results; the others give 0 to
  // 12.
  const int nDecimals = static_cast<int>(random() % 8 == 0 ? 13 + random() % 20 : random() % 13);
  if (nDecimals > 0) text += '.';
  for (int i = 0; i < nDecimals; ++i) text += static_cast<char>('0' + random() % 10);
  return text;
}

// Every function at random arguments across its domain, a little beyond it, and in
// both angle modes, text for text against the reference.
TEST(Functions, AgreeWithTheReferenceAtRandomArguments) {
  struct SRange {
    std::u16string_view name;
    int nDigits;
    bool bSigned;
  };
  // Signed rows for sqrt, ln and log run out of the domain on purpose. Two digits for exp reach
  // both the overflow and the results that round to zero. The angle functions get 18 digits for
  // the reduction and 3 for ordinary angles; zero digits keep asin and acos below 1.
  static constexpr SRange RANGES[] = {
      {u"sqrt", 18, true},  {u"cbrt", 18, true}, {u"abs", 18, true},  {u"round", 18, true},
      {u"floor", 18, true}, {u"ceil", 18, true}, {u"ln", 18, true},   {u"log", 18, true},
      {u"ln", 1, false},    {u"exp", 2, true},   {u"sin", 18, true},  {u"cos", 18, true},
      {u"tan", 18, true},   {u"sin", 3, true},   {u"cos", 3, true},   {u"tan", 3, true},
      {u"asin", 0, true},   {u"acos", 0, true},  {u"atan", 18, true}, {u"atan", 1, true},
  };
  // The fixed seed repeats the same arguments in each run. The generator is shared by the rows, so
  // adding or moving a row changes the arguments of those after it.
  std::mt19937_64 random(20261218);
  for (const EAngleMode mode : {EAngleMode::Radians, EAngleMode::Degrees}) {
    for (const auto& range : RANGES) {
      const EFunction function = Named(range.name);
      for (int i = 0; i < 1500; ++i) {
        // With no integer digits the first '0' in the text is the one before the point, so the
        // replacement turns -0.37 into -1.37 and a bare 0 into 1.
        std::string argument = RandomArgument(random, range.nDigits, range.bSigned);
        // asin and acos: mostly within [-1, 1], at times just beyond.
        if (range.nDigits == 0 && random() % 16 == 0) argument[argument.find('0')] = '1';
        std::string actual = Apply(function, argument, mode);
        // The reasons contain spaces, numbers and "Overflow" do not. The reference knows no
        // reasons, so they are reduced to its one word; their wording is checked by the tables
        // above.
        if (actual.find(' ') != std::string::npos) actual = "invalid";
        // ASSERT_EQ ends the whole test at the first mismatch, and the message holds the call
        // needed to repeat it.
        ASSERT_EQ(actual, Reference(function, argument, mode))
            << std::string(range.name.begin(), range.name.end()) << "(" << argument << ")"
            << (mode == EAngleMode::Degrees ? " in degrees" : "");
      }
    }
  }
}

}  // namespace
