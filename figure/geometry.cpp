/*
 * Plane geometry on plotPoint values: angles normalised to [0, 2pi) and measured anticlockwise
 * from the positive x axis, slopes with vertical lines as infinite slopes, projections,
 * reflections, and crossings of lines, circles and arcs. Intersection routines return a count and
 * write candidates into out parameters. The segment, ray and arc versions pass the line or circle
 * result through keepCandidates, which moves the surviving points to the front. An arc is a
 * centre, a radius and start and end angles, running anticlockwise from start to end. The
 * nearest-point helpers hold a dragged point a margin away from the ends of segments, rays and
 * arcs.
 */
#include "figure/geometry.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double twoPi = 2 * std::numbers::pi;
// How far a candidate may lie off a segment, ray or arc and still be kept by the bounded
// intersection routines.
constexpr double onObjectTolerance = 1e-9;

// Exact coordinate equality, with no tolerance.
bool samePoint(plotPoint a, plotPoint b) { return a.x == b.x && a.y == b.y; }

// Candidates a filter keeps stand first, in their order; out2 counts only when
// both pass.
template <typename Keep>
int keepCandidates(int count, plotPoint& out1, plotPoint& out2, Keep keep) {
  if (count == 0) return 0;
  // A single candidate sits in out1 only; out2 is not looked at.
  if (count == 1) return keep(out1) ? 1 : 0;
  const bool first = keep(out1);
  const bool second = keep(out2);
  // When only the second passes, it moves into out1 and the count is 1; when both fail the count
  // is 0.
  if (!first) out1 = out2;
  return (first ? 1 : 0) + (second ? 1 : 0);
}

// Directions in (pi/2, 3pi/2] point left; some orders swap for them.
bool pointsLeft(double direction) { return direction > pi / 2 && direction <= 3 * pi / 2; }

plotPoint onCircleAt(plotPoint centre, double radius, double angle) {
  return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

}  // namespace

// Any finite angle is reduced into [0, 2pi). fmod keeps the sign of its argument, so a negative
// remainder gets 2pi added: -pi/2 gives 3pi/2. Infinite and NaN angles give NaN.
double normalizeAngle(double angle) {
  if (!std::isfinite(angle)) return std::numeric_limits<double>::quiet_NaN();
  double reduced = std::fmod(angle, twoPi);
  if (reduced < 0) reduced += twoPi;
  return reduced;
}

double tanAngle(double angle) { return std::sin(angle) / std::cos(angle); }

// Even-odd ray casting: each edge that a horizontal ray to the right of (x, y) crosses flips
// inside. Edges join consecutive vertices only, so the ring is closed only when the last vertex
// repeats the first.
bool pointInPolygon(double x, double y, const std::vector<plotPoint>& vertices) {
  bool inside = false;
  for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
    const plotPoint& a = vertices[i];
    const plotPoint& b = vertices[i + 1];
    // The half-open test counts a vertex exactly at height y for just one of its two edges, and it
    // skips horizontal edges, whose division would be by zero.
    const bool spans = (a.y <= y && y < b.y) || (y < a.y && b.y <= y);
    if (spans && x < a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
  }
  return inside;
}

// interpolate with t = 0.5.
plotPoint midpointOf(plotPoint a, plotPoint b) { return interpolate(b, a, 0.5); }

// Returns q + t(p - q): t = 0 gives q, t = 1 gives p, and t = 2 gives q reflected through p, so p
// = (1, 1) and q = (0, 0) give (2, 2).
plotPoint interpolate(plotPoint p, plotPoint q, double t) { return {q.x + t * (p.x - q.x), q.y + t * (p.y - q.y)}; }

double pointDistance(double x1, double y1, double x2, double y2) { return vectorLength(x2 - x1, y2 - y1); }

double pointDistance(plotPoint a, plotPoint b) { return pointDistance(a.x, a.y, b.x, b.y); }

double vectorLength(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

// Anticlockwise rotation about centre: (1, 0) turned by pi/2 about the origin gives (0, 1), up to
// rounding.
plotPoint rotatePoint(plotPoint p, plotPoint centre, double angle) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const double dx = p.x - centre.x;
  const double dy = p.y - centre.y;
  return {centre.x + c * dx - s * dy, centre.y + s * dx + c * dy};
}

plotPoint addPoints(plotPoint a, plotPoint b) { return {a.x + b.x, a.y + b.y}; }

