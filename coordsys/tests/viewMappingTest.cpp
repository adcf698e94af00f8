/*
 * Tests viewMapping, which fits a stored range to a drawing size with label margins, equal scaling
 * and axis placement. It also tests viewTransform, which converts between world values and pixels.
 * fakeMeasurer gives fixed text sizes, so margins come out as exact sums, and it records which
 * tick labels were formatted. viewFixture holds the settings and two axes built from them.
 * mapping() builds a fresh viewMapping on every call, so settings changed between calls are seen,
 * and update() writes the fitted range into the axes.
 */
#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "coordsys/viewMapping.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Tick labels 7 pixels a character and 12 high, captions 10 and 16, so that
// margins are known without a display; remembers the tick labels it measured.
// Only the caption font is a font of its own.
class fakeMeasurer : public coordsys::textMeasurer {
 public:
  // The fixture passes a default wxFont, which is not valid, for tick labels and a 16-point font
  // for captions, so IsOk tells the two apart.
  wxSize textExtent(const wxString& text, const wxFont& font) const override {
    const int length = static_cast<int>(text.length());
    if (font.IsOk()) return {10 * length, 16};
    measured.insert(text.utf8_string());
    return {7 * length, 12};
  }
  // Mutable because textExtent is const. Tests clear it between checks.
  mutable std::set<std::string> measured;
};

struct viewFixture {
  // The axes start at -5..5 whatever range is stored, so only update brings them to the stored
  // range.
  viewFixture(int width, int height, viewRect stored = {-5, 5, -5, 5}) : size(width, height) {
    settings.x.min = stored.xmin;
    settings.x.max = stored.xmax;
    settings.y.min = stored.ymin;
    settings.y.max = stored.ymax;
    xAxis.setRange(-5, 5);
    yAxis.setRange(-5, 5);
  }
  coordsys::viewMapping mapping() {
    return coordsys::viewMapping(settings, xAxis, yAxis, size, measurer, {wxFont(), wxFont(wxFontInfo(16))});
  }
  coordsys::viewTransform transform() { return mapping().transform(); }
  void update() { mapping().updateView(); }

  coordsys::gridSettings settings;
  coordAxis xAxis{settings.x};
  coordAxis yAxis{settings.y};
  wxSize size;
  fakeMeasurer measurer;
};

// Axes that cross mid-area are far from every edge, so no margin widens the range. 400 pixels over
// 10 units gives 40 pixels per unit, and 0 lands on pixel 200.
TEST(ViewMapping, CentredViewIsShownAsStored) {
  viewFixture view(400, 400);
  view.update();
  EXPECT_EQ(view.xAxis.min, -5);
  EXPECT_EQ(view.xAxis.max, 5);
  EXPECT_EQ(view.yAxis.min, -5);
  EXPECT_EQ(view.yAxis.max, 5);
  const coordsys::viewTransform t = view.transform();
  EXPECT_EQ(t.toPixelX(0), 200);
  EXPECT_EQ(t.toPixelY(5), 0);
  EXPECT_EQ(t.toPixelY(-5), 400);
  EXPECT_EQ(t.toWorldX(400), 5);
  EXPECT_EQ(t.toWorldY(200), 0);
}

// Default positions: y tick labels left, captions right and above, x tick
// labels below. Tick labels of -5..5 by 1 are at most "-5" wide (14 pixels).
TEST(ViewMapping, MarginPixelsFollowTheLabelPositions) {
  struct Case {
    int xTick, yTick, xCaption, yCaption;
    int left, right, top, bottom;
  };
  // Base margins are 20 pixels at each side and 15 at top and bottom, plus each label on that
  // side. Two labels stacked on one side add 5 more, as in the second row's top margin of 15 + 16
  // + 12 + 5.
  const Case cases[] = {
      {1, 4, 10, 10, 20 + 14, 20 + 10, 15 + 16, 15 + 12},
      {2, 8, 6, 6, 20 + 10, 20 + 14, 15 + 16 + 12 + 5, 15},
      {1, 4, 5, 5, 20 + 14 + 10 + 5, 20, 15, 15 + 12 + 16 + 5},
      {2, 8, 9, 9, 20, 20 + 14 + 10 + 5, 15 + 12, 15 + 16},
  };
  for (const Case& c : cases) {
    viewFixture view(400, 400);
    view.settings.x.tickLabelPosition = c.xTick;
    view.settings.y.tickLabelPosition = c.yTick;
    view.settings.x.labelPosition = c.xCaption;
    view.settings.y.labelPosition = c.yCaption;
    int left, right, top, bottom;
    view.mapping().getMarginPixels(left, right, top, bottom);
    const std::string what = "positions " + std::to_string(c.xTick) + " " + std::to_string(c.yTick) + " " +
                             std::to_string(c.xCaption) + " " + std::to_string(c.yCaption);
    EXPECT_EQ(left, c.left) << what;
    EXPECT_EQ(right, c.right) << what;
    EXPECT_EQ(top, c.top) << what;
    EXPECT_EQ(bottom, c.bottom) << what;
  }
}

