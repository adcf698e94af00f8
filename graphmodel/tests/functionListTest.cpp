// The function list: ids, removal, clearing, forwarding with its statuses,
// and typed text all the way to runs.

#include <cmath>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "coordsys/plotRecords.h"
#include "graphmodel/functionList.h"

namespace {

using enum FunctionKind;
using enum PlotType;

// Ids count up from 1 for each accepted equation and are never reused, and a rejected text takes
// none. indexOf gives a record's position in the list and -1 for an id that is not there.
TEST(FunctionList, IdsRemovalAndClearing) {
  FunctionList list;
  EXPECT_EQ(list.add("y = x"), 1);
  EXPECT_EQ(list.add("y x"), -1);  // consumes no id
  EXPECT_EQ(list.add("y = 2x"), 2);
  EXPECT_TRUE(list.remove(1));
  EXPECT_FALSE(list.remove(1));
  EXPECT_FALSE(list.remove(17));
  EXPECT_EQ(list.count(), 1);
  EXPECT_EQ(list.add("y = 3x"), 3);  // removed ids are not handed out again
  EXPECT_EQ(list.indexOf(2), 0);
  EXPECT_EQ(list.indexOf(3), 1);
  EXPECT_EQ(list.indexOf(1), -1);
  // The records behind a removed one keep their order and still compute.
  double y = 0;
  ASSERT_EQ(list.solveY(3, 0, 2, &y), 0);
  EXPECT_EQ(y, 6);
  list.clear();
  EXPECT_EQ(list.count(), 0);
  // add takes a single equation, so x = cos(t) alone is refused with -2. After clear, the pair
  // added next gets id 1 again.
  EXPECT_EQ(list.add("x = cos(t)"), -2);
  EXPECT_EQ(list.addPair("x = cos(t)", "y = sin(t)"), 1);
  EXPECT_EQ(list.kind(1), kindCode(Parametric));
}

// The list keeps one errorPosition for whichever text was at fault: after -7 it indexes into the
// second text, after -2 into the first. A failed add or addPair consumes no id, so the first
// accepted equation here still gets 1.
TEST(FunctionList, ErrorPositions) {
  FunctionList list;
  EXPECT_EQ(list.add("y = 2*q"), -2);
  EXPECT_EQ(list.errorPosition(), 7);
  EXPECT_EQ(list.add("y 2"), -1);
  EXPECT_EQ(list.errorPosition(), 7);  // a -1 leaves it as it was
  EXPECT_EQ(list.add("y = x = 2"), -2);
  EXPECT_EQ(list.errorPosition(), 6);
  EXPECT_EQ(list.addPair("x = cos(t)", "y = sin(q)"), -7);
  EXPECT_EQ(list.errorPosition(), 9);
  EXPECT_EQ(list.addPair("x = cos(q)", "y = sin(t)"), -2);
  EXPECT_EQ(list.errorPosition(), 9);
  EXPECT_EQ(list.addPair("x = t", "z = t"), -6);
  EXPECT_EQ(list.add("y = x"), 1);
}

// Id 9 is never handed out. Queries on one record answer -1, and the computations that fill a
// dataSet answer -9 and leave it without runs. Each call runs while the vector is built, and the
// loop only compares the results.
TEST(FunctionList, UnknownIds) {
  FunctionList list;
  ASSERT_EQ(list.add("y = x"), 1);
  double a = 0, b = 0;
  dataSet curve;
  struct Case {
    const char* operation;
    int status, expected;
  };
  const std::vector<Case> cases = {
      {"kind", list.kind(9), -1},
      {"computeCurve", list.computeCurve(9, 0, 1, 0.1, &curve, 1), -9},
      {"computeImplicit", list.computeImplicit(9, 0, 1, 0, 1, 10, 10, &curve, nullptr), -9},
      {"computeSlopeField", list.computeSlopeField(9, 0, 1, 0, 1, 10, 10, &curve), -9},
      {"slope", list.slope(9, 0, &a, false), -1},
      {"parametricSlope", list.parametricSlope(9, 0, &a, &b, false), -1},
      {"xIntercept", list.xIntercept(9, 0, &a), -1},
      {"yIntercept", list.yIntercept(9, 0, &a), -1},
      {"solveX", list.solveX(9, 0, 0, &a), -1},
      {"solveY", list.solveY(9, 0, 0, &a), -1},
      {"optimum", list.optimum(9, 0, 0, &a, &b), -1},
      {"integrate", list.integrate(9, 0, 0, &curve, 0.1, 10, false, 0), -1},
      {"definiteIntegral", list.definiteIntegral(9, 0, 1, 2, &a, 0, false), -1},
      {"intersect first", list.intersect(9, 1, 0, 0, &a, &b), -1},
      {"intersect second", list.intersect(1, 9, 0, 0, &a, &b), -1},
  };
  for (const auto& c : cases) EXPECT_EQ(c.status, c.expected) << c.operation;
  EXPECT_TRUE(curve.runs.empty());
  // setDomain on an unknown id changes no record, neither id 9 nor id 1. The one-sided setters
  // then replace only their own bound's text.
  list.setDomain(9, "0", "1");
  EXPECT_EQ(list.domainMinText(9), "");
  EXPECT_EQ(list.domainMinText(1), "");
  list.setDomain(1, "0", "1");
  EXPECT_EQ(list.domainMinText(1), "0");
  EXPECT_EQ(list.domainMaxText(1), "1");
  list.setDomainMax(1, "2");
  EXPECT_EQ(list.domainMaxText(1), "2");
  list.setDomainMin(1, "-1");
  EXPECT_EQ(list.domainMinText(1), "-1");
}

// What each operation answers for each kind: 0 where it has an answer, else
// the code that says why not.
TEST(FunctionList, StatusTable) {
  // The expected status of each operation for one kind, in the order of the calls below; a
  // nonempty text2 makes the row a pair added with addPair. -10 appears only in the slopeField
  // column, for every kind except the two differential equations.
  struct Row {
    std::string text, text2;
    int slope, parametricSlope, xIntercept, optimum, integrate, definiteIntegral, derivativeCurve,
        implicit, slopeField;
  };
  const std::vector<Row> rows = {
      {"y = x^2 - 1", "", 0, -8, 0, 0, 0, 0, 0, -8, -10},
      {"x = y^2 - 1", "", -8, -8, 0, 0, -11, -11, -11, -8, -10},
      {"x^2 + y^2 = 1", "", -8, -8, 0, -4, -4, -4, -4, 0, -10},
      {"r = 1", "", -8, -8, -3, -3, -3, -3, -3, -8, -10},
      {"x = cos(t)", "y = sin(t)", -8, 0, -6, -6, -6, -6, -6, -8, -10},
      {"dy/dx = x*y", "", -8, -8, -8, -8, 0, -8, -8, -8, 0},
      {"dx/dt = -y", "dy/dt = x", -8, -8, -8, -8, 0, -8, -8, -8, 0},
  };
  // Whatever the operations write to std::cout is caught in a string stream, and the saved buffer
  // is put back after the last row.
  std::ostringstream console;
  std::streambuf* saved = std::cout.rdbuf(console.rdbuf());
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    FunctionList list;
    const int id = r.text2.empty() ? list.add(r.text) : list.addPair(r.text, r.text2);
    ASSERT_EQ(id, 1);
    double a = 0, b = 0;
    dataSet curve;
    EXPECT_EQ(list.slope(id, 0.5, &a, false), r.slope);
    EXPECT_EQ(list.parametricSlope(id, 0.5, &a, &b, false), r.parametricSlope);
    EXPECT_EQ(list.xIntercept(id, 0.5, &a), r.xIntercept);
    EXPECT_EQ(list.optimum(id, 0.5, 0.5, &a, &b), r.optimum);
    EXPECT_EQ(list.integrate(id, 0.5, 0.5, &curve, 0.1, 10, true, 0), r.integrate);
    EXPECT_EQ(list.definiteIntegral(id, 0, 1, 10, &a, 0, false), r.definiteIntegral);
    // With the first-derivative plot type, only y = x^2 - 1 answers 0; the other kinds give the
    // same codes as in their definiteIntegral column.
    EXPECT_EQ(list.computeCurve(id, -1, 1, 0.1, &curve, plotTypeCode(PlotFirstDerivative)),
              r.derivativeCurve);
    EXPECT_EQ(list.computeImplicit(id, -2, 2, -2, 2, 16, 16, &curve, nullptr), r.implicit);
    EXPECT_EQ(list.computeSlopeField(id, -2, 2, -2, 2, 4, 4, &curve), r.slopeField);
  }
  std::cout.rdbuf(saved);
}

