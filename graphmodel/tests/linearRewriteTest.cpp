#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphmodel/graphFunction.h"

namespace {

struct RewriteCase {
  std::string lhs;
  std::string rhs;
  std::string newLhs;  // empty: both sides stay as they were
  std::string newRhs;
};

void expectRewrite(const RewriteCase& c) {
  SCOPED_TRACE(c.lhs + " = " + c.rhs);
  std::string lhs = c.lhs;
  std::string rhs = c.rhs;
  GraphFunction::rewriteLinear(lhs, rhs);
  if (c.newLhs.empty()) {
    EXPECT_EQ(lhs, c.lhs);
    EXPECT_EQ(rhs, c.rhs);
  } else {
    EXPECT_EQ(lhs, c.newLhs);
    EXPECT_EQ(rhs, c.newRhs);
  }
}

TEST(LinearRewrite, LinearFormsBecomeExplicit) {
  const std::vector<RewriteCase> cases = {
      {"2y", "4x + 6", "y", "2*x+3"},
      {"x + y", "3", "y", "-1*x+3"},
      {"2y - x", "4", "y", "0.5*x+2"},
      {"y - 2x", "-3", "y", "2*x-3"},
      {"0", "3x + 6", "x", "-2"},
      {"4y", "2", "y", "0.5"},
      {"y", "2y + x", "y", "-1*x+0"},
      {"y", "1*y + x", "x", "0"},  // the y terms cancel
      {"x", "2x + 1", "x", "-1"},
      {"y", "x + y", "x", "0"},
      {"2y", "4x", "y", "2*x+-0"},  // a negative zero intercept keeps the '+'
      // Term values: a dividend before a factor, a factor before a dividend,
      // a dividend alone.
      {"6/3*2x", "8", "x", "2"},
      {"3*6/2y", "18", "y", "2"},
      {"6/2x", "9", "x", "3"},
      {"3 * x + 2 y", "4", "y", "-1.5*x+2"},
      {"-x", "y", "y", "-1*x+0"},
  };
  for (const auto& c : cases) expectRewrite(c);
}

TEST(LinearRewrite, OtherEquationsStayAsTyped) {
  const std::vector<RewriteCase> cases = {
      {"y", "3x + 1", "", ""},  // explicit already
      {"x", "4", "", ""},
      {"5", "3", "", ""},       // no letter
      {"0", "0", "", ""},
      {"x^2 + y", "1", "", ""},
      {"y", "sin(x)", "", ""},
      {"xy", "1", "", ""},
      {"x/2 + y", "0", "", ""},  // '/' after a letter
      {"6/x + y", "0", "", ""},  // a dividend without a number after it
      {"3* + y", "0", "", ""},
      {".", "y", "", ""},
      {"r", "2", "", ""},
      {"dy/dx", "x", "", ""},
  };
  for (const auto& c : cases) expectRewrite(c);
}

// Forms that the formula language reads as products, or otherwise not as
// the sum of terms the rewrite would make of them, are left to the parsed
// formula.
TEST(LinearRewrite, RefusesWhatTheLanguageReadsDifferently) {
  const std::vector<RewriteCase> cases = {
      {"x y + 1", "0", "", ""},   // x*y, not x + y
      {"2y", "x y", "", ""},
      {"2 3x", "y", "", ""},      // 2*3*x
      {"2x3", "y", "", ""},       // 2*x*3
      {"2y", "x 2", "", ""},
      {"2*3*x", "y", "", ""},     // a factor of a factor
      {"12/3/2x", "y", "", ""},   // a dividend of a dividend
      {"- -3 + y", "x", "", ""},  // -(-3)
      {"2y", "x -", "", ""},      // the language refuses the trailing sign
  };
  for (const auto& c : cases) expectRewrite(c);
}

TEST(LinearRewrite, NumbersKeepFullPrecision) {
  expectRewrite({"3y", "x + 1", "y", "0.3333333333333333*x+0.3333333333333333"});
  expectRewrite({"7y", "1", "y", "0.14285714285714285"});
  expectRewrite({"1000000y", "x + 1000000", "y", "1e-06*x+1"});
}

TEST(LinearRewrite, OverflowingCoefficientsLeaveTheEquation) {
  const std::string huge = "1" + std::string(400, '0');
  expectRewrite({"2y", huge + "x", "", ""});
  expectRewrite({huge + "y", huge + "x", "", ""});
}

// The rewritten text is parsed again: what it computes must be what the
// typed equation meant.
TEST(LinearRewrite, RewrittenSidesEvaluateLikeTheEquation) {
  GraphFunction f;
  ASSERT_EQ(f.set("3y = x + 1"), kindCode(FunctionKind::ExplicitY));
  for (double x : {-2.0, 0.1, 7.0}) {
    f.first.setVariable('x', x);
    double y = 0;
    ASSERT_EQ(f.first.evaluate(&y), 0);
    EXPECT_DOUBLE_EQ(3 * y, x + 1) << x;
  }
}

}  // namespace
