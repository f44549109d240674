// The division by a power of ten that rounds every product to units, and the end of
// an operation in GMP's form.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "evaluator/decimal.h"

namespace {

template <int N>
void ExpectPlainDivision(uint128 x) {
  uint128 divisor = 1;
  for (int i = 0; i < N; ++i) divisor *= 10;
  std::uint64_t remainder = 0;
  const uint128 quotient = DivideByPowerOfTen<N>(x, remainder);
  EXPECT_TRUE(quotient == x / divisor && remainder == static_cast<std::uint64_t>(x % divisor))
      << "N = " << N << ", x = " << static_cast<std::uint64_t>(x >> 64) << " * 2^64 + "
      << static_cast<std::uint64_t>(x);
}

template <int N>
void ExpectPlainDivisionAroundMultiples(uint128 x) {
  uint128 divisor = 1;
  for (int i = 0; i < N; ++i) divisor *= 10;
  const uint128 multiple = x / divisor * divisor;
  for (const uint128 near : {x, multiple, multiple - 1, multiple + divisor - 1})
    ExpectPlainDivision<N>(near);
}

// Above 2^64 the quotient comes from a reciprocal: it must be exact for every
// dividend, the largest ones and those beside a multiple above all.
TEST(DivideByPowerOfTen, AgreesWithPlainDivision) {
  const uint128 ALL_ONES = ~uint128{0}, TWO_TO_64 = uint128{1} << 64;
  for (const uint128 x : {uint128{0}, uint128{999}, TWO_TO_64 - 1, TWO_TO_64, TWO_TO_64 + 1,
                          ALL_ONES, ALL_ONES - 1, ALL_ONES / 2}) {
    ExpectPlainDivisionAroundMultiples<2>(x);
    ExpectPlainDivisionAroundMultiples<12>(x);
  }
  std::mt19937_64 random(20261217);
  for (int i = 0; i < 100000; ++i) {
    const uint128 x = ((uint128{random()} << 64) | random()) >> (random() % 64);
    ExpectPlainDivisionAroundMultiples<2>(x);
    ExpectPlainDivisionAroundMultiples<12>(x);
  }
}

struct RoundedCase {
  const char* name;
  const char* dividend;
  const char* divisor;
  const char* units;  // nullptr beyond the range
};

void PrintTo(const RoundedCase& c, std::ostream* os) { *os << c.dividend << " / " << c.divisor; }

class RoundedUnitsCase : public ::testing::TestWithParam<RoundedCase> {};

// The GMP form rounds before it tests the range, as the 128-bit form does. The text
// rules read every result back and test it again, so only here does a fault in that
// order show.
TEST_P(RoundedUnitsCase, RoundsHalfAwayFromZeroThenTestsTheRange) {
  CDecimal value = CDecimal::FromUnits(7);
  const bool bInRange =
      RoundedUnits(mpz_class(GetParam().dividend), mpz_class(GetParam().divisor), value);
  if (GetParam().units == nullptr) {
    EXPECT_FALSE(bInRange);
  } else {
    ASSERT_TRUE(bInRange);
    EXPECT_EQ(ToMpz(value.Units()), mpz_class(GetParam().units));
  }
}

const RoundedCase ROUNDED[] = {
    {"UpperEndIncluded", "10000000000000000000000000000000", "10",
     "1000000000000000000000000000000"},
    {"BelowHalfBackToTheEnd", "10000000000000000000000000000004", "10",
     "1000000000000000000000000000000"},
    {"HalfwayBeyondTheEnd", "10000000000000000000000000000005", "10", nullptr},
    {"NegativeHalfwayBeyondTheEnd", "-10000000000000000000000000000005", "10", nullptr},
    {"NegativeBelowHalfBackToTheEnd", "-10000000000000000000000000000004", "10",
     "-1000000000000000000000000000000"},
    {"HalfwayRoundsAwayFromZero", "5", "10", "1"},
    {"NegativeHalfwayRoundsAwayFromZero", "-5", "10", "-1"},
    {"HalfwayOverManyLimbs", "50000000000000000000000000000000000000000",
     "100000000000000000000000000000000000000000", "1"},
    {"JustBelowHalfOverManyLimbs", "49999999999999999999999999999999999999999",
     "100000000000000000000000000000000000000000", "0"},
};
INSTANTIATE_TEST_SUITE_P(Edges, RoundedUnitsCase, ::testing::ValuesIn(ROUNDED),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