struct IntersectCase {
  std::string first, second;
  std::string secondMin, secondMax;
  double x0, y0;
  int status;
  double x, y;
};

// intersect starts from (x0, y0). It answers -12 when the point it finds lies outside the second
// function's domain, yet it still writes that point. Kinds it cannot intersect give their own
// codes and leave x and y untouched.
TEST(FunctionList, Intersections) {
  constexpr double untouched = 999;
  const std::vector<IntersectCase> cases = {
      {"y = x", "y = 2 - x", "", "", 0, 0, 0, 1, 1},
      {"y = x", "y = 2 - x", "3", "", 0, 0, -12, 1, 1},  // found, but outside the second's domain
      {"y = x", "x = 2 - y", "", "", 0, 0, 0, 1, 1},
      {"y = x", "x = 2 - y", "", "0.5", 0, 0, -12, 1, 1},
      {"y = x", "x^2 + y^2 = 2", "", "", 2, 0.5, 0, 1, 1},
      {"x^2 + y^2 = 2", "y = x", "", "", 2, 0.5, 0, 1, 1},
      {"y = x", "r = 1", "", "", 0, 0, -3, untouched, untouched},
      {"y = x", "dy/dx = x", "", "", 0, 0, -8, untouched, untouched},
      {"y = x", "y = ", "", "", 0, 0, -9, untouched, untouched},
      {"r = 1", "y = x", "", "", 0, 0, -3, untouched, untouched},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first + " with " + c.second);
    FunctionList list;
    ASSERT_EQ(list.add(c.first), 1);
    ASSERT_EQ(list.add(c.second), 2);
    list.setDomain(2, c.secondMin, c.secondMax);
    double x = untouched, y = untouched;
    EXPECT_EQ(list.intersect(1, 2, c.x0, c.y0, &x, &y), c.status);
    EXPECT_NEAR(x, c.x, 1e-9);
    EXPECT_NEAR(y, c.y, 1e-9);
  }
  // A parametric pair refuses intersection with -6, whichever side it stands on.
  FunctionList list;
  list.add("y = x");
  list.addPair("x = t", "y = t");
  double x = untouched, y = untouched;
  EXPECT_EQ(list.intersect(1, 2, 0, 0, &x, &y), -6);
  EXPECT_EQ(list.intersect(2, 1, 0, 0, &x, &y), -6);
}

