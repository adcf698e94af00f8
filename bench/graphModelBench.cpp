// Cost of implicit plots, slope fields and solution curves at the sizes the
// application asks for: time, interval evaluations, dots and peak heap use.

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "coordsys/plotRecords.h"
#include "graphmodel/graphFunction.h"

// Heap bytes in use and their peak, for the memory column.
namespace {
// Counts the usable size of each block, the same figure operator delete subtracts, so frees
// balance allocations exactly.
std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};

// Throws on a null block as operator new must. The loop raises peakBytes only while `now` exceeds
// it; a failed compare_exchange_weak reloads `peak`, so the loop ends once the stored peak is at
// least `now`.
void* track(void* p) {
  if (!p) throw std::bad_alloc();
  const long long now = liveBytes += static_cast<long long>(malloc_usable_size(p));
  long long peak = peakBytes;
  while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
  }
  return p;
}
}  // namespace

void* operator new(std::size_t size) { return track(std::malloc(size)); }
void operator delete(void* p) noexcept {
  if (!p) return;
  liveBytes -= static_cast<long long>(malloc_usable_size(p));
  std::free(p);
}
// The sized form forwards, so the bytes removed still come from malloc_usable_size and not from
// the size argument.
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

struct View {
  int cols, rows;
};

// The continuation callback, which never stops the plot.
bool goOn(int) { return true; }

void BM_Implicit(benchmark::State& state, const char* text) {
  // range(0) is the column count and range(1) the row count, taken from each Args pair, for
  // example 556 by 433.
  const View view{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  GraphFunction f;
  f.set(text);
  dataSet curve;
  long long peak = 0;
  long long evaluations = 0;
  for (auto _ : state) {
    curve.clearRuns();
    // Asks for the runs' storage to be released, so its regrowth during the plot is part of the
    // measured peak.
    curve.runs.shrink_to_fit();
    evaluations = 0;
    const long long before = liveBytes;
    // Resetting the peak to the bytes live now makes peak - before the heap added by this one
    // plot.
    peakBytes = before;
    // computeImplicit signals failure with any nonzero result.
    if (f.computeImplicit(-5, 5, -5, 5, view.cols, view.rows, &curve, goOn, &evaluations) != 0)
      state.SkipWithError("implicit plot failed");
    peak = peakBytes - before;
    benchmark::DoNotOptimize(curve.runs.data());
  }
  // Reports the figures from the last iteration only.
  state.counters["dots"] = curve.getPointCount();
  state.counters["intervalEvals"] = static_cast<double>(evaluations);
  state.counters["peakKiB"] = static_cast<double>(peak) / 1024;
}
#define IMPLICIT_SIZES ->Args({556, 433})->Args({1920, 1080})->Unit(benchmark::kMillisecond)
BENCHMARK_CAPTURE(BM_Implicit, circle, "x^2 + y^2 = 9") IMPLICIT_SIZES;
BENCHMARK_CAPTURE(BM_Implicit, hyperbola, "x*y = 1") IMPLICIT_SIZES;
BENCHMARK_CAPTURE(BM_Implicit, sinCos, "sin(x)*cos(y) = 0.1") IMPLICIT_SIZES;
// The equation holds at every point of the view.
BENCHMARK_CAPTURE(BM_Implicit, everywhere, "y = y") IMPLICIT_SIZES;

void BM_SlopeField(benchmark::State& state) {
  GraphFunction f;
  f.set("dy/dx = x*y - sin(x)");
  dataSet field;
  for (auto _ : state) {
    field.clearRuns();
    // A 20 by 20 grid over the square from -10 to 10.
    f.computeSlopeField(-10, 10, -10, 10, 20, 20, &field);
    benchmark::DoNotOptimize(field.runs.data());
  }
  state.counters["segments"] = static_cast<double>(field.runs.size());
}
BENCHMARK(BM_SlopeField)->Unit(benchmark::kMicrosecond);

// An automatic solution curve: one step per pixel column, both directions.
void BM_RungeKuttaAcrossTheScreen(benchmark::State& state) {
  GraphFunction f;
  f.set("dy/dx = x*y - sin(x)");
  dataSet curve;
  // Twenty world units across 1920 columns gives a step of about 0.0104.
  const double step = 20.0 / 1920;
  for (auto _ : state) {
    curve.clearRuns();
    f.integrate(0, 0.5, &curve, step, 1920, true, 0);
    benchmark::DoNotOptimize(curve.runs.data());
  }
  state.counters["points"] = curve.getPointCount();
}
BENCHMARK(BM_RungeKuttaAcrossTheScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
