// Slopes, solving, intersections and optima, with the statuses that tell the
// caller when there is no answer.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphmodel/graphFunction.h"
#include "testing/angleModeGuard.h"

namespace {

// Any output still equal to this value after a call was never written.
constexpr double untouched = 12345;
constexpr double inf = std::numeric_limits<double>::infinity();
const double nan = std::nan("");

// A pair is parsed with setPair; a kind of at most 0 means the text was refused.
GraphFunction make(const std::string& text, const std::string& text2 = "") {
  GraphFunction f;
  const int kind = text2.empty() ? f.set(text) : f.setPair(text, text2);
  EXPECT_GT(kind, 0) << text;
  return f;
}

// second selects the second derivative. For x^3 at 2, both it and the first derivative equal 12.
struct SlopeCase {
  std::string text;
  double x;
  bool second;
  int status;
  double expected;  // when status is 0
};

// The table's statuses are -8 for any kind other than y = f(x), -9 for an empty side, -4 where
// undefined, and -3 for a pole or a slope of 1e8.
TEST(PointTools, Slope) {
  const std::vector<SlopeCase> cases = {
      {"y = x^3", 2, false, 0, 12},
      {"y = x^3", 2, true, 0, 12},
      {"y = x^2", 3, false, 0, 6},
      {"r = 2", 1, false, -8, 0},
      {"x = y^2", 1, false, -8, 0},
      {"x^2 + y^2 = 4", 1, false, -8, 0},
      {"dy/dx = x", 1, false, -8, 0},
      {"y = ", 1, false, -9, 0},          // empty right side: nothing to differentiate
      {"y = sqrt(x)", 0, false, -4, 0},   // undefined left of 0
      {"y = 1/x", 0, false, -3, 0},       // a pole
      {"y = 1e8*x", 0, false, -3, 0},     // steeper than a drawn tangent can show
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    GraphFunction f;
    f.set(c.text);
    double out = untouched;
    EXPECT_EQ(f.slope(c.x, &out, c.second), c.status);
    if (c.status == 0)
      EXPECT_NEAR(out, c.expected, 1e-3);
    else
      EXPECT_EQ(out, untouched);
  }
  GraphFunction bounded = make("y = x^2");
  bounded.setDomain("0", "1");
  double out = untouched;
  // x = 2 lies outside the domain [0, 1], giving -12.
  EXPECT_EQ(bounded.slope(2, &out, false), -12);
}

TEST(PointTools, ParametricSlope) {
  GraphFunction f = make("x = cos(t)", "y = sin(t)");
  double dx = untouched, dy = untouched;
  ASSERT_EQ(f.parametricSlope(0, &dx, &dy, false), 0);
  EXPECT_NEAR(dx, 0, 1e-9);
  EXPECT_NEAR(dy, 1, 1e-9);
  ASSERT_EQ(f.parametricSlope(0, &dx, &dy, true), 0);
  EXPECT_NEAR(dx, -1, 1e-4);
  EXPECT_NEAR(dy, 0, 1e-4);
  // An explicit function has no parametric slope, giving -8.
  EXPECT_EQ(make("y = x").parametricSlope(0, &dx, &dy, false), -8);
  f.setDomain("1", "2");
  // t = 0 lies outside the domain [1, 2].
  EXPECT_EQ(f.parametricSlope(0, &dx, &dy, false), -12);
  GraphFunction root = make("x = t", "y = sqrt(t)");
  dx = dy = untouched;
  // At t = -1, sqrt(t) is undefined; the status is -4 and dy stays untouched.
  EXPECT_EQ(root.parametricSlope(-1, &dx, &dy, false), -4);
  EXPECT_EQ(dy, untouched);
}

enum Tool { SolveX, SolveY };

struct SolveCase {
  std::string text;
  Tool tool;
  double guess, target;
  int status;
  double expected;  // written for 0 and -12; otherwise the output is untouched
};

TEST(PointTools, SolveForXOrY) {
  const std::vector<SolveCase> cases = {
      {"y = x^2 - 4", SolveX, 1, 0, 0, 2},
      {"y = x^2 - 4", SolveX, -1, 0, 0, -2},
      {"y = x^2", SolveX, 1, -1, -2, untouched},  // no real root: 100 iterations
      {"y = 5", SolveX, 0, 2, -1, untouched},     // a flat line, also after the retry
      {"y = x^2", SolveX, 1, -2, -2, untouched},  // x^2 - -2 has no root either
      {"y = x^2", SolveX, 1, 2, 0, std::sqrt(2.0)},
      // Targets enter the equation at full precision.
      {"y = x", SolveX, 0, 0.1234567891, 0, 0.1234567891},
      {"x = y^2", SolveX, 0, 3, 0, 9},
      {"x = y^2", SolveY, 1, 4, 0, 2},
      {"y = x^2", SolveY, 0, 3, 0, 9},
      {"y = 1/x", SolveY, 0, 0, -3, untouched},
      {"y = sqrt(x)", SolveY, 0, -1, -4, untouched},
      {"x^2 + y^2 = 4", SolveY, 1, 0, 0, 2},
      {"x^2 + y^2 = 4", SolveX, -1, 0, 0, -2},
      {"r = 2", SolveX, 0, 0, -3, untouched},
      {"r = 2", SolveY, 0, 0, -3, untouched},
      // Differential equations have no curve to solve along.
      {"dy/dx = x", SolveX, 0, 0, -8, untouched},
      {"dy/dx = x", SolveY, 0, 0, -8, untouched},
      {"y = ", SolveX, 0, 0, -9, untouched},
      {"y = x", SolveX, 0, nan, -4, untouched},
      {"y = x", SolveY, 0, inf, -3, untouched},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + (c.tool == SolveX ? " solveX " : " solveY ") + std::to_string(c.target));
    GraphFunction f;
    f.set(c.text);
    double out = untouched;
    // The same guess and target go to solveX or solveY according to the case.
    const int status = c.tool == SolveX ? f.solveX(c.guess, c.target, &out)
                                        : f.solveY(c.guess, c.target, &out);
    EXPECT_EQ(status, c.status);
    if (c.expected == untouched)
      EXPECT_EQ(out, untouched);
    else
      EXPECT_NEAR(out, c.expected, 1e-9);
  }
}