// A computeImplicit callback that never asks the walk to stop.
bool noStop(int) { return true; }

struct EndToEndCase {
  std::string text, text2;
  int kind;
  int runs;    // for the computation the kind calls for; -1 at least one
  int points;  // -1 when any number will do
};

// What the Plot command does: add, then compute the curve the kind calls for
// over a view of x and y from -5 to 5.
TEST(FunctionList, TypedTextToRuns) {
  // Worked counts: x from -5 to 5 in steps of 0.1 gives 101 points. y = 1/x gives two runs holding
  // 100 points between them. Polar and parametric curves take 720 steps of pi/360, which gives 721
  // points. The slope field's 484 runs of 968 points make two points for each run.
  const std::vector<EndToEndCase> cases = {
      {"y = x^2", "", kindCode(ExplicitY), 1, 101},
      {"x^2 = y", "", kindCode(ExplicitY), 1, 101},
      {"2y = 4x + 6", "", kindCode(ExplicitY), 1, 101},
      {"y = 1/x", "", kindCode(ExplicitY), 2, 100},
      {"x = y^2", "", kindCode(ExplicitX), 1, 101},
      {"x^2 + y^2 = 9", "", kindCode(Implicit), 1, -1},
      {"x^2 + y^2 = -1", "", kindCode(Implicit), 0, 0},
      {"r = 2", "", kindCode(Polar), -1, 721},
      {"x = cos(t)", "y = sin(t)", kindCode(Parametric), -1, 721},
      {"dy/dx = x*y", "", kindCode(DiffEq), 484, 968},
      {"y = ", "", kindCode(ExplicitY), 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    FunctionList list;
    const int id = c.text2.empty() ? list.add(c.text) : list.addPair(c.text, c.text2);
    ASSERT_EQ(id, 1);
    ASSERT_EQ(list.kind(id), c.kind);
    dataSet curve;
    int status = 0;
    // Picks the computation each kind calls for: implicit relations on a 200 by 200 grid, a
    // differential equation as a 20 by 20 slope field, polar and parametric curves over t from 0
    // to 2pi, and the rest over x from -5 to 5.
    switch (c.kind) {
      case kindCode(Implicit):
        status = list.computeImplicit(id, -5, 5, -5, 5, 200, 200, &curve, noStop);
        break;
      case kindCode(DiffEq):
        status = list.computeSlopeField(id, -5, 5, -5, 5, 20, 20, &curve);
        break;
      case kindCode(Polar):
      case kindCode(Parametric):
        status = list.computeCurve(id, 0, 2 * 3.141592653589793, 3.141592653589793 / 360, &curve, 1);
        break;
      default:
        status = list.computeCurve(id, -5, 5, 0.1, &curve, 1);
    }
    // The empty right side is accepted as ExplicitY, but its curve computation refuses it with -9
    // and yields no runs or points.
    EXPECT_EQ(status, c.text == "y = " ? -9 : 0);
    if (c.runs < 0) {
      EXPECT_FALSE(curve.runs.empty());
    } else {
      EXPECT_EQ(static_cast<int>(curve.runs.size()), c.runs);
    }
    if (c.points >= 0) { EXPECT_EQ(curve.getPointCount(), c.points); }
  }
}

}  // namespace
