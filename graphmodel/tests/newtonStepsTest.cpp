#include "graphmodel/newtonSteps.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphmodel/tests/recordingFormula.h"

namespace {

constexpr double untouched = -12345;

struct RootCase {
  std::string name;
  RecordingFormula::Function f;
  double start;
  int status;
  double expected;     // when status is 0
  double tolerance;
  int evaluations;     // -1: not checked
};

// One iteration of newtonRoot costs six evaluations: a first derivative and
// the value.
TEST(NewtonSteps, RootTable) {
  const std::vector<RootCase> cases = {
      {"x^2-4 from 1", [](double x, double) { return x * x - 4; }, 1, 0, 2, 1e-11, -1},
      {"x^2-4 from its zero", [](double x, double) { return x * x - 4; }, 2, 0, 2, 0, 6},
      {"constant", [](double, double) { return 5.0; }, 1, -1, 0, 0, 5},
      {"x^2+1 has no real zero", [](double x, double) { return x * x + 1; }, 1, -2, 0, 0, 600},
      {"triple zero of x^3", [](double x, double) { return x * x * x; }, 1, 0, 0, 1e-3, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingFormula formula(c.f);
    double out = untouched;
    EXPECT_EQ(newtonSteps::root(formula, 'x', c.start, &out), c.status);
    if (c.status == 0) {
      EXPECT_NEAR(out, c.expected, c.tolerance);
    } else {
      EXPECT_EQ(out, untouched);
    }
    if (c.evaluations >= 0) {
      EXPECT_EQ(formula.evaluations(), c.evaluations);
    }
  }
}

// The first step is a tenth of Newton's; every later one overshoots it by a
// tenth. On x - 3 from 0 the iterates are 0.3, 3.27, 2.973, ...
TEST(NewtonSteps, FirstStepIsDampedLaterStepsOvershoot) {
  RecordingFormula line([](double x, double) { return x - 3; });
  double out = 0;
  ASSERT_EQ(newtonSteps::root(line, 'x', 0, &out), 0);
  EXPECT_NEAR(out, 3, 1e-10);
  // The first evaluation of each iteration is the derivative's at the iterate.
  ASSERT_GE(line.evaluations(), 18);
  EXPECT_NEAR(line.xs[6], 0.3, 1e-9);
  EXPECT_NEAR(line.xs[12], 3.27, 1e-9);
  EXPECT_NEAR(line.xs[18], 2.973, 1e-9);
}

TEST(NewtonSteps, FormulaWithoutValueFailsInsteadOfReadingStaleNumbers) {
  for (int status : {-2, -5}) {
    SCOPED_TRACE(status);
    RecordingFormula formula = RecordingFormula::withoutValue(status);
    RecordingFormula other([](double x, double y) { return x - y; });
    double out1 = untouched;
    double out2 = untouched;
    EXPECT_EQ(newtonSteps::root(formula, 'x', 1, &out1), -1);
    EXPECT_EQ(newtonSteps::optimum(formula, 'x', 1, &out1), -1);
    EXPECT_EQ(newtonSteps::root2D(formula, other, 'x', 1, 'y', 1, &out1, &out2), -1);
    EXPECT_EQ(out1, untouched);
    EXPECT_EQ(out2, untouched);
  }
}

TEST(NewtonSteps, NonFiniteStartsAreRefused) {
  const double inf = std::numeric_limits<double>::infinity();
  for (double start : {std::nan(""), inf, -inf}) {
    SCOPED_TRACE(start);
    RecordingFormula f([](double x, double) { return x * x - 4; });
    RecordingFormula g([](double x, double y) { return x - y; });
    double out1 = untouched;
    double out2 = untouched;
    EXPECT_EQ(newtonSteps::root(f, 'x', start, &out1), -1);
    EXPECT_EQ(newtonSteps::optimum(f, 'x', start, &out1), -1);
    EXPECT_EQ(newtonSteps::root2D(f, g, 'x', start, 'y', 0, &out1, &out2), -1);
    EXPECT_EQ(newtonSteps::root2D(f, g, 'x', 0, 'y', start, &out1, &out2), -1);
    EXPECT_EQ(out1, untouched);
    EXPECT_EQ(out2, untouched);
    EXPECT_EQ(f.evaluations() + g.evaluations(), 0);
  }
}

// An iteration of newtonOptimum costs 26 evaluations: a second derivative
// (21) and a first (5).
TEST(NewtonSteps, Optimum) {
  RecordingFormula parabola([](double x, double) { return x * x - 2 * x; });
  double out = untouched;
  EXPECT_EQ(newtonSteps::optimum(parabola, 'x', 0, &out), 0);
  EXPECT_NEAR(out, 1, 1e-8);
  EXPECT_EQ(parabola.evaluations() % 26, 0);

  // A stationary point that is no extremum is found all the same.
  RecordingFormula cube([](double x, double) { return x * x * x; });
  EXPECT_EQ(newtonSteps::optimum(cube, 'x', 0.5, &out), 0);
  EXPECT_NEAR(out, 0, 1e-3);

  RecordingFormula line([](double x, double) { return 2 * x; });
  out = untouched;
  EXPECT_EQ(newtonSteps::optimum(line, 'x', 0.5, &out), -1);
  EXPECT_EQ(out, untouched);
}

// Well-curved extrema end where and when they always did: the slope's
// rounding noise is far below the tolerance there. On flat ones it is not,
// and the search ends once its steps are of that noise.
TEST(NewtonSteps, OptimumTable) {
  const std::vector<RootCase> cases = {
      {"x^2-2x from 0", [](double x, double) { return x * x - 2 * x; }, 0, 0, 1.0000000000093381, 0, 312},
      {"-(x-3)^2+5 from 0", [](double x, double) { return -(x - 3) * (x - 3) + 5; }, 0, 0, 2.9999999999991203,
       0, 338},
      {"exp(x)-2x from 0", [](double x, double) { return std::exp(x) - 2 * x; }, 0, 0, 0.69314718056229352, 0,
       338},
      // Its iterates flipped between +1.4e-10 and -1.4e-10 for 100 iterations.
      {"0.01x^2+3 from 0.2", [](double x, double) { return 0.01 * x * x + 3; }, 0.2, 0, 0, 1e-8, -1},
      // The weighted sum of these values is beyond the doubles; their noise is not.
      {"1e307 cos(x) from 0.3", [](double x, double) { return 1e307 * std::cos(x); }, 0.3, 0, 0, 1e-8, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingFormula formula(c.f);
    double out = untouched;
    EXPECT_EQ(newtonSteps::optimum(formula, 'x', c.start, &out), c.status);
    EXPECT_NEAR(out, c.expected, c.tolerance);
    if (c.evaluations >= 0) {
      EXPECT_EQ(formula.evaluations(), c.evaluations);
    }
  }
}

// An iteration of newtonRoot2D costs 22 evaluations: four first derivatives
// and the two values.
TEST(NewtonSteps, Root2D) {
  RecordingFormula line([](double x, double y) { return x - y; });
  RecordingFormula circle([](double x, double y) { return x * x + y * y - 2; });
  double outX = untouched;
  double outY = untouched;
  EXPECT_EQ(newtonSteps::root2D(line, circle, 'x', 2, 'y', 0.5, &outX, &outY), 0);
  EXPECT_NEAR(outX, 1, 1e-9);
  EXPECT_NEAR(outY, 1, 1e-9);
  EXPECT_EQ((line.evaluations() + circle.evaluations()) % 22, 0);

  // The first equation holds at the start and the second does not: the
  // search goes on until both hold.
  RecordingFormula vertical([](double x, double) { return x - 1; });
  RecordingFormula parabola([](double x, double y) { return y - x * x; });
  outX = outY = untouched;
  EXPECT_EQ(newtonSteps::root2D(vertical, parabola, 'x', 1, 'y', 5, &outX, &outY), 0);
  EXPECT_NEAR(outX, 1, 1e-9);
  EXPECT_NEAR(outY, 1, 1e-9);

  // Neither depends on y: the determinant is 0 at once.
  RecordingFormula f([](double x, double) { return x - 1; });
  RecordingFormula g([](double x, double) { return x - 2; });
  outX = outY = untouched;
  EXPECT_EQ(newtonSteps::root2D(f, g, 'x', 0, 'y', 0, &outX, &outY), -1);
  EXPECT_EQ(outX, untouched);
  EXPECT_EQ(outY, untouched);
  EXPECT_EQ(f.evaluations() + g.evaluations(), 20);
}

}  // namespace
