// The implicit plotter against a plain walk of the quadtree kept here as the
// reference: every relation, view and size gives the same dots, bit for bit,
// in the same order, also when the caller stops the plot or a limit is hit.

#include <cstring>
#include <stack>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "coordsys/plotRecords.h"
#include "expression/expression.h"
#include "expression/interval.h"
#include "graphmodel/graphFunction.h"

namespace {

// The walk as first written: one walker object, one interval evaluation per
// visited cell, the caller asked before each cell of depth 4.
class ReferenceWalker {
 public:
  // The view is cut into four quadrants, and the walk begins on quadrant 0. That quadrant is the
  // bottom-left quarter, spanning xmin to xmin + (xmax - xmin)/2 across and ymin to ymin + (ymax -
  // ymin)/2 up.
  void start(double xmin, double xmax, double ymin, double ymax) {
    width_ = (xmax - xmin) / 2;
    height_ = (ymax - ymin) / 2;
    left_ = xmin;
    right_ = left_ + width_;
    bottom_ = ymin;
    top_ = bottom_ + height_;
  }
  // Siblings are visited counter-clockwise. Quadrant 0 is bottom-left, then 1 bottom-right, 2
  // top-right and 3 top-left. From quadrant 3 it returns false without moving, so the caller must
  // ascend.
  bool nextSibling() {
    switch (quadrant_) {
      case 0:
        left_ = right_;
        right_ += width_;
        break;
      case 1:
        bottom_ = top_;
        top_ += height_;
        break;
      case 2:
        right_ = left_;
        left_ -= width_;
        break;
      default:
        return false;
    }
    ++quadrant_;
    return true;
  }
  // The current quadrant is pushed so that ascend can resume from it. The child begins at the
  // bottom-left quarter of the current cell.
  void descend() {
    parents_.push(quadrant_);
    width_ /= 2;
    height_ /= 2;
    right_ = left_ + width_;
    top_ = bottom_ + height_;
    quadrant_ = 0;
  }
  // Quadrants 1 and 2 sit one width right of the parent's left edge, and 2 and 3 sit one height
  // above it, so those offsets are undone before the size doubles. It returns false at the top
  // level, which ends the walk.
  bool ascend() {
    if (parents_.empty()) return false;
    if (quadrant_ == 1 || quadrant_ == 2) left_ -= width_;
    if (quadrant_ == 2 || quadrant_ == 3) bottom_ -= height_;
    width_ *= 2;
    height_ *= 2;
    right_ = left_ + width_;
    top_ = bottom_ + height_;
    quadrant_ = parents_.top();
    parents_.pop();
    return true;
  }
  // The four top-level quadrants have depth 0, and each descend adds one.
  int depth() const { return static_cast<int>(parents_.size()); }
  // These are the bounds of the current cell, read directly by referenceDots.
  double left_, right_, bottom_, top_;