// A vertical pair divides by zero, which gives an infinite slope of either sign, or NaN when the
// points coincide.
double lineSlope(double x1, double y1, double x2, double y2) { return (y2 - y1) / (x2 - x1); }

double lineSlope(plotPoint a, plotPoint b) { return lineSlope(a.x, a.y, b.x, b.y); }

// Vertical and horizontal slopes map to each other explicitly; any other slope gives -1/m, so 2
// gives -0.5.
double perpendicularSlope(double m) {
  if (std::isinf(m)) return 0;
  if (m == 0) return std::numeric_limits<double>::infinity();
  return -1 / m;
}

namespace {

// One unit along the slope in x, or in y where the slope is steeper than 1.
plotPoint slopeStepOffset(double m) {
  // Neither coordinate of the step exceeds 1: m = 2 gives (0.5, 1), m = 0.5 gives (1, 0.5), and a
  // vertical slope gives (0, 1).
  if (std::isinf(m)) return {0, 1};
  if (std::fabs(m) > 1) return {1 / m, 1};
  return {1, m};
}

}  // namespace

// Steps one unit along the slope from base, forwards or backwards, whichever lands nearer to
// reference; on a tie the forward step is kept.
plotPoint slopeStepTowards(plotPoint reference, plotPoint base, double m) {
  const plotPoint step = slopeStepOffset(m);
  const plotPoint plus{base.x + step.x, base.y + step.y};
  const plotPoint minus{base.x - step.x, base.y - step.y};
  return pointDistance(minus, reference) < pointDistance(plus, reference) ? minus : plus;
}

plotPoint slopeStep(plotPoint base, double m) { return addPoints(base, slopeStepOffset(m)); }

// The y where line ab meets x = 0; infinite or NaN for a vertical line.
double yIntercept(plotPoint a, plotPoint b) { return a.y - lineSlope(a, b) * a.x; }

// Vertical lines are measured by x alone. Otherwise |c + m p.x - p.y| / sqrt(m^2 + 1) with c the
// intercept: p = (0, 1) and the line y = x give 1 / sqrt 2, about 0.707.
double distanceToLine(plotPoint p, plotPoint a, plotPoint b) {
  if (a.x == b.x) return std::fabs(a.x - p.x);
  const double m = lineSlope(a, b);
  return std::fabs((a.y - m * a.x) + (m * p.x - p.y)) / std::sqrt(m * m + 1);
}

// The unsigned angle at the vertex, in [0, pi], from the dot product; 0 when either arm has zero
// length.
double angleBetween(plotPoint p1, plotPoint vertex, plotPoint p2) {
  const double ux = p1.x - vertex.x, uy = p1.y - vertex.y;
  const double wx = p2.x - vertex.x, wy = p2.y - vertex.y;
  const double lengths = vectorLength(ux, uy) * vectorLength(wx, wy);
  if (lengths == 0) return 0;
  // Rounding can push the cosine of collinear arms just past 1 or -1.
  double cosine = (ux * wx + uy * wy) / lengths;
  if (cosine > 1) cosine = 1;
  if (cosine < -1) cosine = -1;
  return std::acos(cosine);
}

// atan2 takes its arguments swapped, and pi/2 minus that equals the usual atan2(dy, dx): b
// straight above a gives pi/2, b straight to its left gives pi.
double directionAngle(plotPoint a, plotPoint b) { return normalizeAngle(pi / 2 - std::atan2(b.x - a.x, b.y - a.y)); }

double perpendicularTurn(plotPoint base, plotPoint to, plotPoint from) {
  const double d = normalizeAngle(directionAngle(base, to) - directionAngle(base, from));
  return d <= pi ? d - pi / 2 : d - 3 * pi / 2;
}

// The foot of p on line ab, through the parameter t along a to b. t may lie outside [0, 1], so the
// foot can fall beyond either end; coinciding a and b give a.
plotPoint projectOntoLine(plotPoint p, plotPoint a, plotPoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double squared = dx * dx + dy * dy;
  if (squared == 0) return a;
  const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / squared;
  return {a.x + t * dx, a.y + t * dy};
}

