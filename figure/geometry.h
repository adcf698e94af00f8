#pragma once

// Plane geometry in world coordinates (y upwards), shared by every figure
// object. Angles are radians anticlockwise from +x. The functions keep no
// state, allocate nothing and report no errors: degenerate input gives the
// documented fallback, a count of 0, or coordinates that are not finite, which
// the objects treat as "no position".
//
// A line is given by two points A, B; a segment is the part between them; a
// ray starts at A and runs through B. Functions that find two points write
// them to out1 and out2 and return how many are real; the order of out1 and
// out2 is part of each contract.

#include <vector>

#include "coordsys/plotRecords.h"

// Angles, and slopes, closer than this count as equal when the constructions
// turn an object onto a direction.
inline constexpr double constructionAngleTolerance = 1e-8;

// [0, 2pi) by exact remainder, in constant time; an angle that is not finite
// gives NaN. Like repeated subtraction, a tiny negative angle can round to 2pi.
double normalizeAngle(double angle);
double tanAngle(double angle);

// Even-odd rule over the edges vertex i to i + 1; the caller repeats the first
// vertex at the end to close the polygon.
bool pointInPolygon(double x, double y, const std::vector<plotPoint>& vertices);

plotPoint midpointOf(plotPoint a, plotPoint b);
// q + t (p - q): t = 0 gives q, t = 1 gives p.
plotPoint interpolate(plotPoint p, plotPoint q, double t);
double pointDistance(double x1, double y1, double x2, double y2);
double pointDistance(plotPoint a, plotPoint b);
double vectorLength(double dx, double dy);
plotPoint rotatePoint(plotPoint p, plotPoint centre, double angle);
plotPoint addPoints(plotPoint a, plotPoint b);

// Unguarded: a vertical line gives an infinity, two equal points NaN.
double lineSlope(double x1, double y1, double x2, double y2);
double lineSlope(plotPoint a, plotPoint b);
// Infinite gives 0, 0 gives +infinity, otherwise -1/m.
double perpendicularSlope(double m);
// One step from `base` along slope m (|m| <= 1: one unit in x, else one unit
// in y), on the side nearer to `reference`; the plus side on a tie.
plotPoint slopeStepTowards(plotPoint reference, plotPoint base, double m);
plotPoint slopeStep(plotPoint base, double m);
double yIntercept(plotPoint a, plotPoint b);
double distanceToLine(plotPoint p, plotPoint a, plotPoint b);

// In [0, pi]; 0 when an arm has length 0.
double angleBetween(plotPoint p1, plotPoint vertex, plotPoint p2);
// The polar angle of b - a; pi/2 for two equal points.
double directionAngle(plotPoint a, plotPoint b);
// The angle by which `from` turns about `base` to stand on the perpendicular
// to base-to at base, on the side where it lies.
double perpendicularTurn(plotPoint base, plotPoint to, plotPoint from);

// Foot of the perpendicular from p; a itself when a and b are equal.
plotPoint projectOntoLine(plotPoint p, plotPoint a, plotPoint b);
// The point of the segment nearest to p, kept `margin` inside its ends; the
// midpoint when the segment is shorter than two margins.
plotPoint nearestOnSegment(plotPoint p, plotPoint a, plotPoint b, double margin);
// The point of the ray nearest to p, kept `margin` beyond its start; a when
// the ray's two points are equal.
plotPoint nearestOnRay(plotPoint p, plotPoint a, plotPoint b, double margin);

bool onLine(plotPoint p, plotPoint a, plotPoint b, double tolerance);
bool onSegment(plotPoint p, plotPoint a, plotPoint b, double tolerance);
bool onRay(plotPoint p, plotPoint a, plotPoint b, double tolerance);
bool onCircle(plotPoint p, plotPoint centre, double radius, double tolerance);
// The arc runs anticlockwise from start (included) to end (excluded).
bool onArc(plotPoint p, plotPoint centre, double radius, double start, double end, double tolerance);

