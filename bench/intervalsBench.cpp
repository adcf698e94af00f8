// Cost of the interval core that implicit plotting calls per quadtree cell.

#include <vector>

#include <benchmark/benchmark.h>

#include "expression/interval.h"
#include "expression/intervalFunctions.h"
#include "expression/realFunctions.h"

namespace {

// A spread of arguments, so that every branch of the functions is taken.
std::vector<Interval> sampleIntervals() {
  // 64 intervals whose lower ends run from -8 to 7.75 in steps of 0.25, with widths cycling from
  // 0.05 to 0.35; for example, i = 10 gives [-5.5, -5.3].
  std::vector<Interval> samples;
  for (int i = 0; i < 64; ++i) {
    const double lower = -8 + 0.25 * i;
    samples.emplace_back(lower, lower + 0.05 * (i % 7 + 1));
  }
  return samples;
}

void BM_IntervalMultiply(benchmark::State& state) {
  const auto samples = sampleIntervals();
  std::size_t i = 0;
  for (auto _ : state) {
    // The offset of 17 pairs each interval with a different one, mixing signs and widths.
    benchmark::DoNotOptimize(samples[i % 64] * samples[(i + 17) % 64]);
    ++i;
  }
}
BENCHMARK(BM_IntervalMultiply);

void BM_IntervalPower(benchmark::State& state) {
  const auto samples = sampleIntervals();
  // Exponents: an integer, a square root, a cube root, and a non-point interval.
  const Interval exponents[] = {Interval::point(2), Interval::point(0.5), Interval::point(1.0 / 3),
                                Interval(1.5, 2.5)};
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(intervalPower(samples[i % 64], exponents[i % 4]));
    ++i;
  }
}
BENCHMARK(BM_IntervalPower);

void BM_IntervalCos(benchmark::State& state) {
  const auto samples = sampleIntervals();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(intervalCos(samples[i % 64]));
    ++i;
  }
}
BENCHMARK(BM_IntervalCos);

void BM_Factorial(benchmark::State& state) {
  double x = -7.3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(factorial(x));
    // x climbs from -7.3 in steps of 0.37 and restarts once it passes 12, covering both negative
    // and positive arguments.
    x = x > 12 ? -7.3 : x + 0.37;
  }
}
BENCHMARK(BM_Factorial);

}  // namespace
