// Angles: the arms of three points and of two lines, the seven types, the
// change test, and what an angle draws: its sector or right-angle corner,
// the equal-angle marker and its label.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "figure/geometry.h"
#include "figure/tests/drawingFixture.h"

namespace {

using geom::angleConstraint;
using geom::angleType;
using kind = recordedShape::kind;

constexpr double degree = pi / 180;

plotPoint towards(double degrees, double length = 2) {
  return {length * std::cos(degrees * degree), length * std::sin(degrees * degree)};
}

double inDegrees(double radians) { return radians / degree; }

TEST(Angle, TypesOfThreePoints) {
  struct typeCase {
    angleType type;
    double arm1, arm2;  // directions of the first and third point from the vertex
    double start, size;  // of the drawn sector, degrees
  };
  const typeCase cases[] = {
      {angleType::normal, 0, 60, 0, 60},
      {angleType::normal, 60, 0, 0, 60},  // drawn from the second arm to the first
      {angleType::reflex, 0, 60, 60, 300},
      {angleType::reflex, 60, 0, 60, 300},
      {angleType::acw, 0, 60, 0, 60},
      {angleType::acw, 60, 0, 60, 300},  // the third point clockwise: the reflex sector
      {angleType::complement, 0, 30, 30, 60},
      {angleType::complement, 30, 0, 300, 60},
      {angleType::supplement, 0, 60, 60, 120},
      {angleType::supplement, 60, 0, 240, 120},
      {angleType::normal, 250, 100, 100, 150},
  };
  for (const typeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << ": " << c.arm1 << " to " << c.arm2);
    drawingFixture f;
    const geom_angle& angle = f.angleOf(towards(c.arm1), {0, 0}, towards(c.arm2), c.type);
    EXPECT_NEAR(inDegrees(angle.getStart()), c.start, 1e-9);
    EXPECT_NEAR(inDegrees(angle.getAngle()), c.size, 1e-9);
  }
}

TEST(Angle, StraightAndZeroAngles) {
  drawingFixture f;
  // Collinear arms whose cosine rounds past -1.
  const geom_angle& straight = f.angleOf({0.1 - 0.3, 0.2 - 0.7}, {0.1, 0.2}, {0.1 + 0.9, 0.2 + 2.1});
  EXPECT_NEAR(inDegrees(straight.getAngle()), 180, 1e-9);

  // An arm shorter than 1e-9 makes a zero angle at the vertex.
  const geom_angle& zero = f.angleOf({1 + 5e-10, 1}, {1, 1}, {3, 2});
  EXPECT_EQ(zero.getStart(), 0);
  EXPECT_EQ(zero.getEnd(), 0);
  EXPECT_EQ(zero.getVertex().x, 1);
}

TEST(Angle, InsideAndOutsideOfANonConvexQuadrilateral) {
  // A dart: C is the reflex corner of A B C D.
  struct cornerCase {
    const char* corner;
    int order[4];  // the parents: arm, vertex, arm, the rest of the polygon
    double inside, outside;
  };
  const cornerCase cases[] = {
      {"the reflex corner C", {1, 2, 3, 0}, 243.434948822922, 116.565051177078},
      {"the convex corner B", {0, 1, 2, 3}, 26.565051177078, 333.434948822922},
  };
  for (const cornerCase& c : cases) {
    SCOPED_TRACE(c.corner);
    for (angleType type : {angleType::inside, angleType::outside}) {
      drawingFixture f;
      geom_point* corners[] = {&f.point(0, 0), &f.point(4, 0), &f.point(2, 1), &f.point(2, 4)};
      std::vector<geom_obj*> parents;
      for (int i : c.order) parents.push_back(corners[i]);
      const geom_angle& angle = f.angle(parents, angleConstraint::threePoints, type);
      EXPECT_NEAR(inDegrees(angle.getAngle()), type == angleType::inside ? c.inside : c.outside, 1e-9);
    }
  }
  // With a parent that is not a point there is no polygon: the sector stays.
  drawingFixture f;
  geom_line& line = f.line({0, 0}, {1, 1});
  geom_angle& angle = f.angle({&f.point(1, 0), &f.point(0, 0), &f.point(0, 1), &line}, angleConstraint::threePoints,
                              angleType::inside);
  EXPECT_EQ(angle.getStart(), 0);
  EXPECT_EQ(angle.getEnd(), 0);
}

