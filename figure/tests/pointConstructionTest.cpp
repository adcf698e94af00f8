// Points: every constraint, parent form and locus of `update`, the magnetic
// rule, drags that end under the mouse, the write-backs into parents, and the
// hit test.

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "figure/parentWrites.h"
#include "figure/tests/constructionScene.h"
#include "figure/tests/standInObject.h"

namespace {

constexpr double pi = std::numbers::pi;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
const double sqrt2 = std::sqrt(2.0);
const double sqrt3 = std::sqrt(3.0);
const double sqrt5 = std::sqrt(5.0);
const double sqrt10 = std::sqrt(10.0);
// A hundredth of a pixel: how far segments and rays keep a point from their ends.
const double margin = pixels(0.01);

// Points, lines, a circle and an arc that the cases name as parents:
//   A (0, 0), B (4, 0), C (1, 3), D (4, 4), F (0, 2), G (0, 4), N (-4, 0),
//   Q (0.5, 0.5) inside K;
//   L from (0, 2) to (4, 4), M from (0, -1) to (2, 1), P from (0, 0) to (2, 1)
//   parallel to L, H horizontal at y = -2, X the x axis from (-1, 0) to
//   (1, 0), Far at y = 5, missing K;
//   K the circle about A of radius 2, R the quarter arc about (1, 1) of
//   radius 2 from 0 to pi/2.
void buildScene(constructionScene& s) {
  for (const auto& [name, at] : std::vector<std::pair<std::string, plotPoint>>{
           {"A", {0, 0}}, {"B", {4, 0}}, {"C", {1, 3}}, {"D", {4, 4}}, {"F", {0, 2}}, {"G", {0, 4}},
           {"N", {-4, 0}}, {"Q", {0.5, 0.5}}})
    s.point(name, at);
  s.line("L", {0, 2}, {4, 4});
  s.line("M", {0, -1}, {2, 1});
  s.line("P", {0, 0}, {2, 1});
  s.line("H", {-1, -2}, {1, -2});
  s.line("X", {-1, 0}, {1, 0});
  s.line("Far", {-1, 5}, {1, 5});
  s.circle("K", {0, 0}, 2);
  s.arc("R", {1, 1}, 2, 0, pi / 2);
}

geom_point& constructed(constructionScene& s, const std::string& constraint, const std::string& locus,
                        const std::string& parents, const std::vector<double>& params, plotPoint start) {
  std::vector<xmlAttribute> attributes{
      {"constraint", constraint}, {"x", numberText(start.x)}, {"y", numberText(start.y)}};
  if (!locus.empty()) attributes.push_back({"locus", locus});
  return s.make<geom_point>("T", attributes, parents, params);
}

plotPoint onK(double angle) { return {2 * std::cos(angle), 2 * std::sin(angle)}; }

TEST(PointConstruction, UpdateByConstraintAndParentForm) {
  const struct {
    const char* what;
    const char* constraint;
    const char* locus;
    const char* parents;
    std::vector<double> params;
    plotPoint start;
    plotPoint expected;
    bool changed;
    bool withView = true;
  } cases[] = {
      {"free", "free", "", "A B", {}, {1, 1}, {1, 1}, false},
      {"midpoint of two points", "midpoint", "", "A B", {}, {9, 9}, {2, 0}, true},
      {"midpoint of a line", "midpoint", "", "L", {}, {9, 9}, {2, 3}, true},
      {"midpoint that moves less than 1e-5", "midpoint", "", "A B", {}, {2 + 6e-6, -6e-6}, {2, 0}, false},
      {"midpoint of a circle: no form", "midpoint", "", "K", {}, {9, 9}, {9, 9}, false},
      {"midpoint of one point: too few", "midpoint", "", "A", {}, {9, 9}, {9, 9}, false},
      {"intersection of two lines beyond their segments", "intersection", "", "L M", {}, {0, 0}, {6, 5}, true},
      {"intersection of lines through four points", "intersection", "", "A B C D", {}, {0, 0}, {-8, 0}, true},
      {"intersection of parallel lines", "intersection", "", "L P", {}, {1, 1}, {1, 1}, false},
      {"intersection of three points", "intersection", "", "A B C", {}, {1, 1}, {1, 1}, false},
      {"rotation by twice the angle FAB", "rotation", "", "B A F A B", {2}, {0, 0}, {-4, 0}, true},
      {"rotation by a param", "rotation", "", "B A", {pi / 2}, {0, 0}, {0, 4}, true},
      {"rotation without a param", "rotation", "", "B A", {}, {1, 1}, {1, 1}, false},
      {"rotation of five points without a param", "rotation", "", "B A F A B", {}, {1, 1}, {1, 1}, false},
      {"reflection in a line", "reflection", "", "C H", {}, {0, 0}, {1, -7}, true},
      {"reflection in a line always passes on", "reflection", "", "C H", {}, {1, -7}, {1, -7}, true},
      {"reflection in two points", "reflection", "", "C A B", {}, {0, 0}, {1, -3}, true},
      {"reflection in two points that stays", "reflection", "", "C A B", {}, {1, -3}, {1, -3}, false},
      {"translation", "translation", "", "C A B", {}, {0, 0}, {5, 3}, true},
      {"scale", "scale", "", "C A", {2}, {0, 0}, {2, 6}, true},
      {"scale without a param", "scale", "", "C A", {}, {0, 0}, {0, 0}, false},
      {"first end of a line", "linep1", "", "L", {}, {9, 9}, {0, 2}, true},
      {"second end of a line", "linep2", "", "L", {}, {9, 9}, {4, 4}, true},
      {"end of a point: no form", "linep1", "", "A", {}, {9, 9}, {9, 9}, false},
      {"centre", "centre", "", "R", {}, {9, 9}, {1, 1}, true},
      {"arc start", "arcstart", "", "R", {}, {9, 9}, {3, 1}, true},
      {"arc end", "arcend", "", "R", {}, {9, 9}, {1, 3}, true},
      {"start of a circle", "arcstart", "", "K", {}, {9, 9}, {2, 0}, true},
      {"crossing of the tangents facing two points", "isectangents", "", "K B G", {}, {0, 0}, {2, 2}, true},
      {"parallel tangents", "isectangents", "", "K B N", {}, {1, 1}, {1, 1}, false},
      {"perpendicular to two points, above", "perpendicular", "", "A B", {}, {1, 2}, {0, sqrt5}, true},
      {"perpendicular to two points, below", "perpendicular", "", "A B", {}, {1, -2}, {0, -sqrt5}, true},
      {"perpendicular at a param's distance", "perpendicular", "", "A B", {3}, {1, 2}, {0, 3}, true},
      {"perpendicular: a second param counts for nothing", "perpendicular", "", "A B", {3, 7}, {1, 2}, {0, 3}, true},
      {"perpendicular from the base point itself", "perpendicular", "", "A B", {}, {0, 0}, {0, 1}, true},
      {"perpendicular from the base point at a param", "perpendicular", "", "A B", {2}, {0, 0}, {0, 2}, true},
      {"perpendicular to a line: one slope step", "perpendicular", "", "A L", {}, {3, 1}, {0.5, -1}, true},
      {"perpendicular to a line, already on it", "perpendicular", "", "A L", {}, {1, -2}, {1, -2}, false},
      {"perpendicular to a horizontal line, already on it", "perpendicular", "", "C H", {}, {1, 7}, {1, 7}, false},
      {"first tangent contact", "tangent1", "", "B K", {}, {0, 0}, {1, sqrt3}, true},
      {"second tangent contact", "tangent2", "", "B K", {}, {0, 0}, {1, -sqrt3}, true},
      {"tangent from inside the circle", "tangent1", "", "Q K", {}, {0, 0}, {nan, nan}, true},
      {"crossing further along the points' line", "circleline1", "", "K A B", {}, {0, 0}, {2, 0}, true},
      {"the other crossing", "circleline2", "", "K A B", {}, {0, 0}, {-2, 0}, true},
      {"crossing nearest to the point", "circleline", "", "K A B", {}, {-1.5, 0.3}, {-2, 0}, true},
      {"crossing nearest to the point, other side", "circleline", "", "K A B", {}, {1.9, -0.4}, {2, 0}, true},
      {"crossing of a line then a circle", "circleline1", "", "X K", {}, {0, 0}, {2, 0}, true},
      {"crossing of a circle then a line", "circleline2", "", "K X", {}, {0, 0}, {-2, 0}, true},
      {"a line that misses the circle", "circleline", "", "K Far", {}, {1, 1}, {nan, nan}, true},
      {"circle and one point: too few", "circleline1", "", "K A", {}, {1, 1}, {1, 1}, false},

      {"on a line", "locus", "line", "L", {}, {0, 7}, {2, 3}, true},
      {"on the line of two points", "locus", "line", "A B", {}, {3, 5}, {3, 0}, true},
      {"on the line of the first two of three points", "locus", "line", "A B C", {}, {3, 5}, {3, 0}, true},
      {"on the line of one point: too few", "locus", "line", "A", {}, {3, 5}, {3, 5}, false},
      {"on the line of a point and a line", "locus", "line", "A L", {}, {3, 5}, {3, 5}, false},
      {"on a segment, held inside its end", "locus", "lineseg", "L", {}, {8, 8},
       {4 - margin * 2 / sqrt5, 4 - margin / sqrt5}, true},
      {"on a segment, held inside its start", "locus", "lineseg", "L", {}, {-4, 0},
       {margin * 2 / sqrt5, 2 + margin / sqrt5}, true},
      {"on a segment", "locus", "lineseg", "L", {}, {2, 5}, {2.8, 3.4}, true},
      {"on a segment without a view: no margin", "locus", "lineseg", "L", {}, {8, 8}, {4, 4}, true, false},
      {"on a ray, held beyond its start", "locus", "ray", "A B", {}, {-3, 2}, {margin, 0}, true},
      {"on a ray without a view: no margin", "locus", "ray", "A B", {}, {-3, 2}, {0, 0}, true, false},
      {"on a ray beyond its second point", "locus", "ray", "A B", {}, {9, 1}, {9, 0}, true},
      {"on a circle", "locus", "circle", "K", {}, {3, 4}, {1.2, 1.6}, true},
      {"on a circle from its centre", "locus", "circle", "K", {}, {0, 0}, {2, 0}, true},
      {"on an arc", "locus", "arc", "R", {}, {5, 5}, {1 + sqrt2, 1 + sqrt2}, true},
      {"on an arc, beyond its ends", "locus", "arc", "R", {}, {1, -5},
       {1 + 2 * std::cos(0.0005), 1 + 2 * std::sin(0.0005)}, true},
      {"on the arc between two points", "locus", "arc", "K B G", {}, {3, -1}, onK(0.0005), true},
      {"at a distance", "locus", "distance", "A A B", {}, {3, 4}, {2.4, 3.2}, true},
      {"at a distance from where it stands", "locus", "distance", "A A B", {}, {0, 0}, {4, 0}, true},
      {"at a distance of two points: too few", "locus", "distance", "A B", {}, {3, 4}, {3, 4}, false},
      {"inside a circle, from outside", "locus", "insidecircle", "K", {}, {3, 4}, {1.2, 1.6}, true},
      {"inside a circle already", "locus", "insidecircle", "K", {}, {1, 1}, {1, 1}, false},
      {"inside a circle at its centre", "locus", "insidecircle", "K", {}, {0, 0}, {0, 0}, false},
      {"outside a circle, from inside", "locus", "outsidecircle", "K", {}, {0.3, 0.4}, {1.2, 1.6}, true},
      {"outside a circle, from its centre", "locus", "outsidecircle", "K", {}, {0, 0}, {2, 0}, true},
      {"outside a circle already", "locus", "outsidecircle", "K", {}, {3, 4}, {3, 4}, false},
      {"equidistant", "locus", "equidistant", "A B", {}, {5, 3}, {2, 3}, true},
      {"on the major arc, from the minor one", "locus", "majorarc", "K B G", {}, {3, 1}, onK(-0.0005), true},
      {"on the major arc", "locus", "majorarc", "K B G", {}, {-3, -1}, {-6 / sqrt10, -2 / sqrt10}, true},
      {"on the minor arc", "locus", "minorarc", "K B G", {}, {3, 1}, {6 / sqrt10, 2 / sqrt10}, true},
      {"on the minor arc, from the major one", "locus", "minorarc", "K B G", {}, {-3, -1}, onK(pi / 2 - 0.0005),
       true},
      {"on the same arc, major", "locus", "samearc", "K B G", {}, {-3, -1}, {-6 / sqrt10, -2 / sqrt10}, true},
      {"on the same arc, minor", "locus", "samearc", "K B G", {}, {3, 1}, {6 / sqrt10, 2 / sqrt10}, true},
      {"on the same arc of one point: too few", "locus", "samearc", "K B", {}, {3, 1}, {3, 1}, false},
      {"the nearest point", "locus", "point", "A B C", {}, {3.5, 0.2}, {4, 0}, true},
      {"the first of equally near points", "locus", "point", "A B", {}, {2, 5}, {0, 0}, true},
      {"points with a line among them", "locus", "point", "A L B", {}, {3.5, 0.2}, {3.5, 0.2}, false},

      {"magnetic, 20 pixels away: stays", "magneticlocus", "line", "H", {}, {0, -2 + pixels(20)},
       {0, -2 + pixels(20)}, false},
      {"magnetic, 10 pixels away: snaps", "magneticlocus", "line", "H", {}, {0, -2 + pixels(10)}, {0, -2}, true},
      {"magnetic, 12 pixels away: snaps", "magneticlocus", "line", "H", {}, {0, -2 + pixels(12)}, {0, -2}, true},
      {"sticky, 20 pixels away: stays", "stickymagneticlocus", "line", "H", {}, {0, -2 + pixels(20)},
       {0, -2 + pixels(20)}, false},
      {"sticky, 10 pixels away: snaps", "stickymagneticlocus", "line", "H", {}, {0, -2 + pixels(10)}, {0, -2}, true},
      {"magnetic without a view snaps from afar", "magneticlocus", "line", "H", {}, {0, 3}, {0, -2}, true, false},
      {"magnetic on a circle from its centre", "magneticlocus", "circle", "K", {}, {0, 0}, {0, 0}, false},
  };
  for (const auto& c : cases) {
    constructionScene s;
    buildScene(s);
    if (!c.withView) s.figure.setView(nullptr);
    geom_point& point = constructed(s, c.constraint, c.locus, c.parents, c.params, c.start);
    const bool changed = point.update();
    expectAt(point.getPosition(), c.expected, c.what);
    EXPECT_EQ(changed, c.changed) << c.what;
  }
}

TEST(PointConstruction, PerpendicularFixesItsDistanceOnTheFirstUpdate) {
  constructionScene s;
  buildScene(s);
  geom_point& point = constructed(s, "perpendicular", "", "A B", {}, {1, 2});
  point.update();
  ASSERT_EQ(point.getParams().size(), 1u);
  EXPECT_DOUBLE_EQ(point.getParams()[0], sqrt5);
  // B turns about A onto the point's own direction: the point turns onto the
  // new perpendicular at the kept distance.
  s.get<geom_point>("B").setPosition(0, 4);
  point.update();
  expectAt(point.getPosition(), {sqrt5, 0}, "after B turned");
  EXPECT_EQ(point.getParams().size(), 1u);
}

// Within twelve pixels a sticky point follows its locus; a magnetic point is
// left out of propagation and stays.
TEST(PointConstruction, StickyPointsFollowTheirLocusMagneticOnesStay) {
  constructionScene s;
  geom_line& line = s.line("H", {-1, -2}, {1, -2});
  geom_point& sticky = constructed(s, "stickymagneticlocus", "line", "H", {}, {0.5, -2});
  geom_point& magnetic = constructed(s, "magneticlocus", "line", "H", {}, {-0.5, -2});
  s.figure.updateAll();
  const auto moveLineBy = [&](double dy) {
    line.setP1(line.getP1().x, line.getP1().y + dy);
    line.setP2(line.getP2().x, line.getP2().y + dy);
    s.figure.updateAll();
  };
  moveLineBy(pixels(5));
  expectAt(sticky.getPosition(), {0.5, -2 + pixels(5)}, "sticky, 5 pixels");
  expectAt(magnetic.getPosition(), {-0.5, -2}, "magnetic, 5 pixels");
  moveLineBy(pixels(11));
  expectAt(sticky.getPosition(), {0.5, -2 + pixels(16)}, "sticky, 11 pixels more");
  moveLineBy(pixels(13));
  expectAt(sticky.getPosition(), {0.5, -2 + pixels(16)}, "sticky, left behind by 13 pixels");
}

// The arc running anticlockwise from B to G holds the point even when G moves
// round so far that this arc is no longer the minor one.
TEST(PointConstruction, SameArcKeepsItsArcWhenItTurnsMajor) {
  for (bool gradually : {true, false}) {
    constructionScene s;
    s.circle("K", {0, 0}, 2);
    s.point("B", {4, 0});
    geom_point& g = s.point("G", {0, 4});
    geom_point& same = constructed(s, "locus", "samearc", "K B G", {}, onK(pi / 4));
    geom_point& minor = constructed(s, "locus", "minorarc", "K B G", {}, onK(pi / 4));
    s.figure.updateAll();
    const std::vector<double> turns = gradually ? std::vector<double>{2, 2.8, 3.5} : std::vector<double>{3.5};
    for (double angle : turns) {
      g.setPosition(4 * std::cos(angle), 4 * std::sin(angle));
      s.figure.updateAll();
    }
    expectAt(same.getPosition(), onK(pi / 4), gradually ? "same arc, turned gradually" : "same arc, at once");
    EXPECT_GT(std::fabs(minor.getPosition().x - onK(pi / 4).x), 0.1) << "a minor-arc point leaves";
  }
}

TEST(PointConstruction, AChangeBelowTheThresholdStopsPropagation) {
  // A is the end of a free line, M the midpoint of A and B, and the last point
  // the midpoint of M and C.
  constructionScene s;
  geom_line& line = s.line("Ln", {0, 0}, {1, 1});
  geom_point& a = s.make<geom_point>("A", {{"constraint", "linep1"}}, "Ln");
  s.point("B", {4, 0});
  s.point("C", {0, 4});
  geom_point& m = s.make<geom_point>("M", {{"constraint", "midpoint"}}, "A B");
  geom_point& built = s.make<geom_point>("", {{"constraint", "midpoint"}}, "M C");
  s.figure.updateAll();
  const plotPoint before = built.getPosition();
  line.setP1(1.5e-5, 0);
  s.figure.propagateUpdate(&a);
  EXPECT_EQ(m.getX(), 2 + 0.75e-5);
  EXPECT_EQ(built.getPosition().x, before.x) << "the midpoint moved too little to pass the change on";
  line.setP1(4e-5, 0);
  s.figure.propagateUpdate(&a);
  EXPECT_DOUBLE_EQ(built.getPosition().x, 1 + 1e-5);
}

// After a drag and the update of the whole figure the point is where the
// mouse let go: the write-back moved its parents so that the construction
// gives that place.
TEST(PointConstruction, DragsEndUnderTheMouse) {
  const struct {
    const char* what;
    const char* constraint;
    const char* parents;
    std::vector<double> params;
    plotPoint to;
  } cases[] = {
      {"midpoint of two points", "midpoint", "A B", {}, {5, 1}},
      {"midpoint of a line", "midpoint", "L", {}, {3, 1}},
      {"rotation of five points", "rotation", "C A F A B", {2}, {-3, 1}},
      {"rotation by a param", "rotation", "C A", {pi / 2}, {-2, 2}},
      {"reflection in a line", "reflection", "C H", {}, {3, -5}},
      {"reflection in two points", "reflection", "C A B", {}, {-2, -1}},
      {"translation", "translation", "C A B", {}, {7, 1}},
      {"scale", "scale", "C A", {2}, {3, 3}},
      {"first end of a line", "linep1", "L", {}, {-1, 1}},
      {"second end of a line", "linep2", "L", {}, {5, 6}},
      {"centre of a circle", "centre", "K", {}, {1, -1}},
      {"start of an arc", "arcstart", "R", {}, {1 + 2 * std::cos(0.3), 1 + 2 * std::sin(0.3)}},
      {"end of an arc", "arcend", "R", {}, {1 + 2 * std::cos(2.5), 1 + 2 * std::sin(2.5)}},
      {"crossing of the tangents", "isectangents", "K B G", {}, {3, 3}},
      {"perpendicular to two points", "perpendicular", "A B", {}, {1, 3}},
      {"perpendicular to a line", "perpendicular", "A L", {}, {3, -1}},
      {"first tangent contact", "tangent1", "B K", {}, onK(1.2)},
      {"second tangent contact", "tangent2", "B K", {}, onK(-1.2)},
      {"nearest crossing of a circle and two points", "circleline", "K A B", {}, {0, 2}},
  };
  for (const auto& c : cases) {
    constructionScene s;
    buildScene(s);
    geom_point& point = constructed(s, c.constraint, "", c.parents, c.params, {0.5, -2});
    s.figure.updateAll();
    const plotPoint from = point.getPosition();
    ASSERT_TRUE(std::isfinite(from.x)) << c.what;
    point.drag(from.x, from.y, c.to.x, c.to.y);
    s.figure.updateAll();
    expectAt(point.getPosition(), c.to, c.what);
  }
}

TEST(PointConstruction, DragsOntoALocusAndOfACircleStart) {
  constructionScene s;
  buildScene(s);
  // A point on a segment dragged past its end stops a hundredth of a pixel
  // inside it.
  geom_point& onSegment = constructed(s, "locus", "lineseg", "L", {}, {2, 3});
  onSegment.drag(2, 3, 9, 7);
  expectAt(onSegment.getPosition(), {4 - margin * 2 / sqrt5, 4 - margin / sqrt5}, "segment end");
  // A circle has no start to turn: the point goes back to it.
  geom_point& start = constructed(s, "arcstart", "", "K", {}, {2, 0});
  start.drag(2, 0, 0, 2);
  s.figure.updateAll();
  expectAt(start.getPosition(), {2, 0}, "start of a circle");
  EXPECT_EQ(s.get<geom_arc>("K").getStart(), 0);
}

// What the write-backs do to the parents where the point does not simply end
// under the mouse.
TEST(PointConstruction, WriteBacksMoveTheParents) {
  {
    // The line through P1 and P2 turns about P2 to pass through the point,
    // which went onto the circle; the crossing further along is another one.
    constructionScene s;
    buildScene(s);
    geom_point& point = constructed(s, "circleline1", "", "K A B", {}, {2, 0});
    point.drag(2, 0, 0, 2);
    expectAt(s.get<geom_point>("A").getPosition(), {0.8, 1.6}, "circle and points: P1");
    s.figure.updateAll();
    expectAt(point.getPosition(), {1.6, 1.2}, "circle and points: after the update");
  }
  {
    constructionScene s;
    buildScene(s);
    geom_point& point = constructed(s, "circleline1", "", "X K", {}, {2, 0});
    point.drag(2, 0, 0, 2);
    expectAt(s.get<geom_line>("X").getP1(), {0.6, 0.8}, "line and circle: the line's first end");
  }
  {
    // Onto the line; the circle moves with the point.
    constructionScene s;
    buildScene(s);
    geom_point& point = constructed(s, "circleline1", "", "K X", {}, {2, 0});
    point.drag(2, 0, 1, 1);
    expectAt(point.getPosition(), {1, 0}, "circle and line: the point");
    expectAt(s.get<geom_arc>("K").getCentre(), {0, -1}, "circle and line: the centre");
  }
  {
    // The foot on P0P1 becomes P0 and the distance is kept from then on.
    constructionScene s;
    buildScene(s);
    geom_point& point = constructed(s, "perpendicular", "", "A B", {}, {0, 1});
    point.update();
    point.drag(0, 1, 2, 3);
    expectAt(s.get<geom_point>("A").getPosition(), {2, 0}, "perpendicular to points: P0");
    expectAt(s.get<geom_point>("B").getPosition(), {4, 0}, "perpendicular to points: P1");
    EXPECT_EQ(point.getParams(), std::vector<double>{3});
  }
  {
    // With a point and a line, the pivot is where line P0X meets the line;
    // when the two are parallel it is the line's first end.
    constructionScene s;
    buildScene(s);
    geom_point& point = constructed(s, "perpendicular", "", "A L", {}, {1, -2});
    point.drag(1, -2, 3, -1);
    expectAt(s.get<geom_point>("A").getPosition(), {-2.4, 0.8}, "pivot where P0X meets the line");
    expectAt(s.get<geom_line>("L").getP1(), {-2.4, 0.8}, "the line turns about the pivot");
    EXPECT_NEAR(s.get<geom_line>("L").getSlope(), 3, 1e-12);
  }
  {
    constructionScene s;
    buildScene(s);
    geom_point& point = constructed(s, "perpendicular", "", "A L", {}, {1, -2});
    point.drag(1, -2, 2, 1);
    expectAt(s.get<geom_point>("A").getPosition(), {0, 2}, "parallel: P0 goes to the line's first end");
    expectAt(s.get<geom_line>("L").getP2(), {0.5, 3}, "parallel: the line turns about its first end");
  }
  {
    // Without a param the five-point rotation does not move the point, but
    // its write-back turns P0 back by the angle once.
    constructionScene s;
    buildScene(s);
    geom_point& point = constructed(s, "rotation", "", "C A F A B", {}, {0, 0});
    point.drag(0, 0, 1, 1);
    expectAt(s.get<geom_point>("C").getPosition(), {1, -1}, "five-point rotation without a param");
  }
  {
    // A scale of 0 has no inverse: the parent stays where it was.
    constructionScene s;
    buildScene(s);
    geom_point& point = constructed(s, "scale", "", "C A", {0}, {0, 0});
    point.drag(0, 0, 1, 1);
    expectAt(s.get<geom_point>("C").getPosition(), {1, 3}, "scale 0");
  }
}

// M is the midpoint of A and N, N the midpoint of C and M, as a teaching step
// can make them: the write-back runs round the cycle once and ends.
TEST(PointConstruction, WriteBacksThroughACycleEnd) {
  constructionScene s;
  geom_point& a = s.point("A", {0, 0});
  geom_point& c = s.point("C", {4, 0});
  geom_point& n = s.point("N", {2, 2});
  geom_point& m = s.make<geom_point>("M", {{"constraint", "midpoint"}}, "A N");
  n.readAttributes({{"constraint", "midpoint"}});
  n.setParents({&c, &m});
  s.figure.updateAll();
  m.drag(m.getX(), m.getY(), 5, 5);
  s.figure.updateAll();
  expectAt(a.getPosition(), {0, 0}, "A");
  expectAt(c.getPosition(), {4, 0}, "C");
}

// A parent is taken for a line only when it is one, whatever type code it
// gives itself.
TEST(PointConstruction, ParentsAreNeverTakenForAClassTheyAreNot) {
  constructionScene s;
  auto impostor = std::make_unique<standInObject>(1);
  ASSERT_EQ(impostor->getType(), static_cast<int>(geom::objectType::line));
  s.named["S"] = impostor.get();
  s.figure.addObject(std::move(impostor));
  for (const char* constraint : {"midpoint", "linep1", "linep2", "locus"}) {
    geom_point& point = constructed(s, constraint, "", "S", {}, {1, 2});
    EXPECT_FALSE(point.update()) << constraint;
    expectAt(point.getPosition(), {1, 2}, constraint);
    point.drag(1, 2, 3, 4);
  }
}

TEST(PointConstruction, HitAtTwiceTheTolerance) {
  const geom_point point(1, 1);
  EXPECT_TRUE(point.hitTest(1.2, 1, 0.1));
  EXPECT_TRUE(point.hitTest(1, 0.8, 0.1));
  EXPECT_FALSE(point.hitTest(1.21, 1, 0.1));
  EXPECT_FALSE(point.hitTest(1.15, 1.15, 0.1));
  // A point without a position is never hit.
  constructionScene s;
  buildScene(s);
  geom_point& inside = constructed(s, "tangent1", "", "Q K", {}, {0, 0});
  inside.update();
  EXPECT_FALSE(inside.hitTest(0, 0, 1e300));
  EXPECT_FALSE(point.hitTest(nan, 1, 0.1));
}

// A tangent point whose parent goes inside the circle has no position, and
// has one again once the parent is back outside; so do the points built on
// it, even those that start from their own position.
TEST(PointConstruction, PositionsComeBackWithTheParents) {
  constructionScene s;
  buildScene(s);
  geom_point& b = s.get<geom_point>("B");
  geom_point& tangent = constructed(s, "tangent1", "", "B K", {}, {0, 0});
  s.named["T1"] = &tangent;
  geom_point& onLine = s.make<geom_point>("", {{"constraint", "locus"}, {"locus", "line"}, {"y", "1"}}, "T1 A");
  geom_point& perpendicular = s.make<geom_point>("", {{"constraint", "perpendicular"}, {"x", "3"}}, "T1 A");
  s.figure.updateAll();
  b.setPosition(1, 0);
  s.figure.updateAll();
  EXPECT_TRUE(std::isnan(tangent.getX()));
  EXPECT_FALSE(std::isfinite(onLine.getX()));
  b.setPosition(4, 0);
  s.figure.updateAll();
  expectAt(tangent.getPosition(), {1, sqrt3}, "tangent point");
  EXPECT_TRUE(geom::isFinite(onLine.getPosition()));
  EXPECT_TRUE(geom::isFinite(perpendicular.getPosition()));
}

}  // namespace
