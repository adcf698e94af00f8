// Plane geometry: the documented results, the order of two-point results, the
// degenerate cases, and the reductions that must not hang on huge angles.

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

#include <gtest/gtest.h>

#include "figure/geometry.h"

namespace {

// inf and nan serve both as inputs and as the results expected for degenerate cases.
constexpr double pi = std::numbers::pi;
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

::testing::AssertionResult near(plotPoint actual, plotPoint expected, double tolerance = 1e-12) {
  // Each coordinate is compared on its own with an absolute tolerance, and a NaN coordinate always
  // fails, since no comparison with NaN is true.
  if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                       << expected.y << ")";
}

// Degenerate cases give back points with an infinite or NaN coordinate, which fails this check.
bool finite(plotPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// normalizeAngle maps into [0, 2pi): -pi/2 + 2pi = 3pi/2, and -7pi/2 + 4pi = pi/2.
TEST(Geometry, NormalizeAngle) {
  const struct {
    double angle;
    double expected;
  } cases[] = {
      {0, 0},
      {2 * pi, 0},
      {-pi / 2, 3 * pi / 2},
      {5 * pi / 2, pi / 2},
      {-7 * pi / 2, pi / 2},
      {1, 1},
  };
  for (const auto& c : cases) EXPECT_NEAR(normalizeAngle(c.angle), c.expected, 1e-12) << c.angle;
  // One remainder, whatever the size: these used to take forever.
  for (double huge : {1e300, -1e300, 1e18, std::numeric_limits<double>::max()}) {
    const double reduced = normalizeAngle(huge);
    EXPECT_GE(reduced, 0) << huge;
    EXPECT_LT(reduced, 2 * pi) << huge;
  }
  // Infinite and NaN angles have no remainder and give NaN.
  for (double notFinite : {inf, -inf, nan}) EXPECT_TRUE(std::isnan(normalizeAngle(notFinite))) << notFinite;
}

TEST(Geometry, AnglesAndDirections) {
  const plotPoint o{0, 0};
  // Two equal points have the direction pi/2, straight up.
  EXPECT_DOUBLE_EQ(directionAngle(o, o), pi / 2);
  EXPECT_DOUBLE_EQ(directionAngle(o, {-1, 0}), pi);
  // From (1, 1) to (1, 0) is straight down, 3pi/2.
  EXPECT_DOUBLE_EQ(directionAngle({1, 1}, {1, 0}), 3 * pi / 2);
  // A zero-length arm gives the angle 0 instead of NaN.
  EXPECT_EQ(angleBetween(o, o, {1, 0}), 0);
  // The vertex is the middle argument: arms to (1, 0) and (0, 2) from the origin make pi/2.
  EXPECT_DOUBLE_EQ(angleBetween({1, 0}, o, {0, 2}), pi / 2);
  // Collinear arms whose cosine rounds past -1 or 1 are a straight and a zero
  // angle, not NaN.
  EXPECT_DOUBLE_EQ(angleBetween({0.1, 0.3}, {0.2, 0.6}, {0.3, 0.9}), pi);
  // With the vertex at one end, both arms point the same way.
  EXPECT_EQ(angleBetween({0.3, 0.9}, {0.1, 0.3}, {0.2, 0.6}), 0);
  EXPECT_NEAR(tanAngle(pi / 4), 1, 1e-15);
}

// The cases give the turn with the smallest size that brings `from` onto the perpendicular: (1, 1)
// turned anticlockwise by pi/4 becomes (0, sqrt 2), above. A point on the axis is a tie, and both
// ties turn to below: (-1, 0) by +pi/2 and (1, 0) by -pi/2 each end at (0, -1).
TEST(Geometry, PerpendicularTurn) {
  // Turning `from` about the origin onto the perpendicular to the +x axis.
  const struct {
    const char* what;
    plotPoint from;
    double turn;
  } cases[] = {
      {"above, already there", {0, 1}, 0},
      {"below, already there", {0, -1}, 0},
      {"ahead and above", {1, 1}, pi / 4},
      {"ahead and below", {1, -1}, -pi / 4},
      {"behind and above", {-1, 1}, -pi / 4},
      {"straight behind turns to below", {-1, 0}, pi / 2},
      {"straight ahead turns to below", {1, 0}, -pi / 2},
  };
  for (const auto& c : cases) EXPECT_NEAR(perpendicularTurn({0, 0}, {1, 0}, c.from), c.turn, 1e-12) << c.what;
}

TEST(Geometry, Slopes) {
  // The perpendicular slope is -1/m, with 0 and infinity turned into each other; 2 gives -0.5.
  EXPECT_EQ(perpendicularSlope(0), inf);
  EXPECT_EQ(perpendicularSlope(inf), 0);
  EXPECT_EQ(perpendicularSlope(-inf), 0);
  EXPECT_EQ(perpendicularSlope(2), -0.5);
  EXPECT_TRUE(std::isnan(perpendicularSlope(nan)));
  // lineSlope takes x1, y1, x2, y2: equal x gives infinity, and two equal points give 0/0, NaN.
  EXPECT_EQ(lineSlope(1, 0, 1, 5), inf);
  EXPECT_TRUE(std::isnan(lineSlope(1, 1, 1, 1)));
  // The slope through (1, 3) and (2, 5) is 2, so the line meets the y axis at 3 - 2 * 1 = 1.
  EXPECT_EQ(yIntercept({1, 3}, {2, 5}), 1);

  // Each step along slope m has length one along the larger axis: 0.5 gives (1, 0.5), 4 gives
  // (0.25, 1). Its sign is the one that lands nearer the reference point.
  const struct {
    plotPoint reference;
    double m;
    plotPoint expected;
  } steps[] = {
      {{5, 5}, 0.5, {1, 0.5}},      // shallow: one unit in x
      {{-5, -5}, 0.5, {-1, -0.5}},  // the minus side when it is nearer
      {{5, 5}, 4, {0.25, 1}},       // steep: one unit in y
      {{0, -3}, inf, {0, -1}},      // vertical
      {{0, 0}, 1, {1, 1}},          // equally near: plus
  };
  for (const auto& s : steps) EXPECT_TRUE(near(slopeStepTowards(s.reference, {0, 0}, s.m), s.expected)) << s.m;
  // Slope 2 is steep, so the step is one unit in y and 0.5 in x: (1, 1) + (0.5, 1) = (1.5, 2).
  EXPECT_TRUE(near(slopeStep({1, 1}, 2), {1.5, 2}));
}

TEST(Geometry, PointFunctions) {
  EXPECT_TRUE(near(midpointOf({1, 2}, {3, 6}), {2, 4}));
  // The result is the second point plus t times the way to the first: (0, 0) + 0.25 * (4, 4) = (1,
  // 1). t = 0 gives the second point.
  EXPECT_TRUE(near(interpolate({4, 4}, {0, 0}, 0.25), {1, 1}));
  EXPECT_TRUE(near(interpolate({4, 4}, {0, 0}, 0), {0, 0}));
  EXPECT_EQ(pointDistance(0, 0, 3, 4), 5);
  EXPECT_EQ(vectorLength(-3, 4), 5);
  // (2, 1) turned anticlockwise by pi/2 about (1, 1) lands on (1, 2).
  EXPECT_TRUE(near(rotatePoint({2, 1}, {1, 1}, pi / 2), {1, 2}));
  EXPECT_TRUE(near(addPoints({1, 2}, {3, 4}), {4, 6}));
  // Moving from the second point towards the first by the distance 2: (1, 0) becomes (3, 0).
  EXPECT_TRUE(near(pointTowards({10, 0}, {1, 0}, 2), {3, 0}));
  // The distance from (3, 7) to the line x = 1 is its x offset, 2.
  EXPECT_EQ(distanceToLine({3, 7}, {1, 0}, {1, 5}), 2);
  EXPECT_NEAR(distanceToLine({0, 2}, {0, 0}, {1, 1}), std::sqrt(2.0), 1e-15);
}

TEST(Geometry, Reflection) {
  const struct {
    const char* what;
    plotPoint a, b, p, expected;
  } cases[] = {
      {"vertical", {1, 0}, {1, 1}, {3, 5}, {-1, 5}},
      {"horizontal", {0, 2}, {1, 2}, {3, 5}, {3, -1}},
      {"oblique y = x", {0, 0}, {1, 1}, {2, 0}, {0, 2}},
      {"oblique y = -x + 2", {0, 2}, {2, 0}, {0, 0}, {2, 2}},
  };
  // The point is reflected across the infinite line through a and b; across y = -x + 2 the origin
  // goes to (2, 2).
  for (const auto& c : cases) EXPECT_TRUE(near(reflectPoint(c.p, c.a, c.b), c.expected, 1e-12)) << c.what;
}

TEST(Geometry, Containment) {
  const plotPoint a{0, 0}, b{2, 0};
  // onLine takes the whole line, so (5, 0) beyond b is on it.
  EXPECT_TRUE(onLine({5, 0}, a, b, 1e-9));
  EXPECT_TRUE(onSegment({1, 0}, a, b, 1e-9));
  for (plotPoint end : {a, b}) EXPECT_TRUE(onSegment(end, a, b, 1e-9)) << "its ends are on it";
  EXPECT_FALSE(onSegment({3, 0}, a, b, 1e-9));
  EXPECT_TRUE(onRay({5, 0}, a, b, 1e-9));
  // A ray starts at a and runs through b, so it holds its start but nothing just behind it.
  EXPECT_FALSE(onRay({-0.001, 0}, a, b, 1e-9)) << "just behind the start";
  EXPECT_TRUE(onRay({0, 0}, a, b, 1e-9));
  EXPECT_TRUE(onCircle({0, 2}, a, 2, 1e-9));
  // The point is 0.1 off the circle, outside the tolerance of 0.05.
  EXPECT_FALSE(onCircle({0, 2.1}, a, 2, 0.05));

  // The arc from 0 to pi/2: its start is on it, its end is not.
  EXPECT_TRUE(onArc({1, 0}, a, 1, 0, pi / 2, 1e-9));
  // The middle of the arc, at pi/4.
  EXPECT_TRUE(onArc({std::sqrt(0.5), std::sqrt(0.5)}, a, 1, 0, pi / 2, 1e-9));
  EXPECT_FALSE(onArc({-1, 0}, a, 1, 0, pi / 2, 1e-9));
  // The end angle is left out: the arc runs from its start up to, but not including, its end.
  EXPECT_FALSE(onArc({0, 1}, a, 1, 0, pi / 2, 1e-9));
  EXPECT_FALSE(onArc({1, 0}, a, 1, 1, 1, 1e-9)) << "start equal to end holds no point";
  // Angles far beyond a turn are answered at once.
  EXPECT_FALSE(onArc({1, 0}, a, 1, 1e300, inf, 1e-9));

  // The polygon is closed, its last vertex equal to its first.
  const std::vector<plotPoint> triangle{{0, 0}, {4, 0}, {0, 4}, {0, 0}};
  EXPECT_TRUE(pointInPolygon(1, 1, triangle));
  // (3, 3) has x + y = 6, beyond the edge x + y = 4.
  EXPECT_FALSE(pointInPolygon(3, 3, triangle));
  // A single vertex holds no point.
  EXPECT_FALSE(pointInPolygon(1, 1, {{0, 0}}));
  const std::vector<plotPoint> dart{{0, 0}, {4, 2}, {0, 4}, {1, 2}, {0, 0}};
  EXPECT_TRUE(pointInPolygon(2, 2, dart));
  // The vertex at (1, 2) cuts a notch into the dart, and (0.5, 2) lies in the notch, outside the
  // shape.
  EXPECT_FALSE(pointInPolygon(0.5, 2, dart));
}

TEST(Geometry, NearestPoints) {
  const plotPoint a{0, 0}, b{10, 0};
  EXPECT_TRUE(near(projectOntoLine({3, 4}, a, b), {3, 0}));
  // A line through two equal points projects every point onto that point.
  EXPECT_TRUE(near(projectOntoLine({3, 4}, a, a), a));

  const struct {
    plotPoint p;
    double margin;
    plotPoint expected;
  } segment[] = {
      {{3, 4}, 0.5, {3, 0}},
      {{-5, 1}, 0.5, {0.5, 0}},
      {{15, 1}, 0.5, {9.5, 0}},
      {{15, 1}, 5, {5, 0}},  // two margins fill the segment: its midpoint
  };
  // The nearest point is held at least the margin away from each end: (-5, 1) stops at 0.5 and
  // (15, 1) at 9.5. With a margin of 5 both limits meet at 5, the midpoint.
  for (const auto& s : segment) EXPECT_TRUE(near(nearestOnSegment(s.p, a, b, s.margin), s.expected, 1e-12));

  const struct {
    plotPoint p;
    plotPoint expected;
  } ray[] = {{{3, 4}, {3, 0}}, {{-5, 1}, {0.5, 0}}, {{25, 1}, {25, 0}}};
  // Only the start is held back by the margin; beyond b the ray runs on, so (25, 1) goes to (25,
  // 0).
  for (const auto& r : ray) EXPECT_TRUE(near(nearestOnRay(r.p, a, b, 0.5), r.expected, 1e-12));
  // A ray through two equal points gives its start.
  EXPECT_TRUE(near(nearestOnRay({3, 4}, {1, 1}, {1, 1}, 0.5), {1, 1})) << "a ray of two equal points";
}

TEST(Geometry, NearestOnArc) {
  const plotPoint c{0, 0};
  // The quarter arc from 0 to pi/2.
  EXPECT_TRUE(near(nearestOnArc({2, 2}, c, 1, 0, pi / 2, 0), {std::sqrt(0.5), std::sqrt(0.5)}, 1e-12));
  // Below the start angle, the nearest point is kept 0.0005 radians inside the arc rather than on
  // its end.
  EXPECT_TRUE(near(nearestOnArc({1, -0.2}, c, 1, 0, pi / 2, 0), {std::cos(0.0005), std::sin(0.0005)}, 1e-12));
  EXPECT_TRUE(near(nearestOnArc({-0.2, 1}, c, 1, 0, pi / 2, 0), {std::cos(pi / 2 - 0.0005), std::sin(pi / 2 - 0.0005)},
                   1e-12));
  // Kind 1 takes the major arc between the two angles, kind 2 the minor one.
  EXPECT_TRUE(near(nearestOnArc({-1, -1}, c, 1, 0, pi / 2, 1), {-std::sqrt(0.5), -std::sqrt(0.5)}, 1e-12));
  // The same two angles in the other order still give the major arc, so (-1, -1), at 5pi/4, keeps
  // its place on it.
  EXPECT_TRUE(near(nearestOnArc({-1, -1}, c, 1, pi / 2, 0, 1), {-std::sqrt(0.5), -std::sqrt(0.5)}, 1e-12));
  // The minor arc between pi/2 and 0 holds pi/4, the direction of (1, 1).
  EXPECT_TRUE(near(nearestOnArc({1, 1}, c, 1, pi / 2, 0, 2), {std::sqrt(0.5), std::sqrt(0.5)}, 1e-12));
  // Huge or infinite end angles are answered at once.
  EXPECT_NEAR(pointDistance(nearestOnArc({1, 1}, c, 1, 1e300, 2e300, 1), c), 1, 1e-12);
  // Infinite end angles give a non-finite point.
  EXPECT_FALSE(finite(nearestOnArc({1, 1}, c, 1, inf, -inf, 0)));
}

TEST(Geometry, LineIntersections) {
  // The sentinel shows when a call leaves out untouched.
  const plotPoint sentinel{-99, -99};
  const struct {
    const char* what;
    plotPoint a, b, c, d;
    int count;
    plotPoint expected;
  } cases[] = {
      {"crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, 1, {1, 1}},
      {"first vertical", {1, -5}, {1, 5}, {0, 0}, {2, 1}, 1, {1, 0.5}},
      {"second vertical", {0, 0}, {2, 1}, {1, -5}, {1, 5}, 1, {1, 0.5}},
      {"parallel", {0, 0}, {1, 1}, {0, 1}, {1, 2}, 0, sentinel},
      {"two verticals", {1, 0}, {1, 1}, {3, 0}, {3, 1}, 0, sentinel},
      {"verticals drawn up and down", {1, 0}, {1, 1}, {3, 1}, {3, 0}, 0, sentinel},
      {"segments apart meet on their extensions", {0, 0}, {1, 0}, {5, 1}, {5, 2}, 1, {5, 0}},
  };
  // Lines are infinite: out is written only when there is exactly one crossing, and parallel lines
  // return 0 and leave the sentinel in place.
  for (const auto& c : cases) {
    plotPoint out = sentinel;
    EXPECT_EQ(intersectLines(out, c.a, c.b, c.c, c.d), c.count) << c.what;
    EXPECT_TRUE(near(out, c.expected)) << c.what;
  }
  plotPoint out = sentinel;
  // y = x and y = -x + 2 meet at (1, 1).
  EXPECT_EQ(intersectSlopeLines(out, {0, 0}, 1, {0, 2}, -1), 1);
  EXPECT_TRUE(near(out, {1, 1}));
  // The vertical line x = 3 meets y = 2x + 2 at (3, 8).
  EXPECT_EQ(intersectSlopeLines(out, {3, 0}, inf, {0, 2}, 2), 1);
  EXPECT_TRUE(near(out, {3, 8}));
  out = sentinel;
  // Equal slopes give no crossing and leave out untouched.
  EXPECT_EQ(intersectSlopeLines(out, {3, 0}, 2, {0, 2}, 2), 0);
  EXPECT_TRUE(near(out, sentinel));
}

TEST(Geometry, CircleAndLine) {
  const plotPoint c{0, 0};
  plotPoint out1, out2;
  // out1 is the crossing further along the direction from the first point.
  const struct {
    const char* what;
    plotPoint a, b;
    int count;
    plotPoint first, second;
  } cases[] = {
      {"rightwards through the centre", {-5, 0}, {5, 0}, 2, {2, 0}, {-2, 0}},
      {"leftwards through the centre", {5, 0}, {-5, 0}, 2, {-2, 0}, {2, 0}},
      {"vertical upwards", {0, -5}, {0, 5}, 2, {0, 2}, {0, -2}},
      {"vertical downwards", {0, 5}, {0, -5}, 2, {0, -2}, {0, 2}},
      {"touching", {-5, 2}, {5, 2}, 1, {0, 2}, {0, 2}},
  };
  // The first point and second point of each case set the direction; a touching line gives the
  // count 1 with the point in both outputs.
  for (const auto& k : cases) {
    EXPECT_EQ(intersectCircleLine(c, 2, k.a, k.b, out1, out2), k.count) << k.what;
    EXPECT_TRUE(near(out1, k.first, 1e-12)) << k.what;
    EXPECT_TRUE(near(out2, k.second, 1e-12)) << k.what;
  }
  EXPECT_EQ(intersectCircleLine(c, 2, {3, 0}, {3, 1}, out1, out2), 0) << "a vertical line that misses";
  // The line y = 0.5x + 3 stays 3 / sqrt(1.25), about 2.68, from the centre, more than the radius
  // 2.
  EXPECT_EQ(intersectCircleLine(c, 2, {0, 3}, {1, 3.5}, out1, out2), 0);
  // A miss leaves out1 non-finite.
  EXPECT_FALSE(finite(out1));

  // Filtered candidates: the ones that pass stand first, in order.
  EXPECT_EQ(intersectCircleSegment(c, 2, {0, 0}, {5, 0}, out1, out2), 1) << "only the first is on the segment";
  EXPECT_TRUE(near(out1, {2, 0}));
  EXPECT_EQ(intersectCircleSegment(c, 2, {-5, 0}, {0, 0}, out1, out2), 1) << "only the second is on it";
  EXPECT_TRUE(near(out1, {-2, 0}));
  EXPECT_EQ(intersectCircleSegment(c, 2, {-5, 0}, {5, 0}, out1, out2), 2);
  EXPECT_EQ(intersectCircleSegment(c, 2, {3, 0}, {5, 0}, out1, out2), 0);
  // From the centre towards -x the ray meets only (-2, 0).
  EXPECT_EQ(intersectCircleRay(c, 2, {0, 0}, {-1, 0}, out1, out2), 1);
  EXPECT_TRUE(near(out1, {-2, 0}));
  // Starting outside at (-5, 0) and running right, the ray passes through both crossings.
  EXPECT_EQ(intersectCircleRay(c, 2, {-5, 0}, {-4, 0}, out1, out2), 2);

  plotPoint nearest{-99, -99};
  // Of the two crossings, the one nearer the reference point is written.
  EXPECT_EQ(nearestCircleLineIntersection({-1.5, 0.5}, c, 2, {-5, 0}, {5, 0}, nearest), 1);
  EXPECT_TRUE(near(nearest, {-2, 0}));
  EXPECT_EQ(nearestCircleLineIntersection({0, 1}, c, 2, {-5, 0}, {5, 0}, nearest), 1);
  // (0, 1) is equally far from both crossings; out1 is (2, 0) because the line runs rightwards.
  EXPECT_TRUE(near(nearest, {2, 0})) << "a tie takes out1";
  nearest = {-99, -99};
  // A line that misses returns 0 and leaves the output untouched.
  EXPECT_EQ(nearestCircleLineIntersection({0, 0}, c, 2, {-5, 3}, {5, 3}, nearest), 0);
  EXPECT_TRUE(near(nearest, {-99, -99}));
}

TEST(Geometry, TwoCircles) {
  plotPoint out1, out2;
  EXPECT_EQ(intersectCircles({0, 0}, 2, {2, 0}, 2, out1, out2), 2);
  // out1 to the right of the direction from the first centre to the second.
  EXPECT_TRUE(near(out1, {1, -std::sqrt(3.0)}, 1e-12));
  EXPECT_TRUE(near(out2, {1, std::sqrt(3.0)}, 1e-12));
  // Centres 2 apart with radii 1 and 1 touch at one point, so the count is 1.
  EXPECT_EQ(intersectCircles({0, 0}, 1, {2, 0}, 1, out1, out2), 1) << "touching from outside";
  EXPECT_TRUE(near(out1, {1, 0}, 1e-12));
  // Touching from inside, with distance 1 = 2 - 1, counts as 2, both points the same.
  EXPECT_EQ(intersectCircles({0, 0}, 1, {1, 0}, 2, out1, out2), 2) << "touching from inside: two equal points";
  EXPECT_TRUE(near(out1, out2, 1e-12));
  // Equal centres give no crossings, even with equal radii.
  EXPECT_EQ(intersectCircles({0, 0}, 1, {0, 0}, 1, out1, out2), 0) << "concentric, equal radii";
  EXPECT_EQ(intersectCircles({0, 0}, 1, {0, 0}, 2, out1, out2), 0) << "concentric";
  EXPECT_EQ(intersectCircles({0, 0}, 1, {5, 0}, 1, out1, out2), 0) << "apart";
  // The distance 0.5 is less than 3 - 1, so the first circle lies wholly inside the second.
  EXPECT_EQ(intersectCircles({0, 0}, 1, {0.5, 0}, 3, out1, out2), 0) << "one inside the other";

  // Arcs: the upper half of the first circle keeps only the second crossing.
  EXPECT_EQ(intersectArcs({0, 0}, 2, 0, pi, {2, 0}, 2, 0, 2 * pi - 0.001, out1, out2), 1);
  // The second arc, from 0 to just short of 2pi, holds both crossings, so the first arc alone
  // decides which one is kept.
  EXPECT_TRUE(near(out1, {1, std::sqrt(3.0)}, 1e-12));
  // The lower half keeps (1, -sqrt 3), and it stands in out1.
  EXPECT_EQ(intersectArcs({0, 0}, 2, pi, 2 * pi - 0.001, {2, 0}, 2, 0, 2 * pi - 0.001, out1, out2), 1)
      << "only the first candidate passes";
  EXPECT_TRUE(near(out1, {1, -std::sqrt(3.0)}, 1e-12));
  // The crossings lie at +-pi/3 on the first circle and at 2pi/3 and 4pi/3 on the second, none of
  // them within [0, 0.1].
  EXPECT_EQ(intersectArcs({0, 0}, 2, 0, 0.1, {2, 0}, 2, 0, 0.1, out1, out2), 0);
}

// The tangent formulas of the plain form, for comparison away from the cases
// where they divide by zero.
int plainTangentPoints(plotPoint p, plotPoint c, double r, plotPoint& out1, plotPoint& out2) {
  // The tangent points lie on the line (x - cx)(px - cx) + (y - cy)(py - cy) = r^2, solved here as
  // x = k + l * y; the division by p.x - c.x is why the random test skips points nearly above or
  // below the centre.
  const double k = (r * r + c.x * p.x - c.x * c.x + c.y * p.y - c.y * c.y) / (p.x - c.x);
  const double l = (c.y - p.y) / (p.x - c.x);
  // Putting x = k + l * y into the circle gives the quadratic (l^2 + 1) y^2 + b y + c0 = 0.
  const double b = 2 * l * k - 2 * c.x * l - 2 * c.y;
  const double c0 = c.x * c.x + c.y * c.y + k * k - 2 * k * c.x - r * r;
  const double disc = b * b - 4 * (l * l + 1) * c0;
  const double y1 = (std::sqrt(disc) - b) / (2 * (l * l + 1));
  const double y2 = (-b - std::sqrt(disc)) / (2 * (l * l + 1));
  out1 = {k + l * y1, y1};
  // With a zero discriminant the one root serves as both points.
  out2 = disc != 0 ? plotPoint{k + l * y2, y2} : out1;
  // The points swap when p lies to the left of the centre, so out1 keeps one side whichever way
  // the point lies.
  if (directionAngle(c, p) > pi / 2 && directionAngle(c, p) <= 3 * pi / 2) std::swap(out1, out2);
  // A negative discriminant gives NaN roots and the count 0.
  return disc >= 0 ? 1 : 0;
}

void plainCommonTangentPoints(plotPoint c1, double r1, plotPoint c2, double r2, plotPoint& out1, plotPoint& out2,
                              int which) {
  // The two points share one angle phi, found through t = tan(phi / 2). The division by ax - dr is
  // why the random test skips cases where it is near zero.
  const double ax = c1.x - c2.x, ay = c2.y - c1.y, dr = r1 - r2;
  const double disc = 4 * (ay * ay + ax * ax - dr * dr);
  const double t = which == 1 ? (-2 * ay + std::sqrt(disc)) / (2 * (ax - dr)) : (-2 * ay - std::sqrt(disc)) / (2 * (ax - dr));
  const double phi = 2 * std::atan(t);
  out1 = {c1.x + r1 * std::cos(phi), c1.y + r1 * std::sin(phi)};
  out2 = {c2.x + r2 * std::cos(phi), c2.y + r2 * std::sin(phi)};
}

TEST(Geometry, TangentsMatchThePlainFormulasInTheirOrder) {
  // The fixed seed makes every run draw the same cases.
  std::mt19937 random(15);
  std::uniform_real_distribution<double> coordinate(-5, 5);
  std::uniform_real_distribution<double> radius(0.2, 3);
  for (int i = 0; i < 2000; ++i) {
    const plotPoint c{coordinate(random), coordinate(random)};
    const plotPoint p{coordinate(random), coordinate(random)};
    const double r = radius(random);
    // These skips leave out the plain form's division by p.x - c.x and points almost on the
    // circle, where rounding can flip the count.
    if (std::fabs(p.x - c.x) < 1e-3 || std::fabs(pointDistance(p, c) - r) < 1e-3) continue;
    plotPoint got1, got2, want1, want2;
    ASSERT_EQ(tangentPoints(p, c, r, got1, got2), plainTangentPoints(p, c, r, want1, want2)) << i;
    // With p inside the circle only the counts are compared.
    if (pointDistance(p, c) < r) continue;
    EXPECT_TRUE(near(got1, want1, 1e-6)) << i;
    EXPECT_TRUE(near(got2, want2, 1e-6)) << i;
  }
  for (int i = 0; i < 2000; ++i) {
    const plotPoint c1{coordinate(random), coordinate(random)};
    const plotPoint c2{coordinate(random), coordinate(random)};
    const double r1 = radius(random), r2 = radius(random);
    const double ax = c1.x - c2.x, dr = r1 - r2;
    // Also skipped are circles one inside the other, where the square root of the discriminant is
    // NaN.
    if (std::fabs(ax - dr) < 1e-3 || pointDistance(c1, c2) < std::fabs(dr) + 1e-3) continue;
    for (int which : {1, 2}) {
      plotPoint got1, got2, want1, want2;
      EXPECT_EQ(commonTangentPoints(c1, r1, c2, r2, got1, got2, which), 1);
      plainCommonTangentPoints(c1, r1, c2, r2, want1, want2, which);
      EXPECT_TRUE(near(got1, want1, 1e-6)) << i << " root " << which;
      EXPECT_TRUE(near(got2, want2, 1e-6)) << i << " root " << which;
    }
  }
}

TEST(Geometry, TangentsWhereThePlainFormulasDivideByZero) {
  plotPoint out1, out2;
  // A point straight above the centre.
  ASSERT_EQ(tangentPoints({0, 2}, {0, 0}, 1, out1, out2), 1);
  // Each point is on the circle, and (t - c) . (t - p) = 0.
  for (plotPoint t : {out1, out2}) {
    EXPECT_NEAR(pointDistance(t, {0, 0}), 1, 1e-12);
    EXPECT_NEAR((t.x - 0) * (t.x - 0) + (t.y - 2) * t.y, 0, 1e-12) << "the radius is perpendicular to the tangent";
  }
  EXPECT_LT(out1.x, out2.x) << "out1 anticlockwise of the direction to the point";
  // A point on the circle is its own single tangent point, in both outputs.
  EXPECT_EQ(tangentPoints({1, 0}, {0, 0}, 1, out1, out2), 1) << "on the circle";
  EXPECT_TRUE(near(out1, out2, 1e-12));
  EXPECT_TRUE(near(out1, {1, 0}, 1e-12));
  EXPECT_EQ(tangentPoints({0.5, 0}, {0, 0}, 1, out1, out2), 0) << "inside";
  // Inside the circle the outputs are non-finite.
  EXPECT_FALSE(finite(out1));

  // Equal radii, centres one above the other: the plain form divides 0 by 0.
  for (int which : {1, 2}) {
    // Here ax = 0, dr = 0 and ay = 3, so the plain t is (-6 +- 6) / 0: 0/0 for root 1 and
    // -infinity for root 2.
    ASSERT_EQ(commonTangentPoints({0, 0}, 1, {0, 3}, 1, out1, out2, which), 1);
    ASSERT_TRUE(finite(out1) && finite(out2)) << which;
    // The two outer tangents are the vertical lines x = 1 and x = -1.
    EXPECT_NEAR(std::fabs(out1.x), 1, 1e-12);
    EXPECT_NEAR(out2.x, out1.x, 1e-12) << "a vertical outer tangent";
  }
  plotPoint other1, other2;
  commonTangentPoints({0, 0}, 1, {0, 3}, 1, other1, other2, 1);
  commonTangentPoints({0, 0}, 1, {0, 3}, 1, out1, out2, 2);
  // Root 1 and root 2 give the two lines, with opposite x.
  EXPECT_NEAR(other1.x, -out1.x, 1e-12) << "the two roots are the two tangents";
  // The centres are 0.2 apart, less than 3 - 1, so there is no common tangent.
  commonTangentPoints({0, 0}, 1, {0.2, 0}, 3, out1, out2, 1);
  EXPECT_FALSE(finite(out1)) << "one circle inside the other";
}

TEST(Geometry, Constructions) {
  plotPoint out1, out2;
  perpendicularPoints({5, 0}, {0, 0}, 2, out1, out2);
  EXPECT_TRUE(near(out1, {2, -2}, 1e-12));
  // With these points out1 lies below the x axis and out2 above it.
  EXPECT_TRUE(near(out2, {2, 2}, 1e-12));

  // The foot divides p1p2 in the ratio of the arms: arms 1 and 3 give (1, 0) + 1/4 * (-1, 3) =
  // (0.75, 0.75), and equal arms give the midpoint.
  EXPECT_TRUE(near(bisectorFoot({3, 0}, {0, 0}, {0, 3}), {1.5, 1.5}, 1e-12));
  EXPECT_TRUE(near(bisectorFoot({1, 0}, {0, 0}, {0, 3}), {0.75, 0.75}, 1e-12));

  // Both trisectors of a right angle, on either side.
  const plotPoint v{0, 0}, a{1, 0}, b{0, 1};
  // trisectorFoot1 lies pi/6 from the arm to p1 and trisectorFoot2 pi/6 from the arm to p2, both
  // on line p1p2; swapping the arms checks both orientations.
  for (bool swapped : {false, true}) {
    const plotPoint p1 = swapped ? b : a, p2 = swapped ? a : b;
    const plotPoint f1 = trisectorFoot1(p1, v, p2);
    const plotPoint f2 = trisectorFoot2(p1, v, p2);
    EXPECT_NEAR(angleBetween(p1, v, f1), pi / 6, 1e-12) << swapped;
    EXPECT_NEAR(angleBetween(p2, v, f2), pi / 6, 1e-12) << swapped;
    EXPECT_TRUE(onLine(f1, p1, p2, 1e-12) && onLine(f2, p1, p2, 1e-12)) << swapped;
  }
  // Two equal arms give that point back.
  EXPECT_TRUE(near(trisectorFoot1({2, 2}, v, {2, 2}), {2, 2}));
  // A straight angle: line p1p2 runs through the vertex, so the trisector
  // meets it there; the collinear arms must not make the angle NaN.
  EXPECT_TRUE(near(trisectorFoot1({1, 0}, v, {-1, 0}), v, 1e-12));
}

}  // namespace
