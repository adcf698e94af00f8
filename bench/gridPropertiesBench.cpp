// The settings text and the trace's dot pass, without a display: reading and
// writing a settings document, and one point-by-point pass whose spacing is
// far below a pixel (it must cost about one step per point, not per spacing).

#include <cmath>
#include <string>

#include <benchmark/benchmark.h>

#include "coordsys/gridPropertiesReader.h"
#include "coordsys/gridPropertiesWriter.h"
#include "coordsys/traceSteps.h"

namespace {

coordsys::gridSettings labelledSettings() {
  coordsys::gridSettings s;
  s.x.customTickLabelsOn = true;
  for (int i = 0; i < 50; ++i) s.x.customTickLabels.push_back("label " + std::to_string(i) + " & more");
  return s;
}

void writeSettings(benchmark::State& state) {
  const coordsys::gridSettings s = labelledSettings();
  for (auto _ : state) benchmark::DoNotOptimize(coordsys::writeGridText(s));
}
BENCHMARK(writeSettings);

void readSettings(benchmark::State& state) {
  const std::string text = coordsys::writeGridText(labelledSettings());
  for (auto _ : state) {
    int properties = 0;
    coordsys::readGridPropertiesText(text, [&properties](const coordsys::gridProperty&) { ++properties; });
    benchmark::DoNotOptimize(properties);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(readSettings);

// 10000 points; one pixel is 1e-6 world units and the spacing 1e-12.
void fineDotPass(benchmark::State& state) {
  for (auto _ : state) {
    int drawn = 0;
    forEachDotIndex(
        10000, 1e-12, 1e-6, [](double len) { return static_cast<int>(std::nearbyint(len * 1e6)); },
        [&drawn](int) { ++drawn; });
    benchmark::DoNotOptimize(drawn);
  }
}
BENCHMARK(fineDotPass);

}  // namespace

BENCHMARK_MAIN();