// Line ab with line cd; 0 for parallel lines (out unchanged), else 1.
int intersectLines(plotPoint& out, plotPoint a, plotPoint b, plotPoint c, plotPoint d);
// The line through p1 with slope m1 and the one through p2 with slope m2.
int intersectSlopeLines(plotPoint& out, plotPoint p1, double m1, plotPoint p2, double m2);
// out1 is the crossing further along the direction from a to b. With no
// crossing the outputs are not finite.
int intersectCircleLine(plotPoint centre, double radius, plotPoint a, plotPoint b, plotPoint& out1,
                        plotPoint& out2);
// The crossings of intersectCircleLine that lie on the segment or ray, in the
// same order, the ones that pass first.
int intersectCircleSegment(plotPoint centre, double radius, plotPoint a, plotPoint b, plotPoint& out1,
                           plotPoint& out2);
int intersectCircleRay(plotPoint centre, double radius, plotPoint a, plotPoint b, plotPoint& out1,
                       plotPoint& out2);
// The crossing nearer to p (out1 on a tie); 0 and out unchanged when none.
int nearestCircleLineIntersection(plotPoint p, plotPoint centre, double radius, plotPoint a, plotPoint b,
                                  plotPoint& out);
// out1 lies to the right of the direction c1 to c2. Circles that touch from
// outside give 1; concentric circles give 0.
int intersectCircles(plotPoint c1, double r1, plotPoint c2, double r2, plotPoint& out1, plotPoint& out2);
// The crossings of the circle (c1, r1) that lie on the arc, in the order of
// intersectCircles, the ones that pass first.
int intersectCircleArc(plotPoint c1, double r1, plotPoint c2, double r2, double start2, double end2, plotPoint& out1,
                       plotPoint& out2);
int intersectArcs(plotPoint c1, double r1, double start1, double end1, plotPoint c2, double r2, double start2,
                  double end2, plotPoint& out1, plotPoint& out2);

plotPoint reflectPoint(plotPoint p, plotPoint a, plotPoint b);
// The point at distance d from `origin` towards `target`.
plotPoint pointTowards(plotPoint target, plotPoint origin, double d);
// pointTowards for a point carried onto a circle: a point on the centre has
// no direction from it and goes to the circle's rightmost point, where
// pointTowards would give NaN.
plotPoint ontoCircle(plotPoint p, plotPoint centre, double radius);
// The point of an arc nearest to p, kept 0.0005 rad inside its ends. kind 0:
// the arc from start to end; 1 the major and 2 the minor of the two arcs
// between the two end angles.
plotPoint nearestOnArc(plotPoint p, plotPoint centre, double radius, double start, double end, int kind);
// Two points of the tangent at the point of the circle (b, d) facing a.
void perpendicularPoints(plotPoint a, plotPoint b, double d, plotPoint& out1, plotPoint& out2);
// Contact points of the tangents from p; 1 when p lies outside or on the
// circle, else 0 with outputs that are not finite. out1 is the contact seen
// anticlockwise of the direction from the centre to p.
int tangentPoints(plotPoint p, plotPoint centre, double radius, plotPoint& out1, plotPoint& out2);
// The contact points, on the first and the second circle, of an outer common
// tangent; `which` 1 or 2 picks one of the two. Always 1; a circle inside the
// other gives coordinates that are not finite.
int commonTangentPoints(plotPoint c1, double r1, plotPoint c2, double r2, plotPoint& out1, plotPoint& out2,
                        int which);
// Where the bisector of the angle a-vertex-b meets segment ab.
plotPoint bisectorFoot(plotPoint a, plotPoint vertex, plotPoint b);
// Where the trisector next to the arm vertex-p1 (Foot1) or vertex-p2 (Foot2)
// meets line p1p2.
plotPoint trisectorFoot1(plotPoint p1, plotPoint vertex, plotPoint p2);
plotPoint trisectorFoot2(plotPoint p1, plotPoint vertex, plotPoint p2);