// Widened by its margin, an axis close to an edge ends up exactly its label
// room away from that edge.
TEST(ViewMapping, AxisNearAnEdgeGetsItsLabelRoom) {
  struct Case {
    const char* what;
    viewRect stored;
    bool originAlwaysViewable;
    bool xAxisAtTheBottom = false;  // else the y axis at the left
  };
  // In the first row, 0 sits 0.1 of 10.1 units from the left, about 4 of 400 pixels. That is less
  // than the margin, so the minimum moves below 0 while the maximum stays.
  const Case cases[] = {
      {"axis inside, close to the left end", {-0.1, 10, -5, 5}, false},
      {"axis left of the range, kept in view", {2, 5, -5, 5}, true},
      {"x axis inside, close to the bottom end", {-5, 5, -0.1, 10}, false, true},
  };
  for (const Case& c : cases) {
    viewFixture view(400, 400, c.stored);
    view.settings.originAlwaysViewable = c.originAlwaysViewable;
    view.update();
    int left, right, top, bottom;
    view.mapping().getMarginPixels(left, right, top, bottom);
    if (c.xAxisAtTheBottom) {
      EXPECT_LT(view.yAxis.min, 0) << c.what;
      EXPECT_NEAR(view.transform().toPixelY(0), 400 - bottom, 1) << c.what;
      EXPECT_EQ(view.yAxis.max, c.stored.ymax) << c.what;
      continue;
    }
    EXPECT_LT(view.xAxis.min, 0) << c.what;
    EXPECT_NEAR(view.transform().toPixelX(0), left, 1) << c.what;
    EXPECT_EQ(view.xAxis.max, c.stored.xmax) << c.what;
  }
  // Here 0 lies far beyond the label room, so the stored range is shown unchanged.
  viewFixture far(400, 400, {-20, 10, -5, 5});
  far.update();
  EXPECT_EQ(far.xAxis.min, -20);
  EXPECT_EQ(far.xAxis.max, 10);
}

TEST(ViewMapping, EqualScalingWidensOneDirection) {
  viewFixture wide(400, 200);
  wide.settings.equalScaling = true;
  wide.update();
  EXPECT_DOUBLE_EQ(wide.xAxis.min, -10);
  EXPECT_DOUBLE_EQ(wide.xAxis.max, 10);
  EXPECT_EQ(wide.yAxis.min, -5);
  EXPECT_EQ(wide.yAxis.max, 5);

  viewFixture tall(200, 400);
  tall.settings.equalScaling = true;
  tall.update();
  EXPECT_EQ(tall.xAxis.min, -5);
  EXPECT_DOUBLE_EQ(tall.yAxis.min, -10);
  EXPECT_DOUBLE_EQ(tall.yAxis.max, 10);
  const coordsys::viewTransform t = tall.transform();
  EXPECT_DOUBLE_EQ(t.toWorldLengthX(100), t.toWorldLengthY(100));
}

// With trigScale the stored ends count in multiples of pi: -1..1 spans -pi..pi over 400 pixels.
// The tick labels are formatted as multiples of the pi sign.
TEST(ViewMapping, TrigScaleCountsInPi) {
  viewFixture view(400, 400, {-1, 1, -5, 5});
  view.settings.x.trigScale = true;
  view.update();
  EXPECT_EQ(view.xAxis.min, -1);
  EXPECT_EQ(view.xAxis.max, 1);
  const coordsys::viewTransform t = view.transform();
  EXPECT_EQ(t.toPixelX(std::numbers::pi), 400);
  EXPECT_EQ(t.toPixelX(-std::numbers::pi), 0);
  view.mapping().getXTickLabelExtent();
  const wxString pi(wxUniChar(0x03C0));
  for (const wxString& label : {pi, "-" + pi, "0.2" + pi, "-0.4" + pi}) {
    EXPECT_TRUE(view.measurer.measured.count(label.utf8_string())) << label.utf8_string();
  }
}

