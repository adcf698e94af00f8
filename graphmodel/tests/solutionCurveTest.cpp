// Solution curves of differential equations: the solvers and the methods,
// kinds and domains that GraphFunction::integrate applies.

#include <cmath>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "coordsys/plotRecords.h"
#include "expression/expression.h"
#include "graphmodel/graphFunction.h"
#include "graphmodel/odeSolvers.h"

namespace {

// Classifies one equation or a pair; a failed classification is reported but the function is still
// returned.
GraphFunction make(const std::string& text, const std::string& text2 = "") {
  GraphFunction f;
  const int kind = text2.empty() ? f.set(text) : f.setPair(text, text2);
  EXPECT_GT(kind, 0) << text;
  return f;
}

// Checks that no coordinate overflowed or became undefined, since runs are expected to stop before
// that happens.
bool allFinite(const dataSet& curve) {
  for (const auto& run : curve.runs)
    for (const auto& p : run)
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  return true;
}

struct EndCase {
  std::string text;
  int method;
  double x0, y0, step;
  int steps;
  bool both;
  // Point counts per run; a second run appears only when both directions are integrated.
  std::vector<int> runSizes;
  double lastX, lastY;  // the end of the first run
};

TEST(SolutionCurve, RunsAndTheirEnds) {
  // Ten steps of 0.1 on dy/dx = y: method 0 reaches 2.7182797, close to e, while method 2 reaches
  // 1.1^10 = 2.5937425. For dy/dx = 1/x from x = -1 at step 0.5, the run stops at x = -0.5, before
  // the pole at 0. A negative step count gives no runs.
  const std::vector<EndCase> cases = {
      {"dy/dx = y", 0, 0, 1, 0.1, 10, false, {11}, 1, 2.7182797},
      {"dy/dx = y", 2, 0, 1, 0.1, 10, false, {11}, 1, 2.5937425},
      {"dy/dx = y", 0, 0, 1, 0.1, 10, true, {11, 11}, 1, 2.7182797},
      // y = f(x) is integrated as dy/dx = f(x): an antiderivative.
      {"y = 2x", 0, 0, 0, 0.01, 100, false, {101}, 1, 1},
      // The curve ends before y becomes infinite; nothing follows it.
      {"dy/dx = 1/x", 0, -1, 0, 0.5, 4, false, {2}, -0.5, -25.0 / 36},
      {"dy/dx = y^2", 0, 0, 1, 0.1, 100, false, {}, 0, 0},
      {"dy/dx = y", 0, 0, 1, 0.1, -3, false, {}, 0, 0},
      {"dy/dx = y", 2, 0, 1, 0.1, -3, false, {}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " method " + std::to_string(c.method));
    GraphFunction f = make(c.text);
    dataSet curve;
    EXPECT_EQ(f.integrate(c.x0, c.y0, &curve, c.step, c.steps, c.both, c.method), 0);
    EXPECT_TRUE(allFinite(curve));
    // Only the run count is checked here, as where the overflow cuts the run is not fixed.
    if (c.text == "dy/dx = y^2") {
      // Blows up near x = 1: one run, cut where y overflows.
      EXPECT_EQ(curve.runs.size(), 1u);
      continue;
    }
    std::vector<int> sizes;
    for (const auto& run : curve.runs) sizes.push_back(static_cast<int>(run.size()));
    EXPECT_EQ(sizes, c.runSizes);
    if (curve.runs.empty()) continue;
    EXPECT_NEAR(curve.runs[0].back().x, c.lastX, 1e-9);
    EXPECT_NEAR(curve.runs[0].back().y, c.lastY, 1e-6);
    EXPECT_EQ(curve.runs[0].front().x, c.x0);
    // The second run goes backward: ten steps of 0.1 from 0 end at -1.
    if (c.both) { EXPECT_NEAR(curve.runs[1].back().x, -1, 1e-9); }
  }
}

TEST(SolutionCurve, ArcStepKeepsTheCircle) {
  GraphFunction f = make("dy/dx = -x/y");
  dataSet curve;
  // Method 1 from (0, 1) on dy/dx = -x/y, whose solutions are circles.
  ASSERT_EQ(f.integrate(0, 1, &curve, 0.01, 700, false, 1), 0);
  ASSERT_EQ(curve.runs.size(), 1u);
  const auto& run = curve.runs[0];
  EXPECT_EQ(run.size(), 702u);
  double maxError = 0;
  bool passedRight = false, passedLeft = false;
  for (const auto& p : run) {
    maxError = std::max(maxError, std::fabs(std::hypot(p.x, p.y) - 1));
    // Near x = 1 and x = -1 the slope is vertical; passing both shows the run goes through them.
    passedRight = passedRight || p.x > 0.999;
    passedLeft = passedLeft || p.x < -0.999;
  }
  EXPECT_LT(maxError, 1e-9);
  // Clockwise through both vertical tangents.
  EXPECT_TRUE(passedRight);
  EXPECT_TRUE(passedLeft);
  // x grows at the first step, so the motion from the top of the circle is clockwise.
  EXPECT_GT(run[1].x, 0);
}

// A vertical slope is the steepest one, not an undefined one.
TEST(SolutionCurve, ArcStepSlopeSineOfVerticalSlopes) {
  Expression e;
  e.setVariable('x', 0.0);
  e.setVariable('y', 0.0);
  ASSERT_EQ(e.parse("1/x", 0), 0);
  // An infinite slope gives sine 1; at x = 1 the slope is 1, giving sin 45 degrees = sqrt(0.5).
  EXPECT_EQ(slopeSine(e, 0, 0, 'x', 'y'), 1);
  EXPECT_NEAR(slopeSine(e, 1, 0, 'x', 'y'), std::sqrt(0.5), 1e-15);
  ASSERT_EQ(e.parse("1e200*(x+1)", 0), 0);
  // A finite but huge slope also gives exactly 1.
  EXPECT_EQ(slopeSine(e, 0, 0, 'x', 'y'), 1);

  // Straight up through x = 0 of dy/dx = 1/x^2: the curve goes on.
  GraphFunction f = make("dy/dx = 1/x^2");
  dataSet curve;
  ASSERT_EQ(f.integrate(-0.5, 0, &curve, 0.05, 200, false, 1), 0);
  EXPECT_TRUE(allFinite(curve));
  // The point count shows the run does not stop at x = 0.
  EXPECT_EQ(curve.getPointCount(), 202);
}

TEST(SolutionCurve, Refusals) {
  struct Case {
    std::string text, text2;
    int method;
    double x0, step;
    int status;
  };
  // Each case maps to its code; the first four mirror the refusals of computeCurve, a step of 0 or
  // a NaN start gives -1, and an empty right side gives -9.
  const std::vector<Case> cases = {
      {"x^2 + y^2 = 1", "", 0, 0, 0.1, -4},
      {"x = y", "", 0, 0, 0.1, -11},
      {"r = 1", "", 0, 0, 0.1, -3},
      {"x = t", "y = t", 0, 0, 0.1, -6},
      {"dy/dx = y", "", 1, 0, 0, -1},
      {"dy/dx = y", "", 0, std::nan(""), 0.1, -1},
      {"dy/dx = y", "", 0, 0, std::nan(""), -1},
      // A system's sides are no dy/dx.
      {"dx/dt = y", "dy/dt = -x", 1, 0, 0.1, -8},
      {"dx/dt = y", "dy/dt = -x", 2, 0, 0.1, -8},
      {"y = ", "", 0, 0, 0.1, -9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " method " + std::to_string(c.method));
    GraphFunction f = make(c.text, c.text2);
    dataSet curve;
    // Ten steps in both directions, which a refusal must still leave without runs.
    EXPECT_EQ(f.integrate(c.x0, 1, &curve, c.step, 10, true, c.method), c.status);
    EXPECT_TRUE(curve.runs.empty());
  }
}

TEST(SolutionCurve, DomainShortensFixedSteps) {
  GraphFunction f = make("dy/dx = 1");
  f.setDomain("-0.32", "0.55");
  dataSet curve;
  ASSERT_EQ(f.integrate(0, 0, &curve, 0.1, 10, true, 0), 0);
  ASSERT_EQ(curve.runs.size(), 2u);
  // Steps of 0.1 forward from 0 stop at 0.5, the last one inside 0.55, giving 6 points.
  EXPECT_EQ(curve.runs[0].size(), 6u);  // up to x = 0.5
  // Backward from 0 the last step inside -0.32 is -0.3, giving 4 points.
  EXPECT_EQ(curve.runs[1].size(), 4u);  // down to x = -0.3
  curve.clearRuns();
  // A start at x = 1 outside the domain is refused with -12.
  EXPECT_EQ(f.integrate(1, 0, &curve, 0.1, 10, false, 0), -12);
  EXPECT_TRUE(curve.runs.empty());
}

TEST(SolutionCurve, StepCountsAreCapped) {
  GraphFunction f = make("dy/dx = 0*x");
  dataSet curve;
  ASSERT_EQ(f.integrate(0, 0, &curve, 1e-9, 2000000000, false, 2), 0);
  // Two billion requested steps are cut to maxSolverSteps, plus the starting point.
  EXPECT_EQ(curve.getPointCount(), graphmodel::maxSolverSteps + 1);
}

TEST(SolutionCurve, SystemTracesItsStagesToTheGivenStream) {
  GraphFunction f = make("dx/dt = -y", "dy/dt = x");
  // Copies of the pair's expressions are handed to the solver.
  Expression eF = f.first, eG = f.second;
  dataSet curve;
  std::ostringstream console;
  // From (1, 0), 100 steps of 0.1 give 101 points, checked below.
  ASSERT_EQ(rk4SolveSystem(eF, eG, 'x', 'y', 1, 0, 0.1, 100, &curve, console), 0);
  ASSERT_EQ(curve.runs.size(), 1u);
  EXPECT_EQ(curve.runs[0].size(), 101u);
  for (const auto& p : curve.runs[0]) EXPECT_NEAR(std::hypot(p.x, p.y), 1, 1e-5);
  // At t = 10 the point has turned through 10 radians.
  EXPECT_NEAR(curve.runs[0].back().x, std::cos(10.0), 1e-5);
  EXPECT_NEAR(curve.runs[0].back().y, std::sin(10.0), 1e-5);

  std::vector<std::string> lines;
  std::istringstream text(console.str());
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  // A header with both right sides and the start, then lines of K and L stage values.
  ASSERT_EQ(lines.size(), 161u);
  EXPECT_EQ(lines[0], "-y, x, 1, 0");
  EXPECT_EQ(lines[1], "K1= 0.1");
  EXPECT_EQ(lines[2], "L1= -0");
  EXPECT_EQ(lines[8].substr(0, 4), "L4= ");

  // Through integrate: forward only, whatever bothDirections says.
  std::ostringstream captured;
  // integrate writes its trace to std::cout, so the stream is redirected here and restored before
  // the checks.
  std::streambuf* saved = std::cout.rdbuf(captured.rdbuf());
  dataSet viaTool;
  const int status = f.integrate(1, 0, &viaTool, 0.1, 10, true, 0);
  std::cout.rdbuf(saved);
  EXPECT_EQ(status, 0);
  // One run although both directions were asked for.
  EXPECT_EQ(viaTool.runs.size(), 1u);
  EXPECT_EQ(captured.str().substr(0, 12), "-y, x, 1, 0\n");
}

}  // namespace