TEST(PointTools, PairsCannotBeSolved) {
  double out = untouched;
  GraphFunction parametric = make("x = cos(t)", "y = sin(t)");
  // A parametric pair gets -6 from every tool and a differential system gets -8. None of these
  // calls write out.
  EXPECT_EQ(parametric.solveX(0, 0, &out), -6);
  EXPECT_EQ(parametric.yIntercept(0, &out), -6);
  GraphFunction system = make("dx/dt = y", "dy/dt = -x");
  EXPECT_EQ(system.xIntercept(0, &out), -8);
  EXPECT_EQ(system.solveY(0, 0, &out), -8);
  EXPECT_EQ(out, untouched);
}

TEST(PointTools, InterceptsAndDomains) {
  GraphFunction f = make("y = x^2 - 4");
  double out = untouched;
  ASSERT_EQ(f.xIntercept(1, &out), 0);
  EXPECT_NEAR(out, 2, 1e-10);
  ASSERT_EQ(f.yIntercept(7, &out), 0);
  EXPECT_EQ(out, -4);
  // The root found lies outside [0, 1]: written, but flagged.
  f.setDomain("0", "1");
  // The root x = 2 is written but flagged -12.
  EXPECT_EQ(f.xIntercept(1, &out), -12);
  EXPECT_NEAR(out, 2, 1e-10);
  EXPECT_EQ(f.yIntercept(0, &out), 0);
  // solveY at x = 3 finds 9, but x = 3 lies outside [0, 1].
  EXPECT_EQ(f.solveY(0, 3, &out), -12);
  // x = g(y) has a domain of y.
  GraphFunction g = make("x = y^2");
  g.setDomain("0", "2");
  // For x = y^2 the domain bounds y. At y = 3 the answer 9 is computed, but y lies outside [0, 2].
  EXPECT_EQ(g.solveX(0, 3, &out), -12);
  EXPECT_EQ(g.solveY(-1.5, 4, &out), -12);  // finds y = -2
}

struct IntersectCase {
  std::string text;
  std::string other;
  double x0, y0;
  int status;
  double x, y;
};

