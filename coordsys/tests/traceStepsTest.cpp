// The trace arithmetic: points per line step and the dots of one pass.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "coordsys/traceSteps.h"

namespace {

TEST(TraceSteps, PointsPerLineStep) {
  struct Case {
    int points, drawingTime, interval, expected;
    const char* what;
  };
  const Case cases[] = {
      {400, 2000, 50, 11, "the defaults: 40 steps"},
      {39, 2000, 50, 2, "fewer points than steps still move on"},
      {400, 0, 50, 401, "no drawing time: one step"},
      {400, 10, 50, 401, "drawing time below the interval: one step"},
      {400, -7, 50, 401, "a negative drawing time: one step"},
      {400, 2000, 0, 401, "no interval divides by nothing"},
      {0, 2000, 50, 2, "no points"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(linePointsPerStep(c.points, c.drawingTime, c.interval), c.expected) << c.what;
  }
}

std::vector<int> dots(int count, double spacing, double pixelsPerUnit) {
  std::vector<int> out;
  forEachDotIndex(
      count, spacing, 1 / pixelsPerUnit, [pixelsPerUnit](double len) { return static_cast<int>(std::nearbyint(len * pixelsPerUnit)); },
      [&out](int k) { out.push_back(k); });
  return out;
}

TEST(TraceSteps, DotsStandOneSpacingApart) {
  EXPECT_EQ(dots(10, 1, 3), (std::vector<int>{0, 3, 6, 9}));
  EXPECT_EQ(dots(10, 0.5, 2), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(dots(0, 1, 3), (std::vector<int>{}));
  EXPECT_EQ(dots(1, 1, 3), (std::vector<int>{0}));
}

TEST(TraceSteps, AFineSpacingDrawsEachPointOnceInBoundedTime) {
  // A pixel of 1e-6 world units: a spacing of 1e-9 lands a thousand times on
  // each index, and a spacing of 1e-15 a billion times.
  for (double spacing : {1e-9, 1e-15}) {
    const std::vector<int> seen = dots(1000, spacing, 1e6);
    ASSERT_EQ(seen.size(), 1000u) << spacing;
    for (int k = 0; k < 1000; ++k) EXPECT_EQ(seen[static_cast<std::size_t>(k)], k);
  }
}

TEST(TraceSteps, ACoarseViewStopsAtTheRunEnd) {
  // One world unit covers a million pixels: only the first point is in reach.
  EXPECT_EQ(dots(1000, 1, 1e6), (std::vector<int>{0}));
}

}  // namespace
