// The equal-angle marker and the segment marks, pixel by pixel. Marks round
// half up and then toward zero, so -4.5 becomes -4 and 4.5 becomes 5.

#include <gtest/gtest.h>

#include "figure/figureMarks.h"
#include "figure/geom_appearance.h"
#include "figure/testsupport/recordingCanvas.h"

namespace {

using kind = recordedShape::kind;
using points = std::vector<wxPoint>;

// Collects the point lists of every recorded shape of one kind, in the order canvas.of gives them,
// so one EXPECT_EQ checks both the shapes and the order they were drawn in.
std::vector<points> shapesOf(const recordingCanvas& canvas, kind what) {
  std::vector<points> found;
  for (const recordedShape& s : canvas.of(what)) found.push_back(s.points);
  return found;
}

// Every recorded shape must have a solid black pen. The brush is checked only when filled is set,
// which callers pass for the circle marker and for arrowhead polygons.
void expectBlack(const recordingCanvas& canvas, bool filled) {
  for (const recordedShape& s : canvas.shapes) {
    EXPECT_EQ(s.penColour, *wxBLACK);
    EXPECT_EQ(s.penStyle, wxPENSTYLE_SOLID);
    if (filled) {
      EXPECT_EQ(s.brushColour, *wxBLACK);
      EXPECT_EQ(s.brushStyle, wxBRUSHSTYLE_SOLID);
    }
  }
}

// All three shapes sit about (50, 60). The circle's 6-pixel box reaches 3 either side. The cross
// ends lie 2.5 either side, so -2.5 rounds to -2 and 2.5 to 3, giving 48 and 53. The diamond's
// corners lie 3 away along each axis.
TEST(AngleMarker, ThreeShapesInBlack) {
  recordingCanvas circle;
  EXPECT_TRUE(geom::drawAngleMarker(circle, 50, 60, static_cast<int>(geom::markerShape::circle)));
  ASSERT_EQ(circle.of(kind::ellipse).size(), 1u);
  EXPECT_EQ(circle.of(kind::ellipse)[0].box, wxRect(47, 57, 6, 6));
  expectBlack(circle, true);

  recordingCanvas cross;
  geom::drawAngleMarker(cross, 50, 60, static_cast<int>(geom::markerShape::cross));
  EXPECT_EQ(shapesOf(cross, kind::line), (std::vector<points>{{{48, 58}, {53, 63}}, {{48, 62}, {53, 57}}}));

  recordingCanvas diamond;
  geom::drawAngleMarker(diamond, 50, 60, static_cast<int>(geom::markerShape::diamond));
  EXPECT_EQ(shapesOf(diamond, kind::line), (std::vector<points>{{{50, 57}, {47, 60}},
                                                                  {{47, 60}, {50, 63}},
                                                                  {{50, 63}, {53, 60}},
                                                                  {{53, 60}, {50, 57}}}));

  // A shape number of 3 is still reported as drawn, yet it leaves neither a line nor an ellipse on
  // the canvas.
  recordingCanvas other;
  EXPECT_TRUE(geom::drawAngleMarker(other, 50, 60, 3));
  EXPECT_TRUE(other.of(kind::line).empty() && other.of(kind::ellipse).empty());
}

// On a horizontal segment from (0, 0) to (length, 0).
TEST(SegmentMarks, TicksAndArrowheadsAboutTheMiddle) {
  // One row per call. draw points at either drawing function, since both take the canvas, the
  // segment's two ends and the count, so ticks and arrowheads run through the same loop.
  struct markCase {
    const char* what;
    bool (*draw)(geom::canvas&, int, int, int, int, int);
    int length, count;
    kind shape;
    std::vector<points> expected;
  };
  // Ticks are 9 pixels across; arrowheads have base corners 2.5 pixels
  // either side and their tip 11 pixels on.
  const markCase cases[] = {
      {"a tick", geom::drawSegmentMark, 20, 1, kind::line, {{{10, -4}, {10, 5}}}},
      {"two ticks 1.5 pixels either side", geom::drawSegmentMark, 20, 2, kind::line,
       {{{12, -4}, {12, 5}}, {{8, -4}, {8, 5}}}},
      {"three ticks 3 pixels apart", geom::drawSegmentMark, 20, 3, kind::line,
       {{{10, -4}, {10, 5}}, {{13, -4}, {13, 5}}, {{7, -4}, {7, 5}}}},
      {"an arrowhead about the middle", geom::drawParallelMarks, 40, 1, kind::polygon,
       {{{15, -2}, {15, 3}, {26, 0}}}},
      {"two arrowheads ending and starting there", geom::drawParallelMarks, 40, 2, kind::polygon,
       {{{20, -2}, {20, 3}, {31, 0}}, {{9, -2}, {9, 3}, {20, 0}}}},
      {"three arrowheads in a row", geom::drawParallelMarks, 40, 3, kind::polygon,
       {{{15, -2}, {15, 3}, {26, 0}}, {{26, -2}, {26, 3}, {37, 0}}, {{4, -2}, {4, 3}, {15, 0}}}},
  };
  for (const markCase& c : cases) {
    SCOPED_TRACE(c.what);
    recordingCanvas canvas;
    // The expected lists fix the drawing order as well. The mark about the middle comes first when
    // there is one, then the one further along, then the one behind: for example, ticks at 10, 13
    // and 7 on a 20-pixel segment.
    EXPECT_TRUE(c.draw(canvas, 0, 0, c.length, 0, c.count));
    EXPECT_EQ(shapesOf(canvas, c.shape), c.expected);
    // Only arrowheads are filled, so only polygon rows have their brush checked.
    expectBlack(canvas, c.shape == kind::polygon);
  }

  // Across a vertical segment.
  recordingCanvas vertical;
  // On a segment running down the screen, the tick lies horizontally across it at the middle y of
  // 10, with its ends at x 5 and -4.
  geom::drawSegmentMark(vertical, 0, 0, 0, 20, 1);
  EXPECT_EQ(shapesOf(vertical, kind::line), (std::vector<points>{{{5, 10}, {-4, 10}}}));
  // Upwards on the screen the tip lies above the base.
  recordingCanvas up;
  // From (0, 40) up to (0, 10), the arrowhead points toward smaller y, and its two base corners
  // share one y because the segment is vertical.
  geom::drawParallelMarks(up, 0, 40, 0, 10, 1);
  const auto arrow = shapesOf(up, kind::polygon).at(0);
  EXPECT_LT(arrow[2].y, arrow[0].y);
  EXPECT_EQ(arrow[0].y, arrow[1].y);
}

// Counts of one to three are accepted and zero-length segments are refused. The rows pin each
// smallest length that fits: for example, two arrowheads need 22 pixels and 21 is refused, while
// one tick with one arrowhead needs 20.
TEST(SegmentMarks, RefusedWhereTheyDoNotFit) {
  struct refusal {
    const char* why;
    int x2, ticks, marks;
    bool both;  // drawTickAndParallelMarks; else ticks alone (marks 0) or marks alone
    bool drawn;
  };
  const refusal cases[] = {
      {"no ticks", 20, 0, 0, false, false},
      {"four ticks", 20, 4, 0, false, false},
      {"2 ticks on 2 pixels", 2, 2, 0, false, false},
      {"2 ticks on 3 pixels", 3, 2, 0, false, true},
      {"3 ticks on 5 pixels", 5, 3, 0, false, false},
      {"a tick on a point", 0, 1, 0, false, false},
      {"2 arrowheads on 21 pixels", 21, 0, 2, false, false},
      {"2 arrowheads on 22 pixels", 22, 0, 2, false, true},
      {"four arrowheads", 60, 0, 4, false, false},
      {"tick and arrowhead on 19 pixels", 19, 1, 1, true, false},
      {"tick and arrowhead on 20 pixels", 20, 1, 1, true, true},
      {"3 ticks and 2 arrowheads on 36 pixels", 36, 3, 2, true, false},
      {"3 ticks and 2 arrowheads on 37 pixels", 37, 3, 2, true, true},
      {"both on a point", 0, 1, 1, true, false},
      {"four ticks with arrowheads", 90, 4, 1, true, false},
      {"no ticks with arrowheads", 11, 0, 1, true, true},
      {"ticks without arrowheads", 1, 1, 0, true, true},
      {"neither", 40, 0, 0, true, false},
  };
  for (const refusal& c : cases) {
    SCOPED_TRACE(c.why);
    recordingCanvas canvas;
    bool drawn = false;
    if (c.both) {
      drawn = geom::drawTickAndParallelMarks(canvas, 0, 0, c.x2, 0, c.ticks, c.marks);
    } else if (c.marks == 0) {
      drawn = geom::drawSegmentMark(canvas, 0, 0, c.x2, 0, c.ticks);
    } else {
      drawn = geom::drawParallelMarks(canvas, 0, 0, c.x2, 0, c.marks);
    }
    EXPECT_EQ(drawn, c.drawn);
    // Only the single-kind calls must leave the canvas empty exactly when they refuse; for the
    // combined call only the returned flag is checked.
    if (!c.both) {
      EXPECT_EQ(canvas.shapes.empty(), !c.drawn);
    }
  }
}

// With one tick and one arrowhead on 40 pixels, whose middle is at 20, the tick lands at 10 and
// the arrowhead's base at 19, with its tip 11 further on at 30.
TEST(SegmentMarks, TicksBehindArrowheadsNinePixelsApart) {
  recordingCanvas canvas;
  ASSERT_TRUE(geom::drawTickAndParallelMarks(canvas, 0, 0, 40, 0, 1, 1));
  const auto ticks = shapesOf(canvas, kind::line);
  const auto arrows = shapesOf(canvas, kind::polygon);
  ASSERT_EQ(ticks.size(), 1u);
  ASSERT_EQ(arrows.size(), 1u);
  EXPECT_EQ(ticks[0][0].x, 10);   // 10 pixels behind the middle
  EXPECT_EQ(arrows[0][0].x, 19);  // the base 9 pixels on
  EXPECT_EQ(arrows[0][2].x, 30);
}

}  // namespace
