// Derivatives and Newton searches on parsed formulas, end to end.

#include <cmath>

#include <gtest/gtest.h>

#include "expression/expression.h"
#include "graphmodel/derivatives.h"
#include "graphmodel/newton.h"

namespace {

// x and y are set to 0 before parsing, and a nonzero parse status fails the test.
Expression formula(const char* text) {
  Expression e;
  e.setVariable('x', 0.0);
  e.setVariable('y', 0.0);
  EXPECT_EQ(e.parse(text, 0), 0) << text;
  return e;
}

TEST(Numerics, DerivativesOfParsedFormulas) {
  Expression square = formula("x^2");
  double d = 0;
  EXPECT_EQ(derivative1(square, 'x', 3, &d), 0);
  EXPECT_NEAR(d, 6, 1e-9);
  // derivative1 leaves the variable at its last sample, 3.0002, not at 3, so callers must set it
  // again before further evaluations.
  EXPECT_DOUBLE_EQ(square.variable('x'), 3.0002);
  EXPECT_EQ(derivative2(square, 'x', 2, &d), 0);
  EXPECT_NEAR(d, 2, 1e-4);
  // derivative2 likewise leaves x moved, here at 2.0004.
  EXPECT_DOUBLE_EQ(square.variable('x'), 2.0004);

  Expression reciprocal = formula("1/x");
  // At the pole the status is -3, yet a large finite slope of 1.25e8 is still written.
  EXPECT_EQ(derivative1(reciprocal, 'x', 0, &d), -3);
  EXPECT_NEAR(d, 1.25e8, 1e-3);

  Expression root = formula("sqrt(x)");
  // Left of the domain of sqrt the status is -4 and the slope is NaN.
  EXPECT_EQ(derivative1(root, 'x', 0, &d), -4);
  EXPECT_TRUE(std::isnan(d));

  // Degree mode is the evaluator's business; y stays as set.
  Expression product = formula("x*y");
  product.setVariable('y', 4);
  EXPECT_EQ(derivative1(product, 'x', 1, &d), 0);
  EXPECT_NEAR(d, 4, 1e-9);
}

// A formula that never parsed has no tokens: nothing to differentiate.
TEST(Numerics, UnparsedFormulaFails) {
  Expression empty;
  double d = 0;
  // Without tokens the status is -5 and d is set to NaN. newtonRoot returns -1 without writing its
  // output.
  EXPECT_EQ(derivative1(empty, 'x', 1, &d), -5);
  EXPECT_TRUE(std::isnan(d));
  double out = 7;
  EXPECT_EQ(newtonRoot(empty, 'x', 1, &out), -1);
  EXPECT_EQ(out, 7);
}

TEST(Numerics, NewtonOnParsedFormulas) {
  Expression parabola = formula("x^2 - 4");
  double out = 0;
  EXPECT_EQ(newtonRoot(parabola, 'x', 1, &out), 0);
  EXPECT_NEAR(out, 2, 1e-11);
  EXPECT_EQ(newtonRoot(parabola, 'x', -1, &out), 0);
  EXPECT_NEAR(out, -2, 1e-11);

  Expression noZero = formula("x^2 + 1");
  out = 7;
  // With no real zero the status is -2 and out keeps its 7.
  EXPECT_EQ(newtonRoot(noZero, 'x', 1, &out), -2);
  EXPECT_EQ(out, 7);

  Expression optimum = formula("x^2 - 2x");
  EXPECT_EQ(newtonOptimum(optimum, 'x', 0, &out), 0);
  EXPECT_NEAR(out, 1, 1e-8);

  Expression line = formula("x - y");
  Expression circle = formula("x^2 + y^2 - 2");
  double x = 0;
  double y = 0;
  EXPECT_EQ(newtonRoot2D(line, circle, 'x', 2, 'y', 0.5, &x, &y), 0);
  EXPECT_NEAR(x, 1, 1e-9);
  EXPECT_NEAR(y, 1, 1e-9);
}

}  // namespace
