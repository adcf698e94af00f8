// Drawing into memory DCs, read back pixel by pixel: a 400 x 400 view of
// -5..5 on both axes, so that one world unit is 40 pixels and the origin is
// at (200, 200).

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/filename.h>
#include <wx/graphics.h>

#include "coordsys/tests/coordSysProbe.h"
#include "testing/wxTestSupport.h"

namespace {

// Renders a probe coordSys view into memory images and reads pixels back to check axes, grid,
// labels, data sets, markers, bars, dots and marked points. The fixture fixes the drawing size at
// 400 x 400 before each test and calls updateView, so world-to-pixel mapping is known in advance,
// and holdSet stores a set with one pen and fill colour. Anti-aliased shapes and text are matched
// with near or isDark; exact equality is used only for one-pixel grid lines that must be
// unblended. Some tests bind draw and view-changed events on the frame to check their order and
// their DC. Two tests also write PNG pictures to CURVIX_PICTURE_DIR.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
const wxColour white(255, 255, 255);
const wxColour black(0, 0, 0);
const wxColour grid(204, 204, 204);
const wxColour green(0, 160, 0);
const wxColour orange(255, 128, 0);

// The tolerance applies to each channel separately, so a colour blended at a shape's edge still
// counts as that colour.
bool near(const wxColour& a, const wxColour& b, int tolerance = 40) {
  return std::abs(a.Red() - b.Red()) <= tolerance && std::abs(a.Green() - b.Green()) <= tolerance &&
         std::abs(a.Blue() - b.Blue()) <= tolerance;
}

// Gives a CSS-style colour string for failure messages.
std::string text(const wxColour& c) { return c.GetAsString(wxC2S_CSS_SYNTAX).utf8_string(); }

// Both bounds are inclusive: wxRect's right edge is left + width - 1, so {205, 193, 3, 3} covers x
// 205..207 and y 193..195.
bool anyPixel(const wxImage& image, wxRect area, const std::function<bool(const wxColour&)>& test) {
  for (int y = area.GetTop(); y <= area.GetBottom(); ++y) {
    for (int x = area.GetLeft(); x <= area.GetRight(); ++x) {
      if (test(pixelAt(image, x, y))) return true;
    }
  }
  return false;
}

// Black lines and text are often anti-aliased, so any pixel with all three channels below 100
// counts as dark.
bool isDark(const wxColour& c) { return c.Red() < 100 && c.Green() < 100 && c.Blue() < 100; }

class CoordSysRender : public testing::Test {
 protected:
  CoordSysRender() {
    // The drawing size must be set before updateView so that one unit maps to 40 pixels in every
    // test.
    view.setDrawSize(400, 400);
    view.updateView();
  }
  wxImage drawAll() {
    return renderToImage(view, {400, 400}, [this](wxDC& dc) { view.drawAll(dc); });
  }
  // Pen and fill share a colour, so filled kinds and line kinds show the same colour; the returned
  // id is the one holdDataSet gives out.
  int holdSet(int type, std::vector<polyline> runs, wxColour colour = green) {
    dataSet set;
    set.type = type;
    set.penColour = colour;
    set.fillColour = colour;
    set.runs = std::move(runs);
    return view.holdDataSet(set);
  }

