// Clipping lines, rays and segments to the visible rectangle.

#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "figure/clipRect.h"
#include "figure/geometry.h"

namespace {

// Fed in as coordinates in the last loop, where only the end of the clip is required.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The view of the test figures: x -7..7, y -5..5.
clipRect view() { return clipRect(-7, -5, 7, 5); }

// The expected codes show one bit per side: above 1, below 2, right 4, left 8. Corners combine
// them: (-8, 6) gives 8|1 = 9 and (8, -6) gives 4|2 = 6. Points on the edge, such as (7, 5), give
// 0.
TEST(ClipRect, OutcodesCountEdgesAsInside) {
  const clipRect r = view();
  EXPECT_EQ(r.outcode(0, 0), 0);
  EXPECT_EQ(r.outcode(7, 5), 0);
  EXPECT_EQ(r.outcode(0, 6), 1);
  EXPECT_EQ(r.outcode(0, -6), 2);
  EXPECT_EQ(r.outcode(8, 0), 4);
  EXPECT_EQ(r.outcode(-8, 6), 9);
  EXPECT_EQ(r.outcode(8, -6), 6);
}

TEST(ClipRect, LinesRaysAndSegments) {
  const struct {
    const char* what;
    int mode;
    plotPoint a, b;
    bool visible;
    plotPoint first, second;
  } cases[] = {
      {"shallow line, edge to edge", clipRect::asLine, {0, 0}, {1, 0.5}, true, {7, 3.5}, {-7, -3.5}},
      {"steep line, top to bottom", clipRect::asLine, {0, 0}, {1, 2}, true, {2.5, 5}, {-2.5, -5}},
      {"slope 1 counts as steep", clipRect::asLine, {0, 0}, {1, 1}, true, {5, 5}, {-5, -5}},
      {"slope -1 counts as steep", clipRect::asLine, {0, 0}, {1, -1}, true, {-5, 5}, {5, -5}},
      {"line beyond the corner", clipRect::asLine, {10, 10}, {11, 9}, false, {}, {}},
      {"vertical line outside", clipRect::asLine, {20, 0}, {20, 1}, true, {20, -5}, {20, 5}},
      {"horizontal line", clipRect::asLine, {3, 1}, {4, 1}, true, {-7, 1}, {7, 1}},
      {"ray from inside keeps its start", clipRect::asRay, {1, 1}, {2, 1.5}, true, {1, 1}, {7, 4}},
      {"ray pointing left", clipRect::asRay, {1, 1}, {0, 1.5}, true, {1, 1}, {-7, 5}},
      {"steep ray downwards", clipRect::asRay, {0, 0}, {-1, -2}, true, {0, 0}, {-2.5, -5}},
      {"ray pointing away from the view", clipRect::asRay, {10, 0}, {11, 3}, false, {}, {}},
      {"vertical ray downwards", clipRect::asRay, {2, 30}, {2, 29}, true, {2, 30}, {2, -5}},
      {"horizontal ray leftwards", clipRect::asRay, {0, 0}, {-1, 0}, true, {0, 0}, {-7, 0}},
      {"segment inside, unchanged", clipRect::asSegment, {1, 1}, {2, 3}, true, {1, 1}, {2, 3}},
      {"segment leaving the view", clipRect::asSegment, {0, 0}, {20, 10}, true, {0, 0}, {7, 3.5}},
      {"segment crossing the view", clipRect::asSegment, {-20, -10}, {20, 10}, true, {-7, -3.5}, {7, 3.5}},
      {"segment left of the view", clipRect::asSegment, {-20, 0}, {-10, 1}, false, {}, {}},
      {"vertical segment crossing", clipRect::asSegment, {1, -9}, {1, 9}, true, {1, -5}, {1, 5}},
      {"horizontal segment outside", clipRect::asSegment, {-9, 8}, {9, 8}, false, {}, {}},
  };
  for (const auto& c : cases) {
    clipRect r = view();
    plotPoint a = c.a, b = c.b;
    // ASSERT stops at a wrong return, so the checks below never compare points the clip did not
    // set.
    ASSERT_EQ(r.clip(a, b, c.mode), c.visible) << c.what;
    if (!c.visible) continue;
    EXPECT_NEAR(a.x, c.first.x, 1e-12) << c.what;
    EXPECT_NEAR(a.y, c.first.y, 1e-12) << c.what;
    EXPECT_NEAR(b.x, c.second.x, 1e-12) << c.what;
    EXPECT_NEAR(b.y, c.second.y, 1e-12) << c.what;
  }
}

// A ray from (0, 0), which lies inside, keeps its start. The line clip afterwards moves a to the
// right edge at x = 7.
TEST(ClipRect, ShortcutsNameTheirMode) {
  clipRect r = view();
  plotPoint a{0, 0}, b{1, 0.5};
  EXPECT_TRUE(r.clipLineAsRay(a, b));
  EXPECT_EQ(r.mode, clipRect::asRay);
  EXPECT_EQ(r.p1, &a);
  EXPECT_EQ(r.p2, &b);
  EXPECT_EQ(a.x, 0);
  EXPECT_TRUE(r.clipLineAsSegment(a, b));
  EXPECT_EQ(r.mode, clipRect::asSegment);
  EXPECT_TRUE(r.clipLineAsLine(a, b));
  EXPECT_EQ(a.x, 7);
  EXPECT_EQ(r.result[0], 0);
}

// Whatever comes in, the clip ends, and what it keeps of a line or segment
// lies in the rectangle and on the original line.
TEST(ClipRect, AnyInputEndsAndKeepsToTheLine) {
  // The fixed seed makes the 20000 cases the same on every run. The random exponent scales
  // coordinates between about 1e-8 and 1e8 times ±12.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> small(-12, 12);
  std::uniform_real_distribution<double> exponent(-8, 8);
  for (int i = 0; i < 20000; ++i) {
    const double scale = std::pow(10.0, exponent(random));
    const plotPoint a{small(random) * scale, small(random) * scale};
    plotPoint b{small(random) * scale, small(random) * scale};
    // Every seventh case gives b almost on a, which probes divisions by tiny differences.
    if (i % 7 == 0) b = {a.x + 1e-9, a.y - 1e-9};  // nearly equal points
    const int mode = i % 3;
    clipRect r = view();
    plotPoint p = a, q = b;
    // Invisible results and axis-parallel inputs are skipped; only the rest are checked against
    // the bounds and the line.
    if (!r.clip(p, q, mode) || a.x == b.x || a.y == b.y) continue;
    for (plotPoint end : {p, q}) {
      EXPECT_LE(std::fabs(end.x), 7) << i;
      EXPECT_LE(std::fabs(end.y), 5) << i;
      // The tolerance grows with the input's length: points 100 apart allow 1.01e-4.
      EXPECT_LE(distanceToLine(end, a, b), 1e-6 * (1 + pointDistance(a, b))) << i;
    }
  }
  // NaN coordinates and ends near the largest double only have to return; their results are not
  // checked.
  for (int mode : {0, 1, 2}) {
    clipRect r = view();
    plotPoint p{nan, 0}, q{1, nan};
    r.clip(p, q, mode);
    plotPoint far{1e308, -1e308}, farther{-1e308, 1e308};
    r.clip(far, farther, mode);
  }
}

}  // namespace
