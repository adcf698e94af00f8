// Lines: every constraint and parent form of `update` with its exact change
// test, the line held between two lines, drags and their write-backs, and the
// hit test of each kind.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "figure/tests/constructionScene.h"

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
const double sqrt3 = std::sqrt(3.0);
const double sqrt58 = std::sqrt(58.0);

// A (0, 0), B (4, 0), C (1, 3), D (4, 4), G (0, 4); X the x axis from
// (-1, 0) to (1, 0), Y1 and Y3 parallel to it at y = 1 and y = 3; K the
// circle about A of radius 2 and K2 the one about (6, 0).
void buildScene(constructionScene& s) {
  s.point("A", {0, 0});
  s.point("B", {4, 0});
  s.point("C", {1, 3});
  s.point("D", {4, 4});
  s.point("G", {0, 4});
  s.line("X", {-1, 0}, {1, 0});
  s.line("Y1", {-1, 1}, {1, 1});
  s.line("Y3", {-1, 3}, {1, 3});
  s.circle("K", {0, 0}, 2);
  s.circle("K2", {6, 0}, 2);
}

geom_line& constructed(constructionScene& s, const std::string& constraint, const std::string& parents,
                       plotPoint p1, plotPoint p2, const std::string& length = "") {
  std::vector<xmlAttribute> attributes{{"constraint", constraint}, {"x1", numberText(p1.x)}, {"y1", numberText(p1.y)},
                                       {"x2", numberText(p2.x)},   {"y2", numberText(p2.y)}};
  if (constraint == "locus") attributes.push_back({"locus", "fixedbetweenlines"});
  if (!length.empty()) attributes.push_back({"length", length});
  return s.make<geom_line>("T", attributes, parents);
}

TEST(LineConstruction, UpdateByConstraintAndParentForm) {
  const struct {
    const char* what;
    const char* constraint;
    const char* parents;
    plotPoint start1, start2;
    const char* length;
    plotPoint p1, p2;
    bool changed;
  } cases[] = {
      {"free", "free", "A B", {1, 1}, {2, 2}, "", {1, 1}, {2, 2}, false},
      {"through two points", "pt2pt", "A B", {9, 9}, {9, 9}, "", {0, 0}, {4, 0}, true},
      {"through two points, unmoved", "pt2pt", "A B", {0, 0}, {4, 0}, "", {0, 0}, {4, 0}, false},
      {"through two points, one moved by 1e-12", "pt2pt", "A B", {1e-12, 0}, {4, 0}, "", {0, 0}, {4, 0}, true},
      {"through a point and a line: no form", "pt2pt", "A X", {1, 1}, {2, 2}, "", {1, 1}, {2, 2}, false},
      {"through one point: too few", "pt2pt", "A", {1, 1}, {2, 2}, "", {1, 1}, {2, 2}, false},
      {"perpendicular from a point to a line", "pt2line", "C X", {9, 9}, {9, 9}, "", {1, 3}, {1, 0}, true},
      {"perpendicular from a point on the line", "pt2line", "A X", {9, 9}, {9, 9}, "", {0, 0}, {0, 0}, true},
      {"tangent at the point facing B", "tangentatpt", "B K", {9, 9}, {9, 9}, "", {2, -2}, {2, 2}, true},
      {"tangent from the centre", "tangentatpt", "A K", {9, 9}, {9, 9}, "", {nan, nan}, {nan, nan}, true},
      {"angle bisector", "anglebisector", "B A G", {9, 9}, {9, 9}, "", {0, 0}, {2, 2}, true},
      {"trisector next to the first arm", "angletrisector1", "B A G", {9, 9}, {9, 9}, "", {0, 0},
       {6 - 2 * sqrt3, 2 * sqrt3 - 2}, true},
      {"trisector next to the second arm", "angletrisector2", "B A G", {9, 9}, {9, 9}, "", {0, 0},
       {2 * sqrt3 - 2, 6 - 2 * sqrt3}, true},
      {"first common tangent", "commontangent1", "K K2", {9, 9}, {9, 9}, "", {0, -2}, {6, -2}, true},
      {"second common tangent", "commontangent2", "K K2", {9, 9}, {9, 9}, "", {0, 2}, {6, 2}, true},
      {"common tangent of a circle and a point", "commontangent1", "K A", {1, 1}, {2, 2}, "", {1, 1}, {2, 2}, false},
      {"perpendicular at Q0, above", "perpendicular", "A B", {5, 5}, {3, 7}, "", {0, 0}, {0, sqrt58}, true},
      {"perpendicular at Q0, below", "perpendicular", "A B", {5, 5}, {3, -7}, "", {0, 0}, {0, -sqrt58}, true},
      {"already perpendicular at Q0, above", "perpendicular", "A B", {0, 0}, {0, 3}, "", {0, 0}, {0, 3}, false},
      {"already perpendicular at Q0, below", "perpendicular", "A B", {0, 0}, {0, -3}, "", {0, 0}, {0, -3}, false},
      {"perpendicular from nothing but Q0", "perpendicular", "A D", {0, 0}, {0, 0}, "", {0, 0}, {1, -1}, true},
      {"perpendicular to a line: one slope step", "perpendicular", "C X", {5, 5}, {5, 5}, "", {1, 3}, {1, 4}, true},
      {"perpendicular to a line already", "perpendicular", "C X", {1, 3}, {1, 7}, "", {1, 3}, {1, 7}, false},
      {"between lines, the second end moves first", "locus", "X Y3", {0, 0.5}, {1, 2}, "2", {1, 0}, {1, 2}, true},
      {"between lines, the first end moves first", "locus", "X Y3", {0, 2}, {1, 2.5}, "2", {0, 1}, {0, 3}, true},
      {"between lines without a length", "locus", "X Y3", {0, 0.5}, {1, 2}, "", {1, 0}, {1, 0}, true},
      {"between lines nearer than the length", "locus", "X Y1", {0, 0.5}, {3, 2}, "2", {3 - sqrt3, 0}, {3, 1}, true},
      {"between a line and a point", "locus", "X A", {1, 1}, {2, 2}, "2", {1, 1}, {2, 2}, false},
  };
  for (const auto& c : cases) {
    constructionScene s;
    buildScene(s);
    geom_line& line = constructed(s, c.constraint, c.parents, c.start1, c.start2, c.length);
    const bool changed = line.update();
    expectAt(line.getP1(), c.p1, std::string(c.what) + ", first end");
    expectAt(line.getP2(), c.p2, std::string(c.what) + ", second end");
    EXPECT_EQ(changed, c.changed) << c.what;
  }
}

