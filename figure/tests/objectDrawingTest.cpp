// What points, lines and circles draw, primitive by primitive, on the
// fixed-scale view (50 pixels per unit, the origin at pixel (350, 250)).

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "figure/objectColour.h"
#include "figure/tests/drawingFixture.h"

namespace {

using geom::lineKind;
using kind = recordedShape::kind;

// Quiet NaN and infinity stand for coordinates that cannot be placed on the view; the tests below
// expect objects built on them to record no shapes at all.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// The point (1, 2) maps to pixel (350 + 1 * 50, 250 - 2 * 50) = (400, 150), and the box (397, 147,
// 6, 6) puts a 6-pixel disc around it, drawn with a red pen and a red brush.
TEST(PointDrawing, ARedDiscAndABlueLabel) {
  drawingFixture f;
  geom_point& point = f.point(1, 2);
  point.appearance.label = "P (%.1f, %.1f)";
  point.appearance.labeldata = static_cast<int>(geom::pointLabelData::xy);
  const recordingCanvas drawn = drawingFixture::drawnAlone(point);
  ASSERT_EQ(drawn.of(kind::ellipse).size(), 1u);
  const recordedShape disc = drawn.of(kind::ellipse)[0];
  EXPECT_EQ(disc.box, wxRect(397, 147, 6, 6));
  EXPECT_EQ(disc.penColour, *wxRED);
  EXPECT_EQ(disc.penStyle, wxPENSTYLE_SOLID);
  EXPECT_EQ(disc.brushColour, *wxRED);
  EXPECT_EQ(disc.brushStyle, wxBRUSHSTYLE_SOLID);
  // 5 pixels below right, where no line passes.
  const auto texts = drawn.of(kind::text);
  ASSERT_EQ(texts.size(), 1u);
  // With labeldata xy the label is a printf-style format that receives x and then y, so "P (%.1f,
  // %.1f)" becomes "P (1.0, 2.0)".
  EXPECT_EQ(texts[0].text, "P (1.0, 2.0)");
  EXPECT_EQ(texts[0].points[0], wxPoint(404, 154));
  EXPECT_EQ(texts[0].textColour, *wxBLUE);

  struct labelCase {
    geom::pointLabelData data;
    const char* shown;
  };
  // x and y each feed one coordinate into the format, while simple leaves the label exactly as
  // written, so "%.1f" stays unformatted.
  const labelCase cases[] = {{geom::pointLabelData::x, "1.0"},
                             {geom::pointLabelData::y, "2.0"},
                             {geom::pointLabelData::simple, "%.1f"}};
  point.appearance.label = "%.1f";
  // The same point is redrawn for each case, so only labeldata changes between draws.
  for (const labelCase& c : cases) {
    point.appearance.labeldata = static_cast<int>(c.data);
    EXPECT_EQ(drawingFixture::drawnAlone(point).texts(), c.shown);
  }
}

// The expected pixels are written as offsets from the point's own pixel at the origin, (350, 250).
TEST(PointDrawing, ALabelPlacedByHandOrAwayFromLines) {
  drawingFixture f;
  geom_point& point = f.point(0, 0);
  point.appearance.label = "A";
  // A line through the point: the label goes above it, centred.
  f.line({-1, 0}, {1, 0}, lineKind::line);
  auto text = drawingFixture::drawnAlone(point).of(kind::text).at(0);
  EXPECT_EQ(text.points[0], wxPoint(350 - 4, 245 - 16));

  // Once automatic placement is off, the hand offsets are added to the point's pixel: 350 - 12 =
  // 338 and 250 + 7 = 257.
  point.appearance.autoLabelPosition = false;
  point.appearance.labeloffx = -12;
  point.appearance.labeloffy = 7;
  text = drawingFixture::drawnAlone(point).of(kind::text).at(0);
  EXPECT_EQ(text.points[0], wxPoint(338, 257));
}

// With no colour the disc is skipped but the label is still drawn, and the trace flag adds no mark
// to the view.
TEST(PointDrawing, WithoutColourOnlyTheLabel) {
  drawingFixture f;
  geom_point& point = f.point(1, 2);
  point.appearance.colour = wxNullColour;
  point.appearance.trace = true;
  point.appearance.label = "P";
  const recordingCanvas drawn = drawingFixture::drawnAlone(point);
  EXPECT_TRUE(drawn.of(kind::ellipse).empty());
  EXPECT_EQ(drawn.texts(), "P");
  EXPECT_TRUE(f.view.markedPoints.empty()) << "no trace";

  // A NaN or infinite x suppresses every shape, the label included. After the point moves to (0,
  // 0), the invisible flag alone still suppresses them. Each value gets a fresh fixture so no
  // earlier point shares the view.
  for (double bad : {notANumber, infinity}) {
    drawingFixture g;
    geom_point& p = g.point(bad, 0);
    p.appearance.label = "P";
    EXPECT_TRUE(drawingFixture::drawnAlone(p).shapes.empty());
    p.setPosition(0, 0);
    p.appearance.visible = false;
    EXPECT_TRUE(drawingFixture::drawnAlone(p).shapes.empty());
  }
}

// The figure comes from XML, and its second step clears the trace. The first paint leaves one mark
// at (1, 2) with size 2 and the default style. Its colour lies halfway to white, rounded down:
// (0x20 + 0xff) / 2 = 0x8f, (0x40 + 0xff) / 2 = 0x9f, (0x60 + 0xff) / 2 = 0xaf.
TEST(PointDrawing, TraceMarksHalfwayToWhiteOnlyWhereThePointMoved) {
  drawingFixture f;
  f.figure.parse(
      "<geomfigure><point x='1' y='2' trace='true' colour='#204060'/>"
      "<steps><step/><step cleartrace='true'/></steps></geomfigure>");
  auto& point = static_cast<geom_point&>(*f.figure.getObjects().at(0));
  f.drawn();
  ASSERT_EQ(f.view.markedPoints.size(), 1u);
  const markedPoint& mark = f.view.markedPoints[0];
  EXPECT_EQ(mark.x, 1);
  EXPECT_EQ(mark.y, 2);
  EXPECT_EQ(mark.size, 2);
  EXPECT_EQ(mark.style, markedPoint().style);
  EXPECT_EQ(mark.colour, wxColour(0x8f, 0x9f, 0xaf));

  // Repainting in place adds nothing. A move to (1.5, 2) adds a single mark over two paints, and a
  // new colour at the same place adds another.
  for (int paint = 0; paint < 5; ++paint) f.drawn();
  EXPECT_EQ(f.view.markedPoints.size(), 1u) << "standing still leaves one mark";
  point.setPosition(1.5, 2);
  f.drawn();
  f.drawn();
  EXPECT_EQ(f.view.markedPoints.size(), 2u);
  point.appearance.colour = *wxBLUE;
  f.drawn();
  EXPECT_EQ(f.view.markedPoints.size(), 3u) << "a mark of another colour";

  // Marks cleared by a step leave the point to mark its place again.
  f.figure.showNextStep();
  EXPECT_TRUE(f.view.markedPoints.empty());
  f.drawn();
  EXPECT_EQ(f.view.markedPoints.size(), 1u);
  // Resetting the figure also empties the view's marks.
  f.figure.reset(false);
  EXPECT_TRUE(f.view.markedPoints.empty());
}

// Each case draws into its own fixture. The view runs over pixels 0 to 700 across and 0 to 500
// down, so y = 2x meets the top edge (y 5) at x 2.5, pixel 475, and the bottom edge at pixel 225.
// The ray along (1, 1) reaches the top edge at (600, 0).
TEST(LineDrawing, SegmentsAsTheyAreLinesAndRaysToTheEdges) {
  struct lineCase {
    const char* what;
    lineKind kind;
    plotPoint a, b;
    wxPoint from, to;
  };
  const lineCase cases[] = {
      {"a segment", lineKind::segment, {0, 1}, {1, 1}, {350, 200}, {400, 200}},
      {"a horizontal line", lineKind::line, {0, 1}, {1, 1}, {0, 200}, {700, 200}},
      {"a steep line", lineKind::line, {0, 0}, {1, 2}, {475, 0}, {225, 500}},
      {"a ray", lineKind::ray, {0, 0}, {1, 1}, {350, 250}, {600, 0}},
      {"a ray backwards", lineKind::ray, {0, 0}, {-1, 0}, {350, 250}, {0, 250}},
      {"a line that misses the view shows nothing of it", lineKind::line, {0, 20}, {1, 21}, {0, 0}, {0, 0}},
  };
  for (const lineCase& c : cases) {
    SCOPED_TRACE(c.what);
    drawingFixture f;
    geom_line& line = f.line(c.a, c.b, c.kind);
    const auto lines = drawingFixture::drawnAlone(line).of(kind::line);
    ASSERT_EQ(lines.size(), 1u);
    // The case that misses the view uses equal from and to as a flag. Its line y = x + 20 never
    // comes inside the view, so the test only requires that its two recorded ends are not both
    // inside the 701 by 501 drawing.
    if (c.from == c.to) {
      const wxRect drawing(0, 0, 701, 501);
      EXPECT_FALSE(drawing.Contains(lines[0].points[0]) && drawing.Contains(lines[0].points[1]));
    } else {
      EXPECT_EQ(lines[0].points, (std::vector<wxPoint>{c.from, c.to}));
    }
    EXPECT_EQ(lines[0].penColour, *wxBLACK);
    EXPECT_EQ(lines[0].penWidth, 1);
  }
}

TEST(LineDrawing, PenStylesAndMarksAtTheMiddleOfWhatShows) {
  struct styleCase {
    int code;
    wxPenStyle style;
  };
  // The integer line-style codes map to solid, dot and short-dash pens in turn.
  for (const styleCase& c : {styleCase{geom::solidLine, wxPENSTYLE_SOLID}, styleCase{geom::dottedLine, wxPENSTYLE_DOT},
                             styleCase{geom::dashedLine, wxPENSTYLE_SHORT_DASH}}) {
    drawingFixture f;
    geom_line& line = f.line({0, 0}, {1, 0});
    line.appearance.linestyle = c.code;
    EXPECT_EQ(drawingFixture::drawnAlone(line).of(kind::line).at(0).penStyle, c.style);
  }

  // A line from x 6 on: the visible part runs from the left edge to the right
  // one, so the tick stands at the middle of the view.
  drawingFixture f;
  geom_line& line = f.line({6, 1}, {6.5, 1}, lineKind::line);
  line.appearance.decoration = static_cast<int>(geom::decorationKind::tick);
  line.appearance.tickcount = 1;
  auto lines = drawingFixture::drawnAlone(line).of(kind::line);
  ASSERT_EQ(lines.size(), 2u);
  // The tick is the second recorded line. Its x of 350 is the middle of the drawn span from 0 to
  // 700, not of the defining points at pixels 650 and 675.
  EXPECT_EQ(lines[1].points[0].x, 350);
  EXPECT_EQ(lines[1].penColour, *wxBLACK);

  struct markCase {
    geom::decorationKind decoration;
    std::size_t lines, polygons;
  };
  // The counts are for tickcount 3 and parallelcount 2: parallel adds two polygons, parallelTick
  // adds three ticks and two polygons, and equalAngle adds nothing to a line. No count includes
  // the line itself, because a line without colour records no line shape.
  const markCase marks[] = {{geom::decorationKind::parallel, 0, 2},
                            {geom::decorationKind::parallelTick, 3, 2},
                            {geom::decorationKind::equalAngle, 0, 0}};
  line.appearance.tickcount = 3;
  line.appearance.parallelcount = 2;
  // Without colour the marks are drawn all the same.
  line.appearance.colour = wxNullColour;
  for (const markCase& m : marks) {
    line.appearance.decoration = static_cast<int>(m.decoration);
    const recordingCanvas drawn = drawingFixture::drawnAlone(line);
    EXPECT_EQ(drawn.of(kind::line).size(), m.lines);
    EXPECT_EQ(drawn.of(kind::polygon).size(), m.polygons);
  }
}

// The ends (0, 0) and (4, 0) have their middle at (2, 0), which is pixel (450, 250).
// lengthandslope feeds length 4 and slope 0 into the format.
TEST(LineDrawing, ASteelBlueLabelAtTheMiddleOfItsPoints) {
  drawingFixture f;
  geom_line& line = f.line({0, 0}, {4, 0}, lineKind::line);
  line.appearance.label = "%.1f, %.1f";
  line.appearance.labeldata = static_cast<int>(geom::lineLabelData::lengthandslope);
  // The middle of the points, not of the visible part: right-aligned 5
  // pixels left of (450, 250), centred on it.
  auto texts = drawingFixture::drawnAlone(line).of(kind::text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "4.0, 0.0");
  EXPECT_EQ(texts[0].points[0], wxPoint(445 - 64, 242));
  EXPECT_EQ(texts[0].textColour, geom::colourDatabase().Find("STEEL BLUE"));

  struct labelCase {
    geom::lineLabelData data;
    const char* shown;
  };
  // Moving the second end to (0, 3) makes the line vertical, with length 3 and an infinite slope
  // that prints as "inf".
  line.appearance.label = "%.1f";
  line.setP2(0, 3);
  for (const labelCase& c : {labelCase{geom::lineLabelData::length, "3.0"},
                             labelCase{geom::lineLabelData::slope, "inf"},
                             labelCase{geom::lineLabelData::simple, "%.1f"}}) {
    line.appearance.labeldata = static_cast<int>(c.data);
    EXPECT_EQ(drawingFixture::drawnAlone(line).texts(), c.shown);
  }

  // The middle of (0, 0) and (0, 3) is pixel (350, 175), and with automatic placement off the x
  // offset of 3 gives (353, 175).
  line.appearance.autoLabelPosition = false;
  line.appearance.labeloffx = 3;
  texts = drawingFixture::drawnAlone(line).of(kind::text);
  EXPECT_EQ(texts.at(0).points[0], wxPoint(353, 175)) << "the label's own offsets and alignment";

  // A colourless line still draws its label, but a NaN end removes every shape, label included.
  line.appearance.colour = wxNullColour;
  EXPECT_EQ(drawingFixture::drawnAlone(line).texts(), "%.1f") << "drawn without the line's colour";
  line.setP1(notANumber, 0);
  EXPECT_TRUE(drawingFixture::drawnAlone(line).shapes.empty());
}

// The circle at (1, 1) with radius 2 has a box starting at (350 + 50 - 100, 250 - 50 - 100) =
// (300, 100) that is 200 pixels square. Its label is never drawn; the pen is dotted and the brush
// transparent.
TEST(ArcDrawing, EllipsesAndArcsInTheBoxOfTheCircle) {
  drawingFixture f;
  geom_arc& circle = f.circle({1, 1}, 2);
  circle.appearance.label = "never shown";
  circle.appearance.linestyle = geom::dottedLine;
  auto drawn = drawingFixture::drawnAlone(circle);
  ASSERT_EQ(drawn.shapes.size(), 1u);
  EXPECT_EQ(drawn.shapes[0].what, kind::ellipse);
  EXPECT_EQ(drawn.shapes[0].box, wxRect(300, 100, 200, 200));
  EXPECT_EQ(drawn.shapes[0].penStyle, wxPENSTYLE_DOT);
  EXPECT_EQ(drawn.shapes[0].brushStyle, wxBRUSHSTYLE_TRANSPARENT);

  struct arcCase {
    double start, end;
    double startDegrees, endDegrees;
  };
  // Radians become degrees, and the end is kept above the start. From 3π/2 to π/2 the arc runs 270
  // to 450. For the last case, -π/2 becomes 270 and 4π + 1e-3 becomes 360 + 0.0573.
  const arcCase arcs[] = {
      {0, pi / 2, 0, 90},
      {3 * pi / 2, pi / 2, 270, 450},          // anticlockwise across 0
      {-pi / 2, 1e-3 + 4 * pi, 270, 360.0573},  // turns taken off
  };
  for (const arcCase& c : arcs) {
    SCOPED_TRACE(c.startDegrees);
    // Every arc is added to the same fixture, but drawnAlone draws only that arc. The unit circle
    // at the origin gives the box (300, 200, 100, 100).
    geom_arc& arc = f.arc({0, 0}, 1, c.start, c.end);
    drawn = drawingFixture::drawnAlone(arc);
    ASSERT_EQ(drawn.shapes.size(), 1u);
    EXPECT_EQ(drawn.shapes[0].what, kind::ellipticArc);
    EXPECT_EQ(drawn.shapes[0].box, wxRect(300, 200, 100, 100));
    EXPECT_NEAR(drawn.shapes[0].startDegrees, c.startDegrees, 1e-3);
    EXPECT_NEAR(drawn.shapes[0].endDegrees, c.endDegrees, 1e-3);
  }
}

TEST(ArcDrawing, NothingWithoutAColourARadiusOrASpan) {
  const struct {
    const char* what;
    void (*build)(drawingFixture&);
  } cases[] = {
      {"no colour", [](drawingFixture& f) { f.circle({0, 0}, 1).appearance.colour = wxNullColour; }},
      {"invisible", [](drawingFixture& f) { f.circle({0, 0}, 1).appearance.visible = false; }},
      {"a negative radius", [](drawingFixture& f) { f.circle({0, 0}, 1).setRadius(-1); }},
      {"an arc from an angle to itself", [](drawingFixture& f) { f.arc({0, 0}, 1, 1, 1); }},
      {"an arc of a whole turn", [](drawingFixture& f) { f.arc({0, 0}, 1, 1, 1 + 2 * pi); }},
      {"a centre that is no number", [](drawingFixture& f) { f.circle({notANumber, 0}, 1); }},
      {"an infinite end", [](drawingFixture& f) { f.arc({0, 0}, 1, 0, infinity); }},
  };
  // Each case builds in a fresh fixture and draws the whole figure, which must record nothing at
  // all.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    drawingFixture f;
    c.build(f);
    EXPECT_TRUE(f.drawn().shapes.empty());
  }
}

}  // namespace
