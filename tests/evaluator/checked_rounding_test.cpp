// Rounding an enclosure of an exact value: decided only when both ends agree, and at
// the last try by the end farther from zero.
#include "evaluator/checked_rounding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An MPFR number of 200 bits read from a decimal text, rounded toward rnd.
class CNumber {
 public:
  CNumber(const char* text, mpfr_rnd_t rnd) {
    mpfr_init2(m_value, 200);
    mpfr_set_str(m_value, text, 10, rnd);
  }
  ~CNumber() { mpfr_clear(m_value); }
  CNumber(const CNumber&) = delete;
  CNumber& operator=(const CNumber&) = delete;
  mpfr_srcptr get() const { return m_value; }

 private:
  mpfr_t m_value;
};

std::string Shown(ERounding rounding, const CDecimal& result) {
  if (rounding == ERounding::Undecided) return "undecided";
  if (rounding == ERounding::Overflow) return "Overflow";
  char16_t text[RESULT_TEXT_MAX];
  const std::size_t n = result.WriteFixed(text);
  return {text, text + n};
}

TEST(CheckedRounding, DecidesOnlyWhenBothEndsRoundAlike) {
  struct SCase {
    const char *low, *high;
    bool bLast;
    const char* expected;
  } static constexpr CASES[] = {
      {"1.4142135623730950", "1.4142135623730951", false, "1.414213562373"},
      {"-2.0000000000004999", "-2.0000000000004998", false, "-2.000000000000"},
      // Straddling a halfway point: more precision is needed, and at the last try
      // the value is taken to be on it, rounding away from zero.
      {"0.00000000000049999", "0.00000000000050001", false, "undecided"},
      {"0.00000000000049999", "0.00000000000050001", true, "0.000000000001"},
      {"-0.00000000000050001", "-0.00000000000049999", true, "-0.000000000001"},
      // The range: 10^18 is in it, whatever rounds beyond it is not, and an
      // enclosure on both sides of the limit is undecided.
      {"999999999999999999.99999999999951", "1000000000000000000.0000000000004", false,
       "1000000000000000000.000000000000"},
      {"1000000000000000000.00000000000051", "1000000000000000000.000000000001", false, "Overflow"},
      {"-1000000000000000000.000000000001", "-1000000000000000000.00000000000051", false,
       "Overflow"},
      {"1000000000000000000.0000000000004", "1000000000000000000.0000000000006", false,
       "undecided"},
  };
  for (const auto& c : CASES) {
    const CNumber low(c.low, MPFR_RNDD), high(c.high, MPFR_RNDU);
    CDecimal result;
    EXPECT_EQ(Shown(RoundEnclosure(low.get(), high.get(), c.bLast, result), result), c.expected)
        << "[" << c.low << ", " << c.high << "]" << (c.bLast ? " at the last try" : "");
  }
}

TEST(CheckedRounding, RelativeErrorWidensBothWays) {
  const CNumber value("2.0000000000004999", MPFR_RNDN);
  CDecimal result;
  // 2^-60 of 2 is far below the distance to the halfway point, 2^-40 is not.
  EXPECT_EQ(Shown(RoundWithRelativeError(value.get(), 60, false, result), result),
            "2.000000000000");
  EXPECT_EQ(Shown(RoundWithRelativeError(value.get(), 40, false, result), result), "undecided");
}

}  // namespace