// The scale is 40 pixels per unit. Pixels are clamped to ±10000: 1e6 and inf give 10000, while NaN
// gives -10000, as -1e6 does.
TEST(ViewTransform, ConversionsBothWays) {
  coordAxis x(-5, 5), y(-5, 5);
  const coordsys::viewTransform t(x, y, false, false, {400, 400});
  struct Case {
    double world;
    int pixel;
  };
  const Case cases[] = {
      {-5, 0}, {5, 400}, {0, 200}, {1e6, 10000}, {-1e6, -10000}, {inf, 10000}, {nan, -10000},
  };
  for (const Case& c : cases) EXPECT_EQ(t.toPixelX(c.world), c.pixel) << c.world;
  EXPECT_EQ(t.toPixelY(nan), -10000);
  // Whole pixels survive a round trip through world values on both axes.
  for (int px : {0, 1, 37, 200, 399}) {
    EXPECT_EQ(t.toPixelX(t.toWorldX(px)), px);
    EXPECT_EQ(t.toPixelY(t.toWorldY(px)), px);
  }
  // World lengths come out equal for -10 and 10 pixels, while pixel lengths keep their sign, and a
  // NaN length gives 0.
  EXPECT_EQ(t.toWorldLengthX(-10), t.toWorldLengthX(10));
  EXPECT_DOUBLE_EQ(t.toWorldLengthY(40), 1);
  EXPECT_EQ(t.toPixelLengthX(1.0), 40);
  EXPECT_EQ(t.toPixelLengthX(-1.0), -40);
  EXPECT_EQ(t.toPixelLengthY(nan), 0);
}

// At one pixel per unit, halves fall exactly between pixels: 2.5 gives 2 and 3.5 gives 4.
TEST(ViewTransform, HalfPixelsRoundToEven) {
  coordAxis x(0, 10), y(0, 10);
  const coordsys::viewTransform t(x, y, false, false, {10, 10});
  EXPECT_EQ(t.toPixelX(2.5), 2);
  EXPECT_EQ(t.toPixelX(3.5), 4);
}

// The scale is 10 pixels per unit in x and 5 in y, with y growing upward. So y = 10 maps to pixel
// 0, and y = 0 maps to pixel 50, just outside.
TEST(ViewTransform, InViewMeansOnAPixelOfTheDrawingArea) {
  coordAxis x(0, 10), y(0, 10);
  const coordsys::viewTransform t(x, y, false, false, {100, 50});
  EXPECT_TRUE(t.isInView(0, 10));
  EXPECT_FALSE(t.isInView(10, 5)) << "pixel x = width lies outside";
  EXPECT_FALSE(t.isInView(5, 0)) << "pixel y = height lies outside";
  EXPECT_TRUE(t.isInView(9.9, 0.2));
  EXPECT_FALSE(t.isInView(nan, 5));
}

TEST(ViewMapping, AxesOutOfViewMoveToTheEdge) {
  struct Case {
    const char* what;
    viewRect stored;
    bool originAlwaysViewable;
    bool movedX, movedY;
  };
  // Each stored range leaves 0 out of view on one axis or both. A moved axis is expected at the
  // left margin or at the height minus the bottom margin; an axis that is not moved stays at the
  // pixel of 0.
  const Case cases[] = {
      {"crossing above and left", {2, 8, -9, -3}, false, true, true},
      {"crossing below and right", {-9, -3, 2, 8}, false, true, true},
      {"crossing in view", {-5, 5, -5, 5}, false, false, false},
      {"crossing left only", {2, 8, -5, 5}, false, true, false},
      {"crossing above only", {-5, 5, -9, -3}, false, false, true},
  };
  for (const Case& c : cases) {
    viewFixture view(400, 300, c.stored);
    view.settings.originAlwaysViewable = c.originAlwaysViewable;
    view.update();
    int left, right, top, bottom;
    view.mapping().getMarginPixels(left, right, top, bottom);
    const wxPoint p = view.mapping().getAxisCrossingPixel();
    const coordsys::viewTransform t = view.transform();
    EXPECT_EQ(p.x, c.movedX ? left : t.toPixelX(0)) << c.what;
    EXPECT_EQ(p.y, c.movedY ? 300 - bottom : t.toPixelY(0)) << c.what;
  }
  viewFixture kept(400, 300, {2, 8, -9, -3});
  kept.update();
  // originAlwaysViewable is set only after update, so the fitted range still excludes 0. Even so,
  // the crossing is expected at the pixel of the origin rather than at the edge.
  kept.settings.originAlwaysViewable = true;
  const wxPoint p = kept.mapping().getAxisCrossingPixel();
  EXPECT_EQ(p.x, kept.transform().toPixelX(0));
  EXPECT_EQ(p.y, kept.transform().toPixelY(0));
}