// Clamps the foot of p to the part of ab that keeps margin from each end. nearB lies margin short
// of b, nearA margin past a, and room is the gap between them; a foot within room of both lies
// between them. With length 10 and margin 1, a foot at 5 along stays and a foot at 12 goes to
// nearB at 9. A segment no longer than twice the margin gives its midpoint.
plotPoint nearestOnSegment(plotPoint p, plotPoint a, plotPoint b, double margin) {
  const double length = pointDistance(a, b);
  if (2 * margin >= length) return midpointOf(a, b);
  const plotPoint foot = projectOntoLine(p, a, b);
  const plotPoint nearB = interpolate(b, a, (length - margin) / length);
  const plotPoint nearA = interpolate(a, nearB, (length - 2 * margin) / (length - margin));
  const double room = length - 2 * margin;
  const double toA = pointDistance(foot, nearA);
  const double toB = pointDistance(foot, nearB);
  if (toA <= room && toB <= room) return foot;
  return toB < toA ? nearB : nearA;
}

// The ray starts at a and runs through b and on; only its start is held back. With length 10 and
// margin 1, nearA lies 1 from a: a foot 15 or 25 along stays, and a foot 3 behind a goes to nearA.
// A zero-length ray gives a.
plotPoint nearestOnRay(plotPoint p, plotPoint a, plotPoint b, double margin) {
  const double length = pointDistance(a, b);
  if (length == 0) return a;
  const plotPoint foot = projectOntoLine(p, a, b);
  const plotPoint nearA = interpolate(a, b, (length - margin) / length);
  const double toB = pointDistance(foot, b);
  if (toB <= length - margin) return foot;
  return toB < pointDistance(foot, nearA) ? foot : nearA;
}

bool onLine(plotPoint p, plotPoint a, plotPoint b, double tolerance) { return distanceToLine(p, a, b) <= tolerance; }

// On line ab, and no farther from either end than the ends are from each other.
bool onSegment(plotPoint p, plotPoint a, plotPoint b, double tolerance) {
  const double ab = pointDistance(a, b);
  return onLine(p, a, b, tolerance) && ab >= pointDistance(p, a) && ab >= pointDistance(p, b);
}

bool onRay(plotPoint p, plotPoint a, plotPoint b, double tolerance) {
  const double ab = pointDistance(a, b);
  const double pa = pointDistance(p, a);
  const double pb = pointDistance(p, b);
  // Points between a and b, or nearer to b than to a, which takes in everything beyond b.
  return onLine(p, a, b, tolerance) && ((ab >= pa && ab >= pb) || pa > pb);
}

bool onCircle(plotPoint p, plotPoint centre, double radius, double tolerance) {
  return std::fabs(pointDistance(p, centre) - radius) <= tolerance;
}

// The point's angle past start must be below the span, so start itself counts as on the arc, while
// end, whose offset equals the span, does not.
bool onArc(plotPoint p, plotPoint centre, double radius, double start, double end, double tolerance) {
  return onCircle(p, centre, radius, tolerance) &&
         normalizeAngle(end - start) > normalizeAngle(directionAngle(centre, p) - start);
}

namespace {

// Vertical lines drawn upwards and downwards have slopes of opposite sign;
// both are parallel to each other all the same.
bool parallelSlopes(double m1, double m2) { return m1 == m2 || (std::isinf(m1) && std::isinf(m2)); }

// The x where the line through p1 with slope m1 crosses the one through p2
// with slope m2, for slopes that are not parallel.
double crossingX(plotPoint p1, double m1, plotPoint p2, double m2) {
  if (std::isinf(m1)) return p1.x;
  if (std::isinf(m2)) return p2.x;
  return (p2.y - m2 * p2.x - (p1.y - m1 * p1.x)) / (m1 - m2);
}

}  // namespace

// Returns 1 and writes out only when the lines are not parallel; for parallel lines it returns 0
// and leaves out as it was. The crossing x comes from equating the two line equations, and a
// vertical line gives its own x directly.
int intersectLines(plotPoint& out, plotPoint a, plotPoint b, plotPoint c, plotPoint d) {
  const double m1 = lineSlope(a, b);
  const double m2 = lineSlope(c, d);
  if (parallelSlopes(m1, m2)) return 0;
  const double x = crossingX(a, m1, c, m2);
  // y from the flatter line.
  const double y = std::fabs(m1) > std::fabs(m2) ? d.y - m2 * (d.x - x) : a.y + m1 * (x - a.x);
  out = {x, y};
  return 1;
}