TEST(LineConstruction, DragsAndTheirWriteBacks) {
  {
    // Both points follow a line through them.
    constructionScene s;
    buildScene(s);
    geom_line& line = constructed(s, "pt2pt", "A B", {0, 0}, {0, 0});
    s.figure.updateAll();
    line.drag(2, 0, 3, 1);
    s.figure.updateAll();
    expectAt(s.get<geom_point>("A").getPosition(), {1, 1}, "through two points: A");
    expectAt(s.get<geom_point>("B").getPosition(), {5, 1}, "through two points: B");
    expectAt(line.getP2(), {5, 1}, "through two points: the line");
  }
  {
    // A constructed line goes straight back; its parents stay.
    constructionScene s;
    buildScene(s);
    geom_line& line = constructed(s, "pt2line", "C X", {0, 0}, {0, 0});
    s.figure.updateAll();
    line.drag(1, 1, 3, 2);
    expectAt(line.getP1(), {1, 3}, "perpendicular from a point: first end");
    expectAt(line.getP2(), {1, 0}, "perpendicular from a point: second end");
    expectAt(s.get<geom_point>("C").getPosition(), {1, 3}, "perpendicular from a point: its point");
  }
  {
    constructionScene s;
    geom_line& line = s.line("free", {0, 0}, {1, 2});
    line.drag(5, 5, 4, 7);
    expectAt(line.getP1(), {-1, 2}, "free: first end");
    expectAt(line.getP2(), {0, 4}, "free: second end");
  }
  {
    // The foot point follows the line sideways; Q1 stays where it is.
    constructionScene s;
    buildScene(s);
    geom_line& line = constructed(s, "perpendicular", "A B", {0, 0}, {0, 3});
    line.drag(0, 1, 1, 1);
    s.figure.updateAll();
    expectAt(s.get<geom_point>("A").getPosition(), {1, 0}, "perpendicular at Q0: Q0");
    expectAt(s.get<geom_point>("B").getPosition(), {4, 0}, "perpendicular at Q0: Q1");
    expectAt(line.getP1(), {1, 0}, "perpendicular at Q0: first end");
    expectAt(line.getP2(), {1, 3}, "perpendicular at Q0: second end");
  }
}