TEST(Angle, TwoLinesAndThePointInTheSector) {
  struct sectorCase {
    plotPoint inside;
    double start, size;
  };
  // A horizontal line and one of slope 1 through (1, 1).
  const sectorCase cases[] = {
      {{2, 1.2}, 0, 45},
      {{0, 1.2}, 45, 135},
      {{-1, 0.5}, 180, 45},
      {{1, 0}, 225, 135},  // past the last direction: from it round to the first
  };
  for (const sectorCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.inside.x << ", " << c.inside.y);
    drawingFixture f;
    geom_line& horizontal = f.line({-1, 1}, {3, 1});
    geom_line& diagonal = f.line({0, 0}, {2, 2});
    const geom_angle& angle = f.angle({&horizontal, &diagonal, &f.point(c.inside.x, c.inside.y)},
                                      angleConstraint::twoLines, angleType::acw);
    EXPECT_NEAR(angle.getVertex().x, 1, 1e-12);
    EXPECT_NEAR(angle.getVertex().y, 1, 1e-12);
    EXPECT_NEAR(inDegrees(angle.getStart()), c.start, 1e-9);
    EXPECT_NEAR(inDegrees(angle.getAngle()), c.size, 1e-9);
  }

  // A vertical line runs at 90 and 270 degrees.
  drawingFixture f;
  geom_line& vertical = f.line({0, -1}, {0, 1});
  geom_line& horizontal = f.line({-1, 0}, {1, 0});
  const geom_angle& angle =
      f.angle({&vertical, &horizontal, &f.point(-1, -1)}, angleConstraint::twoLines, angleType::normal);
  EXPECT_NEAR(inDegrees(angle.getStart()), 180, 1e-9);
  EXPECT_NEAR(inDegrees(angle.getAngle()), 90, 1e-9);
  EXPECT_EQ(angle.shortestArm(), 1e100);
}

TEST(Angle, ComplementAndSupplementOfTwoLines) {
  struct besideCase {
    angleType type;
    plotPoint inside;
    double start, size;
  };
  // The angle of 45 degrees between the horizontal and the diagonal, or the
  // one of 135 degrees beside it; each completed next to itself.
  const besideCase cases[] = {
      {angleType::complement, {3, 1.2}, 45, 45},
      {angleType::supplement, {3, 1.2}, 45, 135},
      {angleType::supplement, {0, 1.2}, 0, 45},
  };
  for (const besideCase& c : cases) {
    drawingFixture f;
    geom_line& horizontal = f.line({-1, 1}, {3, 1});
    geom_line& diagonal = f.line({0, 0}, {2, 2});
    const geom_angle& angle =
        f.angle({&horizontal, &diagonal, &f.point(c.inside.x, c.inside.y)}, angleConstraint::twoLines, c.type);
    EXPECT_NEAR(inDegrees(angle.getStart()), c.start, 1e-9);
    EXPECT_NEAR(inDegrees(angle.getAngle()), c.size, 1e-9);
  }
}

TEST(Angle, ParallelLinesHaveNoVertexUntilTheyMeet) {
  drawingFixture f;
  geom_line& first = f.line({-1, 0}, {1, 0});
  geom_line& second = f.line({-1, 1}, {1, 1});
  geom_angle& angle = f.angle({&first, &second, &f.point(0, 0.2)}, angleConstraint::twoLines, angleType::normal);
  angle.appearance.label = "%.0f";
  EXPECT_TRUE(std::isnan(angle.getVertex().x));
  EXPECT_TRUE(std::isnan(angle.getAngle())) << "no size to count in a sum of angles";
  EXPECT_TRUE(drawingFixture::drawnAlone(angle).shapes.empty()) << "nothing at the origin";

  second.setP1(-1, 0);
  angle.update();
  EXPECT_EQ(angle.getVertex().x, -1);
  EXPECT_EQ(angle.getVertex().y, 0);
  EXPECT_FALSE(drawingFixture::drawnAlone(angle).of(kind::arc).empty());

  // Parallel again: the last vertex stays.
  second.setP1(-1, 2);
  second.setP2(1, 2);
  angle.update();
  EXPECT_EQ(angle.getVertex().x, -1);
}

