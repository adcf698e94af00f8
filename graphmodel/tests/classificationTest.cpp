#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphmodel/graphFunction.h"
#include "testing/angleModeGuard.h"

namespace {

using enum FunctionKind;

struct EquationCase {
  std::string text;
  int result;           // a FunctionKind or a negative code
  std::string lhs1;     // checked on success
  std::string rhs1;
  int errorPosition1;   // checked on failure
};

TEST(Classification, SingleEquations) {
  const std::vector<EquationCase> cases = {
      {"y = x^2", kindCode(ExplicitY), "y", "x^2", 0},
      {"Y = X^2", kindCode(ExplicitY), "y", "x^2", 0},
      {"x^2 = y", kindCode(ExplicitY), "y", "x^2", 0},
      {"x = y^2 + 1", kindCode(ExplicitX), "x", "y^2 + 1", 0},
      {"y = x*y + 1", kindCode(Implicit), "0", "x*y + 1-(y)", 0},
      {"0 = x^2 + y^2 - 1", kindCode(Implicit), "0", "x^2 + y^2 - 1", 0},
      {"x^2 + y^2 - 1 = 0", kindCode(Implicit), "0", "x^2 + y^2 - 1", 0},
      {"x^2 + y^2 = 4", kindCode(Implicit), "0", "4-(x^2 + y^2)", 0},
      {"x = exp(y)", kindCode(Implicit), "0", "exp(y)-(x)", 0},  // "exp" holds an x
      {"r = 2*cos(t)", kindCode(Polar), "r", "2*cos(t)", 0},
      {"dy/dx = x*y", kindCode(DiffEq), "dy/dx", "x*y", 0},
      // Exchanged to "0 = y", and brought back by the linear rewrite.
      {"y = 0", kindCode(ExplicitY), "y", "0", 0},
      {"x = 0", kindCode(ExplicitX), "x", "0", 0},
      {"2y = 4x + 6", kindCode(ExplicitY), "y", "2*x+3", 0},
      {"3x + 6 = 0", kindCode(ExplicitX), "x", "-2", 0},
      {"x y + 1 = 0", kindCode(Implicit), "0", "x y + 1", 0},  // a product, not linear
      {"y x", -1, "", "", 0},
      {"y = x = 2", -2, "", "", 6},  // the 0-based index of the second '='
      {"y = 2*q", -2, "", "", 7},
      {"x^2 + q = 4", -2, "", "", 7},  // in the left side, moved behind the right
      {"x = cos(t)", -2, "", "", 9},   // t is no letter of x = f(y)
      {"r = x", -2, "", "", 5},
      // "0" moves to the left, nothing brings r or dy/dx back.
      {"r = 0", -2, "", "", 1},
      {"dy/dx = 0", -2, "", "", 1},
      // Bytes outside ASCII (UTF-8 text) keep their case and are refused.
      {"y = x\u00b2", -2, "", "", 6},
      {"\u00c4 = x^2 + y", -2, "", "", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    GraphFunction f;
    EXPECT_EQ(f.set(c.text), c.result);
    EXPECT_EQ(f.text1(), c.text);
    if (c.result > 0) {
      EXPECT_EQ(f.kind(), c.result);
      EXPECT_EQ(f.lhs1(), c.lhs1);
      EXPECT_EQ(f.rhs1(), c.rhs1);
      EXPECT_TRUE(f.first.isValid());
    } else {
      EXPECT_EQ(f.errorPosition1(), c.errorPosition1);
    }
  }
}

// Errors are reported where the user typed the faulty character, also when
// the sides were exchanged or joined into one formula.
TEST(Classification, ErrorPositionsPointIntoTheTypedText) {
  const std::vector<EquationCase> cases = {
      {"x^2 + q - 1 = 0", -2, "", "", 7},  // sides exchanged to put 0 left
      {"x*y + q = y", -2, "", "", 7},      // sides exchanged, then joined
      {"y^2 = x-(q)", -2, "", "", 10},     // the right side holds "-(" itself
      {"  y =   2*q", -2, "", "", 11},
      {"2*q = y", -2, "", "", 3},
      {"x^2 + y^2 = 4q", -2, "", "", 14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    GraphFunction f;
    EXPECT_EQ(f.set(c.text), c.result);
    ASSERT_EQ(f.errorPosition1(), c.errorPosition1);
    EXPECT_EQ(c.text[c.errorPosition1 - 1], 'q');
  }
}

TEST(Classification, EmptyRightSideLeavesAnInvalidFormula) {
  GraphFunction f;
  EXPECT_EQ(f.set("y ="), kindCode(ExplicitY));
  EXPECT_EQ(f.errorPosition1(), -1);
  EXPECT_FALSE(f.first.isValid());
}

TEST(Classification, DeclaresOnlyTheLettersOfItsKind) {
  GraphFunction polar;
  ASSERT_EQ(polar.set("r = t"), kindCode(Polar));
  EXPECT_TRUE(polar.first.isDeclared('t'));
  EXPECT_FALSE(polar.first.isDeclared('x'));
  GraphFunction explicitY;
  ASSERT_EQ(explicitY.set("y = x"), kindCode(ExplicitY));
  EXPECT_TRUE(explicitY.first.isDeclared('x'));
  EXPECT_TRUE(explicitY.first.isDeclared('y'));
  EXPECT_FALSE(explicitY.first.isDeclared('t'));
}

struct PairCase {
  std::string text1;
  std::string text2;
  int result;
  std::string lhs1, rhs1, lhs2, rhs2;  // checked on success
  int errorPosition;  // of the typed text at fault, checked for -2 and -7
};

TEST(Classification, Pairs) {
  const std::vector<PairCase> cases = {
      {"x = cos(t)", "y = sin(t)", kindCode(Parametric), "x", "cos(t)", "y", "sin(t)", 0},
      {"y = sin(t)", "x = cos(t)", kindCode(Parametric), "x", "cos(t)", "y", "sin(t)", 0},
      {"cos(t) = x", "sin(t) = y", kindCode(Parametric), "x", "cos(t)", "y", "sin(t)", 0},
      {"dy/dt = x", "dx/dt = -y", kindCode(DiffEqSystem), "dx/dt", "-y", "dy/dt", "x", 0},
      {"x*y = dx/dt", "dy/dt = x", kindCode(DiffEqSystem), "dx/dt", "x*y", "dy/dt", "x", 0},
      {"X = cos(t)", "Y = sin(t)", -6, "", "", "", "", 0},  // names as typed
      {"x = cos(t)", "z = sin(t)", -6, "", "", "", "", 0},
      {"x = cos(t)", "y", -1, "", "", "", "", 0},
      {"x", "y = t", -1, "", "", "", "", 0},
      {"x = 1 = t", "y = t", -2, "", "", "", "", 6},  // 0-based index of the second '='
      {"x = t", "y = 1 = t", -7, "", "", "", "", 6},
      {"x = cos(q)", "y = sin(t)", -2, "", "", "", "", 9},
      {"x = cos(t)", "y = sin(q)", -7, "", "", "", "", 9},
      // The equations are put in order; errors stay with the text they are in.
      {"y = sin(t)", "x = cos(q)", -7, "", "", "", "", 9},
      {"y = sin(q)", "x = cos(t)", -2, "", "", "", "", 9},
      {"cos(q) = x", "y = t", -2, "", "", "", "", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text1 + "; " + c.text2);
    GraphFunction f;
    EXPECT_EQ(f.setPair(c.text1, c.text2), c.result);
    EXPECT_EQ(f.text1(), c.text1);
    EXPECT_EQ(f.text2(), c.text2);
    if (c.result > 0) {
      EXPECT_EQ(f.kind(), c.result);
      EXPECT_EQ(f.lhs1(), c.lhs1);
      EXPECT_EQ(f.rhs1(), c.rhs1);
      EXPECT_EQ(f.lhs2(), c.lhs2);
      EXPECT_EQ(f.rhs2(), c.rhs2);
    } else if (c.result == -2) {
      EXPECT_EQ(f.errorPosition1(), c.errorPosition);
      EXPECT_EQ(f.kind(), 0);
    } else if (c.result == -7) {
      EXPECT_EQ(f.errorPosition2(), c.errorPosition);
      EXPECT_EQ(f.kind(), 0);
    }
  }
}

double valueAt(Expression& e, char letter, double v) {
  e.setVariable(letter, v);
  double out = 0;
  EXPECT_EQ(e.evaluate(&out), 0);
  return out;
}

TEST(Classification, CopiesKeepKindFormulasAndTexts) {
  GraphFunction system;
  ASSERT_EQ(system.setPair("dy/dt = x", "dx/dt = -y"), kindCode(DiffEqSystem));
  system.id = 4;
  const GraphFunction copy = system;
  EXPECT_EQ(copy.id, 4);
  EXPECT_EQ(copy.kind(), kindCode(DiffEqSystem));
  EXPECT_EQ(copy.text1(), "dy/dt = x");
  GraphFunction c = copy;
  EXPECT_EQ(valueAt(c.first, 'y', 3), -3);
  EXPECT_EQ(valueAt(c.second, 'x', 5), 5);
}

// A domain keeps the value it was given: copying the record after the angle
// mode changed must not evaluate the bound's text again.
TEST(Classification, CopiesKeepTheirDomainAcrossAngleModeChanges) {
  wxtest::AngleModeGuard mode(1);
  GraphFunction f;
  ASSERT_EQ(f.set("y = x"), kindCode(ExplicitY));
  f.setDomain("sin(30)", "");
  ASSERT_DOUBLE_EQ(f.domainMin(), 0.5);
  mode.set(0);
  const GraphFunction copy = f;
  EXPECT_TRUE(copy.hasMin());
  EXPECT_EQ(copy.domainMin(), f.domainMin());
  EXPECT_EQ(copy.domainMinText(), "sin(30)");
}

}  // namespace