// A ladder T of length 4 held between a wall W and the floor, with A on its
// first end and B on its second, each dragged as the view drags a point: the
// end dragged goes where the mouse puts it on its line, and the other
// follows, also when the drag runs exactly along the line.
TEST(LineConstruction, BetweenLinesTheDraggedEndGoesWhereItIsPut) {
  const double sqrt15 = std::sqrt(15.0);
  // A slanting wall y = 3x - 0.8; (1.2, 2.8) on it lies 4 from (b, 0).
  const plotPoint slantFoot{0.3, 0.1}, slantTop{1.3, 3.1};
  const double b = 1.2 + std::sqrt(8.16);
  const struct {
    const char* what;
    plotPoint wall1, wall2;
    plotPoint a, b;  // the ends as read
    const char* dragged;
    plotPoint to;
    plotPoint expectedA, expectedB;
  } cases[] = {
      {"A straight down the wall", {0, 0}, {0, 3}, {0, 3.2}, {2.4, 0}, "A", {0, 2.4}, {0, 2.4}, {3.2, 0}},
      {"A straight up the wall", {0, 0}, {0, 3}, {0, 2.4}, {3.2, 0}, "A", {0, 3.2}, {0, 3.2}, {2.4, 0}},
      {"B straight along the floor", {0, 0}, {0, 3}, {0, 3.2}, {2.4, 0}, "B", {3.2, 0}, {0, 2.4}, {3.2, 0}},
      {"A down, a little off the wall", {0, 0}, {0, 3}, {0, 3.2}, {2.4, 0}, "A", {0.02, 2.4}, {0, 2.4}, {3.2, 0}},
      {"B along, a little off the floor", {0, 0}, {0, 3}, {0, 3.2}, {2.4, 0}, "B", {3.2, 0.02}, {0, 2.4}, {3.2, 0}},
      // Rounding leaves A a hair off a slanting wall.
      {"A down a slanting wall", slantFoot, slantTop, slantTop, {1.3 + std::sqrt(6.39), 0}, "A", {1.2, 2.8},
       {1.2, 2.8}, {b, 0}},
      {"B straight along the floor under a slanting wall", slantFoot, slantTop, slantTop,
       {1.3 + std::sqrt(6.39), 0}, "B", {b, 0}, {1.2, 2.8}, {b, 0}},
      {"nothing dragged, both ends on their lines: the second stays", {0, 0}, {0, 3}, {0, 2}, {1, 0}, "", {},
       {0, sqrt15}, {1, 0}},
  };
  for (const auto& c : cases) {
    constructionScene s;
    s.line("W", c.wall1, c.wall2, "line");
    s.line("F", {0, 0}, {4, 0}, "line");
    const geom_line& ladder = constructed(s, "locus", "W F", c.a, c.b, "4");
    s.make<geom_point>("A", {{"constraint", "linep1"}}, "T");
    s.make<geom_point>("B", {{"constraint", "linep2"}}, "T");
    s.figure.updateAll();
    if (*c.dragged) {
      geom_point& point = s.get<geom_point>(c.dragged);
      point.drag(point.getX(), point.getY(), c.to.x, c.to.y);
      s.figure.updateAll();
    }
    expectAt(s.get<geom_point>("A").getPosition(), c.expectedA, std::string(c.what) + ": A");
    expectAt(s.get<geom_point>("B").getPosition(), c.expectedB, std::string(c.what) + ": B");
    EXPECT_NEAR(ladder.getLength(), 4, 1e-9) << c.what;
  }
}

TEST(LineConstruction, HitByKind) {
  const struct {
    const char* kind;
    plotPoint at;
    bool hit;
  } cases[] = {
      {"segment", {2, 0.05}, true},   {"segment", {2, 0.11}, false},  {"segment", {5, 0}, false},
      {"segment", {-0.05, 0}, false}, {"line", {5, 0}, true},         {"line", {-9, 0.09}, true},
      {"line", {2, 0.2}, false},      {"ray", {9, 0}, true},          {"ray", {0, 0}, true},
      {"ray", {-0.01, 0}, false},     {"ray", {2, 0.05}, true},
  };
  for (const auto& c : cases) {
    constructionScene s;
    const geom_line& line = s.line("", {0, 0}, {4, 0}, c.kind);
    EXPECT_EQ(line.hitTest(c.at.x, c.at.y, 0.1), c.hit) << c.kind << " at (" << c.at.x << ", " << c.at.y << ")";
  }
  constructionScene s;
  geom_line& unknown = s.line("", {0, 0}, {4, 0});
  unknown.setSubtype(3);
  EXPECT_FALSE(unknown.hitTest(2, 0, 0.1)) << "a kind that is none of the three";
  const geom_line& lost = s.line("", {nan, 0}, {4, 0}, "line");
  EXPECT_FALSE(lost.hitTest(2, 0, 1e300)) << "a line without a position";
}

}  // namespace