// The other curve is given as text equal to zero, searched from (x0, y0). Both coordinates are
// checked even on failure, where they must stay untouched.
TEST(PointTools, Intersect) {
  const std::vector<IntersectCase> cases = {
      {"y = x", "x^2 + y^2 - 2", 2, 0.5, 0, 1, 1},
      {"y = x", "2 - x - y", 0, 0, 0, 1, 1},
      {"x = y^2", "y - 1", 3, 3, 0, 1, 1},
      {"x^2 + y^2 = 2", "x - y", 2, 0.5, 0, 1, 1},
      {"y = 1", "y - 2", 0, 0, -1, untouched, untouched},  // parallel lines
      {"r = 1", "y", 0, 0, -3, untouched, untouched},
      {"dy/dx = 1", "y", 0, 0, -8, untouched, untouched},
      {"y = x", "y - (", 0, 0, -9, untouched, untouched},  // the other text does not parse
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " with " + c.other);
    GraphFunction f;
    f.set(c.text);
    double x = untouched, y = untouched;
    EXPECT_EQ(f.intersect(c.other, c.x0, c.y0, &x, &y), c.status);
    EXPECT_NEAR(x, c.x, 1e-9);
    EXPECT_NEAR(y, c.y, 1e-9);
  }
  GraphFunction parametric = make("x = t", "y = t");
  double x = untouched, y = untouched;
  // A parametric pair cannot be intersected, giving -6.
  EXPECT_EQ(parametric.intersect("y", 0, 0, &x, &y), -6);
}

struct OptimumCase {
  std::string text;
  std::string domainMin, domainMax;
  double x0, y0;
  int status;
  double x, y;
  // 0 means radians; the degree case expects the maximum of sin at x = 90.
  int angleMode = 0;
};

TEST(PointTools, Optimum) {
  const std::vector<OptimumCase> cases = {
      {"y = x^2 - 2x", "", "", 0, 0, 0, 1, -1},
      {"y = -(x-3)^2 + 5", "", "", 0, 0, 0, 3, 5},
      {"x = y^2 + 1", "", "", 0, 2, 0, 1, 0},
      {"y = x^3", "", "", 0.5, 0, -5, untouched, untouched},  // a level inflection
      {"y = x^2 - 2x", "2", "3", 0, 0, -12, untouched, untouched},
      {"y = 2x", "", "", 0, 0, -1, untouched, untouched},  // no curvature at all
      {"x^2 + y^2 = 1", "", "", 0, 0, -4, untouched, untouched},
      {"r = 1", "", "", 0, 0, -3, untouched, untouched},
      {"dy/dx = x", "", "", 0, 0, -8, untouched, untouched},
      {"y = ", "", "", 0, 0, -9, untouched, untouched},
      // Flat extrema: the slope's rounding noise, over a small curvature,
      // moves each step by more than 1e-10.
      {"y = 0.01x^2 + 3", "", "", 0.2, 0, 0, 0, 3},
      {"y = sin(x)", "", "", 52.5, 0, 0, 90, 1, 1},
      {"y = sin(x)", "", "", 1, 0, 0, std::acos(0.0), 1},
  };
  // Radians are set before the cases, and each case then sets its own mode.
  wxtest::AngleModeGuard angle(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " from " + std::to_string(c.x0) + (c.angleMode ? " in degrees" : ""));
    angle.set(c.angleMode);
    GraphFunction f;
    f.set(c.text);
    // Empty bounds are passed for the cases that have no domain.
    f.setDomain(c.domainMin, c.domainMax);
    double x = untouched, y = untouched;
    EXPECT_EQ(f.optimum(c.x0, c.y0, &x, &y), c.status);
    EXPECT_NEAR(x, c.x, 1e-6);
    EXPECT_NEAR(y, c.y, 1e-6);
  }
  double x = untouched, y = untouched;
  // Pairs get the same -6 and -8 from optimum as from the other tools.
  EXPECT_EQ(make("x = t", "y = t").optimum(0, 0, &x, &y), -6);
  EXPECT_EQ(make("dx/dt = y", "dy/dt = x").optimum(0, 0, &x, &y), -8);
}

}  // namespace
