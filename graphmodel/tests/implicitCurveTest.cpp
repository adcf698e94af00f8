// The quadtree walk and implicit curves: dots near the curve, one run, the
// caller's chance to stop, and the limits on degenerate relations.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "coordsys/plotRecords.h"
#include "graphmodel/graphFunction.h"
#include "graphmodel/quadCellWalker.h"

namespace {

struct Cell {
  double left, right, bottom, top;
  bool operator==(const Cell& o) const {
    return left == o.left && right == o.right && bottom == o.bottom && top == o.top;
  }
};

TEST(QuadCellWalker, VisitsQuartersCounterClockwise) {
  QuadCellWalker walker;
  Cell c{};
  walker.cell(&c.left, &c.right, &c.bottom, &c.top);
  EXPECT_EQ(c, (Cell{-1, 1, -1, 1}));

  walker.start(0, 8, 0, 8);
  walker.cell(&c.left, &c.right, &c.bottom, &c.top);
  EXPECT_EQ(c, (Cell{0, 4, 0, 4}));
  const std::vector<Cell> siblings = {{4, 8, 0, 4}, {4, 8, 4, 8}, {0, 4, 4, 8}};
  for (const Cell& expected : siblings) {
    ASSERT_TRUE(walker.nextSibling(&c.left, &c.right, &c.bottom, &c.top));
    EXPECT_EQ(c, expected);
  }
  EXPECT_FALSE(walker.nextSibling(&c.left, &c.right, &c.bottom, &c.top));
  EXPECT_EQ(c, (Cell{0, 4, 4, 8}));

  walker.start(0, 8, 0, 8);
  walker.descend(&c.left, &c.right, &c.bottom, &c.top);
  EXPECT_EQ(c, (Cell{0, 2, 0, 2}));
  EXPECT_EQ(walker.depth(), 1);
  walker.nextSibling(&c.left, &c.right, &c.bottom, &c.top);
  walker.nextSibling(&c.left, &c.right, &c.bottom, &c.top);
  EXPECT_EQ(c, (Cell{2, 4, 2, 4}));
  ASSERT_TRUE(walker.ascend(&c.left, &c.right, &c.bottom, &c.top));
  EXPECT_EQ(c, (Cell{0, 4, 0, 4}));
  EXPECT_EQ(walker.depth(), 0);
  EXPECT_EQ(walker.quadrant(), 0);
  EXPECT_FALSE(walker.ascend(&c.left, &c.right, &c.bottom, &c.top));
}

int calls = 0;
int stopAfter = 0;
bool countingCallback(int argument) {
  EXPECT_EQ(argument, 1);
  ++calls;
  return calls < stopAfter;
}

struct ImplicitCase {
  std::string text;
  double xmin, xmax, ymin, ymax;
  int cols, rows;
  int status;
  int runs;
};

TEST(ImplicitCurve, StatusesAndRuns) {
  const std::vector<ImplicitCase> cases = {
      {"x^2 + y^2 = 9", -5, 5, -5, 5, 100, 100, 0, 1},
      {"x^2 + y^2 = -1", -5, 5, -5, 5, 100, 100, 0, 0},
      {"y = x", -5, 5, -5, 5, 100, 100, -8, 0},
      {"x^2 + y^2 = 9", -5, 5, -5, 5, 0, 100, -10, 0},
      {"x^2 + y^2 = 9", 1, 1, -5, 5, 100, 100, -10, 0},
      {"x^2 + y^2 = 9", -5, 5, 5, -5, 100, 100, -10, 0},
      {"x^2 + y^2 = 9", -1e308, 1e308, -5, 5, 100, 100, -10, 0},
      // A view a pixel high and wide on a huge screen: the widened range
      // would leave the doubles.
      {"x^2 + y^2 = 9", -1e300, 1e300, -5, 5, 1, 2000000000, -10, 0},
      {"x*y = 1", -5, 5, -5, 5, 100, 100, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    GraphFunction f;
    f.set(c.text);
    dataSet curve;
    EXPECT_EQ(f.computeImplicit(c.xmin, c.xmax, c.ymin, c.ymax, c.cols, c.rows, &curve, nullptr),
              c.status);
    EXPECT_EQ(static_cast<int>(curve.runs.size()), c.runs);
  }
  GraphFunction invalid;
  invalid.set("0 = ");
  dataSet curve;
  EXPECT_EQ(invalid.computeImplicit(-1, 1, -1, 1, 10, 10, &curve, nullptr), -9);
}

TEST(ImplicitCurve, DotsLieWithinAPixelOfTheCurve) {
  struct ViewCase {
    double xmin, xmax, ymin, ymax;
    int cols, rows;
  };
  // Square, wide and tall views, also of extreme shape: the finest cells
  // must be under a pixel in both directions.
  const std::vector<ViewCase> views = {
      {-5, 5, -5, 5, 100, 100},   {-10, 10, -5, 5, 200, 100}, {-5, 5, -10, 10, 100, 200},
      {-5, 5, -4, 4, 1000, 10},   {-4, 4, -5, 5, 10, 1000},   {-5, 5, -5, 5, 556, 433},
  };
  for (const auto& v : views) {
    SCOPED_TRACE(std::to_string(v.cols) + "x" + std::to_string(v.rows));
    GraphFunction f;
    f.set("x^2 + y^2 = 9");
    dataSet curve;
    ASSERT_EQ(f.computeImplicit(v.xmin, v.xmax, v.ymin, v.ymax, v.cols, v.rows, &curve, nullptr), 0);
    ASSERT_EQ(curve.runs.size(), 1u);
    const double pixelWidth = (v.xmax - v.xmin) / v.cols;
    const double pixelHeight = (v.ymax - v.ymin) / v.rows;
    // Whether the box of a pixel around the dot reaches the circle.
    for (const auto& p : curve.runs[0]) {
      const double nearX = std::max(0.0, std::fabs(p.x) - pixelWidth);
      const double nearY = std::max(0.0, std::fabs(p.y) - pixelHeight);
      const double nearest = std::hypot(nearX, nearY);
      const double farthest = std::hypot(std::fabs(p.x) + pixelWidth, std::fabs(p.y) + pixelHeight);
      ASSERT_TRUE(nearest <= 3 && farthest >= 3) << p.x << ", " << p.y;
    }
  }
}

// A line across the short side of a view far wider than high (or higher
// than wide) passes through a column of finest cells; the dots stack at the
// cells' height, which must be under half a pixel, as their width is.
TEST(ImplicitCurve, FinestCellsAreUnderHalfAPixelInBothDirections) {
  struct LineCase {
    std::string text;
    double xmin, xmax, ymin, ymax;
    int cols, rows;
    bool vertical;
  };
  const std::vector<LineCase> cases = {
      {"x + 0*sin(y) = 0.37", -5, 5, -1, 1, 1000, 8, true},
      {"y + 0*sin(x) = 0.37", -1, 1, -5, 5, 8, 1000, false},
      {"x + 0*sin(y) = 0.37", -10, 10, -5, 5, 200, 100, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " " + std::to_string(c.cols) + "x" + std::to_string(c.rows));
    GraphFunction line;
    line.set(c.text);
    ASSERT_EQ(line.kind(), kindCode(FunctionKind::Implicit));
    dataSet curve;
    ASSERT_EQ(line.computeImplicit(c.xmin, c.xmax, c.ymin, c.ymax, c.cols, c.rows, &curve, nullptr), 0);
    ASSERT_EQ(curve.runs.size(), 1u);
    const double pixel = c.vertical ? (c.ymax - c.ymin) / c.rows : (c.xmax - c.xmin) / c.cols;
    std::vector<double> along;
    for (const auto& p : curve.runs[0]) along.push_back(c.vertical ? p.y : p.x);
    std::sort(along.begin(), along.end());
    along.erase(std::unique(along.begin(), along.end()), along.end());
    ASSERT_GT(along.size(), 10u);
    double widestGap = 0;
    for (std::size_t i = 1; i < along.size(); ++i) widestGap = std::max(widestGap, along[i] - along[i - 1]);
    EXPECT_LE(widestGap / pixel, 0.5 + 1e-9);
  }
}

TEST(ImplicitCurve, CallbackCountsAndCancellation) {
  GraphFunction f;
  f.set("x^2 + y^2 = 9");
  struct CallbackCase {
    int cols, rows;
    int stopAt;  // the call that returns false; 0 never
    int maxCalls;
    bool dots;
  };
  const std::vector<CallbackCase> cases = {
      {7, 7, 0, 0, true},        // never deep enough to ask
      {100, 100, 0, 1024, true},
      {100, 100, 1, 1, false},   // stopped before any finest cell
      {100, 100, 40, 40, true},  // stopped in the middle: what was found stays
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.cols) + " stop at " + std::to_string(c.stopAt));
    calls = 0;
    stopAfter = c.stopAt == 0 ? 1 << 30 : c.stopAt;
    dataSet curve;
    ASSERT_EQ(f.computeImplicit(-5, 5, -5, 5, c.cols, c.rows, &curve, countingCallback), 0);
    EXPECT_LE(calls, c.maxCalls);
    if (c.stopAt != 0) { EXPECT_EQ(calls, c.stopAt); }
    EXPECT_EQ(curve.runs.size(), c.dots ? 1u : 0u);
  }
  calls = 0;
  stopAfter = 1 << 30;
  dataSet full;
  ASSERT_EQ(f.computeImplicit(-5, 5, -5, 5, 100, 100, &full, countingCallback), 0);
  EXPECT_GT(calls, 0);
  stopAfter = calls / 2;
  calls = 0;
  dataSet half;
  ASSERT_EQ(f.computeImplicit(-5, 5, -5, 5, 100, 100, &half, countingCallback), 0);
  EXPECT_LT(half.getPointCount(), full.getPointCount());
}