  // f must be declared before view, since view is a reference into f and members are initialised
  // in declaration order.
  probeFrame f{wxSize(400, 400)};
  coordSysProbe& view = *f.view;
};

TEST_F(CoordSysRender, AxesGridAndOriginCircle) {
  const wxImage image = drawAll();
  // (100, 200) is x = -2.5 on the x axis, which avoids grid lines and labels.
  EXPECT_TRUE(isDark(pixelAt(image, 100, 200))) << "x axis line";
  EXPECT_TRUE(isDark(pixelAt(image, 200, 100))) << "y axis line";
  // x = 1 maps to 200 + 40 = 240; y = 110 (world 2.25) lies between horizontal grid lines, so only
  // the vertical line can colour this pixel.
  EXPECT_EQ(pixelAt(image, 240, 110), grid) << "vertical grid line at x = 1";
  EXPECT_EQ(pixelAt(image, 110, 120), grid) << "horizontal grid line at y = 2";
  EXPECT_EQ(pixelAt(image, 130, 130), white);
  EXPECT_TRUE(anyPixel(image, {205, 193, 3, 3}, isDark)) << "origin circle, upper right";
  EXPECT_TRUE(anyPixel(image, {192, 205, 3, 3}, isDark)) << "origin circle, lower left";
  EXPECT_EQ(pixelAt(image, 203, 197), white) << "inside the circle";
  // The 0 label is left out where both axes cross, since the origin circle marks that spot.
  EXPECT_FALSE(anyPixel(image, {194, 210, 4, 10}, isDark)) << "no 0 label under the crossing";
  EXPECT_TRUE(anyPixel(image, {232, 206, 16, 16}, isDark)) << "label 1 under the axis";
  EXPECT_TRUE(anyPixel(image, {170, 155, 25, 10}, isDark)) << "label 1 left of the y axis";
  EXPECT_TRUE(anyPixel(image, {370, 170, 25, 25}, isDark)) << "caption x above the right end";
  EXPECT_TRUE(anyPixel(image, {210, 0, 25, 30}, isDark)) << "caption y right of the top";
  EXPECT_TRUE(anyPixel(image, {385, 196, 10, 8}, isDark)) << "arrowhead at the right";
}

TEST_F(CoordSysRender, OnlyTheXAxisShowsItsZeroAndNoCircle) {
  view.setAxesStyle(1);
  const wxImage image = drawAll();
  EXPECT_TRUE(anyPixel(image, {194, 208, 4, 12}, isDark)) << "0 label";
  EXPECT_FALSE(anyPixel(image, {205, 193, 3, 3}, isDark)) << "no circle";
  // With axes style 1 the y axis is gone, so the vertical grid line at x = 0 shows through at
  // (200, 100).
  EXPECT_EQ(pixelAt(image, 200, 100), grid) << "no y axis, the grid line shows";
}

TEST_F(CoordSysRender, NoCircleWhenTheAxesCrossElsewhere) {
  // With the axes crossing at x = 1, the y axis moves to pixel 240 and the origin circle is not
  // drawn.
  view.axisIntersection = {1, 0};
  const wxImage image = drawAll();
  EXPECT_FALSE(anyPixel(image, {205, 193, 3, 3}, isDark));
  EXPECT_TRUE(isDark(pixelAt(image, 240, 100))) << "y axis at x = 1";
}

TEST_F(CoordSysRender, GridStylesAndHiddenAxes) {
  struct Case {
    int gridStyle;
    bool vertical, horizontal;
  };
  const Case cases[] = {{0, false, false}, {1, false, true}, {2, true, false}, {3, true, true}};
  // Axes style 0 hides the axes, so grid lines at y = 0 and x = 0 are not covered.
  view.setAxesStyle(0);
  for (const Case& c : cases) {
    // Grid style 1 draws only horizontal lines, style 2 only vertical lines, and style 3 both.
    view.gridStyle = c.gridStyle;
    const wxImage image = drawAll();
    EXPECT_EQ(pixelAt(image, 240, 110) == grid, c.vertical) << "grid style " << c.gridStyle;
    EXPECT_EQ(pixelAt(image, 110, 120) == grid, c.horizontal) << "grid style " << c.gridStyle;
    EXPECT_FALSE(isDark(pixelAt(image, 100, 200))) << "no axes, grid style " << c.gridStyle;
  }
  view.gridStyle = 4;
  const wxImage polar = drawAll();
  // Radius 2 is 80 pixels, so the circle crosses the x axis near x = 280; a looser tolerance
  // allows for curve smoothing.
  EXPECT_TRUE(anyPixel(polar, {278, 198, 5, 5}, [](const wxColour& c) { return near(c, grid, 30); }))
      << "circle of radius 2 crosses the x axis at x = 2";
  EXPECT_EQ(pixelAt(polar, 240, 110), white) << "no straight grid lines";
}

TEST_F(CoordSysRender, PolylinesBreakWherePointsHaveNoPosition) {
  // The NaN point splits the second run, so its pieces are -4..-2 and 2..4 at y = 2, which is
  // pixel row 120.
  holdSet(0, {{{-4, 3}, {4, 3}}, {{-4, 2}, {-2, 2}, {nan, 0}, {2, 2}, {4, 2}}}, *wxRED);
  const wxImage image = drawAll();
  const auto red = [](const wxColour& c) { return near(c, *wxRED, 60); };
  EXPECT_TRUE(anyPixel(image, {100, 79, 1, 3}, red)) << "line at y = 3";
  EXPECT_TRUE(anyPixel(image, {60, 119, 1, 3}, red)) << "piece before the gap";
  EXPECT_TRUE(anyPixel(image, {340, 119, 1, 3}, red)) << "piece after the gap";
  // Rows 119..121 from x 150 to 249 cover world -1.25..1.2, inside the gap.
  EXPECT_FALSE(anyPixel(image, {150, 119, 100, 3}, red)) << "nothing across the gap";
  // A NaN point mapped to some pixel would pull a segment off the row into this corner area.
  EXPECT_FALSE(anyPixel(image, {85, 85, 30, 30}, red)) << "nothing towards a far corner";
}

TEST_F(CoordSysRender, HiddenAndNullColouredSets) {
  const int hidden = holdSet(0, {{{-4, 3}, {4, 3}}}, *wxRED);
  // Only the set just held is hidden; its id is still used below.
  view.dataSets.back().visible = false;
  holdSet(0, {{{-4, -3}, {4, -3}}}, wxNullColour);
  const auto red = [](const wxColour& c) { return near(c, *wxRED, 60); };
  wxImage image = drawAll();
  EXPECT_FALSE(anyPixel(image, {100, 79, 1, 3}, red)) << "hidden set";
  // y = -3 maps to row 320, a grid line, so seeing the grid colour there means the null-coloured
  // set drew nothing.
  EXPECT_EQ(pixelAt(image, 100, 320), grid) << "null pen colour draws nothing";
  // drawDataSetById ignores the visible flag.
  image = renderToImage(view, {400, 400}, [&](wxDC& dc) { view.drawDataSetById(dc, hidden); });
  EXPECT_TRUE(anyPixel(image, {100, 79, 1, 3}, red)) << "drawn by id although hidden";
}

// Styles 0..3 are a diamond, a square, a circle and nothing, each of size 6 and placed at one of
// the four centres.
TEST_F(CoordSysRender, MarkerStyles) {
  // Centres at (100, 100), (300, 100), (100, 300) and (300, 300).
  const double xs[] = {-2.5, 2.5, -2.5, 2.5};
  const double ys[] = {2.5, 2.5, -2.5, -2.5};
  for (int style = 0; style < 4; ++style) {
    dataSet set;
    set.type = 1;
    set.markerStyle = style;
    set.markerSize = 6;
    set.penColour = green;
    set.fillColour = green;
    set.penWidth = 1;
    set.runs = {{{xs[style], ys[style]}}};
    view.holdDataSet(set);
  }
  const wxImage image = drawAll();
  struct Case {
    const char* what;
    int x, y;
    bool filled;
  };
  const Case cases[] = {
      {"diamond centre", 100, 100, true},  {"diamond corner region", 104, 104, false},
      {"diamond tip", 100, 95, true},      {"square centre", 300, 100, true},
      {"square corner", 305, 105, true},   {"square outside", 308, 100, false},
      {"circle centre", 100, 300, true},   {"circle inside", 103, 303, true},
      {"circle corner region", 105, 305, false}, {"style 3 draws nothing", 300, 300, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(near(pixelAt(image, c.x, c.y), green), c.filled) << c.what << ": " << text(pixelAt(image, c.x, c.y));
  }
}

TEST_F(CoordSysRender, BarsStandOnTheXAxis) {
  dataSet set;
  set.type = 2;
  set.penColour = black;
  set.fillColour = orange;
  set.penWidth = 1;
  // The first bar is centred at x = 2.5 (pixel 300) with height 3, so its top is at row 80: row 85
  // is inside and row 75 is past its end.
  set.runs = {{{2.5, 3}, {-2.5, -3}}};
  view.holdDataSet(set);
  // barAlignment 0 starts the bar at x = -4.5 (pixel 20) and extends it to the right; with no pen
  // colour there is no dark outline at 20.
  set.barAlignment = 0;
  set.penColour = wxNullColour;
  set.runs = {{{-4.5, 4}}};
  view.holdDataSet(set);
  const wxImage image = drawAll();
  EXPECT_TRUE(near(pixelAt(image, 300, 150), orange)) << "centred bar, above the axis";
  EXPECT_TRUE(near(pixelAt(image, 300, 85), orange)) << "reaches its point";
  EXPECT_FALSE(near(pixelAt(image, 300, 75), orange)) << "not beyond";
  EXPECT_TRUE(near(pixelAt(image, 100, 250), orange)) << "negative bar runs down from the axis";
  // The centred bar's outline shows at pixel 280, 20 pixels left of its centre.
  EXPECT_TRUE(isDark(pixelAt(image, 280, 150))) << "outline";
  EXPECT_TRUE(near(pixelAt(image, 30, 100), orange)) << "bar from x to x + width";
  EXPECT_FALSE(near(pixelAt(image, 15, 100), orange)) << "nothing left of x";
  EXPECT_TRUE(near(pixelAt(image, 20, 100), orange)) << "no outline without a pen colour";
}

// Bars beyond any pixel count fill the view from the axis to its edge.
TEST_F(CoordSysRender, BarsTallerThanAnyPixelCountReachTheEdge) {
  dataSet set;
  set.type = 2;
  set.penColour = wxNullColour;
  set.fillColour = orange;
  // Heights of 1e300 are far beyond any pixel count; the bars must still reach the top and bottom
  // edges instead of being lost.
  set.runs = {{{2.5, 1e300}, {-2.5, -1e300}}};
  view.holdDataSet(set);
  const wxImage image = drawAll();
  EXPECT_TRUE(near(pixelAt(image, 300, 1), orange));
  EXPECT_TRUE(near(pixelAt(image, 100, image.GetHeight() - 2), orange));
}

TEST_F(CoordSysRender, PointsAsPixelsOrDots) {
  dataSet set;
  set.type = 3;
  set.penColour = green;
  set.penWidth = 1;
  set.runs = {{{-2.5, 2.5}}};
  view.holdDataSet(set);
  set.penWidth = 6;
  // 0.05 units is 2 pixels, so the dot centres are at 300 and 302.
  set.runs = {{{2.5, 2.5}, {2.55, 2.5}}};  // two dots two pixels apart
  view.holdDataSet(set);
  const wxImage image = drawAll();
  EXPECT_TRUE(near(pixelAt(image, 100, 100), green, 100));
  // With pen width 1 a point is a single pixel, so x 102 stays unpainted.
  EXPECT_FALSE(near(pixelAt(image, 102, 100), green, 100)) << "a single pixel";
  EXPECT_TRUE(near(pixelAt(image, 300, 100), green));
  EXPECT_TRUE(near(pixelAt(image, 301, 100), green)) << "where two dots overlap";
  // 304 lies within half of a 6-pixel pen from the second dot at 302.
  EXPECT_TRUE(near(pixelAt(image, 304, 100), green)) << "a dot as wide as the pen";
}

// An implicit curve gives several cells per pixel. The dots are filled as
// one path of squares, one square per pixel in a row: the picture must be
// that of a square for every point, of any pen width.
TEST_F(CoordSysRender, DotsOnOnePixelFillAsASquareForEveryPoint) {
  polyline run;
  // 2000 points with t stepping 0.0015 trace a closed figure in which many points share a pixel; a
  // NaN break is added every 500 points.
  for (int i = 0; i < 2000; ++i) {
    const double t = i * 0.0015;
    run.push_back({3 * std::cos(t), 2 * std::sin(3 * t)});
    if (i % 500 == 0) run.push_back({nan, nan});
  }
  for (const int width : {2, 3, 4, 5, 8}) {
    view.clearDataSets();
    // Background and expected pictures are drawn with no data sets, so the expected one is the
    // empty view plus the reference squares.
    const wxImage background = drawAll();
    const wxImage expected = renderToImage(view, {400, 400}, [&](wxDC& dc) {
      view.drawAll(dc);
      wxGraphicsContext* gc = dc.GetGraphicsContext();
      ASSERT_NE(gc, nullptr);
      wxGraphicsPath path = gc->CreatePath();
      for (const plotPoint& p : run) {
        // The reference skips the NaN breaks, just as the view leaves them out.
        if (std::isnan(p.x)) continue;
        const wxPoint px = view.toPixel(p);
        // Squares are centred with width / 2.0, so odd widths straddle half pixels just as the
        // view's dots must.
        path.AddRectangle(px.x - width / 2.0, px.y - width / 2.0, width, width);
      }
      gc->SetPen(*wxTRANSPARENT_PEN);
      gc->SetBrush(wxBrush(green));
      // The winding rule fills overlapping squares once, so overlaps do not leave holes.
      gc->FillPath(path, wxWINDING_RULE);
    });
    dataSet set;
    set.type = 3;
    set.penColour = green;
    set.penWidth = width;
    set.runs = {run};
    view.holdDataSet(set);
    const wxImage drawn = drawAll();
    int differing = 0;
    int dotPixels = 0;
    for (int y = 0; y < 400; ++y) {
      for (int x = 0; x < 400; ++x) {
        differing += pixelAt(drawn, x, y) != pixelAt(expected, x, y);
        dotPixels += pixelAt(drawn, x, y) != pixelAt(background, x, y);
      }
    }
    EXPECT_EQ(differing, 0) << "pen width " << width;
    // More than 400 changed pixels shows the curve was really drawn, so an empty picture cannot
    // match the reference by accident.
    EXPECT_GT(dotPixels, 400) << "pen width " << width;
  }
}

TEST_F(CoordSysRender, OnlyVisibleMarkedPointsAreDrawn) {
  markedPoint point;
  point.x = -2.5;
  point.y = 2.5;
  point.size = 5;
  point.colour = orange;
  view.holdMarkedPoint(point);
  point.x = 2.5;
  point.visible = false;
  view.holdMarkedPoint(point);
  point.x = nan;
  point.visible = true;
  view.holdMarkedPoint(point);
  const wxImage image = drawAll();
  // Only the first marked point is visible and has a position; the hidden one at (300, 100) must
  // not show.
  EXPECT_TRUE(near(pixelAt(image, 100, 100), orange));
  EXPECT_FALSE(near(pixelAt(image, 300, 100), orange));
}

TEST_F(CoordSysRender, DrawEventsCarryTheirDCInOrder) {
  std::vector<wxString> order;
  wxDC* background = nullptr;
  wxDC* foreground = nullptr;
  f.frame->Bind(coordSysDrawBackgroundEvent, [&](platform::DrawCommandEvent& event) {
    EXPECT_EQ(event.GetId(), view.GetId());
    background = event.GetDC();
    order.push_back("background");
  });
  // A handler written for plain command events reaches the DC too.
  f.frame->Bind(coordSysDrawForegroundEvent, [&](wxCommandEvent& event) {
    // drawEventDC gets the DC from a plain wxCommandEvent, so a handler needs no knowledge of the
    // draw event type.
    foreground = platform::drawEventDC(event);
    order.push_back("foreground");
    foreground->SetPen(wxPen(orange, 1));
    foreground->SetBrush(wxBrush(orange));
    foreground->DrawRectangle(300, 300, 40, 40);
  });
  wxDC* drawnOn = nullptr;
  // At 200 x 200 one unit is 20 pixels, so the line at y = 2 lies on row 60 and would run from
  // pixel 100 past the right edge if it were not clipped.
  view.setDrawSize(200, 200);
  view.updateView();
  holdSet(0, {{{0, 2}, {20, 2}}}, *wxRED);
  const wxImage image = renderToImage(view, {400, 400}, [&](wxDC& dc) {
    drawnOn = &dc;
    view.drawAll(dc);
  });
  EXPECT_EQ(order, (std::vector<wxString>{"background", "foreground"}));
  EXPECT_EQ(background, drawnOn);
  EXPECT_EQ(foreground, drawnOn);
  // The owner's rectangle at 300..339 lies outside the 200 x 200 drawing area but is still drawn.
  EXPECT_TRUE(near(pixelAt(image, 320, 320), orange)) << "the owner's drawing is not clipped";
  EXPECT_FALSE(anyPixel(image, {201, 55, 199, 10}, [](const wxColour& c) { return near(c, *wxRED, 60); }))
      << "the view's own drawing is cut at the drawing size";
}

TEST_F(CoordSysRender, DrawAtSizeAnnouncesBothSizes) {
  std::vector<wxSize> sizes;
  std::vector<int> codes;
  f.frame->Bind(coordSysViewChangedEvent, [&](wxCommandEvent& event) {
    codes.push_back(event.GetInt());
    sizes.push_back(view.getDrawSize());
  });
  const wxImage image = renderToImage(view, {200, 100}, [&](wxDC& dc) { view.drawAtSize(dc, 200, 100); });
  // drawAtSize reports a view change with code -1 twice: once at the temporary 200 x 100 and once
  // when it goes back to 400 x 400.
  EXPECT_EQ(codes, (std::vector<int>{-1, -1}));
  EXPECT_EQ(sizes, (std::vector<wxSize>{wxSize(200, 100), wxSize(400, 400)}));
  EXPECT_EQ(view.getDrawSize(), wxSize(400, 400));
  // In the 200 x 100 picture the range -5..5 puts the y axis at pixel 100.
  EXPECT_TRUE(isDark(pixelAt(image, 100, 30))) << "y axis at the middle of the small picture";
  EXPECT_EQ(view.toPixelX(0), 200) << "mapping back at the window's size";
}

TEST_F(CoordSysRender, TrigLabelsAndCustomLabelsAreDrawn) {
  view.xTrigScale = true;
  view.setXmin(-1);
  view.setXmax(1);
  view.updateView();
  const wxImage trig = drawAll();
  // With the trig scale and the x range -1..1, a label is drawn at the right end of the axis.
  EXPECT_TRUE(anyPixel(trig, {380, 206, 20, 16}, isDark)) << "pi at the right end";
  view.xTrigScale = false;
  view.setXmin(-5);
  view.setXmax(5);
  view.updateView();
  // Custom labels are placed on ticks starting from 0: "A" at pixel 200, "B" at 240, and none at
  // 280 once the list is used up.
  view.setCustomXTickLabels({"A", "B"});
  const wxImage custom = drawAll();
  EXPECT_TRUE(anyPixel(custom, {194, 206, 12, 16}, isDark)) << "first entry at 0, the first tick";
  EXPECT_TRUE(anyPixel(custom, {234, 206, 12, 16}, isDark)) << "second entry at 1";
  EXPECT_FALSE(anyPixel(custom, {274, 206, 12, 16}, isDark)) << "list used up";
}

// A label at an end of an axis shows whole: as many dark pixels as the same
// text drawn in the middle of the other axis.
TEST_F(CoordSysRender, EndLabelsAreDrawnWhole) {
  const auto ink = [](const wxImage& image, wxRect area) {
    int count = 0;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y) {
      for (int x = area.GetLeft(); x <= area.GetRight(); ++x) count += isDark(pixelAt(image, x, y));
    }
    return count;
  };
  // The axes cross at (200, 200); x labels hang below it, y labels stand left of it.
  struct Case {
    const char* what;
    double xmin, xmax, ymin, ymax;
    wxRect end, sameTextInside;
  };
  // In the first case x runs -4..4 at 50 pixels per unit, so "-4" sits at the left edge, while y
  // stays -5..5 and puts the same "-4" at row 360, left of the y axis.
  const Case cases[] = {
      {"\"-4\" at the left end", -4, 4, -5, 5, {0, 206, 30, 24}, {160, 348, 32, 24}},
      {"\"4\" at the right end", -4, 4, -5, 5, {370, 206, 30, 24}, {160, 28, 32, 24}},
      {"\"4\" at the top end", -5, 5, -4, 4, {160, 0, 32, 24}, {345, 206, 30, 24}},
      {"\"-4\" at the bottom end", -5, 5, -4, 4, {160, 376, 32, 24}, {25, 206, 30, 24}},
  };
  // Grid lines run through the middle labels and would darken their edges.
  view.gridStyle = 0;
  for (const Case& c : cases) {
    view.setXRange(c.xmin, c.xmax);
    view.setYRange(c.ymin, c.ymax);
    view.updateView();
    const wxImage image = drawAll();
    const int inside = ink(image, c.sameTextInside);
    EXPECT_GT(inside, 0) << c.what;
    // Equal ink counts show the end label was not cut off at the image edge.
    EXPECT_EQ(ink(image, c.end), inside) << c.what;
  }
}

// Both layers that draw at once use a client DC of the window on screen.
TEST_F(CoordSysRender, WindowShowsTheViewOnScreen) {
  f.frame->SetClientSize(400, 400);
  f.frame->Show();
  view.SetSize(0, 0, 400, 400);
  // With -1, -1 the test takes the real size from the view's client size below.
  view.setDrawSize(-1, -1);
  view.setXmin(-2 * std::numbers::pi);
  view.setXmax(2 * std::numbers::pi);
  polyline sine;
  for (int i = 0; i <= 200; ++i) {
    const double x = -2 * std::numbers::pi + 4 * std::numbers::pi * i / 200;
    sine.push_back({x, std::sin(x)});
  }
  holdSet(0, {sine}, *wxRED);
  const int hidden = holdSet(0, {{{-6, -3}, {6, -3}}}, green);
  view.dataSets.back().visible = false;
  // Screenshots are only meaningful once the window has been painted at least once.
  ASSERT_TRUE(waitForPaint(view));
  const wxSize size = view.GetClientSize();
  const auto screenshot = [&] {
    wxBitmap shot(size.x, size.y, 24);
    {
      wxClientDC screen(&view);
      wxMemoryDC memory(shot);
      memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    }
    return shot.ConvertToImage();
  };
  const auto greenLine = [](const wxColour& c) { return near(c, green, 60); };
  view.redraw();
  view.drawDataSetsNow();
  // 99 is not an id in the store, and the check below finds no green after it.
  view.drawDataSetNow(99);
  EXPECT_FALSE(anyPixel(screenshot(), {0, 0, size.x, size.y}, greenLine)) << "hidden set not drawn";
  // drawDataSetNow draws a hidden set, just as drawDataSetById does.
  view.drawDataSetNow(hidden);
  const wxImage image = screenshot();
  EXPECT_TRUE(anyPixel(image, {0, 0, size.x, size.y}, greenLine)) << "drawn now although hidden";
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  image.SaveFile(wxFileName(CURVIX_PICTURE_DIR, "coordsys-on-screen.png").GetFullPath(), wxBITMAP_TYPE_PNG);
  const wxPoint crossing = view.getAxisCrossingPixel();
  // The x axis row comes from the view's own crossing pixel, since the size depends on the window.
  EXPECT_TRUE(isDark(pixelAt(image, size.x / 8, crossing.y))) << "x axis";
  EXPECT_TRUE(anyPixel(image, {0, 0, size.x, size.y}, [](const wxColour& c) { return near(c, *wxRED, 60); }))
      << "the curve";
  EXPECT_TRUE(anyPixel(image, {0, 0, size.x, size.y}, [](const wxColour& c) { return c == grid; })) << "grid";
}

// A picture for a person to look at: the default view with a sine curve.
TEST_F(CoordSysRender, WritesAPictureOfTheDefaultView) {
  polyline sine;
  for (int i = 0; i <= 400; ++i) {
    const double x = -5 + 10.0 * i / 400;
    sine.push_back({x, 3 * std::sin(x)});
  }
  holdSet(0, {sine}, *wxBLUE);
  markedPoint top;
  top.x = std::numbers::pi / 2;
  top.y = 3;
  top.colour = *wxRED;
  view.holdMarkedPoint(top);
  view.setDrawSize(600, 600);
  view.updateView();
  // 600 x 600 gives a larger picture for viewing; the file must be written for the test to pass.
  const wxImage image = renderToImage(view, {600, 600}, [&](wxDC& dc) { view.drawAll(dc); });
  const wxString path = wxFileName(CURVIX_PICTURE_DIR, "coordsys-default-view.png").GetFullPath();
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG)) << path.utf8_string();
}

}  // namespace