int intersectSlopeLines(plotPoint& out, plotPoint p1, double m1, plotPoint p2, double m2) {
  if (parallelSlopes(m1, m2)) return 0;
  const double x = crossingX(p1, m1, p2, m2);
  const double y = std::isinf(m1) ? p2.y + m2 * (x - p2.x) : p1.y + m1 * (x - p1.x);
  out = {x, y};
  return 1;
}

// Substituting y = m x + c into the circle gives f x^2 + e x + k = 0, and the sign of the
// discriminant g gives 0, 1 or 2 crossings; vertical lines are solved in y instead. Before the
// swap, out1 has the larger x, or the larger y on a vertical line. Swapping for lines that point
// left puts in out1 the crossing farther along a to b. Both outputs are written even when the
// count is 0.
int intersectCircleLine(plotPoint centre, double radius, plotPoint a, plotPoint b, plotPoint& out1,
                        plotPoint& out2) {
  int count;
  if (a.x == b.x) {
    const double dx = a.x - centre.x;
    const double u = radius * radius - dx * dx;
    count = u < 0 ? 0 : u == 0 ? 1 : 2;
    const double root = std::sqrt(u);
    out1 = {a.x, centre.y + root};
    out2 = {b.x, centre.y - root};
  } else {
    const double m = lineSlope(a, b);
    const double c = yIntercept(a, b);
    const double e = -2 * centre.x + 2 * m * c - 2 * m * centre.y;
    const double f = m * m + 1;
    const double g = e * e - 4 * f *
                                 (centre.x * centre.x + centre.y * centre.y + c * c - radius * radius -
                                  2 * c * centre.y);
    count = g < 0 ? 0 : g == 0 ? 1 : 2;
    const double root = std::sqrt(g);
    const double x1 = (root - e) / (2 * f);
    const double x2 = (-e - root) / (2 * f);
    out1 = {x1, c + m * x1};
    out2 = {x2, c + m * x2};
  }
  if (pointsLeft(directionAngle(a, b))) std::swap(out1, out2);
  return count;
}

int intersectCircleSegment(plotPoint centre, double radius, plotPoint a, plotPoint b, plotPoint& out1,
                           plotPoint& out2) {
  // Keeps the line crossings that lie on the segment, in the line routine's order.
  return keepCandidates(intersectCircleLine(centre, radius, a, b, out1, out2), out1, out2,
                        [&](plotPoint p) { return onSegment(p, a, b, onObjectTolerance); });
}

int intersectCircleRay(plotPoint centre, double radius, plotPoint a, plotPoint b, plotPoint& out1,
                       plotPoint& out2) {
  // Keeps the line crossings that lie on the ray, in the line routine's order.
  return keepCandidates(intersectCircleLine(centre, radius, a, b, out1, out2), out1, out2,
                        [&](plotPoint p) { return onRay(p, a, b, onObjectTolerance); });
}

// Picks the crossing nearer to p, out1 on a tie; a tangent line still gives 1.
int nearestCircleLineIntersection(plotPoint p, plotPoint centre, double radius, plotPoint a, plotPoint b,
                                  plotPoint& out) {
  plotPoint out1, out2;
  if (intersectCircleLine(centre, radius, a, b, out1, out2) == 0) return 0;
  out = pointDistance(p, out1) <= pointDistance(p, out2) ? out1 : out2;
  return 1;
}

// a is the distance from c1 along the centre line to the common chord, and h is half that chord.
// With c1 = (0, 0), r1 = 5, c2 = (8, 0) and r2 = 5: d = 8, a = 4, h = 3, so out1 = (4, -3) and
// out2 = (4, 3). Concentric circles, circles too far apart, and cases with |a| > r1 give 0.
int intersectCircles(plotPoint c1, double r1, plotPoint c2, double r2, plotPoint& out1, plotPoint& out2) {
  const double d = pointDistance(c1, c2);
  if (d > r1 + r2 || d == 0) return 0;
  const double a = (d * d + r1 * r1 - r2 * r2) / (2 * d);
  if (std::fabs(a) > r1) return 0;
  const double h = std::sqrt(r1 * r1 - a * a);
  const double mx = c1.x + a / d * (c2.x - c1.x);
  const double my = c1.y + a / d * (c2.y - c1.y);
  const double ox = h * (c2.y - c1.y) / d;
  const double oy = h * (c2.x - c1.x) / d;
  out1 = {mx + ox, my - oy};
  out2 = {mx - ox, my + oy};
  // When a lies within 1e-9 of r1 the circles touch at one point, and the count is 1.
  return std::fabs(a - r1) < 1e-9 ? 1 : 2;
}

