// Slope fields: grid pieces laid out from the axes, segment angles, and the
// vertical segments of undefined slopes.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "coordsys/plotRecords.h"
#include "graphmodel/graphFunction.h"

namespace {

constexpr double pi = 3.141592653589793;

struct FieldCase {
  std::string text, text2;
  double xmin, xmax, ymin, ymax;
  int cols, rows;
  int status;
  int segments;
};

// One equation, or a pair when the second text is not empty.
GraphFunction typed(const std::string& text, const std::string& text2) {
  GraphFunction f;
  if (text2.empty())
    f.set(text);
  else
    f.setPair(text, text2);
  return f;
}

TEST(SlopeField, SegmentCounts) {
  const std::vector<FieldCase> cases = {
      {"dy/dx = 1", "", -10, 10, -10, 10, 20, 20, 0, 484},
      {"dy/dx = 1", "", -5, 15, -10, 10, 20, 20, 0, 484},
      // Only the y axis crosses: the right half upward from 2, the left half
      // downward from 12, and two pieces outside the view.
      {"dy/dx = 1", "", -10, 10, 2, 12, 20, 20, 0, 4 * 11 * 21},
      {"dy/dx = 1", "", 0, 10, 0, 10, 20, 20, 0, 4 * 21 * 21},
      {"dx/dt = y", "dy/dt = -x", -10, 10, -10, 10, 20, 20, 0, 484},
      {"y = x", "", -10, 10, -10, 10, 20, 20, -10, 0},
      {"dy/dx = 1", "", -10, 10, -10, 10, 0, 20, -10, 0},
      {"dy/dx = 1", "", 1, 1, -10, 10, 20, 20, -10, 0},
      {"dy/dx = 1", "", -1e308, 1e308, -10, 10, 20, 20, -10, 0},  // a width beyond doubles
      {"dy/dx = 1", "", -10, 10, -10, 10, 20, 100000, -10, 0},    // more rows than any screen
      {"dy/dx = ", "", -10, 10, -10, 10, 20, 20, -9, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " " + std::to_string(c.xmin) + ".." + std::to_string(c.xmax));
    GraphFunction f = typed(c.text, c.text2);
    dataSet curve;
    EXPECT_EQ(f.computeSlopeField(c.xmin, c.xmax, c.ymin, c.ymax, c.cols, c.rows, &curve), c.status);
    EXPECT_EQ(static_cast<int>(curve.runs.size()), c.segments);
    for (const auto& run : curve.runs) EXPECT_EQ(run.size(), 2u);
  }
}

// The angle of the segment whose centre is (x, y), in degrees.
double angleAt(const dataSet& curve, double x, double y) {
  for (const auto& run : curve.runs) {
    const double cx = (run[0].x + run[1].x) / 2, cy = (run[0].y + run[1].y) / 2;
    if (std::fabs(cx - x) < 1e-9 && std::fabs(cy - y) < 1e-9)
      return std::atan2(run[0].y - run[1].y, run[0].x - run[1].x) * 180 / pi;
  }
  ADD_FAILURE() << "no segment at " << x << ", " << y;
  return 0;
}

TEST(SlopeField, Angles) {
  struct AngleCase {
    std::string text, text2;
    double x, y, degrees;
    double xmin = -10, xmax = 10, ymin = -10, ymax = 10;
  };
  const std::vector<AngleCase> cases = {
      {"dy/dx = 1", "", 3, 4, 45},
      {"dy/dx = -1", "", 3, 4, -45},
      {"dy/dx = 0*x", "", 3, 4, 0},
      {"dy/dx = 1/x", "", 0, 4, 90},   // infinite: upright
      {"dy/dx = sqrt(x)", "", -2, 1, 90},  // undefined: upright
      {"dx/dt = y", "dy/dt = -x", 1, 0, 90},
      {"dx/dt = y", "dy/dt = -x", 0, 0, 90},
      {"dx/dt = y", "dy/dt = -x", 1, 1, -45},
      // Cells twice as wide as high: slope 1 is still 45 degrees in the world.
      {"dy/dx = 1", "", 3, 4, 45, -10, 10, -5, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " at " + std::to_string(c.x) + ", " + std::to_string(c.y));
    GraphFunction f = typed(c.text, c.text2);
    dataSet curve;
    ASSERT_EQ(f.computeSlopeField(c.xmin, c.xmax, c.ymin, c.ymax, 20, 20, &curve), 0);
    EXPECT_NEAR(angleAt(curve, c.x, c.y), c.degrees, 1e-6);
  }
  // Each half segment spans 0.3 of a grid cell.
  GraphFunction f;
  f.set("dy/dx = 1");
  dataSet curve;
  ASSERT_EQ(f.computeSlopeField(-10, 10, -10, 10, 20, 20, &curve), 0);
  const auto& first = curve.runs[0];
  EXPECT_NEAR(first[0].x, 0.3 * std::cos(pi / 4), 1e-12);
  EXPECT_NEAR(first[1].y, -0.3 * std::sin(pi / 4), 1e-12);
}

}  // namespace