TEST(ViewMapping, TickLabelExtents) {
  viewFixture view(400, 400);
  view.settings.y.customTickLabelsOn = true;
  // The widest custom label has 17 characters, so its width is 7 * 17 = 119 pixels.
  view.settings.y.customTickLabels = {"a", "much longer label", "b"};
  EXPECT_EQ(view.mapping().getYTickLabelExtent(), wxSize(7 * 17, 12));

  viewFixture hidden(400, 400);
  hidden.mapping().getYTickLabelExtent();
  EXPECT_TRUE(hidden.measurer.measured.count("0"));
  hidden.measurer.measured.clear();
  // Under axes style 2 the label 0 is no longer formatted, while -5 still is.
  hidden.settings.setAxesStyle(2);
  hidden.mapping().getYTickLabelExtent();
  EXPECT_FALSE(hidden.measurer.measured.count("0"));
  EXPECT_TRUE(hidden.measurer.measured.count("-5"));

  EXPECT_EQ(hidden.mapping().getXAxisLabelExtent(), wxSize(10, 16));
}

// An empty drawing area has no pixels to divide by and no ratio to keep: the
// stored range is shown as it is, at once.
TEST(ViewMapping, EmptyDrawingAreaShowsTheStoredRange) {
  // Zero and negative sizes are tried with equal scaling on, to show that no ratio is applied.
  for (wxSize size : {wxSize(0, 300), wxSize(300, 0), wxSize(0, 0), wxSize(-1, -1)}) {
    viewFixture view(size.x, size.y, {-2, 3, -4, 6});
    view.settings.equalScaling = true;
    view.update();
    EXPECT_EQ(view.xAxis.min, -2);
    EXPECT_EQ(view.xAxis.max, 3);
    EXPECT_EQ(view.yAxis.min, -4);
    EXPECT_EQ(view.yAxis.max, 6);
    const coordsys::viewTransform t = view.transform();
    EXPECT_TRUE(std::isfinite(t.toWorldX(10)));
    EXPECT_TRUE(std::isfinite(t.toWorldLengthY(10)));
  }
}

// Smaller than its labels, the area still gets positive, finite margins and
// a view that contains the stored range.
TEST(ViewMapping, AreaSmallerThanItsLabelsKeepsSaneMargins) {
  // 30 by 25 pixels is smaller than the base margins of 20 and 15 on each side.
  viewFixture view(30, 25, {-0.1, 10, -0.1, 10});
  view.update();
  double left, right, top, bottom;
  view.mapping().getMargins(left, right, top, bottom, true);
  for (double margin : {left, right, top, bottom}) {
    EXPECT_TRUE(std::isfinite(margin));
    EXPECT_GE(margin, 0);
  }
  EXPECT_LE(view.xAxis.min, -0.1);
  EXPECT_GE(view.xAxis.max, 10);
  EXPECT_LE(view.yAxis.min, -0.1);
  EXPECT_GE(view.yAxis.max, 10);
}

// Stored ends in the wrong order or equal still give a fresh view.
TEST(ViewMapping, ReversedOrEqualEndsNeverLeaveAStaleView) {
  // Ends stored swapped are shown in order.
  viewFixture reversed(400, 400, {20, -20, 30, -30});
  reversed.update();
  EXPECT_EQ(reversed.xAxis.min, -20);
  EXPECT_EQ(reversed.xAxis.max, 20);
  EXPECT_EQ(reversed.yAxis.min, -30);
  EXPECT_EQ(reversed.yAxis.max, 30);

  // Equal ends are pulled apart around 1000 by less than 1e-6.
  viewFixture equal(400, 400, {-20, 20, 1000, 1000});
  equal.update();
  EXPECT_LT(equal.yAxis.min, 1000);
  EXPECT_GT(equal.yAxis.max, 1000);
  EXPECT_LT(equal.yAxis.max - equal.yAxis.min, 1e-6);
}

TEST(ViewMapping, InfiniteCandidateKeepsTheLastVisibleRange) {
  viewFixture view(400, 400, {-2, 2, -3, 3});
  view.update();
  view.settings.originAlwaysViewable = true;
  // An infinite crossing x cannot be brought into view, so x keeps the -2..2 from the previous
  // update.
  view.settings.axisIntersection = {inf, 0};
  view.update();
  EXPECT_EQ(view.xAxis.min, -2);
  EXPECT_EQ(view.xAxis.max, 2);
  EXPECT_LE(view.yAxis.min, -3);
}

}  // namespace
