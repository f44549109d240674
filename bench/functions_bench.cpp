// Speed of the built-in functions: one call each on arguments like those a user types
// (up to 12 decimals, a modest magnitude), in both angle modes where it matters.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "evaluator/functions.h"

namespace {

// 256 arguments in (-range, range), with 1 to 12 decimals; positive when bPositive.
std::vector<CDecimal> Arguments(std::int64_t range, bool bPositive) {
  // The seed is fixed, so each run, and each function with the same range and sign choice, is
  // timed on the same arguments and the figures can be compared.
  std::mt19937_64 random(20261218);
  std::vector<CDecimal> arguments;
  for (int i = 0; i < 256; ++i) {
    // The remainder is below range * UNITS_PER_ONE, so the magnitude stays strictly under range.
    const auto units = static_cast<std::int64_t>(random() % (range * UNITS_PER_ONE));
    // Cut to 1..12 decimals, as typed.
    std::int64_t cut = 1;
    // n runs from 0 to 11, so cut is a power of ten from 1 to 10^11.
    for (auto n = random() % 12; n > 0; --n) cut *= 10;
    // Integer division drops the last digits: units 123456 with cut 1000 gives 123000.
    const std::int64_t typed = units / cut * cut;
    // When bPositive is set, the || skips the draw for the sign, so the later numbers of the
    // sequence differ from those of a signed run.
    arguments.push_back(CDecimal::FromUnits(bPositive || random() % 2 ? typed : -typed));
  }
  return arguments;
}

void Call(benchmark::State& state, EFunction function, EAngleMode mode, std::int64_t range,
          bool bPositive) {
  const auto arguments = Arguments(range, bPositive);
  CDecimal result;
  for (auto _ : state) {
    for (const auto& argument : arguments) {
      // Without DoNotOptimize the compiler could drop a call whose answer nobody reads.
      benchmark::DoNotOptimize(ApplyFunction(function, argument, mode, result));
    }
  }
  // One iteration goes through all 256 arguments; counting them makes the reported rate one of
  // single calls.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(arguments.size()));
}

constexpr auto RADIANS = EAngleMode::Radians, DEGREES = EAngleMode::Degrees;
BENCHMARK_CAPTURE(Call, sqrt, EFunction::Sqrt, RADIANS, 1000000, true);
BENCHMARK_CAPTURE(Call, cbrt, EFunction::Cbrt, RADIANS, 1000000, false);
BENCHMARK_CAPTURE(Call, ln, EFunction::Ln, RADIANS, 1000000, true);
BENCHMARK_CAPTURE(Call, log, EFunction::Log, RADIANS, 1000000, true);
BENCHMARK_CAPTURE(Call, exp, EFunction::Exp, RADIANS, 40, false);
BENCHMARK_CAPTURE(Call, sin_radians, EFunction::Sin, RADIANS, 100, false);
BENCHMARK_CAPTURE(Call, cos_radians, EFunction::Cos, RADIANS, 100, false);
BENCHMARK_CAPTURE(Call, tan_radians, EFunction::Tan, RADIANS, 100, false);
BENCHMARK_CAPTURE(Call, sin_degrees, EFunction::Sin, DEGREES, 1000, false);
BENCHMARK_CAPTURE(Call, cos_degrees, EFunction::Cos, DEGREES, 1000, false);
BENCHMARK_CAPTURE(Call, tan_degrees, EFunction::Tan, DEGREES, 1000, false);
// A range of 1 keeps the arguments inside the domain of asin and acos, so the computation is timed
// and not the refusal.
BENCHMARK_CAPTURE(Call, asin_radians, EFunction::Asin, RADIANS, 1, false);
BENCHMARK_CAPTURE(Call, acos_degrees, EFunction::Acos, DEGREES, 1, false);
BENCHMARK_CAPTURE(Call, atan_radians, EFunction::Atan, RADIANS, 1000, false);
BENCHMARK_CAPTURE(Call, atan_degrees, EFunction::Atan, DEGREES, 1000, false);
BENCHMARK_CAPTURE(Call, round, EFunction::Round, RADIANS, 1000000, false);

}  // namespace

BENCHMARK_MAIN();
