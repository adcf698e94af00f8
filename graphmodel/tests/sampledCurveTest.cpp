/*
 * Tests for GraphFunction::computeCurve: the SampledCurve fixture keeps one GraphFunction and one
 * dataSet, classifies text with set or setPair, and samples it into the runs of the dataSet. The
 * tests check sample positions, where runs break, refusal codes, domain clipping, polar and
 * parametric turns in both angle modes, and appending after earlier runs. The dataSet outlives
 * each computeCurve call and gains new runs on every call, so tests that sample twice call
 * clearRuns in between.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "coordsys/plotRecords.h"
#include "graphmodel/graphFunction.h"
#include "testing/angleModeGuard.h"

namespace {

using enum FunctionKind;
using enum PlotType;

constexpr double pi = 3.141592653589793;

class SampledCurve : public ::testing::Test {
 protected:
  // Classifies `text` (a pair when `text2` is given) and samples it.
  int sample(const std::string& text, double from, double to, double step,
             int mode = plotTypeCode(PlotFunction),
             const std::string& text2 = "") {
    // A positive kind means the text was classified; the check does not stop the test, so
    // computeCurve still runs and its code is returned.
    const int kind = text2.empty() ? f.set(text) : f.setPair(text, text2);
    EXPECT_GT(kind, 0) << text;
    return f.computeCurve(from, to, step, &curve, mode);
  }

  // Flattens the x of every point in run order, so sample positions can be compared however the
  // curve was split.
  std::vector<double> xs() const {
    std::vector<double> out;
    for (const auto& run : curve.runs)
      for (const auto& p : run) out.push_back(p.x);
    return out;
  }

  int points() const { return curve.getPointCount(); }

  // Shared by all calls in one test; computeCurve appends to curve and does not clear it.
  GraphFunction f;
  dataSet curve;
};

TEST_F(SampledCurve, SamplesAreComputedFromTheirIndex) {
  ASSERT_EQ(sample("y = x", 0, 1, 0.3), 0);
  // Each x is index times step: 3 * 0.3 gives 0.8999999999999999, and 1.2 is not sampled because
  // it lies 0.2 past the end, more than half of 0.3.
  EXPECT_EQ(xs(), (std::vector<double>{0, 0.3, 0.6, 0.8999999999999999}));
  // Without this the second curve's samples would follow the first curve's in xs().
  curve.clearRuns();
  // The last sample may lie up to half a step beyond the end.
  ASSERT_EQ(f.computeCurve(0, 1, 0.4, &curve, plotTypeCode(PlotFunction)), 0);
  // Here 3 * 0.4 lies about half a step past 1 and is still sampled, rounding to
  // 1.2000000000000002.
  EXPECT_EQ(xs(), (std::vector<double>{0, 0.4, 0.8, 1.2000000000000002}));
}

struct BreakCase {
  std::string text;
  double from, to, step;
  int mode;
  // Bounds on the run count, since jump tests may cut at extra places.
  int minRuns, maxRuns;
  std::vector<double> cuts;  // parameter values that no drawn segment crosses
};

// The sampled parameter of a point: x of y = f(x), y of x = g(y).
double parameterOf(const plotPoint& p, bool explicitX) { return explicitX ? p.y : p.x; }

// Runs are cut at poles, jumps and the edge of the domain of definition. The
// jump tests may also cut where the curve merely bends or its values carry
// rounding noise (tan x at its inflection), so some counts are ranges.
TEST_F(SampledCurve, RunsBreakAtPolesAndJumps) {
  const double halfPi = pi / 2;
  // For floor, 0.995 and 1.995 lie between the samples on either side of each jump; for abs, the
  // first run ends at the kink 0 and the second begins at 0.1, so 0.05 is never crossed.
  const std::vector<BreakCase> cases = {
      {"y = 2x + 1", -5, 5, 0.01, plotTypeCode(PlotFunction), 1, 1, {}},
      {"y = 1/x", -1, 1, 0.1, plotTypeCode(PlotFunction), 2, 2, {0}},
      {"y = tan(x)", -3, 3, 0.01, plotTypeCode(PlotFunction), 3, 4, {-halfPi, halfPi}},
      {"y = floor(x)", 0, 2.99, 0.01, plotTypeCode(PlotFunction), 3, 3, {0.995, 1.995}},  // each flat stretch
      {"y = abs(x)", -1, 1, 0.1, plotTypeCode(PlotFunction), 2, 2, {0.05}},  // the kink at 0
      {"y = sqrt(x)", -1, 1, 0.1, plotTypeCode(PlotFunction), 1, 1, {}},
      {"x = 1/y", -1, 1, 0.1, plotTypeCode(PlotFunction), 2, 2, {0}},
      {"y = abs(x)", -1, 1, 0.01, plotTypeCode(PlotFirstDerivative), 2, 8, {0}},  // the slope jumps
      {"y = 1/0", -1, 1, 0.1, plotTypeCode(PlotFunction), 0, 0, {}},              // nothing defined
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " mode " + std::to_string(c.mode));
    // A fresh function and dataSet per case keeps one case's runs from counting toward the next.
    GraphFunction g;
    dataSet d;
    ASSERT_GT(g.set(c.text), 0);
    EXPECT_EQ(g.computeCurve(c.from, c.to, c.step, &d, c.mode), 0);
    const int runs = static_cast<int>(d.runs.size());
    EXPECT_GE(runs, c.minRuns);
    EXPECT_LE(runs, c.maxRuns);
    // For x = 1/y the sampled parameter is y, so cuts are compared with y.
    const bool explicitX = g.kind() == kindCode(ExplicitX);
    for (const auto& run : d.runs) {
      for (std::size_t i = 1; i < run.size(); ++i) {
        const double a = parameterOf(run[i - 1], explicitX);
        const double b = parameterOf(run[i], explicitX);
        // Only a cut strictly between the ends of a segment fails; a run may end exactly on a cut.
        for (double cut : c.cuts) EXPECT_FALSE(a < cut && cut < b) << "segment " << a << " to " << b;
      }
    }
  }
}

TEST_F(SampledCurve, PoleLeavesNoPointAtIt) {
  ASSERT_EQ(sample("y = 1/x", -1, 1, 0.1), 0);
  ASSERT_EQ(curve.runs.size(), 2u);
  // 21 samples from -1 to 1 at step 0.1, less the one at the pole, give 20 points in two runs.
  EXPECT_EQ(points(), 20);
  EXPECT_NEAR(curve.runs[0].back().x, -0.1, 1e-12);
  EXPECT_NEAR(curve.runs[1].front().x, 0.1, 1e-12);
}

// The sample meant to be at 0 is snapped to exactly 0, so sqrt(x) starts at
// its domain edge instead of one step later.
TEST_F(SampledCurve, SquareRootStartsAtItsDomainEdge) {
  ASSERT_EQ(sample("y = sqrt(x)", -1, 1, 0.1), 0);
  ASSERT_EQ(curve.runs.size(), 1u);
  // Exactly 0, not merely near it, as the snapping above promises.
  EXPECT_EQ(curve.runs[0].front().x, 0);
  EXPECT_EQ(curve.runs[0].front().y, 0);
  // Samples 0, 0.1, ..., 1; the ten negative ones are undefined.
  EXPECT_EQ(points(), 11);
}

TEST_F(SampledCurve, KinkEndsTheRunAtIt) {
  ASSERT_EQ(sample("y = abs(x)", -1, 1, 0.1), 0);
  ASSERT_EQ(curve.runs.size(), 2u);
  EXPECT_EQ(curve.runs[0].back().x, 0);
  // The segment from 0 to 0.1 is not drawn: the next run starts one step later.
  EXPECT_NEAR(curve.runs[1].front().x, 0.1, 1e-12);
}

TEST_F(SampledCurve, FloorStretchesAreFlat) {
  ASSERT_EQ(sample("y = floor(x)", 0, 2.99, 0.01), 0);
  ASSERT_EQ(curve.runs.size(), 3u);
  // Each of the three runs holds only its own integer value of y.
  for (std::size_t i = 0; i < 3; ++i)
    for (const auto& p : curve.runs[i]) EXPECT_EQ(p.y, static_cast<double>(i));
}

TEST_F(SampledCurve, DerivativeCurves) {
  ASSERT_EQ(sample("y = x^3", -1, 1, 0.5, plotTypeCode(PlotFirstDerivative)), 0);
  ASSERT_EQ(curve.runs.size(), 1u);
  for (const auto& p : curve.runs[0]) EXPECT_NEAR(p.y, 3 * p.x * p.x, 1e-7);
  curve.clearRuns();
  // f still holds y = x^3 from sample, so only the mode changes; the second derivative is checked
  // against 6x with a looser tolerance.
  ASSERT_EQ(f.computeCurve(-1, 1, 0.5, &curve, plotTypeCode(PlotSecondDerivative)), 0);
  for (const auto& p : curve.runs[0]) EXPECT_NEAR(p.y, 6 * p.x, 1e-4);
}

struct CodeCase {
  std::string text;
  std::string text2;
  double from, to, step;
  int mode;
  int code;
};

TEST_F(SampledCurve, RefusalCodes) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Refused cases: a derivative of x = g(y) gives -11, an implicit equation -4, the inverse of a
  // polar curve -3, the second derivative of a pair -6, a differential equation or system plotted
  // as a function -8, and a bad range, step or mode -10.
  const std::vector<CodeCase> cases = {
      {"x = y^2", "", -1, 1, 0.1, plotTypeCode(PlotFirstDerivative), -11},
      {"x^2 + y^2 = 1", "", -1, 1, 0.1, plotTypeCode(PlotFunction), -4},
      {"r = 1", "", 0, 1, 0.1, plotTypeCode(PlotInverse), -3},
      {"x = t", "y = t", 0, 1, 0.1, plotTypeCode(PlotSecondDerivative), -6},
      {"dy/dx = x", "", 0, 1, 0.1, plotTypeCode(PlotFunction), -8},
      {"dx/dt = x", "dy/dt = y", 0, 1, 0.1, plotTypeCode(PlotFunction), -8},
      {"y = x", "", 1, 1, 0.1, plotTypeCode(PlotFunction), -10},
      {"y = x", "", 0, 1, 0, plotTypeCode(PlotFunction), -10},
      {"y = x", "", 0, 1, -0.1, plotTypeCode(PlotFunction), -10},
      {"y = x", "", 0, 1, 0.1, 0, -10},
      {"y = x", "", 0, 1, 0.1, plotTypeCode(PlotSolutionCurve), -10},
      // Only finite ranges and steps give a count of samples.
      {"y = x", "", nan, 1, 0.1, plotTypeCode(PlotFunction), -10},
      {"y = x", "", 0, nan, 0.1, plotTypeCode(PlotFunction), -10},
      {"y = x", "", 0, 1, nan, plotTypeCode(PlotFunction), -10},
      {"y = x", "", 0, 1, inf, plotTypeCode(PlotFunction), -10},
      {"y = x", "", -inf, 1, 0.1, plotTypeCode(PlotFunction), -10},
      {"y = x", "", -1e308, 1e308, 1e300, plotTypeCode(PlotFunction), -10},  // the span overflows
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " mode " + std::to_string(c.mode));
    GraphFunction g;
    dataSet d;
    ASSERT_GT(c.text2.empty() ? g.set(c.text) : g.setPair(c.text, c.text2), 0);
    EXPECT_EQ(g.computeCurve(c.from, c.to, c.step, &d, c.mode), c.code);
    // A refusal writes no run.
    EXPECT_TRUE(d.runs.empty());
  }

  GraphFunction empty;
  dataSet d;
  // "y =" is still classified as ExplicitY; sampling it then gives -9.
  EXPECT_EQ(empty.set("y ="), kindCode(ExplicitY));
  EXPECT_EQ(empty.computeCurve(0, 1, 0.1, &d, plotTypeCode(PlotFunction)), -9);
}

TEST_F(SampledCurve, EvaluationWithoutValueStopsWithItsCode) {
  ASSERT_EQ(f.set("y = x"), kindCode(ExplicitY));
  // Replaces the first expression, so each evaluation yields the evaluator's -2 and computeCurve
  // returns that code.
  ASSERT_EQ(f.first.parse("(x=2)", 0), 0);  // '=' consumes both sides: no value left
  EXPECT_EQ(f.computeCurve(0, 1, 0.1, &curve, plotTypeCode(PlotFunction)), -2);
  EXPECT_TRUE(curve.runs.empty());
}

// A step far below a pixel is widened: the curve still spans the range.
TEST_F(SampledCurve, TinyStepsAreCapped) {
  ASSERT_EQ(sample("y = x", 0, 1, 1e-300), 0);
  ASSERT_EQ(curve.runs.size(), 1u);
  // 1000001 points from 0 to 1 match a widened step of 1e-6.
  EXPECT_EQ(points(), 1000001);
  EXPECT_EQ(curve.runs[0].front().x, 0);
  EXPECT_DOUBLE_EQ(curve.runs[0].back().x, 1);
}

TEST_F(SampledCurve, DomainClipsExplicitCurves) {
  ASSERT_EQ(f.set("y = x"), kindCode(ExplicitY));
  f.setDomain("0", "1");
  EXPECT_EQ(f.computeCurve(-5, 5, 0.25, &curve, plotTypeCode(PlotFunction)), 0);
  // The view -5..5 is narrowed to the domain 0..1, with samples at multiples of the step.
  EXPECT_EQ(xs(), (std::vector<double>{0, 0.25, 0.5, 0.75, 1}));
  curve.clearRuns();
  // A view disjoint from the domain leaves nothing to sample and is refused.
  EXPECT_EQ(f.computeCurve(2, 5, 0.25, &curve, plotTypeCode(PlotFunction)), -10);  // the view lies outside
  EXPECT_TRUE(curve.runs.empty());
}

// Points of closed curves lie on the unit circle, and the curve closes. (The
// step test may cut the run where y bends least, at samples on the x axis.)
void expectFullCircle(const dataSet& curve, int expectedPoints) {
  ASSERT_GE(curve.runs.size(), 1u);
  ASSERT_LE(curve.runs.size(), 3u);
  // The point count is summed over every run, since the circle may be split.
  ASSERT_EQ(curve.getPointCount(), expectedPoints);
  for (const auto& run : curve.runs)
    for (const auto& p : run) EXPECT_NEAR(std::hypot(p.x, p.y), 1, 1e-12);
  const plotPoint first = curve.runs.front().front();
  const plotPoint last = curve.runs.back().back();
  // The last run's end meets the first run's start, closing the curve.
  EXPECT_NEAR(first.x, last.x, 1e-12);
  EXPECT_NEAR(first.y, last.y, 1e-12);
}

TEST_F(SampledCurve, PolarAndParametricFullTurnsInBothAngleModes) {
  struct Turn {
    int mode;
    double to;
    double step;
  };
  // 2 pi at pi/360 and 360 at 0.5 are both 720 steps, so 721 samples.
  for (const Turn turn : {Turn{0, 2 * pi, pi / 360}, Turn{1, 360, 0.5}}) {
    SCOPED_TRACE(turn.mode);
    const wxtest::AngleModeGuard mode(turn.mode);
    GraphFunction polar;
    dataSet circle;
    ASSERT_EQ(polar.set("r = 1"), kindCode(Polar));
    ASSERT_EQ(polar.computeCurve(0, turn.to, turn.step, &circle, plotTypeCode(PlotFunction)), 0);
    expectFullCircle(circle, 721);

    GraphFunction parametric;
    dataSet ellipse;
    ASSERT_EQ(parametric.setPair("x = cos(t)", "y = sin(t)"), kindCode(Parametric));
    ASSERT_EQ(parametric.computeCurve(0, turn.to, turn.step, &ellipse, plotTypeCode(PlotFunction)), 0);
    expectFullCircle(ellipse, 721);

    // With one bound, the other lies a full turn of the angle mode away.
    GraphFunction fromOne;
    dataSet arc;
    ASSERT_EQ(fromOne.set("r = 1"), kindCode(Polar));
    // Only a lower bound of 1: the view -100..100 no longer sets the range.
    fromOne.setDomain("1", "");
    ASSERT_EQ(fromOne.computeCurve(-100, 100, turn.step, &arc, plotTypeCode(PlotFunction)), 0);
    expectFullCircle(arc, 721);
    // A bound of 1 is one radian in mode 0 and one degree in mode 1, so the curve starts at the
    // cosine of that angle.
    const double angle = turn.mode == 1 ? pi / 180 : 1;
    ASSERT_FALSE(arc.runs.empty());
    EXPECT_NEAR(arc.runs[0].front().x, std::cos(angle), 1e-12);
  }
}

TEST_F(SampledCurve, UpperBoundOnlyInDegrees) {
  const wxtest::AngleModeGuard degrees(1);
  ASSERT_EQ(f.set("r = 1"), kindCode(Polar));
  f.setDomain("", "90");
  ASSERT_EQ(f.computeCurve(0, 360, 0.5, &curve, plotTypeCode(PlotFunction)), 0);
  ASSERT_EQ(points(), 721);
  // From -270 degrees to 90 degrees: (0, 1) at both ends.
  EXPECT_NEAR(curve.runs[0].front().x, 0, 1e-12);
  EXPECT_NEAR(curve.runs[0].front().y, 1, 1e-12);
  EXPECT_NEAR(curve.runs.back().back().y, 1, 1e-12);
}

TEST_F(SampledCurve, BothBoundsGive721SamplesWhateverTheStep) {
  ASSERT_EQ(f.set("r = 1"), kindCode(Polar));
  f.setDomain("0", "1");
  // With both bounds set, neither the view 0..100 nor the step 50 is used.
  ASSERT_EQ(f.computeCurve(0, 100, 50, &curve, plotTypeCode(PlotFunction)), 0);
  EXPECT_EQ(points(), 721);
  const plotPoint last = curve.runs.back().back();
  // The last sample sits at the upper bound, angle 1.
  EXPECT_NEAR(std::atan2(last.y, last.x), 1, 1e-12);
}

TEST_F(SampledCurve, ParametricSkipsUndefinedParameters) {
  ASSERT_EQ(f.setPair("x = t", "y = sqrt(t)"), kindCode(Parametric));
  f.setDomain("-1", "1");
  // The domain -1..1 replaces the view 0..1 and is sampled in 720 steps; the 360 negative t have
  // no square root, leaving 361 points from t = 0.
  ASSERT_EQ(f.computeCurve(0, 1, 0.1, &curve, plotTypeCode(PlotFunction)), 0);
  ASSERT_EQ(curve.runs.size(), 1u);
  EXPECT_EQ(points(), 361);
  EXPECT_EQ(curve.runs[0].front().x, 0);
  EXPECT_NEAR(curve.runs[0].back().x, 1, 1e-12);
}

TEST_F(SampledCurve, InverseExchangesTheCoordinatesOfItsOwnRunsOnly) {
  const polyline earlier = {{1, 2}, {3, 4}};
  curve.runs.push_back(earlier);
  // Nine samples from -2 to 2 at step 0.5, whose coordinates are exchanged.
  ASSERT_EQ(sample("y = x^2", -2, 2, 0.5, plotTypeCode(PlotInverse)), 0);
  ASSERT_GE(curve.runs.size(), 2u);
  // The run already in curve keeps x and y unexchanged.
  EXPECT_EQ(curve.runs[0][0].x, 1);
  EXPECT_EQ(curve.runs[0][0].y, 2);
  EXPECT_EQ(curve.runs[0][1].x, 3);
  for (std::size_t i = 1; i < curve.runs.size(); ++i)
    for (const auto& p : curve.runs[i]) EXPECT_DOUBLE_EQ(p.x, p.y * p.y);
  EXPECT_EQ(points(), 2 + 9);
}

TEST_F(SampledCurve, AppendsAfterRunsAlreadyThere) {
  curve.runs.push_back({{9, 9}});
  ASSERT_EQ(sample("y = x", 0, 1, 0.5), 0);
  ASSERT_EQ(curve.runs.size(), 2u);
  // The earlier run stays first; the new curve follows it.
  EXPECT_EQ(curve.runs[0][0].x, 9);
}

}  // namespace
