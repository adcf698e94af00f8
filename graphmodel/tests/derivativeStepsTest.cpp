#include "graphmodel/derivativeSteps.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphmodel/tests/recordingFormula.h"

namespace {

using derivativeSteps::firstDerivative;
using derivativeSteps::secondDerivative;

struct DerivativeCase {
  std::string name;
  RecordingFormula::Function f;
  double x;
  double expected;  // NaN: the result must not be a number
  int status;
};

TEST(DerivativeSteps, FirstDerivativeValuesAndStatuses) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<DerivativeCase> cases = {
      {"x^2 at 3", [](double x, double) { return x * x; }, 3, 6, 0},
      {"1e8 x is too steep", [](double x, double) { return 1e8 * x; }, 1, 1e8, -3},
      // The value at x itself is infinite; the stencil points are not.
      {"1/x at 0", [](double x, double) { return 1 / x; }, 0, 1.25e8, -3},
      {"sqrt(x) at 0", [](double x, double) { return std::sqrt(x); }, 0, nan, -4},
      {"x/x at 0", [](double x, double) { return x / x; }, 0, 0, -4},
      // Finite values whose differences overflow are a vertical slope.
      {"huge values", [](double x, double) { return x < 0 ? -1e308 : 1e308; }, 0, INFINITY, -3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingFormula formula(c.f);
    double d = 0;
    EXPECT_EQ(firstDerivative(formula, 'x', c.x, &d), c.status);
    if (std::isnan(c.expected)) {
      EXPECT_TRUE(std::isnan(d)) << d;
    } else if (std::isinf(c.expected)) {
      EXPECT_EQ(d, c.expected);
    } else {
      EXPECT_NEAR(d, c.expected, 1e-6 * std::max(1.0, std::fabs(c.expected)));
    }
  }
}

TEST(DerivativeSteps, FirstDerivativeEvaluatesAtTheFiveStencilPointsInOrder) {
  RecordingFormula formula([](double x, double) { return x * x; });
  double d = 0;
  firstDerivative(formula, 'x', 2, &d);
  const std::vector<double> expected = {2, 2 - 0.0002, 2 - 0.0001, 2 + 0.0001, 2 + 0.0002};
  EXPECT_EQ(formula.xs, expected);
  EXPECT_EQ(formula.x, 2.0002);  // the letter is left at the last point
}

TEST(DerivativeSteps, SecondDerivativeCosts21EvaluationsAndLeavesTheLetterAt4h) {
  RecordingFormula cube([](double x, double) { return x * x * x; });
  double d = 0;
  EXPECT_EQ(secondDerivative(cube, 'x', 1, &d), 0);
  EXPECT_NEAR(d, 6, 1e-4);
  EXPECT_EQ(cube.evaluations(), 21);
  EXPECT_DOUBLE_EQ(cube.x, 1.0004);

  RecordingFormula square([](double x, double) { return x * x; });
  EXPECT_EQ(secondDerivative(square, 'x', 3, &d), 0);
  EXPECT_NEAR(d, 2, 1e-4);
}

TEST(DerivativeSteps, OtherLettersKeepTheirValues) {
  RecordingFormula formula([](double x, double y) { return x * y; });
  formula.y = 5;
  double d = 0;
  EXPECT_EQ(firstDerivative(formula, 'x', 1, &d), 0);
  EXPECT_NEAR(d, 5, 1e-9);
  for (double y : formula.ys) EXPECT_EQ(y, 5);
}

// An evaluation that leaves no value must not lend the stencil whatever the
// result variable held: the derivative is NaN and the status says why.
TEST(DerivativeSteps, EvaluationsWithoutValueGiveNaN) {
  for (int status : {-2, -5}) {
    SCOPED_TRACE(status);
    RecordingFormula formula = RecordingFormula::withoutValue(status);
    double d = 1;
    EXPECT_EQ(firstDerivative(formula, 'x', 1, &d), status);
    EXPECT_TRUE(std::isnan(d));
    d = 1;
    EXPECT_EQ(secondDerivative(formula, 'x', 1, &d), status);
    EXPECT_TRUE(std::isnan(d));
  }
}

// A constant formula would give slope 0 anywhere, at NaN and infinity too.
TEST(DerivativeSteps, NonFinitePointsAreRefusedWithoutEvaluating) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double x;
    int status;
  } cases[] = {{std::nan(""), -4}, {inf, -3}, {-inf, -3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    RecordingFormula constant([](double, double) { return 5.0; });
    double d = 0;
    EXPECT_EQ(firstDerivative(constant, 'x', c.x, &d), c.status);
    EXPECT_TRUE(std::isnan(d));
    EXPECT_EQ(secondDerivative(constant, 'x', c.x, &d), c.status);
    EXPECT_TRUE(std::isnan(d));
    EXPECT_EQ(constant.evaluations(), 0);
  }
}

}  // namespace
