// The division by a power of ten that rounds every product to units.
#include <gtest/gtest.h>

#include <random>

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

}  // namespace