TEST(Angle, ChangesAreExact) {
  drawingFixture f;
  geom_point& arm = f.point(2, 0);
  geom_angle& angle = f.angle({&arm, &f.point(0, 0), &f.point(0, 2)}, angleConstraint::threePoints, angleType::normal);
  EXPECT_FALSE(angle.update());
  arm.setPosition(2, 1e-12);
  EXPECT_TRUE(angle.update()) << "a turn of 5e-13 radians";
  EXPECT_FALSE(angle.update());

  // A complement that is not drawn reports a change every time.
  geom_angle& complement =
      f.angle({&f.point(2, 0), &f.point(0, 0), &f.point(0, 2)}, angleConstraint::threePoints, angleType::complement);
  EXPECT_TRUE(std::isnan(complement.getStart()));
  EXPECT_TRUE(complement.update());

  // Parents of the wrong kinds: a zero angle where the vertex was.
  geom_angle& wrong = f.angle({&arm, &f.line({0, 0}, {1, 1}), &arm}, angleConstraint::threePoints, angleType::reflex);
  EXPECT_EQ(wrong.getStart(), 0);
  EXPECT_EQ(wrong.getEnd(), 0);
  EXPECT_EQ(wrong.getVertex().x, 0);
}

TEST(Angle, ShortestArmOfThreePoints) {
  drawingFixture f;
  EXPECT_EQ(f.angleOf({3, 0}, {0, 0}, {0, 4}).shortestArm(), 3);
  EXPECT_EQ(f.angleOf({0, 5}, {0, 0}, {2, 0}).shortestArm(), 2);
}

TEST(Angle, DegreesOfASectorStayWithinATurn) {
  const struct {
    double radians, degrees;
  } cases[] = {
      {0, 0}, {pi / 2, 90}, {2 * pi, 360}, {4 * pi, 360}, {-pi / 2, 270}, {-2 * pi, 0}, {5 * pi, 180},
  };
  for (const auto& c : cases) EXPECT_NEAR(geom::sectorDegrees(c.radians), c.degrees, 1e-9) << c.radians;
  // Far out, in one step and not by repeated turns.
  const double far = geom::sectorDegrees(1e300);
  EXPECT_TRUE(far >= 0 && far <= 360);
  EXPECT_TRUE(std::isnan(geom::sectorDegrees(std::numeric_limits<double>::infinity())));
}

TEST(AngleDrawing, ASquareCornerWithinATwentiethOfARightAngle) {
  struct cornerCase {
    double size;
    bool square;
  };
  const cornerCase cases[] = {{90, true}, {89.96, true}, {90.04, true}, {89.94, false}, {90.06, false}};
  for (const cornerCase& c : cases) {
    SCOPED_TRACE(c.size);
    drawingFixture f;
    f.angleOf(towards(0), {0, 0}, towards(c.size));
    const recordingCanvas drawn = f.drawn();
    EXPECT_EQ(drawn.of(kind::line).size(), c.square ? 2u : 0u);
    EXPECT_EQ(drawn.of(kind::arc).size(), c.square ? 0u : 1u);
  }
  // The corner 8 pixels along both arms from the vertex at (350, 250), in black.
  drawingFixture f;
  f.angleOf(towards(0), {0, 0}, towards(90));
  const auto lines = f.drawn().of(kind::line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].points, (std::vector<wxPoint>{{358, 250}, {358, 242}}));
  EXPECT_EQ(lines[1].points, (std::vector<wxPoint>{{358, 242}, {350, 242}}));
  EXPECT_EQ(lines[0].penColour, *wxBLACK);

  // Each arm is measured in pixels on its own axis, also where the axes
  // have different scales.
  drawingFixture squashed;
  squashed.view.pixelsPerUnitY = 25;
  squashed.angleOf(towards(0), {0, 0}, towards(90));
  EXPECT_EQ(squashed.drawn().of(kind::line).at(1).points, (std::vector<wxPoint>{{358, 242}, {350, 242}}));

  // Three quarters of a turn is square too.
  drawingFixture reflex;
  reflex.angleOf(towards(0), {0, 0}, towards(90), angleType::reflex);
  EXPECT_EQ(reflex.drawn().of(kind::line).size(), 2u);
}

