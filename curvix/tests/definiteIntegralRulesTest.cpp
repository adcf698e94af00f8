// The Definite Integral tool: the fields it takes, where its bars stand and
// its result line.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "curvix/definiteIntegralRules.h"
#include "graphmodel/engineLimits.h"
#include "graphmodel/functionList.h"

namespace {

using curvix::IntegralRange;
using curvix::SumType;

// readIntegralRange takes the range only when both ends read fully as finite numbers and the count
// is a whole number from 1 to maxSampleIntervals. A leading space is accepted but a trailing one
// is not.
TEST(DefiniteIntegralRules, TheFieldsTakeFiniteEndsAndACountUpToTheSampleLimit) {
  // The largest count accepted and the first one refused, built from the engine's own limit so the
  // cases follow it.
  const std::string limit = std::to_string(graphmodel::maxSampleIntervals);
  const std::string beyond = std::to_string(graphmodel::maxSampleIntervals + 1);
  const struct {
    const char* start;
    const char* end;
    std::string intervals;
    bool taken;
  } cases[] = {
      {"0", "1", "100", true},
      {" -1", "1e2", "1", true},
      {"0", "1", limit, true},
      {"0", "1", beyond, false},
      {"0", "1", "0", false},
      {"0", "1", "-3", false},
      {"0", "1", "2.5", false},
      {"0", "1", "", false},
      {"abc", "1", "100", false},
      {"0", "1 ", "100", false},
      {"1e400", "2e400", "10", false},
      {"-1e400", "1", "10", false},
      {"inf", "1", "10", false},
      {"nan", "1", "10", false},
      {"-1e308", "1e308", "10", false},   // intervals wider than a double
      {"0", "1e-320", "1000000", false},  // intervals of no width
      // Not running forwards: for the engine to refuse with its own message.
      {"1", "1", "10", true},
      {"2", "1", "10", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " .. " << c.end << " in " << c.intervals);
    const std::optional<IntegralRange> range = curvix::readIntegralRange(c.start, c.end, c.intervals);
    // An empty optional means the fields were refused; start equal to or past the end is still
    // taken.
    EXPECT_EQ(range.has_value(), c.taken);
  }
}

// The bars tile the range whatever the sum type; each type puts its sample
// point at another place of its bar.
TEST(DefiniteIntegralRules, BarsStandAtTheSamplePointsOfTheSumType) {
  FunctionList functions;
  const int line = functions.add("y = x");
  // From 0 to 1 in 4 intervals, each bar is (1 - 0) / 4 = 0.25 wide.
  const IntegralRange range{0, 1, 4};
  // On y = x each point's y equals its x. Left sums sample each bar's start (0, 0.25, 0.5, 0.75),
  // midpoint sums add half a width (0.125 first), and right sums add a full width, ending at 1.
  const struct {
    SumType type;
    std::vector<plotPoint> points;
  } cases[] = {
      {SumType::left, {{0, 0}, {0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}}},
      {SumType::midpoint, {{0.125, 0.125}, {0.375, 0.375}, {0.625, 0.625}, {0.875, 0.875}}},
      {SumType::right, {{0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}, {1, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const dataSet bars = curvix::integralSum(functions, line, range, c.type, false).bars;
    EXPECT_EQ(bars.type, 2);
    EXPECT_EQ(bars.penWidth, 1);
    EXPECT_EQ(bars.barWidth, 0.25);
    // The bars' alignment holds the SumType's own integer value, so drawing puts each bar on the
    // matching side of its sample point.
    EXPECT_EQ(bars.barAlignment, static_cast<int>(c.type));
    ASSERT_EQ(bars.runs.size(), 1u);
    ASSERT_EQ(bars.runs[0].size(), c.points.size());
    for (std::size_t k = 0; k < c.points.size(); ++k) {
      EXPECT_NEAR(bars.runs[0][k].x, c.points[k].x, 1e-12) << k;
      EXPECT_NEAR(bars.runs[0][k].y, c.points[k].y, 1e-12) << k;
    }
  }
}

// One interval has no range of sample points, yet gets its bar.
TEST(DefiniteIntegralRules, ThereIsOneBarPerInterval) {
  FunctionList functions;
  const int curve = functions.add("y = x^2 + 1");
  // Counts from 1 to 999, over a range that does not split evenly, each give exactly one bar per
  // interval for every sum type.
  for (int n : {1, 2, 3, 7, 100, 999}) {
    for (SumType type : {SumType::left, SumType::midpoint, SumType::right}) {
      const dataSet bars = curvix::integralSum(functions, curve, {-1.3, 2.9, n}, type, false).bars;
      EXPECT_EQ(bars.getPointCount(), n) << n << " intervals, type " << static_cast<int>(type);
    }
  }
  // Trace: 0 to 2 in one interval, right sum, samples x = 2, and 2^2 + 1 = 5.
  const dataSet single = curvix::integralSum(functions, curve, {0, 2, 1}, SumType::right, false).bars;
  ASSERT_EQ(single.getPointCount(), 1);
  EXPECT_EQ(single.runs[0][0], (plotPoint{2, 5}));
}

TEST(DefiniteIntegralRules, ASampleWithoutAValueHasNoBar) {
  FunctionList functions;
  const int root = functions.add("y = sqrt(x)");
  // Left samples over -2 to 2 in 4 are -2, -1, 0 and 1; sqrt has a value only at 0 and 1, so 2
  // bars. Over -2 to -1 the single sample -2 gives none.
  EXPECT_EQ(curvix::integralSum(functions, root, {-2, 2, 4}, SumType::left, false).bars.getPointCount(), 2);
  EXPECT_EQ(curvix::integralSum(functions, root, {-2, -1, 1}, SumType::left, false).bars.getPointCount(), 0);
}

// Seven significant digits: 1/3 shows as 0.3333333 and -123456789 as -1.234568e+08. A magnitude
// below 1e-8 shows as 0, while 1e-8 itself is kept.
TEST(DefiniteIntegralRules, TheResultShowsSevenDigitsAndZeroBelow1eMinus8) {
  EXPECT_EQ(curvix::integralResult(0.375, false), "Integral = 0.375");
  EXPECT_EQ(curvix::integralResult(1.0 / 3, true), "Area = 0.3333333");
  EXPECT_EQ(curvix::integralResult(-123456789, false), "Integral = -1.234568e+08");
  EXPECT_EQ(curvix::integralResult(-5e-9, false), "Integral = 0");
  EXPECT_EQ(curvix::integralResult(1e-8, false), "Integral = 1e-08");
  EXPECT_EQ(curvix::integralResult(2e-8, false), "Integral = 2e-08");
}

}  // namespace