int intersectCircleArc(plotPoint c1, double r1, plotPoint c2, double r2, double start2, double end2, plotPoint& out1,
                       plotPoint& out2) {
  return keepCandidates(intersectCircles(c1, r1, c2, r2, out1, out2), out1, out2,
                        [&](plotPoint p) { return onArc(p, c2, r2, start2, end2, onObjectTolerance); });
}

int intersectArcs(plotPoint c1, double r1, double start1, double end1, plotPoint c2, double r2, double start2,
                  double end2, plotPoint& out1, plotPoint& out2) {
  return keepCandidates(intersectCircles(c1, r1, c2, r2, out1, out2), out1, out2, [&](plotPoint p) {
    return onArc(p, c1, r1, start1, end1, onObjectTolerance) && onArc(p, c2, r2, start2, end2, onObjectTolerance);
  });
}

// Mirrors parallel to an axis are handled directly. For the mirror y = m x + t, the point is
// shifted down by t, reflected by the matrix for twice the line's angle (phi = 2 atan m), then
// shifted back: the mirror y = x sends (1, 0) to (0, 1).
plotPoint reflectPoint(plotPoint p, plotPoint a, plotPoint b) {
  if (a.x == b.x) return {2 * a.x - p.x, p.y};
  if (a.y == b.y) return {p.x, 2 * a.y - p.y};
  const double t = yIntercept(a, b);
  const double phi = 2 * std::atan(lineSlope(a, b));
  const double c = std::cos(phi);
  const double s = std::sin(phi);
  return {c * p.x + s * (p.y - t), t + s * p.x - c * (p.y - t)};
}

// The point at distance d from origin, in the direction of target; d may exceed the distance
// between them.
plotPoint pointTowards(plotPoint target, plotPoint origin, double d) {
  return interpolate(target, origin, d / pointDistance(target, origin));
}

plotPoint ontoCircle(plotPoint p, plotPoint centre, double radius) {
  // A distance so small that the radius over it overflows counts as none.
  const double distance = pointDistance(p, centre);
  // A point at the centre has no direction, so the circle's point at angle 0 is returned.
  if (distance == 0 || std::isinf(radius / distance)) return {centre.x + radius, centre.y};
  return pointTowards(p, centre, radius);
}

// kind 1 orders the ends so the arc takes the longer of the two ways between them, kind 2 the
// shorter; any other kind keeps start to end. A direction outside the pulled-in ends snaps to the
// nearer pulled-in end, the end side on a tie.
plotPoint nearestOnArc(plotPoint p, plotPoint centre, double radius, double start, double end, int kind) {
  const plotPoint onTheCircle = pointTowards(p, centre, radius);
  const double theta = directionAngle(centre, onTheCircle);
  const double span = normalizeAngle(end - start);
  const double rest = normalizeAngle(start - end);
  if ((kind == 1 && rest > span) || (kind == 2 && span > rest)) std::swap(start, end);
  // Ends pulled inwards, so that a point held on an arc never sits on the end
  // itself, where it would count as off the arc.
  const double inStart = start + 0.0005;
  const double inEnd = end - 0.0005;
  if (normalizeAngle(inEnd - inStart) >= normalizeAngle(theta - inStart)) return onTheCircle;
  const plotPoint s = onCircleAt(centre, radius, inStart);
  const plotPoint e = onCircleAt(centre, radius, inEnd);
  return pointDistance(onTheCircle, e) > pointDistance(onTheCircle, s) ? s : e;
}

void perpendicularPoints(plotPoint a, plotPoint b, double d, plotPoint& out1, plotPoint& out2) {
  // touch lies d from b towards a. Turning b a quarter turn each way about touch gives two points
  // at distance d from touch, on the line through touch perpendicular to b-touch.
  const plotPoint touch = pointTowards(a, b, d);
  out1 = rotatePoint(b, touch, pi / 2);
  out2 = rotatePoint(b, touch, -pi / 2);
}

