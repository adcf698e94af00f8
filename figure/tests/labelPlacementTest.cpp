// Automatic label placement: the widest free gap between the lines and
// circles through the anchor, and the alignment of each direction.

#include <cmath>

#include <gtest/gtest.h>

#include "figure/geom_appearance.h"
#include "figure/geometry.h"
#include "figure/labelPlacement.h"
#include "figure/tests/drawingFixture.h"

namespace {

using geom::lineKind;

constexpr plotPoint anchor = {1, 1};
constexpr double radius = 0.5;

struct placed {
  int alignment;
  double direction;  // of the position seen from the anchor
};

placed placeAmong(const geom_figure& figure) {
  plotPoint out{};
  const int alignment = geom::placeLabel(anchor, radius, figure.getObjects(), out);
  EXPECT_NEAR(pointDistance(anchor, out), radius, 1e-12);
  return {alignment, directionAngle(anchor, out)};
}

TEST(LabelPlacement, BelowRightWithoutObstacles) {
  drawingFixture f;
  plotPoint out{};
  EXPECT_EQ(geom::placeLabel(anchor, radius, f.figure.getObjects(), out), geom::alignTop | geom::alignLeft);
  EXPECT_NEAR(directionAngle(anchor, out), 7 * pi / 4, 1e-12);

  // Points, texts, lines and circles that miss the anchor are no obstacles.
  f.point(1, 1);
  f.text(1, 1, "T");
  f.line({0, 0}, {2, 0.5}, lineKind::line);
  f.circle({0, 0}, 1);
  EXPECT_NEAR(placeAmong(f.figure).direction, 7 * pi / 4, 1e-12);

  f.line({0, 1}, {2, 1}, lineKind::line);
  EXPECT_EQ(geom::placeLabel(anchor, 0, f.figure.getObjects(), out), 3) << "no radius";
  EXPECT_EQ(geom::placeLabel(anchor, radius, {}, out), 3) << "no objects";
}

TEST(LabelPlacement, InTheWidestGapThroughTheAnchor) {
  struct placementCase {
    const char* what;
    void (*build)(drawingFixture&);
    double direction;
    int alignment;
  };
  const placementCase cases[] = {
      {"a ray from the anchor: the opposite side",
       [](drawingFixture& f) { f.line(anchor, {3, 1}, lineKind::ray); }, pi, geom::alignVCentre | geom::alignRight},
      {"a line through it: the first of the two half-planes",
       [](drawingFixture& f) { f.line({0, 1}, {2, 1}, lineKind::line); }, pi / 2,
       geom::alignHCentre | geom::alignBottom},
      {"a segment ending at it is a ray here",
       [](drawingFixture& f) { f.line({1, 3}, anchor, lineKind::segment); }, 3 * pi / 2,
       geom::alignTop | geom::alignHCentre},
      {"a segment ending short of the circle gives nothing",
       [](drawingFixture& f) { f.line(anchor, {1.2, 1}, lineKind::segment); }, 7 * pi / 4,
       geom::alignTop | geom::alignLeft},
      {"a right-angle cross: the first of four equal gaps",
       [](drawingFixture& f) {
         f.line({0, 1}, {2, 1}, lineKind::line);
         f.line({1, 0}, {1, 2}, lineKind::line);
       },
       pi / 4, geom::alignLeft | geom::alignBottom},
      {"two rays at 0 and 90 degrees: the wide gap wraps round",
       [](drawingFixture& f) {
         f.line(anchor, {2, 1}, lineKind::ray);
         f.line(anchor, {1, 2}, lineKind::ray);
       },
       5 * pi / 4, geom::alignTop | geom::alignRight},
      {"a circle through it", [](drawingFixture& f) { f.circle({1, 3}, 2); }, 3 * pi / 2,
       geom::alignTop | geom::alignHCentre},
      {"an arc through it: only the crossing on the arc",
       [](drawingFixture& f) { f.arc({1, 3}, 2, 3 * pi / 2, 3 * pi / 2 + 0.5); }, 3.26689,
       geom::alignVCentre | geom::alignRight},
      {"an arc through it that the circle crosses off the arc",
       [](drawingFixture& f) { f.arc({1, 3}, 2, 3 * pi / 2, 3 * pi / 2 + 0.01); }, 7 * pi / 4,
       geom::alignTop | geom::alignLeft},
  };
  for (const placementCase& c : cases) {
    SCOPED_TRACE(c.what);
    drawingFixture f;
    c.build(f);
    const placed p = placeAmong(f.figure);
    EXPECT_NEAR(p.direction, c.direction, 1e-3);
    EXPECT_EQ(p.alignment, c.alignment);
  }
}

TEST(LabelPlacement, OnlyObjectsThatKeepLabelsOff) {
  const auto hide = [](geom_appearance& a) { a.visible = false; };
  const auto uncolour = [](geom_appearance& a) { a.colour = wxNullColour; };
  const auto letThrough = [](geom_appearance& a) { a.wraplabels = false; };
  for (void (*change)(geom_appearance&) : {+hide, +uncolour, +letThrough}) {
    drawingFixture f;
    change(f.line(anchor, {3, 1}, lineKind::ray).appearance);
    EXPECT_NEAR(placeAmong(f.figure).direction, 7 * pi / 4, 1e-12);
  }
}

TEST(LabelPlacement, OneAlignmentPerOctantWithItsUpperBound) {
  const int byOctant[] = {10, 34, 36, 48, 24, 17, 5, 3, 10};
  EXPECT_EQ(geom::labelAlignmentTowards(0), 10);
  for (int k = 1; k <= 15; k += 2) {
    SCOPED_TRACE(k);
    const double bound = k * pi / 8;
    EXPECT_EQ(geom::labelAlignmentTowards(bound), byOctant[k / 2]) << "the bound belongs below";
    EXPECT_EQ(geom::labelAlignmentTowards(std::nextafter(bound, 7.0)), byOctant[k / 2 + 1]);
  }
  EXPECT_EQ(geom::labelAlignmentTowards(std::nextafter(2 * pi, 0.0)), 10);
}

}  // namespace
