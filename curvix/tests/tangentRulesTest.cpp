// The Tangent tool's line, its equation and its label.

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "curvix/tangentRules.h"
#include "graphmodel/functionList.h"
#include "testing/commaDecimalLocale.h"

namespace {

using curvix::TangentLine;

// The cases fix the label's rules. A slope or intercept of magnitude below 1e-8 is written as
// zero, and exactly 1e-8 is kept. A slope within 5e-9 of 1 or -1 is written as x or -x, while 1 +
// 2e-8 is not and shows as 1x. A zero slope gives "y= c" with no space before the equals sign.
// Other numbers get five significant digits, so 0.123456 becomes 0.12346 and -1234567 becomes
// -1.2346e+06.
TEST(TangentRules, TheLabelWritesWholeSlopesAndZeroAsSuch) {
  const struct {
    double m;
    double c;
    const char* label;
  } cases[] = {
      {1, 3, "y = x + 3"},
      {-1, -2, "y = -x - 2"},
      {2.5, 0, "y = 2.5x"},
      {0, 4, "y= 4"},
      {0, -4, "y= -4"},
      {0, 0, "y= 0"},
      {2, -1, "y = 2x - 1"},
      {1 + 5e-9, 0, "y = x"},
      {1 - 5e-9, 0, "y = x"},
      {-1 + 5e-9, 1, "y = -x + 1"},
      {1 + 2e-8, 0, "y = 1x"},  // no longer counted as 1, shown with five digits
      {5e-9, 2, "y= 2"},
      {-5e-9, -2, "y= -2"},
      {1e-8, 0, "y = 1e-08x"},
      {3, 5e-9, "y = 3x"},
      {3, -5e-9, "y = 3x"},
      {3, 1e-8, "y = 3x + 1e-08"},
      {0, 5e-9, "y= 0"},
      {0, -5e-9, "y= 0"},
      {0.123456, -98765.4, "y = 0.12346x - 98765"},
      {-1234567, 0.5, "y = -1.2346e+06x + 0.5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(curvix::tangentLabel({c.m, c.c}), c.label) << "m " << c.m << ", c " << c.c;
  }
}

// The equation keeps what the label rounds away, so that the tools work on
// the line itself; it is read back by the formula parser.
TEST(TangentRules, TheEquationKeepsFifteenDigitsWhateverTheLocale) {
  // The equation keeps fifteen significant digits and always joins the intercept with " + ", so an
  // intercept of -1 reads "+ -1". The comma locale is set where it is installed.
  wxtest::commaDecimalLocale comma;  // where installed; the text never changes
  EXPECT_EQ(curvix::tangentEquation({2, -1}), "y = 2x + -1");
  EXPECT_EQ(curvix::tangentEquation({1.0 / 3, 0.1}), "y = 0.333333333333333x + 0.1");
  EXPECT_EQ(curvix::tangentEquation({-2.5e-7, 1e20}), "y = -2.5e-07x + 1e+20");

  // Round trip: the equation is parsed back, and a positive id means the parse succeeded. At x = 3
  // the line gives 3 * (1/3) - 2.5e-7 = 1 - 2.5e-7. The 1e-14 tolerance shows that the digits the
  // label would round away survive.
  FunctionList functions;
  const int id = functions.add(curvix::tangentEquation({1.0 / 3, -2.5e-7}));
  ASSERT_GT(id, 0);
  double y = 0;
  ASSERT_EQ(functions.solveY(id, 0, 3, &y), 0);
  EXPECT_NEAR(y, 1 - 2.5e-7, 1e-14);
}

// tangentAt gives a line only at a finite x where a y = f(x) function has a value inside its
// domain. For x^2 at 1, the slope is 2 and the intercept is 1 - 2 * 1 = -1. For sqrt(x) at 4, the
// slope is 1 / (2 * 2) = 0.25 and the intercept is 2 - 0.25 * 4 = 1.
TEST(TangentRules, TheLineTouchesTheFunctionOrThereIsNone) {
  FunctionList functions;
  const int parabola = functions.add("y = x^2");
  const int root = functions.add("y = sqrt(x)");
  const int pole = functions.add("y = 1/x");
  const int relation = functions.add("x^2 + y^2 = 4");
  // The domain -1 to 2 is what rules out the parabola at x = 3; id 99 was never added.
  functions.setDomain(parabola, "-1", "2");
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    int id;
    double x;
    std::optional<TangentLine> line;
  } cases[] = {
      {parabola, 1, TangentLine{2, -1}},
      {parabola, 0, TangentLine{0, 0}},
      {parabola, 3, std::nullopt},  // outside the domain
      {root, 4, TangentLine{0.25, 1}},
      {root, -1, std::nullopt},
      {pole, 0, std::nullopt},
      {relation, 0, std::nullopt},  // not y = f(x)
      {parabola, inf, std::nullopt},
      {parabola, std::nan(""), std::nullopt},
      {99, 1, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "function " << c.id << " at " << c.x);
    const std::optional<TangentLine> line = curvix::tangentAt(functions, c.id, c.x);
    // This is an ASSERT, so a missing line stops the test before c.line or line is dereferenced.
    ASSERT_EQ(line.has_value(), c.line.has_value());
    if (!line) continue;
    EXPECT_NEAR(line->slope, c.line->slope, 1e-7);
    EXPECT_NEAR(line->intercept, c.line->intercept, 1e-7);
  }
}

// slopeResult writes x and the slope with five significant digits, so 3.14159 becomes 3.1416. Any
// slope of magnitude below 1e-8 is written as 0, including -0.0, so no "-0" appears.
TEST(TangentRules, TheSlopeResultShowsFiveDigitsAndSnapsZeroLikeTheLabel) {
  const struct {
    double x;
    double slope;
    const char* result;
  } cases[] = {
      {1, 2, "Slope at x = 1 is 2"},
      {3.14159, -0.000123456, "Slope at x = 3.1416 is -0.00012346"},
      {2, -2.4055e-12, "Slope at x = 2 is 0"},  // a turning point, labelled "y= -2"
      {0, 5e-9, "Slope at x = 0 is 0"},
      {-1, -0.0, "Slope at x = -1 is 0"},
      {1, 1e-8, "Slope at x = 1 is 1e-08"},  // the snap's bound is open, as in the label
      {1, -1e-8, "Slope at x = 1 is -1e-08"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(curvix::slopeResult(c.x, c.slope), c.result) << "x " << c.x << ", slope " << c.slope;
  }
}

}  // namespace