int tangentPoints(plotPoint p, plotPoint centre, double radius, plotPoint& out1, plotPoint& out2) {
  // The contacts lie at +-acos(r/d) from the direction to p. In this angle
  // form a point straight above or below the centre needs no special case.
  const double r = std::fabs(radius);
  const double d = pointDistance(centre, p);
  const double toP = directionAngle(centre, p);
  const double halfSpread = std::acos(r / d);
  // out1 lies anticlockwise of the direction to p, out2 clockwise. With centre (0, 0), r = 1 and p
  // = (2, 0), halfSpread is acos 0.5 = pi/3, so out1 is about (0.5, 0.866) and out2 about (0.5,
  // -0.866). Inside the circle r/d exceeds 1 and the return is 0.
  out1 = onCircleAt(centre, r, toP + halfSpread);
  out2 = onCircleAt(centre, r, toP - halfSpread);
  return d >= r ? 1 : 0;
}

int commonTangentPoints(plotPoint c1, double r1, plotPoint c2, double r2, plotPoint& out1, plotPoint& out2,
                        int which) {
  // The common normal n = (cos phi, sin phi) with n.(c2 - c1) = r1 - r2 has
  // tan(phi / 2) as a root of a t^2 + b t + c. The roots come in the stable
  // form q / a and c / q, so that a = 0 gives phi = pi instead of a division
  // of zero by zero; root 1 is (-b + sqrt(disc)) / 2a, as in the plain form.
  const double ax = c1.x - c2.x;
  const double ay = c2.y - c1.y;
  const double dr = r1 - r2;
  const double a = ax - dr;
  const double b = 2 * ay;
  const double c = -(ax + dr);
  const double root = std::sqrt(4 * (ay * ay + ax * ax - dr * dr));
  double plusRoot, minusRoot;
  if (b >= 0) {
    const double q = (-b - root) / 2;
    minusRoot = q / a;
    plusRoot = q != 0 ? c / q : (-b + root) / (2 * a);
  } else {
    const double q = (-b + root) / 2;
    plusRoot = q / a;
    minusRoot = c / q;
  }
  // which == 1 takes the plus root and any other value the minus root. out1 and out2 are the
  // contacts on the first and second circle at the same normal angle phi, and the count is always
  // 1.
  const double phi = 2 * std::atan(which == 1 ? plusRoot : minusRoot);
  out1 = onCircleAt(c1, r1, phi);
  out2 = onCircleAt(c2, r2, phi);
  return 1;
}

// By the angle bisector theorem the foot divides ab in the ratio |va| : |vb|, so g = |va| / (|va|
// + |vb|); arms of 3 and 6 put the foot a third of the way from a to b.
plotPoint bisectorFoot(plotPoint a, plotPoint vertex, plotPoint b) {
  const double toA = pointDistance(vertex, a);
  const double g = toA / (pointDistance(vertex, b) + toA);
  return {a.x + g * (b.x - a.x), a.y + g * (b.y - a.y)};
}

namespace {

// Rotates `arm` about the vertex by a third of the angle, `towards` +1 or -1,
// and meets line p1p2 with that ray (the rotated point when parallel).
plotPoint trisectorFoot(plotPoint p1, plotPoint vertex, plotPoint p2, plotPoint arm, bool fromFirstArm) {
  // Coinciding ends give that point.
  if (samePoint(p1, p2)) return p1;
  const double a1 = directionAngle(vertex, p1);
  const double a2 = directionAngle(vertex, p2);
  const double measure = angleBetween(p1, vertex, p2);
  // True when turning anticlockwise from p1 to p2 sweeps the measured angle; the sign then turns
  // the chosen arm into the angle rather than away from it.
  const bool anticlockwise = std::fabs(normalizeAngle(a2 - a1) - measure) < 1e-8;
  const double sign = anticlockwise == fromFirstArm ? 1 : -1;
  plotPoint foot = rotatePoint(arm, vertex, sign * measure / 3);
  intersectLines(foot, p1, p2, vertex, foot);
  return foot;
}

}  // namespace

plotPoint trisectorFoot1(plotPoint p1, plotPoint vertex, plotPoint p2) {
  // Starts from the arm towards p1.
  return trisectorFoot(p1, vertex, p2, p1, true);
}

plotPoint trisectorFoot2(plotPoint p1, plotPoint vertex, plotPoint p2) {
  // Starts from the arm towards p2.
  return trisectorFoot(p1, vertex, p2, p2, false);
}
