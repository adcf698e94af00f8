// The point tools' searches: what each finds from a start, which answers
// count as failures, the zero snap and the result lines.

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "curvix/pointSearch.h"
#include "graphmodel/functionList.h"
#include "testing/angleModeGuard.h"

namespace {

using curvix::PointQuery;
using enum curvix::PointSearch;

// A target or guess at infinity must give no point.
constexpr double inf = std::numeric_limits<double>::infinity();

// Each test gets a new function list and starts in radians, which the sine cases need: the root
// near 3 is pi.
class PointSearch : public testing::Test {
 protected:
  // A failed registration is recorded, and the id is still returned so that the other cases run.
  int add(const char* equation) {
    const int id = functions.add(equation);
    EXPECT_GT(id, 0) << equation;
    return id;
  }

  wxtest::AngleModeGuard radians{0};
  FunctionList functions;
};

// Judging by the cases, a query is the search, the function, a second function for intersections,
// then an x and a y. Intercepts and optima start from the x or y given: 1.9 reaches the root 2 and
// -2.2 reaches -2. For Solve Y on x = y^2 at x 4, a start of y 1 gives 2 and -1 gives -2. A
// y-intercept ignores both. Slope fields, systems, unknown ids and non-numbers find nothing.
TEST_F(PointSearch, EachSearchFindsItsPointOrFails) {
  const int parabola = add("y = x^2 - 4");
  const int line = add("y = 2x + 1");
  const int sine = add("y = sin(x)");
  const int identity = add("y = x");
  const int falling = add("y = -x + 2");
  const int sideways = add("x = y^2");
  const int wave = add("x = sin(y)");
  const int circle = add("x^2 + y^2 = 4");
  const int field = add("dy/dx = x");
  const int system = functions.addPair("dx/dt = y", "dy/dt = -x");
  // addPair is checked here because add covers single equations only.
  ASSERT_GT(system, 0);
  const struct {
    const char* what;
    PointQuery query;
    std::optional<plotPoint> found;
  } cases[] = {
      {"x-intercept near 1.9", {xIntercept, parabola, 0, 1.9, 0}, plotPoint{2, 0}},
      {"x-intercept near -2.2", {xIntercept, parabola, 0, -2.2, 0}, plotPoint{-2, 0}},
      {"y-intercept anywhere", {yIntercept, parabola, 0, 0, 17}, plotPoint{0, -4}},
      {"optimum near 0.5", {optimum, parabola, 0, 0.5, 3}, plotPoint{0, -4}},
      {"a line has no optimum", {optimum, line, 0, 1, 1}, std::nullopt},
      {"x = sin(y) from y = 4.7", {optimum, wave, 0, -1, 4.7}, plotPoint{-1, 3 * M_PI / 2}},
      {"sin x near 3", {xIntercept, sine, 0, 3, 0}, plotPoint{M_PI, 0}},
      {"sin x near 0 is exactly 0", {xIntercept, sine, 0, 0.3, 0}, plotPoint{0, 0}},
      {"intersection near (0.8, 1.3)", {intersection, identity, falling, 0.8, 1.3}, plotPoint{1, 1}},
      {"parallel lines", {intersection, line, add("y = 2x + 3"), 0, 0}, std::nullopt},
      {"Solve Y on y = x^2 - 4", {solveY, parabola, 0, 3, 0}, plotPoint{3, 5}},
      {"Solve Y on x = y^2 from 1", {solveY, sideways, 0, 4, 1}, plotPoint{4, 2}},
      {"Solve Y on x = y^2 from -1", {solveY, sideways, 0, 4, -1}, plotPoint{4, -2}},
      {"Solve X on y = x^2 - 4 from 1", {solveX, parabola, 0, 1, 0}, plotPoint{2, 0}},
      {"Solve Y on a circle", {solveY, circle, 0, 0, 1}, plotPoint{0, 2}},
      {"Solve Y outside the circle", {solveY, circle, 0, 3, 1}, std::nullopt},
      {"a slope field has no points", {solveY, field, 0, 1, 1}, std::nullopt},
      {"nor has a system", {xIntercept, system, 0, 1, 0}, std::nullopt},
      {"a system in an intersection", {intersection, identity, system, 0, 0}, std::nullopt},
      {"an unknown function", {optimum, 99, 0, 0, 0}, std::nullopt},
      {"a target at infinity", {solveX, sideways, 0, 1, inf}, std::nullopt},
      {"a guess at infinity", {solveY, parabola, 0, 1, inf}, std::nullopt},
      {"a target that is no number", {solveY, parabola, 0, std::nan(""), 0}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<plotPoint> found = curvix::findPoint(functions, c.query);
    // An ASSERT ends the whole test, so a mismatch here skips the later cases.
    ASSERT_EQ(found.has_value(), c.found.has_value());
    if (!found) continue;
    EXPECT_NEAR(found->x, c.found->x, 1e-7);
    EXPECT_NEAR(found->y, c.found->y, 1e-7);
  }
}

// What a search finds within 1e-8 of 0 is 0; what the user gave stays.
TEST_F(PointSearch, FoundCoordinatesNearZeroAreZeroGivenOnesStay) {
  // The root of `shifted` lies at 3e-9 and `flat` stands at 3e-9, both inside 1e-8, so both snap
  // to 0. The root of `steep`, at 200 / 1e10 = 2e-8, lies outside and is kept.
  const int shifted = add("y = x - 3e-9");
  const int flat = add("y = 3e-9");
  const int steep = add("y = 1e10 * x - 200");
  const struct {
    const char* what;
    PointQuery query;
    plotPoint found;
  } cases[] = {
      {"Solve Y finds 3e-9", {solveY, flat, 0, 1e-9, 0}, {1e-9, 0}},
      {"Solve X finds 3e-9", {solveX, shifted, 0, 0, 0}, {0, 0}},
      {"Solve X keeps the given y", {solveX, shifted, 0, 0, 2e-9}, {0, 2e-9}},
      {"an x-intercept at 2e-8 is no zero", {xIntercept, steep, 0, 1, 0}, {2e-8, 0}},
      {"a y-intercept at 3e-9", {yIntercept, flat, 0, 0, 5}, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<plotPoint> found = curvix::findPoint(functions, c.query);
    // Given coordinates are not snapped: Solve Y keeps x 1e-9 and Solve X keeps y 2e-9, while the
    // values they find become 0.
    ASSERT_TRUE(found);
    // Zeros exactly, other values as closely as the search comes.
    for (auto [got, expected] : {std::pair{found->x, c.found.x}, std::pair{found->y, c.found.y}}) {
      // A snapped value must be exactly 0; merely being near 0 would not show the snap.
      if (expected == 0) {
        EXPECT_EQ(got, 0);
      } else {
        EXPECT_NEAR(got, expected, 1e-10);
      }
    }
  }
}

// Four significant digits with exponents when needed: -1.23456 gives -1.235, 12345.6 gives
// 1.235e+04, and 1e-9 gives 1e-09. Intercepts write only the coordinate they name.
TEST(PointResults, EachToolWritesItsPointWithFourDigits) {
  const struct {
    curvix::PointSearch search;
    plotPoint found;
    const char* result;
  } cases[] = {
      {solveY, {2, 4}, "Solution at [2, 4]"},
      {solveX, {-1.23456, 1e-9}, "Solution at [-1.235, 1e-09]"},
      {xIntercept, {3.14159, 0}, "x-intercept at x = 3.142"},
      {yIntercept, {0, -4}, "y-intercept at y = -4"},
      {intersection, {1, 12345.6}, "Intersect at [1, 1.235e+04]"},
      {optimum, {-1, 4.712389}, "Optimum at [-1, 4.712]"},
  };
  for (const auto& c : cases) EXPECT_EQ(curvix::pointResult(c.search, c.found), c.result);
}

}  // namespace