TEST(AngleDrawing, AFilledSectorInItsColour) {
  drawingFixture f;
  geom_angle& angle = f.angleOf(towards(0), {0, 0}, towards(60));
  angle.appearance.linestyle = geom::dashedLine;
  const auto arcs = f.drawn().of(kind::arc);
  ASSERT_EQ(arcs.size(), 1u);
  // From 16 pixels along the first arm anticlockwise to 16 along the second.
  EXPECT_EQ(arcs[0].points, (std::vector<wxPoint>{{366, 250}, {358, 236}, {350, 250}}));
  EXPECT_EQ(arcs[0].penColour, wxColour(0, 255, 0));
  EXPECT_EQ(arcs[0].penStyle, wxPENSTYLE_SOLID) << "the line style plays no part";
  EXPECT_EQ(arcs[0].brushColour, wxColour(0, 255, 0));
  EXPECT_EQ(arcs[0].brushStyle, wxBRUSHSTYLE_SOLID);

  // Ends on one pixel: only a reflex sector, as a whole disc.
  drawingFixture tiny;
  tiny.angleOf(towards(0), {0, 0}, towards(0.5));
  EXPECT_TRUE(tiny.drawn().of(kind::arc).empty());
  drawingFixture nearlyFull;
  nearlyFull.angleOf(towards(0), {0, 0}, towards(0.5), angleType::reflex);
  EXPECT_EQ(nearlyFull.drawn().of(kind::arc).size(), 1u);

  drawingFixture uncoloured;
  geom_angle& uncolouredAngle = uncoloured.angleOf(towards(0), {0, 0}, towards(60));
  uncolouredAngle.appearance.colour = wxNullColour;
  EXPECT_TRUE(drawingFixture::drawnAlone(uncolouredAngle).shapes.empty());
}

TEST(AngleDrawing, EqualAngleMarkerClearsBothArms) {
  struct markerCase {
    const char* what;
    double size, arm;
    bool drawn;
    wxPoint at;
  };
  const markerCase cases[] = {
      // 5 pixels / sin 10 degrees = 28.8 pixels along the bisector at 10 degrees.
      {"a narrow angle", 20, 2, true, {378, 245}},
      {"a wide angle: 16 pixels", 120, 2, true, {358, 236}},
      {"arms shorter than the marker distance / 0.9", 20, 0.63, false, {}},
      {"arms a little longer", 20, 0.65, true, {378, 245}},
      {"a zero angle", 0, 2, false, {}},
  };
  for (const markerCase& c : cases) {
    SCOPED_TRACE(c.what);
    drawingFixture f;
    geom_angle& angle = f.angleOf(towards(0, c.arm), {0, 0}, towards(c.size, c.arm));
    angle.appearance.decoration = static_cast<int>(geom::decorationKind::equalAngle);
    angle.appearance.colour = wxNullColour;  // the marker is drawn all the same
    const auto markers = drawingFixture::drawnAlone(angle).of(kind::ellipse);
    ASSERT_EQ(markers.size(), c.drawn ? 1u : 0u);
    if (c.drawn) {
      EXPECT_EQ(markers[0].box, wxRect(c.at.x - 3, c.at.y - 3, 6, 6));
    }
  }
}

TEST(AngleDrawing, NoMarkerWhereShortSegmentsEndBeforeItsCircle) {
  drawingFixture f;
  geom_line& first = f.line({0, 0}, {0.1, 0});
  geom_line& second = f.line({0, 0}, {0.1, 0.1});
  geom_angle& angle = f.angle({&first, &second, &f.point(1, 0.2)}, angleConstraint::twoLines, angleType::normal);
  angle.appearance.decoration = static_cast<int>(geom::decorationKind::equalAngle);
  EXPECT_TRUE(drawingFixture::drawnAlone(angle).of(kind::ellipse).empty());
}

TEST(AngleDrawing, ABlackLabel) {
  drawingFixture f;
  geom_angle& angle = f.angleOf(towards(0), {0, 0}, towards(60));
  angle.appearance.label = wxS("%.1f°");
  // Placed automatically 24 pixels below right of the vertex, where no line
  // passes: 0.48 units at 315 degrees.
  auto texts = f.drawn().of(kind::text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, wxS("60.0°"));
  EXPECT_EQ(texts[0].points[0], wxPoint(367, 267));
  EXPECT_EQ(texts[0].textColour, *wxBLACK);

  angle.appearance.autoLabelPosition = false;
  angle.appearance.labeloffx = 10;
  angle.appearance.labeloffy = -5;
  angle.appearance.labelalignment = geom::alignRight;
  angle.appearance.labeldata = static_cast<int>(geom::angleLabelData::simple);
  texts = f.drawn().of(kind::text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, wxS("%.1f°"));
  EXPECT_EQ(texts[0].points[0], wxPoint(360 - 40, 245));

  // A complement that is not drawn has no label either.
  drawingFixture g;
  geom_angle& complement = g.angleOf(towards(0), {0, 0}, towards(90), angleType::complement);
  complement.appearance.label = "c";
  EXPECT_TRUE(drawingFixture::drawnAlone(complement).shapes.empty());
}

}  // namespace