 private:
  int quadrant_ = 0;
  std::stack<int> parents_;
  double width_ = 0, height_ = 0;
};

// The shorter pixel side has its data range widened so both axes are cut into the same number of
// steps. For 556x433 on -5..5, factor = 123/866, so y becomes about -6.42..6.42.
polyline referenceDots(Expression formula, double xmin, double xmax, double ymin, double ymax, int cols,
                       int rows, bool (*keepGoing)(int)) {
  if (cols != rows) {
    const int n = cols < rows ? cols : rows;
    const int wide = cols < rows ? rows : cols;
    const double factor = static_cast<double>(wide - n) / (2.0 * n);
    if (cols < rows) {
      const double d = (xmax - xmin) * factor;
      xmin -= d;
      xmax += d;
    } else {
      const double d = (ymax - ymin) * factor;
      ymin -= d;
      ymax += d;
    }
  }
  // hx and hy are half a grid step on each axis. For 556 columns on -5..5, hx = 10/556/2, about
  // 0.009.
  const int pixels = cols > rows ? cols : rows;
  const double hx = (xmax - xmin) / pixels * 0.5;
  const double hy = (ymax - ymin) / pixels * 0.5;
  ReferenceWalker w;
  w.start(xmin, xmax, ymin, ymax);
  polyline dots;
  long long cells = 0;
  for (;;) {
    // The caller is asked only on depth-4 cells, before they are evaluated. A false answer ends
    // the walk with the dots found so far.
    if (w.depth() == 4 && keepGoing && !keepGoing(1)) break;
    // The 8,000,001st cell ends the walk.
    if (++cells > 8000000) break;
    formula.setVariable('x', Interval(w.left_, w.right_));
    formula.setVariable('y', Interval(w.bottom_, w.top_));
    Interval range;
    formula.evaluateInterval(&range);
    // Any nonzero answer is subdivided, but only a 1 with no NaN or infinity class becomes a dot.
    const int holds = range.contains(0);
    if (holds != 0) {
      // Only the width is tested, since width and height halve together. Cells keep splitting
      // until they are at most half a grid step wide.
      if (w.right_ - w.left_ > hx) {
        w.descend();
        continue;
      }
      if (holds == 1 && range.nanClass() == 0 && range.infinityClass() == 0) {
        // Each dot lies half a grid step right of and above the cell's bottom-left corner.
        dots.push_back({w.left_ + hx, w.bottom_ + hy});
        // Reaching one million dots stops the walk; the "y = y" case at 1920x1080 relies on this.
        if (static_cast<int>(dots.size()) >= 1000000) break;
      }
    }
    // When a level is used up, the walk climbs until a sibling exists. Failing even at the top
    // means every cell was seen.
    bool moved = w.nextSibling();
    while (!moved && w.ascend()) moved = w.nextSibling();
    if (!moved) break;
  }
  return dots;
}

// yieldCalls counts every call of the callback, so the reference and the plotter can be compared.
int yieldCalls = 0;
int stopAtCall = 0;  // the call that returns false; 0 never
// Calls before number stopAtCall return true, and that call returns false. For example, with
// stopAt 37, calls 1 to 36 go on and call 37 cancels.
bool stopAtSomeCall(int) {
  ++yieldCalls;
  return stopAtCall == 0 || yieldCalls < stopAtCall;
}

// Bytes are compared, so -0 and 0 differ and two equal NaNs match, unlike ==.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

::testing::AssertionResult sameDots(const polyline& dots, const polyline& expected) {
  // The first size or coordinate mismatch is reported together with its index.
  if (dots.size() != expected.size())
    return ::testing::AssertionFailure() << dots.size() << " dots instead of " << expected.size();
  for (std::size_t i = 0; i < dots.size(); ++i) {
    if (!sameBits(dots[i].x, expected[i].x) || !sameBits(dots[i].y, expected[i].y))
      return ::testing::AssertionFailure() << "dot " << i << ": " << dots[i].x << ", " << dots[i].y
                                           << " instead of " << expected[i].x << ", " << expected[i].y;
  }
  return ::testing::AssertionSuccess();
}

// One plot is described by the view bounds, the grid size and the callback call that cancels it,
// where 0 never cancels.
struct SameDotsCase {
  std::string text;
  double xmin, xmax, ymin, ymax;
  int cols, rows;
  int stopAt;
};

TEST(ImplicitCurve, SameDotsInTheSameOrderAsThePlainWalk) {
  const std::vector<SameDotsCase> cases = {
      // The benchmark's four relations at its two sizes.
      {"x^2 + y^2 = 9", -5, 5, -5, 5, 556, 433, 0},
      {"x^2 + y^2 = 9", -5, 5, -5, 5, 1920, 1080, 0},
      {"x*y = 1", -5, 5, -5, 5, 556, 433, 0},
      {"x*y = 1", -5, 5, -5, 5, 1920, 1080, 0},
      {"sin(x)*cos(y) = 0.1", -5, 5, -5, 5, 556, 433, 0},
      {"sin(x)*cos(y) = 0.1", -5, 5, -5, 5, 1920, 1080, 0},
      {"y = y", -5, 5, -5, 5, 556, 433, 0},
      {"y = y", -5, 5, -5, 5, 1920, 1080, 0},  // stops at the dot limit
      // Cancelled: at the first chance, in the middle, and near the end.
      {"sin(x)*cos(y) = 0.1", -5, 5, -5, 5, 1920, 1080, 1},
      {"sin(x)*cos(y) = 0.1", -5, 5, -5, 5, 1920, 1080, 37},
      {"x^2 + y^2 = 9", -5, 5, -5, 5, 556, 433, 60},
      {"y = y", -5, 5, -5, 5, 1920, 1080, 3},
      // Views off centre, tall, wide, tiny and not on the binary grid.
      {"ln(x) + y^2 = 1", -4, 6, -5, 5, 200, 200, 0},
      {"x/y = 1", -5, 5, -5, 5, 100, 100, 0},
      {"tan(x*y) = 1", -3.3, 2.9, -1.7, 4.1, 640, 480, 0},
      {"x + 0*sin(y) = 0.37", -5, 5, -1, 1, 1000, 8, 0},
      {"y + 0*sin(x) = 0.37", -1, 1, -5, 5, 8, 1000, 0},
      {"x^2 + y^2 = 9", -5, 5, -5, 5, 7, 7, 0},
      {"x^2 + y^2 = 0.01", -0.1, 0.2, 1e-3, 0.3, 333, 777, 0},
      {"sin(x*y) = cos(x + y)", -1e3, 1e3, -1e3, 1e3, 800, 600, 0},
      {"x^2 + y^2 = -1", -5, 5, -5, 5, 100, 100, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " " + std::to_string(c.cols) + "x" + std::to_string(c.rows) + " stop at " +
                 std::to_string(c.stopAt));
    GraphFunction f;
    f.set(c.text);
    // Only relations classified as implicit reach computeImplicit.
    ASSERT_EQ(f.kind(), kindCode(FunctionKind::Implicit));
    stopAtCall = c.stopAt;
    yieldCalls = 0;
    const polyline expected =
        referenceDots(f.first, c.xmin, c.xmax, c.ymin, c.ymax, c.cols, c.rows, stopAtSomeCall);
    // The reference's callback count is kept, and the counter is reset so the plotter's calls are
    // counted from zero.
    const int expectedCalls = yieldCalls;
    yieldCalls = 0;
    dataSet curve;
    // computeImplicit returns 0 even when the callback cancels the plot.
    ASSERT_EQ(f.computeImplicit(c.xmin, c.xmax, c.ymin, c.ymax, c.cols, c.rows, &curve, stopAtSomeCall), 0);
    EXPECT_EQ(yieldCalls, expectedCalls);
    // No dots gives no run at all, as for x^2 + y^2 = -1; otherwise all dots form one run.
    ASSERT_EQ(curve.runs.size(), expected.empty() ? 0u : 1u);
    if (expected.empty()) continue;
    EXPECT_TRUE(sameDots(curve.runs[0], expected));
  }
}

// Events handled while the plot yields may evaluate the same formula over
// other ranges; the plot goes on over its own.
GraphFunction* plotted = nullptr;
// The formula's variables are set to a far range and evaluated there, so the plotter must not rely
// on values left in the formula across a yield.
bool evaluateElsewhere(int) {
  plotted->first.setVariable('x', Interval(100, 101));
  plotted->first.setVariable('y', Interval(-7, -6));
  Interval ignored;
  plotted->first.evaluateInterval(&ignored);
  return true;
}

TEST(ImplicitCurve, SameDotsWhenTheCallerEvaluatesTheFormulaMeanwhile) {
  GraphFunction f;
  f.set("sin(x)*cos(y) = 0.1");
  // The reference runs without a callback, so it is never cancelled.
  const polyline expected = referenceDots(f.first, -5, 5, -5, 5, 556, 433, nullptr);
  plotted = &f;
  dataSet curve;
  ASSERT_EQ(f.computeImplicit(-5, 5, -5, 5, 556, 433, &curve, evaluateElsewhere), 0);
  // The global is cleared so no later callback reaches a destroyed function.
  plotted = nullptr;
  ASSERT_EQ(curve.runs.size(), 1u);
  EXPECT_TRUE(sameDots(curve.runs[0], expected));
}

}  // namespace
