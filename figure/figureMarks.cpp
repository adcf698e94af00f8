/*
 * Draws the black marks that sit on a figure, in whole pixels: the equal-angle marker at a point,
 * and tick and parallel marks across a segment's middle. Each public function turns its pixel ends
 * into a segment, whose middle and unit vectors along and across place every mark. drawTicks and
 * drawArrowheads check the count and the length before they touch the canvas, so a refused mark
 * draws nothing. drawTickAndParallelMarks shifts two copies of the segment in opposite directions
 * along it and hands one copy to each.
 */
#include "figure/figureMarks.h"

#include <cmath>

#include "figure/geom_appearance.h"

namespace geom {
namespace {

struct pixelVector {
  double x;
  double y;
};

pixelVector operator+(pixelVector a, pixelVector b) { return {a.x + b.x, a.y + b.y}; }
pixelVector operator-(pixelVector a, pixelVector b) { return {a.x - b.x, a.y - b.y}; }
pixelVector operator*(double k, pixelVector v) { return {k * v.x, k * v.y}; }

// Marks are drawn at whole pixels, rounded as the marks always were: half up,
// then towards zero.
wxPoint whole(pixelVector p) { return {static_cast<int>(p.x + 0.5), static_cast<int>(p.y + 0.5)}; }

// A segment with its middle, its length, the unit vector along it and the
// unit vector across it (towards the first end turned a quarter about the
// middle).
struct segment {
  // A segment of no length divides 0 by 0 here, so along and across are not numbers; the drawing
  // paths test empty(), or the ends, before they use them.
  segment(pixelVector p1, pixelVector p2) : first(p1), second(p2) {
    const pixelVector d = p2 - p1;
    length = std::hypot(d.x, d.y);
    middle = 0.5 * (p1 + p2);
    along = {d.x / length, d.y / length};
    across = {along.y, -along.x};
  }
  bool empty() const { return first.x == second.x && first.y == second.y; }

  pixelVector first;
  pixelVector second;
  double length;
  pixelVector middle;
  pixelVector along;
  pixelVector across;
};

void useBlackPen(canvas& target) { target.setPen(*wxBLACK, 1, wxPENSTYLE_SOLID); }

void drawTick(canvas& target, const segment& s, double shift) {
  constexpr double halfTick = 4.5;
  const pixelVector centre = s.middle + shift * s.along;
  target.drawLine(whole(centre + halfTick * s.across), whole(centre - halfTick * s.across));
}

void drawArrowhead(canvas& target, const segment& s, double baseShift) {
  constexpr double halfBase = 2.5;
  constexpr double arrowLength = 11;
  // The base is 5 pixels wide across the segment and the tip lies 11 pixels further along, so the
  // arrowhead points from the first end towards the second.
  const pixelVector base = s.middle + baseShift * s.along;
  target.drawPolygon({whole(base + halfBase * s.across), whole(base - halfBase * s.across),
                      whole(base + arrowLength * s.along)});
}

bool drawTicks(canvas& target, const segment& s, int ticks) {
  // The length needed is (ticks - 1) * 3 pixels: 0 for one tick, 3 for two and 6 for three.
  if (ticks < 1 || ticks > 3 || s.empty() || s.length < (ticks - 1) * 3) return false;
  useBlackPen(target);
  // Two ticks sit 1.503 pixels either side of the middle and leave it bare; three keep one tick on
  // the middle and put the others 2.997 pixels out.
  if (ticks == 2) {
    constexpr double shift = 9 * 0.167;
    drawTick(target, s, shift);
    drawTick(target, s, -shift);
  } else {
    drawTick(target, s, 0);
    if (ticks == 3) {
      constexpr double shift = 9 * 0.333;
      drawTick(target, s, shift);
      drawTick(target, s, -shift);
    }
  }
  return true;
}

bool drawArrowheads(canvas& target, const segment& s, int marks) {
  if (marks < 1 || marks > 3 || s.empty() || s.length < 11 * marks) return false;
  useBlackPen(target);
  target.setBrush(*wxBLACK, wxBRUSHSTYLE_SOLID);
  // Base offsets from the middle: one arrowhead about the middle, two ending
  // and starting there, three one after the other.
  switch (marks) {
    case 1:
      drawArrowhead(target, s, -5.5);
      break;
    case 2:
      drawArrowhead(target, s, 0);
      drawArrowhead(target, s, -11);
      break;
    default:
      // Bases at -16.5, -5.5 and 5.5 put the tips at -5.5, 5.5 and 16.5, so the three fill -16.5
      // to 16.5 about the middle, the 33 pixels the length check asks for.
      drawArrowhead(target, s, -5.5);
      drawArrowhead(target, s, 5.5);
      drawArrowhead(target, s, -16.5);
      break;
  }
  return true;
}

segment pixelSegment(int x1, int y1, int x2, int y2) { return segment({double(x1), double(y1)}, {double(x2), double(y2)}); }

}  // namespace

bool drawAngleMarker(canvas& target, int x, int y, int style) {
  // Pen and brush are set before the style is looked at, so a style outside markerShape still
  // leaves the canvas black, and the call still returns true.
  useBlackPen(target);
  target.setBrush(*wxBLACK, wxBRUSHSTYLE_SOLID);
  switch (static_cast<markerShape>(style)) {
    case markerShape::circle:
      target.drawEllipse({x - 3, y - 3, 6, 6});
      break;
    case markerShape::cross:
      target.drawLine({x - 2, y - 2}, {x + 3, y + 3});
      target.drawLine({x - 2, y + 2}, {x + 3, y - 3});
      break;
    case markerShape::diamond:
      target.drawLine({x, y - 3}, {x - 3, y});
      target.drawLine({x - 3, y}, {x, y + 3});
      target.drawLine({x, y + 3}, {x + 3, y});
      target.drawLine({x + 3, y}, {x, y - 3});
      break;
  }
  return true;
}

bool drawSegmentMark(canvas& target, int x1, int y1, int x2, int y2, int ticks) {
  return drawTicks(target, pixelSegment(x1, y1, x2, y2), ticks);
}

bool drawParallelMarks(canvas& target, int x1, int y1, int x2, int y2, int marks) {
  return drawArrowheads(target, pixelSegment(x1, y1, x2, y2), marks);
}

bool drawTickAndParallelMarks(canvas& target, int x1, int y1, int x2, int y2, int ticks, int marks) {
  // Both counts 0 pass this test and reach drawSegmentMark with 0 ticks, which returns false.
  if (marks < 0 || marks > 3 || ticks < 0 || ticks > 3 || (x1 == x2 && y1 == y2)) return false;
  if (marks == 0) return drawSegmentMark(target, x1, y1, x2, y2, ticks);
  if (ticks == 0) return drawParallelMarks(target, x1, y1, x2, y2, marks);
  const segment s = pixelSegment(x1, y1, x2, y2);
  const int tickSpan = (ticks - 1) * 3;
  if (s.length < 9 + tickSpan + 11 * marks) return false;
  // The two sets move apart from the middle so that 9 pixels lie between them.
  const pixelVector ahead = ((tickSpan + 9) / 2.0) * s.along;
  const pixelVector behind = ((11 * marks + 9) / 2.0) * s.along;
  const bool arrowheads = drawArrowheads(target, segment(s.first + ahead, s.second + ahead), marks);
  const bool tickMarks = drawTicks(target, segment(s.first - behind, s.second - behind), ticks);
  return arrowheads && tickMarks;
}

}  // namespace geom