TEST(ImplicitCurve, RelationsThatHoldEverywhereStopAtALimit) {
  for (const std::string text : {"y = y", "0 = 0"}) {
    SCOPED_TRACE(text);
    GraphFunction f;
    f.set(text);
    ASSERT_EQ(f.kind(), kindCode(FunctionKind::Implicit));
    dataSet curve;
    calls = 0;
    stopAfter = 1 << 30;
    ASSERT_EQ(f.computeImplicit(-5, 5, -5, 5, 1920, 1080, &curve, countingCallback), 0);
    ASSERT_EQ(curve.runs.size(), 1u);
    EXPECT_EQ(curve.getPointCount(), 1000000);
    EXPECT_GT(calls, 0);
  }
  // The caller can still stop it early.
  GraphFunction f;
  f.set("y = y");
  dataSet curve;
  calls = 0;
  stopAfter = 3;
  ASSERT_EQ(f.computeImplicit(-5, 5, -5, 5, 1920, 1080, &curve, countingCallback), 0);
  EXPECT_EQ(calls, 3);
  EXPECT_LT(curve.getPointCount(), 1000000);
}

// The one run of dots of `text` over a view of `pixels` pixels each way.
polyline dotsOf(const std::string& text, double xmin, double xmax, double ymin, double ymax, int pixels) {
  GraphFunction f;
  f.set(text);
  dataSet curve;
  EXPECT_EQ(f.computeImplicit(xmin, xmax, ymin, ymax, pixels, pixels, &curve, nullptr), 0) << text;
  EXPECT_EQ(curve.runs.size(), 1u) << text;
  return curve.runs.empty() ? polyline{} : curve.runs[0];
}

// Where the view does not split at x = 0, some cells reach across it, and
// the relation is defined on part of them only: they must still be refined.
TEST(ImplicitCurve, CellsDefinedOnPartOfThemAreRefined) {
  const polyline dots = dotsOf("ln(x) + y^2 = 1", -4, 6, -5, 5, 200);
  EXPECT_GT(std::count_if(dots.begin(), dots.end(), [](const plotPoint& p) { return p.x > 0 && p.x < 1; }), 0);
}

TEST(ImplicitCurve, UnboundedCellsMakeNoDots) {
  for (const auto& p : dotsOf("x/y = 1", -5, 5, -5, 5, 100)) {
    // The dot's cell, 10/256 high, lies wholly above or below the x axis.
    const double bottom = p.y - 0.05;
    EXPECT_TRUE(bottom > 0 || bottom + 10.0 / 256 < 0) << p.x << ", " << p.y;
    EXPECT_NEAR(p.x, p.y, 0.2);
  }
}

}  // namespace
