// Circles and arcs: every constraint and parent form of `update`, drags that
// scale the radius and write it back into the parent points, and the hit
// test of circles and arcs.

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "figure/tests/constructionScene.h"

namespace {

constexpr double pi = std::numbers::pi;
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// A (0, 0), B (4, 0), C (1, 3), G (0, 4), N (-4, 0); H the horizontal line
// at y = -2; K the circle about A of radius 2.
void buildScene(constructionScene& s) {
  s.point("A", {0, 0});
  s.point("B", {4, 0});
  s.point("C", {1, 3});
  s.point("G", {0, 4});
  s.point("N", {-4, 0});
  s.line("H", {-1, -2}, {1, -2});
  s.circle("K", {0, 0}, 2);
}

// Starts as the circle about (1, 1) of radius `radius`.
geom_arc& constructed(constructionScene& s, const std::string& constraint, const std::string& parents,
                      double radius = 3, const std::string& type = "circle") {
  return s.make<geom_arc>(
      "T", {{"constraint", constraint}, {"x", "1"}, {"y", "1"}, {"r", numberText(radius)}, {"type", type}}, parents);
}

TEST(ArcConstruction, UpdateByConstraintAndParentForm) {
  const struct {
    const char* what;
    const char* constraint;
    const char* parents;
    double startRadius;
    plotPoint centre;
    double radius;
    double start, end;
    bool changed;
  } cases[] = {
      {"free", "free", "A B", 3, {1, 1}, 3, 0, 0, false},
      {"centre and a point on it", "centreradius", "A B", 3, {0, 0}, 4, 0, 0, true},
      {"centre and a line it touches", "centreradius", "A H", 3, {0, 0}, 2, 0, 0, true},
      {"centre and a circle: no form", "centreradius", "A K", 3, {1, 1}, 3, 0, 0, false},
      {"a line, then the centre: no form", "centreradius", "H A", 3, {1, 1}, 3, 0, 0, false},
      {"diameter", "diameter", "A B", 3, {2, 0}, 2, 0, 0, true},
      {"through three points", "3pts", "A B G", 3, {2, 2}, std::sqrt(8.0), 0, 0, true},
      {"through three points, one side vertical", "3pts", "A G C", 3, {-1, 2}, std::sqrt(5.0), 0, 0, true},
      {"through three collinear points", "3pts", "N A B", 3, {1, 1}, 3, 0, 0, false},
      {"through two points: too few", "3pts", "A B", 3, {1, 1}, 3, 0, 0, false},
      {"centre and two ends", "centre2pts", "A B G", 3, {0, 0}, 4, 0, pi / 2, true},
      {"centre, radius kept", "centre", "A", 3, {0, 0}, 3, 0, 0, true},
      {"centre, radius 0 becomes 1", "centre", "A", 0, {0, 0}, 1, 0, 0, true},
      {"centre, negative radius becomes 1", "centre", "A", -2, {0, 0}, 1, 0, 0, true},
      {"centre without parents", "centre", "", 3, {1, 1}, 3, 0, 0, false},
  };
  for (const auto& c : cases) {
    constructionScene s;
    buildScene(s);
    geom_arc& arc = constructed(s, c.constraint, c.parents, c.startRadius);
    const bool changed = arc.update();
    expectAt(arc.getCentre(), c.centre, c.what);
    EXPECT_NEAR(arc.getRadius(), c.radius, 1e-12) << c.what;
    EXPECT_NEAR(arc.getStart(), c.start, 1e-12) << c.what;
    EXPECT_NEAR(arc.getEnd(), c.end, 1e-12) << c.what;
    EXPECT_EQ(changed, c.changed) << c.what;
  }
}

// The radius scales with the mouse's distance from the centre, which stays;
// the write-back then puts the parent points on the new circle, so that the
// update of the whole figure keeps it.
TEST(ArcConstruction, DragsScaleTheRadiusAndWriteItBack) {
  const struct {
    const char* what;
    const char* constraint;
    const char* parents;
    const char* type;
    plotPoint from, to;
    plotPoint centre;
    double radius;
    std::vector<std::pair<const char*, plotPoint>> parentsAfter;
  } cases[] = {
      {"free circle", "free", "", "circle", {4, 1}, {5.5, 1}, {1, 1}, 4.5, {}},
      {"grabbed at the centre", "free", "", "circle", {1 + 1e-13, 1}, {5, 1}, {1, 1}, 3, {}},
      {"centre and a point: the point moves radially", "centreradius", "A B", "circle", {0, 4}, {0, 6}, {0, 0}, 6,
       {{"A", {0, 0}}, {"B", {6, 0}}}},
      {"centre and a line: back to touching", "centreradius", "A H", "circle", {2, 0}, {5, 0}, {0, 0}, 2, {}},
      {"diameter: both ends scale", "diameter", "A B", "circle", {4, 0}, {5, 0}, {2, 0}, 3,
       {{"A", {-1, 0}}, {"B", {5, 0}}}},
      {"through three points: each moves radially", "3pts", "A B G", "circle", {0, 0}, {-1, -1}, {2, 2},
       1.5 * std::sqrt(8.0), {{"A", {-1, -1}}, {"B", {5, -1}}, {"G", {-1, 5}}}},
      {"centre and two ends", "centre2pts", "A B G", "arc", {4, 0}, {2, 0}, {0, 0}, 2,
       {{"B", {2, 0}}, {"G", {0, 2}}}},
      {"centre: the radius stays", "centre", "A", "circle", {3, 0}, {5, 0}, {0, 0}, 5, {{"A", {0, 0}}}},
  };
  for (const auto& c : cases) {
    constructionScene s;
    buildScene(s);
    geom_arc& arc = constructed(s, c.constraint, c.parents, 3, c.type);
    s.figure.updateAll();
    arc.drag(c.from.x, c.from.y, c.to.x, c.to.y);
    s.figure.updateAll();
    expectAt(arc.getCentre(), c.centre, c.what);
    EXPECT_NEAR(arc.getRadius(), c.radius, 1e-12) << c.what;
    for (const auto& [name, at] : c.parentsAfter) expectAt(s.get<geom_point>(name).getPosition(), at, c.what);
  }
}

// Coincident ends give a circle of radius 0 whose ends cannot be scaled: the
// write-back leaves them where they are instead of dividing by zero.
TEST(ArcConstruction, ADiameterOfCoincidentPointsStaysFinite) {
  constructionScene s;
  geom_point& a = s.point("A", {1, 1});
  geom_point& b = s.point("B", {1, 1});
  geom_arc& arc = s.make<geom_arc>("", {{"constraint", "diameter"}}, "A B");
  s.figure.updateAll();
  arc.drag(1.5, 1, 2, 1);
  s.figure.updateAll();
  expectAt(a.getPosition(), {1, 1}, "A");
  expectAt(b.getPosition(), {1, 1}, "B");
  EXPECT_EQ(arc.getRadius(), 0);
}

TEST(ArcConstruction, HitOnTheCircleOrTheArc) {
  const struct {
    const char* what;
    const char* type;
    double start, end;
    plotPoint at;
    bool hit;
  } cases[] = {
      {"circle, within the tolerance", "circle", 0, pi / 2, {2.05, 0}, true},
      {"circle, beyond it", "circle", 0, pi / 2, {2.2, 0}, false},
      {"circle, anywhere round", "circle", 0, pi / 2, {-2, 0}, true},
      {"arc at its start angle", "arc", 0, pi / 2, {2, 0}, true},
      {"arc within", "arc", 0, pi / 2, {std::sqrt(2.0), std::sqrt(2.0)}, true},
      {"arc exactly at its end angle", "arc", 0, pi / 2, {0, 2}, false},
      {"arc beyond its end", "arc", 0, pi / 2, {-0.1, 2}, false},
      {"arc round from three o'clock to six", "arc", pi, 3 * pi / 2, {-2, 0}, true},
      {"arc with an infinite start", "arc", inf, pi / 2, {2, 0}, false},
      {"arc with a start that is not a number", "arc", nan, pi / 2, {2, 0}, false},
  };
  for (const auto& c : cases) {
    constructionScene s;
    geom_arc& arc = s.make<geom_arc>(
        "", {{"r", "2"}, {"start", numberText(c.start)}, {"end", numberText(c.end)}, {"type", c.type}});
    EXPECT_EQ(arc.hitTest(c.at.x, c.at.y, 0.1), c.hit) << c.what;
  }
  constructionScene s;
  geom_arc& other = s.circle("", {0, 0}, 2);
  other.setSubtype(2);
  EXPECT_FALSE(other.hitTest(2, 0, 0.1)) << "a kind that is neither circle nor arc";
  const geom_arc& lost = s.circle("", {0, 0}, nan);
  EXPECT_FALSE(lost.hitTest(0, 0, 1e300)) << "a circle without a radius";
}

// Hit tests of arcs whose angles are huge or infinite end at once (the test's
// time limit catches a reduction that loops), and a point held on such an arc
// finds a finite place.
TEST(ArcConstruction, ArcsWithUnboundedAnglesEndAtOnce) {
  for (const double start : {1e300, -1e300, inf, -inf}) {
    constructionScene s;
    geom_arc& arc = s.make<geom_arc>("R", {{"r", "2"}, {"start", numberText(start)}, {"end", "1"}});
    for (int i = 0; i < 1000; ++i) arc.hitTest(2 * std::cos(i), 2 * std::sin(i), 0.1);
    geom_point& point = s.make<geom_point>("", {{"constraint", "locus"}, {"locus", "arc"}, {"x", "3"}}, "R");
    point.update();
    EXPECT_TRUE(std::isfinite(point.getX()) && std::isfinite(point.getY())) << start;
  }
}

}  // namespace
