// Cost of sampled curves at full-screen width: one sample per pixel column,
// and a view change that samples every listed curve again.

#include <vector>

#include <benchmark/benchmark.h>

#include "coordsys/plotRecords.h"
#include "graphmodel/graphFunction.h"

namespace {

constexpr int columns = 1920;
constexpr double pi = 3.141592653589793;

struct Curve {
  const char* text;
  const char* text2;  // the second equation of a pair, or null
  PlotType mode;
};

GraphFunction classified(const Curve& c) {
  GraphFunction f;
  if (c.text2) {
    f.setPair(c.text, c.text2);
  } else {
    f.set(c.text);
  }
  return f;
}

// The view's x range for explicit curves; a full turn of t for the others,
// as the application passes them.
int sample(GraphFunction& f, dataSet& out, PlotType mode) {
  const FunctionKind kind = f.functionKind();
  if (kind == FunctionKind::Polar || kind == FunctionKind::Parametric) {
    return f.computeCurve(0, 2 * pi, pi / 360, &out, plotTypeCode(mode));
  }
  return f.computeCurve(-10, 10, 20.0 / columns, &out, plotTypeCode(mode));
}

void BM_ComputeCurve(benchmark::State& state, Curve c) {
  GraphFunction f = classified(c);
  dataSet curve;
  for (auto _ : state) {
    curve.clearRuns();
    if (sample(f, curve, c.mode) != 0) state.SkipWithError("sampling failed");
    benchmark::DoNotOptimize(curve.runs.data());
  }
  state.counters["points"] = curve.getPointCount();
  state.counters["runs"] = static_cast<double>(curve.runs.size());
}
BENCHMARK_CAPTURE(BM_ComputeCurve, function, Curve{"y = sin(x)", nullptr, PlotType::PlotFunction});
BENCHMARK_CAPTURE(BM_ComputeCurve, firstDerivative, Curve{"y = sin(x)", nullptr, PlotType::PlotFirstDerivative});
BENCHMARK_CAPTURE(BM_ComputeCurve, secondDerivative, Curve{"y = sin(x)", nullptr, PlotType::PlotSecondDerivative});
BENCHMARK_CAPTURE(BM_ComputeCurve, inverse, Curve{"y = x^3 - 2x", nullptr, PlotType::PlotInverse});
BENCHMARK_CAPTURE(BM_ComputeCurve, explicitX, Curve{"x = y^2 - 3", nullptr, PlotType::PlotFunction});
BENCHMARK_CAPTURE(BM_ComputeCurve, polar, Curve{"r = 2cos(3t)", nullptr, PlotType::PlotFunction});
BENCHMARK_CAPTURE(BM_ComputeCurve, parametric, Curve{"x = 2cos(t)", "y = sin(3t)", PlotType::PlotFunction});
BENCHMARK_CAPTURE(BM_ComputeCurve, poles, Curve{"y = tan(x)", nullptr, PlotType::PlotFunction});

// What a view change costs with nine curves of mixed kinds and modes listed.
void BM_ViewChangeNineCurves(benchmark::State& state) {
  const std::vector<Curve> listed = {
      {"y = sin(x)", nullptr, PlotType::PlotFunction},
      {"y = x^3 - 2x + 1", nullptr, PlotType::PlotFunction},
      {"y = tan(x)", nullptr, PlotType::PlotFunction},
      {"y = 1/x", nullptr, PlotType::PlotFunction},
      {"y = sqrt(abs(x))*cos(2x)", nullptr, PlotType::PlotFunction},
      {"x = y^2 - 3", nullptr, PlotType::PlotFunction},
      {"r = 2cos(3t)", nullptr, PlotType::PlotFunction},
      {"y = exp(-x^2/4)", nullptr, PlotType::PlotFirstDerivative},
      {"y = x^3", nullptr, PlotType::PlotInverse},
  };
  std::vector<GraphFunction> functions;
  for (const Curve& c : listed) functions.push_back(classified(c));
  std::vector<dataSet> curves(listed.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < listed.size(); ++i) {
      curves[i].clearRuns();
      sample(functions[i], curves[i], listed[i].mode);
    }
    benchmark::ClobberMemory();
  }
  int points = 0;
  for (const dataSet& d : curves) points += d.getPointCount();
  state.counters["points"] = points;
}
BENCHMARK(BM_ViewChangeNineCurves)->Unit(benchmark::kMillisecond);

}  // namespace
