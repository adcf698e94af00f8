// Every figure of the library as a user meets it: loaded, stepped to the end
// and back, its points dragged the way the view drags them, and after every
// drag the theorem it shows checked against the geometry.

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "figure/geom_angle.h"
#include "figure/geom_arc.h"
#include "figure/geom_figure.h"
#include "figure/geom_line.h"
#include "figure/geom_point.h"
#include "figure/geom_text.h"
#include "platform/asciiText.h"
#include "trevalo/tests/drawnLabels.h"
#include "trevalo/tests/libraryFigure.h"

namespace {

using trevalo::test::LibraryFigure;
using trevalo::test::libraryFiles;

// Degrees are turned into radians with this value wherever the tests place a point at an angle
// around a circle, as in besideTheCircle and grabPlaceOn.
constexpr double pi = 3.14159265358979323846;
// Positions and lengths; angles in degrees and measured values.
constexpr double near = 1e-9;
// Applied to angles in degrees and to measured values shown in degrees, so a check in degrees
// tolerates 1e-7 where a check of positions and lengths with near tolerates only 1e-9.
constexpr double degreesNear = 1e-7;

// One scripted drag: the id of the object dragged and the world coordinates where the mouse lets
// go.
struct Drag {
  int point;
  double x, y;
};

// One library file, the drags played in turn on a single loaded figure, and the check run on the
// file as loaded and again after each drag.
struct FigureCase {
  const char* file;
  std::vector<Drag> drags;
  // Takes the figure by const reference, so a check cannot move anything and can be run again
  // after every drag; it uses EXPECT, so a failed relation does not stop the remaining drags.
  std::function<void(const LibraryFigure&)> theorem;
};

// Each figure's theorem, checked after each drag.
const FigureCase figureCases[] = {
    {"alternate-segment.xml",
     {{6, -2.4, 2.0}, {11, 2.6, 2.4}, {2, 1.2, -2.6}, {1, 0.0, 0.6}},
     [](const LibraryFigure& f) {
       // Each lambda relates the figure's objects by their ids; a relation that holds only for the
       // layout in the file, and not for every layout the drags produce, fails after one of the
       // drags.
       EXPECT_NEAR(f.degrees(8), f.degrees(14), degreesNear) << "tangent-chord angle and inscribed angle";
       EXPECT_NEAR(f.degrees(19), 90, degreesNear);
       EXPECT_NEAR(f.degrees(20), 2 * f.degrees(14), degreesNear);
       EXPECT_LT(f.offCircle(11, 3), near);
       EXPECT_NEAR(f.value(15), f.value(16), degreesNear);
     }},
    {"angle-bisector-theorem.xml",
     {{1, -3.5, -3.0}, {3, 0.5, 3.5}, {2, 4.5, -1.5}},
     [](const LibraryFigure& f) {
       // Compares two measured values with a plain 1e-9 rather than degreesNear, so these two are
       // held to the tolerance used for positions.
       EXPECT_NEAR(f.value(15), f.value(16), 1e-9);
       EXPECT_NEAR(f.degrees(9), f.degrees(10), degreesNear);
       EXPECT_LT(f.offLine(8, 4), near);
     }},
    {"angle-bisector.xml",
     {{10, 3.0, 0.8}, {2, 5.0, -1.5}, {3, 1.5, 3.5}, {1, -4.0, -0.5}, {10, -5.5, -2.5}},
     [](const LibraryFigure& f) {
       EXPECT_NEAR(f.degrees(8), f.degrees(9), degreesNear);
       EXPECT_NEAR(f.length(11), f.length(12), near);
       EXPECT_NEAR(f.value(17), f.value(18), near);
       EXPECT_NEAR(f.value(17), f.length(11), near);
       EXPECT_LT(f.offLine(10, 6), near);
       // The ray's direction is read from its two end points, so only their order matters here,
       // not their distance apart.
       const geom_line& ray = f.object<geom_line>(6);
       // Dot product of (P minus P1) with (P2 minus P1): it is negative only when P lies behind
       // P1. With P1 (0, 0), P2 (1, 0) and P at (-1, 0) it gives -1 and the check fails; with P at
       // (2, 0) it gives 2 and passes.
       const double along = (f.at(10).x - ray.getP1().x) * (ray.getP2().x - ray.getP1().x) +
                            (f.at(10).y - ray.getP1().y) * (ray.getP2().y - ray.getP1().y);
       EXPECT_GE(along, -near) << "P stays on the ray, not behind its vertex";
     }},
    {"angle-sum-triangle.xml",
     {{1, -5.0, -1.0}, {2, 4.0, -2.0}, {3, -2.0, 3.0}},
     [](const LibraryFigure& f) {
       EXPECT_NEAR(f.value(10), 180, degreesNear);
       EXPECT_NEAR(f.degrees(14), f.degrees(7), degreesNear);
       EXPECT_NEAR(f.degrees(15), f.degrees(8), degreesNear);
       EXPECT_NEAR(f.degrees(14) + f.degrees(9) + f.degrees(15), 180, degreesNear);
       EXPECT_NEAR(f.crossing(13, 4), 0, near);
     }},
    {"centroid.xml",
     {{1, -5.0, -1.5}, {2, 4.5, -3.0}, {3, -1.0, 3.5}},
     [](const LibraryFigure& f) {
       // All three texts must read 2, each reported by its own id when it does not.
       for (int text : {20, 21, 22}) EXPECT_NEAR(f.value(text), 2, 1e-9) << "text " << text;
       // Point 15 must sit at the mean of points 1, 2 and 3; for (0, 0), (3, 0) and (0, 3) that is
       // (1, 1).
       EXPECT_NEAR(f.at(15).x, (f.at(1).x + f.at(2).x + f.at(3).x) / 3, near);
       EXPECT_NEAR(f.at(15).y, (f.at(1).y + f.at(2).y + f.at(3).y) / 3, near);
       EXPECT_LT(f.offLineThrough(15, 3, 16), near);
     }},
    {"chords.xml",
     // P is pushed close to the circle, where two of the pieces are short.
     {{3, -0.5, 0.8}, {4, -2.5, -2.0}, {10, 1.5, 2.6}, {3, 2.5, -2.1}, {1, 0.0, -0.2}},
     [](const LibraryFigure& f) {
       // Products of two measured values are compared within 1e-8, looser than the 1e-9 used for
       // single positions and lengths.
       EXPECT_NEAR(f.value(8) * f.value(9), f.value(16), 1e-8);
       EXPECT_NEAR(f.value(14) * f.value(15), f.value(17), 1e-8);
       EXPECT_NEAR(f.value(16), f.value(17), 1e-8);
       EXPECT_NEAR(f.value(16), f.value(30), 1e-8);
       EXPECT_LT(f.offLineThrough(5, 4, 3), near);
       EXPECT_LT(f.offLineThrough(11, 10, 3), near);
       for (int point : {26, 27}) {
         EXPECT_LT(f.offCircle(point, 2), near) << point;
         EXPECT_LT(f.offLine(point, 25), near) << point;
       }
       // Without this, points 26 and 27 could fall on one place and still pass both checks above;
       // requiring them more than 0.1 apart makes them two separate crossings.
       EXPECT_GT(f.distance(26, 27), 0.1);
       EXPECT_NEAR(f.degrees(20), f.degrees(21), degreesNear);
       EXPECT_NEAR(f.degrees(22), f.degrees(23), degreesNear);
     }},
    {"circumcentre.xml",
     // The last drag makes the angle at C obtuse: O leaves the triangle.
     {{1, -3.5, -2.0}, {2, 3.0, -1.5}, {3, 0.5, -0.8}},
     [](const LibraryFigure& f) {
       EXPECT_NEAR(f.distance(19, 1), f.distance(19, 2), near);
       EXPECT_NEAR(f.distance(19, 1), f.distance(19, 3), near);
       // Arc 29 must be centred on point 19, and its radius must equal the distance from 19 to
       // point 1, within 1e-8.
       const geom_arc& circle = f.object<geom_arc>(29);
       EXPECT_NEAR(circle.getCentre().x, f.at(19).x, 1e-8);
       EXPECT_NEAR(circle.getCentre().y, f.at(19).y, 1e-8);
       EXPECT_NEAR(circle.getRadius(), f.distance(19, 1), 1e-8);
       // The three angle ids are checked one by one, each failure naming its id.
       for (int angle : {12, 18, 28}) EXPECT_NEAR(f.degrees(angle), 90, degreesNear) << angle;
       EXPECT_LT(f.offLine(19, 26), near);
     }},
    {"common-tangents.xml",
     {{1, -3.0, 0.2}, {3, 2.0, -0.6}},
     [](const LibraryFigure& f) {
       // Compared with 1 as a plain number within 1e-9, as every check of a measured value against
       // 1 or 2 in this table is.
       EXPECT_NEAR(f.value(11), 1, 1e-9);
       EXPECT_LT(f.offCircle(7, 2), near);
       EXPECT_LT(f.offCircle(9, 2), near);
       EXPECT_LT(f.offCircle(8, 4), near);
       EXPECT_LT(f.offCircle(10, 4), near);
       EXPECT_NEAR(f.degrees(14), 90, degreesNear);
       EXPECT_NEAR(f.degrees(15), 90, degreesNear);
       // Held to 1e-8 rather than near, like the other checks here that depend on a longer chain
       // of construction.
       EXPECT_LT(f.offLine(17, 16), 1e-8);
     }},
    {"cyclic-quadrilateral.xml",
     {{5, -2.0, 2.4}, {6, 1.8, -3.3}, {4, 3.2, 0.6}, {1, 0.5, -0.2}},
     [](const LibraryFigure& f) {
       EXPECT_NEAR(f.value(15), 180, degreesNear);
       EXPECT_NEAR(f.value(16), 180, degreesNear);
       EXPECT_NEAR(f.degrees(19), 2 * f.degrees(12), degreesNear);
       EXPECT_NEAR(f.degrees(20), 2 * f.degrees(14), degreesNear);
       EXPECT_NEAR(f.value(21), f.degrees(19), degreesNear);
       EXPECT_NEAR(f.value(22), f.degrees(20), degreesNear);
       for (int point : {2, 4, 5, 6}) EXPECT_LT(f.offCircle(point, 3), near) << point;
     }},
    {"exterior-angle.xml",
     {{1, -5.0, -1.5}, {3, 0.5, 3.0}, {2, 2.5, -2.8}},
     [](const LibraryFigure& f) {
       EXPECT_NEAR(f.degrees(7), f.degrees(8) + f.degrees(9), degreesNear);
       EXPECT_NEAR(f.value(10), f.value(11), degreesNear);
       EXPECT_NEAR(f.degrees(7) + f.degrees(12), 180, degreesNear);
       EXPECT_NEAR(f.value(13), 180, degreesNear);
     }},
    {"hexagon.xml",
     {{1, 0.0, 0.0}, {2, 2.6, 1.4}, {29, 2.2, -2.4}},
     [](const LibraryFigure& f) {
       // Sides 9 to 14 must each be as long as the distance from point 1 to point 2, whichever
       // corner was dragged.
       for (int side = 9; side <= 14; ++side) EXPECT_NEAR(f.length(side), f.distance(1, 2), near) << side;
       EXPECT_NEAR(f.degrees(21), 60, degreesNear);
       for (int angle = 22; angle <= 27; ++angle) EXPECT_NEAR(f.degrees(angle), 120, degreesNear) << angle;
       EXPECT_NEAR(f.value(28), 720, degreesNear);
       // The flag turns true on the first of points 5, 6, 7 and 8 that point 29 coincides with;
       // the check passes for any one of them and does not say which corner it should be.
       bool atACorner = false;
       for (int corner : {5, 6, 7, 8}) atACorner = atACorner || f.distance(29, corner) < near;
       EXPECT_TRUE(atACorner) << "X sits on one of C, D, E, F";
       EXPECT_NEAR(f.degrees(32), 30, degreesNear);
     }},
    {"incentre.xml",
     {{1, -5.0, -1.5}, {2, 4.0, -3.5}, {3, 0.5, 3.5}},
     [](const LibraryFigure& f) {
       EXPECT_NEAR(f.degrees(9), f.degrees(10), degreesNear);
       EXPECT_NEAR(f.degrees(13), f.degrees(14), degreesNear);
       EXPECT_NEAR(f.degrees(18), f.degrees(19), degreesNear);
       EXPECT_LT(f.offLine(15, 16), 1e-8);
       // The radius of arc 29 is read once and serves as the expected length for all three radius
       // segments and as the circle for the feet.
       const double r = f.object<geom_arc>(29).getRadius();
       for (int radius : {20, 21, 22}) EXPECT_NEAR(f.length(radius), r, 1e-8) << radius;
       for (int foot : {23, 24, 25}) EXPECT_LT(f.offCircle(foot, 29), 1e-8) << foot;
       for (int angle : {26, 27, 28}) EXPECT_NEAR(f.degrees(angle), 90, degreesNear) << angle;
     }},
    {"inscribed-angle.xml",
     {{6, 1.0, 2.8}, {1, 0.4, -0.2}, {4, -3.3, 0.3}},
     [](const LibraryFigure& f) {
       EXPECT_NEAR(f.degrees(12), 2 * f.degrees(9), degreesNear);
       EXPECT_NEAR(f.value(15), 2, 1e-9);
       EXPECT_LT(f.offCircle(6, 2), near);
     }},
    {"intercept-theorem.xml",
     {{1, -5.0, -0.5}, {2, -1.0, 1.8}, {13, 0.5, 3.0}, {7, 1.5, 2.5}},
     [](const LibraryFigure& f) {
       // Each of the three texts must read 1.8, whatever the drags did to the points.
       for (int text : {10, 11, 12}) EXPECT_NEAR(f.value(text), 1.8, 1e-9) << text;
       EXPECT_NEAR(f.crossing(6, 9), 0, near);
       EXPECT_LT(f.offLine(13, 6), near);
       // The two distances from P add up to the length AB only when P lies on the segment. With A
       // (0, 0), B (2, 0) and P (1, 0), 1 + 1 = 2 passes; with P (3, 0), 3 + 1 = 4 exceeds 2 and
       // fails.
       EXPECT_LE(f.distance(13, 2) + f.distance(13, 3), f.distance(2, 3) + 1e-9) << "P stays between A and B";
       EXPECT_LT(f.offLine(14, 9), near);
     }},
    {"isosceles.xml",
     {{3, 1.0, 3.0}, {1, -4.0, -1.5}, {14, -0.5, 0.5}, {15, 1.5, -0.5}},
     [](const LibraryFigure& f) {
       EXPECT_NEAR(f.distance(3, 1), f.distance(3, 2), near);
       EXPECT_NEAR(f.degrees(7), f.degrees(8), degreesNear);
       EXPECT_NEAR(f.degrees(11), 90, degreesNear);
       EXPECT_NEAR(f.degrees(12), f.degrees(13), degreesNear);
       EXPECT_NEAR(f.distance(14, 3), f.distance(15, 3), near);
       EXPECT_NEAR(f.distance(14, 9), f.distance(15, 9), near);
     }},
    {"ladder.xml",
     {{6, 3.0, 0.3}, {5, 0.3, 1.5}, {6, 1.2, -0.2}},
     [](const LibraryFigure& f) {
       // Length 4 of this figure must stay 4; in the ladder test below, the end positions (0, 2.4)
       // and (3.2, 0) are 4 apart, since 2.4 squared plus 3.2 squared is 16.
       EXPECT_NEAR(f.length(4), 4, near);
       EXPECT_NEAR(f.distance(3, 7), 2, near);
       EXPECT_NEAR(f.value(10), 2, 1e-9);
       EXPECT_NEAR(f.value(11), 0.5, 1e-9);
       EXPECT_LT(f.offLine(5, 1), near);
       EXPECT_LT(f.offLine(6, 2), near);
       EXPECT_LT(f.offCircle(7, 12), near);
     }},
    {"morley.xml",
     // Last, C is pulled down towards AB: a thin triangle.
     {{1, -4.5, -1.5}, {2, 4.2, -2.0}, {3, 0.5, 3.4}, {3, 0.5, -0.8}},
     [](const LibraryFigure& f) {
       // Two equalities between the three distances among points 28, 29 and 30 make all three
       // sides of that triangle equal, within 1e-8.
       EXPECT_NEAR(f.distance(28, 29), f.distance(29, 30), 1e-8);
       EXPECT_NEAR(f.distance(28, 29), f.distance(30, 28), 1e-8);
       for (int angle : {34, 35, 36}) EXPECT_NEAR(f.degrees(angle), 60, degreesNear) << angle;
       for (int text : {37, 38, 39}) EXPECT_NEAR(f.value(text), 60, degreesNear) << text;
       // Ids c, c + 1 and c + 2 are taken as three angles that must all be equal; the loop depends
       // on each group of three angle ids following each other.
       for (int corner : {11, 18, 25}) {
         EXPECT_NEAR(f.degrees(corner), f.degrees(corner + 1), degreesNear) << corner;
         EXPECT_NEAR(f.degrees(corner), f.degrees(corner + 2), degreesNear) << corner;
       }
     }},
    {"orthocentre.xml",
     // The last drag makes the angle at A obtuse: H leaves the triangle.
     {{1, -4.2, -1.5}, {2, 4.0, -3.0}, {3, 0.0, 3.2}, {1, -1.0, -0.5}},
     [](const LibraryFigure& f) {
       EXPECT_LT(f.offLine(13, 15), 1e-8);
       for (int angle : {9, 12, 17}) EXPECT_NEAR(f.degrees(angle), 90, degreesNear) << angle;
     }},
    {"parallel-lines.xml",
     // The last two drags turn the transversal through half a turn.
     {{1, -5.0, 0.5}, {4, -3.5, -1.0}, {7, 1.5, -3.6}, {8, -0.5, 3.6}},
     [](const LibraryFigure& f) {
       EXPECT_NEAR(f.degrees(14), f.degrees(15), degreesNear);
       EXPECT_NEAR(f.degrees(14), f.degrees(17), degreesNear);
       EXPECT_NEAR(f.value(20), 180, degreesNear);
       EXPECT_NEAR(f.crossing(6, 3), 0, near);
     }},
    {"parallelogram.xml",
     {{1, -4.5, -1.5}, {2, 2.5, -3.0}, {3, -2.0, 2.8}, {4, 3.5, 2.0}},
     [](const LibraryFigure& f) {
       // Point 4 must equal point 2 plus point 3 minus point 1; with 1 at (0, 0), 2 at (2, 0) and
       // 3 at (0, 1) that is (2, 1).
       EXPECT_NEAR(f.at(4).x, f.at(2).x + f.at(3).x - f.at(1).x, near);
       EXPECT_NEAR(f.at(4).y, f.at(2).y + f.at(3).y - f.at(1).y, near);
       EXPECT_NEAR(f.degrees(9), f.degrees(11), degreesNear);
       EXPECT_NEAR(f.degrees(10), f.degrees(12), degreesNear);
       EXPECT_NEAR(f.value(13), 180, degreesNear);
       EXPECT_NEAR(f.value(17), 1, 1e-9);
       EXPECT_NEAR(f.value(18), 1, 1e-9);
     }},
    {"perpendicular-bisector.xml",
     // P is dragged to the bisector's point (0.39, 1.93) from off it: within
     // reach, it snaps on and is carried along when A and B move.
     {{8, 0.39, 1.93}, {1, -3.0, -1.2}, {2, 2.8, -2.2}},
     [](const LibraryFigure& f) {
       EXPECT_NEAR(f.degrees(7), 90, degreesNear);
       EXPECT_NEAR(std::abs(f.crossing(3, 5)), 1, near) << "the bisector stands square on AB";
     }},
    {"pythagoras.xml",
     {{1, -1.5, -1.5}, {2, -1.2, 1.2}, {3, 1.8, -0.6}},
     [](const LibraryFigure& f) {
       EXPECT_NEAR(f.degrees(7), 90, degreesNear);
       // A sum of two measured values against a third is held to 1e-8.
       EXPECT_NEAR(f.value(13) + f.value(19), f.value(25), 1e-8);
       EXPECT_NEAR(f.value(30), 90, degreesNear);
       EXPECT_NEAR(f.degrees(29), f.degrees(28), degreesNear);
       // Each square's far side as long as the triangle's side it stands on.
       EXPECT_NEAR(f.distance(8, 9), f.distance(1, 3), near);
       EXPECT_NEAR(f.distance(14, 15), f.distance(1, 2), near);
       EXPECT_NEAR(f.distance(20, 21), f.distance(2, 3), near);
       // The square standing on side 1 to 3 is also checked from point 3 to point 8, not only
       // along its far side.
       EXPECT_NEAR(f.distance(3, 8), f.distance(1, 3), near);
     }},
    {"quadrilateral-angles.xml",
     // D pulled in to (1, 0): the quadrilateral turns concave at D.
     {{3, 4.0, 1.5}, {4, 1.0, 0.0}},
     [](const LibraryFigure& f) {
       // The angle sums are checked after the drag that makes the shape concave, not only for the
       // layout in the file.
       EXPECT_NEAR(f.value(13), 360, degreesNear);
       EXPECT_NEAR(f.value(16), 360, degreesNear);
     }},
    {"rhombus.xml",
     {{2, 2.2, -1.0}, {4, -1.8, 2.2}, {1, -1.0, -1.4}},
     [](const LibraryFigure& f) {
       EXPECT_NEAR(f.value(7), 1, 1e-9);
       for (int side : {6, 9, 10}) EXPECT_NEAR(f.length(side), f.length(5), near) << side;
       // Point 4 must lie on circle 3 after each drag.
       EXPECT_LT(f.offCircle(4, 3), near);
       EXPECT_NEAR(f.degrees(14), 90, degreesNear);
       EXPECT_NEAR(f.value(15), 1, 1e-9);
       EXPECT_NEAR(f.degrees(16), f.degrees(17), degreesNear);
       EXPECT_NEAR(f.degrees(18), f.degrees(19), degreesNear);
     }},
    {"rotation.xml",
     // The dial's arm E is turned past half a turn.
     {{1, -4.0, -1.0}, {7, 0.5, -1.2}, {10, 1.4, 2.0}, {9, 4.6, 3.2}},
     [](const LibraryFigure& f) {
       // Point 7 must be as far from point 1 as from point 14.
       EXPECT_NEAR(f.distance(7, 1), f.distance(7, 14), near);
       EXPECT_NEAR(f.degrees(22), f.degrees(13), degreesNear);
       EXPECT_NEAR(f.value(23), 1, 1e-9);
       EXPECT_NEAR(f.degrees(24), f.degrees(25), degreesNear);
       EXPECT_NEAR(f.distance(15, 16), f.distance(2, 3), near);
     }},
    {"same-segment.xml",
     {{6, 0.8, 3.0}, {10, -2.2, 2.2}, {15, 1.0, -3.6}},
     [](const LibraryFigure& f) {
       EXPECT_NEAR(f.degrees(9), f.degrees(13), degreesNear);
       EXPECT_NEAR(f.value(14), 1, 1e-9);
       EXPECT_NEAR(f.value(19), 180, degreesNear);
       // Points 6, 10 and 15 must each lie on circle 1, each reported by id when it does not.
       for (int point : {6, 10, 15}) EXPECT_LT(f.offCircle(point, 1), near) << point;
     }},
    {"shortest-path.xml",
     {{6, -1.0, -1.2}, {4, -3.0, 1.5}, {5, 3.0, 2.2}},
     [](const LibraryFigure& f) {
       EXPECT_NEAR(f.distance(6, 4), f.distance(6, 10), near);
       // Value 17 must equal the straight distance from point 10 to point 5 within 1e-9; the next
       // check then compares it against value 9.
       EXPECT_NEAR(f.value(17), f.distance(10, 5), 1e-9);
       EXPECT_LE(f.value(17), f.value(9) + 1e-9) << "no way by the line is shorter";
       EXPECT_NEAR(f.degrees(21), f.degrees(22), degreesNear);
       EXPECT_LT(f.offLine(6, 3), near);
     }},
    {"tangent-kite.xml",
     {{1, -1.2, 0.0}, {2, 0.5, 2.0}, {7, 3.4, -0.8}},
     [](const LibraryFigure& f) {
       // Lengths 8 and 9 must be equal within 1e-8.
       EXPECT_NEAR(f.length(8), f.length(9), 1e-8);
       EXPECT_NEAR(f.degrees(12), 90, degreesNear);
       EXPECT_NEAR(f.degrees(13), 90, degreesNear);
       EXPECT_NEAR(f.value(16), 180, degreesNear);
     }},
    {"tangents.xml",
     {{3, 4.5, -1.5}, {1, -1.0, 0.2}, {3, -4.8, 3.0}},
     [](const LibraryFigure& f) {
       EXPECT_NEAR(f.value(12), 1, 1e-9);
       EXPECT_NEAR(f.degrees(10), 90, degreesNear);
       EXPECT_NEAR(f.degrees(11), 90, degreesNear);
       EXPECT_LT(f.offCircle(4, 2), near);
       EXPECT_LT(f.offCircle(5, 2), near);
       EXPECT_NEAR(f.degrees(14), f.degrees(15), degreesNear);
     }},
    {"thales.xml",
     {{6, -1.0, 3.0}, {1, -3.0, -1.4}, {2, 4.0, 0.2}, {6, 2.0, -2.5}},
     [](const LibraryFigure& f) {
       EXPECT_NEAR(f.degrees(9), 90, degreesNear);
       EXPECT_NEAR(f.value(10), 90, degreesNear);
       // Point 6 must stay on circle 3 even after it is dragged to (2.0, -2.5) last.
       EXPECT_LT(f.offCircle(6, 3), near);
       // Point 4 must sit halfway between points 1 and 2; for (-3, -1.4) and (4, 0.2) that is
       // (0.5, -0.6).
       EXPECT_NEAR(f.at(4).x, (f.at(1).x + f.at(2).x) / 2, near);
       EXPECT_NEAR(f.at(4).y, (f.at(1).y + f.at(2).y) / 2, near);
       EXPECT_NEAR(f.degrees(14), f.degrees(15), degreesNear);
       EXPECT_NEAR(f.degrees(16), f.degrees(17), degreesNear);
     }},
};

// Fails for each library file that has no row in figureCases; a row naming a file that is not in
// the library is caught instead by the loaded assertion of the next test.
TEST(TheoremFigures, EveryFigureOfTheLibraryHasACase) {
  std::vector<std::string> covered;
  // The names are copied into std::string so that find compares their text rather than their
  // pointers.
  for (const FigureCase& c : figureCases) covered.push_back(c.file);
  for (const std::string& name : libraryFiles()) {
    EXPECT_NE(std::find(covered.begin(), covered.end(), name), covered.end()) << name << " has no theorem checked";
  }
}

// For each case one figure carries every drag in turn, so each drag starts from where the one
// before left the points.
TEST(TheoremFigures, TheTheoremHoldsWhereverThePointsAreDragged) {
  for (const FigureCase& c : figureCases) {
    SCOPED_TRACE(c.file);
    LibraryFigure f(c.file);
    // A failed load returns from the whole test body, so the cases after it are not run.
    ASSERT_TRUE(f.loaded);
    {
      SCOPED_TRACE("as the file gives it");
      // The check runs once before any drag, so a relation that fails for the file as given is
      // reported apart from one that a drag breaks.
      c.theorem(f);
    }
    for (const Drag& d : c.drags) {
      SCOPED_TRACE(testing::Message() << "after dragging " << d.point << " to (" << d.x << ", " << d.y << ")");
      // The drags are cumulative, applied one after another to the same figure.
      f.drag(d.point, d.x, d.y);
      // A fatal failure raised during the drag ends the test at once, cases after this one
      // included; failed EXPECT checks in the theorem do not.
      if (testing::Test::HasFatalFailure()) return;
      c.theorem(f);
    }
  }
}

// Points held magnetically snap onto their locus within 12 pixels of it and
// stay under the mouse beyond; the sticky one is carried along by its locus.
TEST(TheoremFigures, MagneticPointsSnapOnlyWithinReach) {
  {
    SCOPED_TRACE("thales.xml: D and the circle over AB");
    LibraryFigure f("thales.xml");
    // Circle 3 is read by reference, so it stays readable as the figure changes below.
    const geom_arc& circle = f.object<geom_arc>(3);
    // Returns the point at the given angle around circle 3, pixelsOut screen pixels outside it;
    // the pixels are turned into world units with fakeFigureView::pixelsPerUnit before being added
    // to the radius.
    const auto besideTheCircle = [&](double degrees, double pixelsOut) {
      const double r = circle.getRadius() + pixelsOut / fakeFigureView::pixelsPerUnit;
      return plotPoint{circle.getCentre().x + r * std::cos(degrees * pi / 180),
                       circle.getCentre().y + r * std::sin(degrees * pi / 180)};
    };
    // 10 pixels is within the 12-pixel reach given above, so D must snap onto the circle and angle
    // 21 become a right angle.
    const plotPoint near10 = besideTheCircle(125, 10);
    f.drag(18, near10.x, near10.y);
    EXPECT_LT(f.offCircle(18, 3), near);
    EXPECT_NEAR(f.degrees(21), 90, degreesNear);
    // 30 pixels is beyond reach, so D must stay exactly under the mouse and angle 21 must fall
    // below 89 degrees.
    const plotPoint away30 = besideTheCircle(110, 30);
    f.drag(18, away30.x, away30.y);
    EXPECT_NEAR(f.at(18).x, away30.x, near) << "out of reach, D stays under the mouse";
    EXPECT_LT(f.degrees(21), 89);
    // Dragging point 1 afterwards must leave D where it was dropped; only its x is compared.
    f.drag(1, -3.0, -1.0);
    EXPECT_NEAR(f.at(18).x, away30.x, near) << "D is not carried along";
  }
  {
    SCOPED_TRACE("perpendicular-bisector.xml: P and the bisector of AB");
    LibraryFigure f("perpendicular-bisector.xml");
    const auto offTheBisector = [&](double along, double pixelsOff) {
      const geom_line& bisector = f.object<geom_line>(5);
      // (dx, dy) divided by n is the unit direction of the bisector and (-dy, dx) divided by n its
      // normal; the result is point 4 moved `along` units along the line and `off` units sideways.
      // For a bisector pointing along (0, 1) it is point 4 plus (-off, along).
      const double dx = bisector.getP2().x - bisector.getP1().x, dy = bisector.getP2().y - bisector.getP1().y;
      const double n = std::hypot(dx, dy), off = pixelsOff / fakeFigureView::pixelsPerUnit;
      return plotPoint{f.at(4).x + along * dx / n - off * dy / n, f.at(4).y + along * dy / n + off * dx / n};
    };
    // 6 pixels off lies within reach, so P must snap onto the line, become equidistant from points
    // 1 and 2, and value 11 read 1.
    const plotPoint near6 = offTheBisector(3.5, 6);
    f.drag(8, near6.x, near6.y);
    EXPECT_LT(f.offLine(8, 5), near);
    EXPECT_NEAR(f.distance(8, 1), f.distance(8, 2), near);
    EXPECT_NEAR(f.value(11), 1, 1e-9);
    // Moving point 2 moves the bisector; P, now held by it, must move with it and stay on it.
    f.drag(2, 2.8, -2.3);
    EXPECT_LT(f.offLine(8, 5), near) << "carried along by the bisector";
    EXPECT_NEAR(f.value(11), 1, 1e-9);
    // 50 pixels off is beyond reach, so P must stay where it is dropped, its offset from the line
    // measured in world units.
    const plotPoint away50 = offTheBisector(3.0, 50);
    f.drag(8, away50.x, away50.y);
    EXPECT_NEAR(f.offLine(8, 5), 1.0, 1e-6) << "pulled off, P stays where it is put";
  }
}

// The ladder's top dragged exactly down its wall, and its foot exactly along
// the floor, as a steady hand drags them: the end dragged goes with the mouse
// and the other end follows.
TEST(TheoremFigures, TheLadderFollowsADragExactlyAlongItsWallOrFloor) {
  // Each row gives the point dragged, where the mouse ends, and where points 5 and 6 must both be
  // afterwards.
  const struct {
    const char* what;
    int dragged;
    plotPoint to, a, b;
  } cases[] = {
      {"A down the wall", 5, {0, 2.4}, {0, 2.4}, {3.2, 0}},
      {"B along the floor", 6, {3.2, 0}, {0, 2.4}, {3.2, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh figure at its first step for each row, so the second row does not start from the end
    // of the first.
    LibraryFigure f("ladder.xml", LibraryFigure::shown::firstStep);
    ASSERT_TRUE(f.loaded);
    // Both rows end with 5 at (0, 2.4) and 6 at (3.2, 0): whichever end is dragged goes exactly to
    // the mouse, and the other must land at the single place that keeps the length 4.
    f.drag(c.dragged, c.to.x, c.to.y);
    EXPECT_NEAR(f.at(5).x, c.a.x, near);
    EXPECT_NEAR(f.at(5).y, c.a.y, near);
    EXPECT_NEAR(f.at(6).x, c.b.x, near);
    EXPECT_NEAR(f.at(6).y, c.b.y, near);
  }
}

// Labels placed automatically go into the widest gap at their anchor, so two
// points at one place, or two angles at one vertex, would write their labels
// over each other: at every step at most one of them shows a label there.
TEST(TheoremFigures, NoTwoLabelsAreWrittenOverEachOther) {
  // Checks every library file, not only those in figureCases.
  for (const std::string& file : libraryFiles()) {
    SCOPED_TRACE(file);
    LibraryFigure library(file, LibraryFigure::shown::firstStep);
    ASSERT_TRUE(library.loaded);
    geom_figure& figure = library.figure;
    // The body runs for the first step before nextStep is tried, and the loop ends when nextStep
    // returns false, after the last step.
    do {
      std::vector<std::pair<const geom_obj*, plotPoint>> anchors;
      for (const geom_obj* object : figure.objectsToDraw(0, 0)) {
        // Only objects drawn with a label whose position is chosen automatically can collide this
        // way; hidden, unlabelled or hand-placed ones are skipped.
        if (!object->appearance.visible || object->appearance.label.empty() || !object->appearance.autoLabelPosition)
          continue;
        // A point is anchored at its position, an angle at its vertex; any other kind of object
        // adds no anchor.
        if (const auto* point = dynamic_cast<const geom_point*>(object)) anchors.emplace_back(object, point->getPosition());
        if (const auto* angle = dynamic_cast<const geom_angle*>(object)) anchors.emplace_back(object, angle->getVertex());
      }
      // Each unordered pair is compared once, since k starts after i.
      for (std::size_t i = 0; i < anchors.size(); ++i)
        for (std::size_t k = i + 1; k < anchors.size(); ++k) {
          const auto& [a, at] = anchors[i];
          const auto& [b, bt] = anchors[k];
          // Only objects of the same type are compared, so a point and an angle at one vertex are
          // never reported; anchors closer than 1e-6 count as one place.
          if (a->getType() == b->getType() && std::hypot(at.x - bt.x, at.y - bt.y) < 1e-6)
            ADD_FAILURE() << "step " << figure.getCurrentStepIndex() << ": the labels of " << a->getId() << " and "
                          << b->getId() << " meet at (" << at.x << ", " << at.y << ")";
        }
    } while (figure.nextStep());
  }
}

// Labels and texts are read where the view of the default scale draws them,
// measured with the fixed text measure. A label may touch its own point's
// disc (it is placed beside it) but no other point, label or text, and a
// line that shows its name keeps it off the line. This holds at every step as the file gives
// it, and at the last step after each of the figure's scripted drags, at the
// place the drag ends: the scripts drive the points to the far shapes a
// teacher shows (obtuse, thin, turned past half a turn), and a label may
// cross another on the way there. Two shown points within 20 pixels of each
// other (a point snapped onto a corner, or pushed to the end of its locus
// where another point is) cannot keep their labels apart: those two labels
// may meet each other and the other's point.
TEST(TheoremFigures, NoLabelOrTextLiesOnAnotherOrOnAPoint) {
  // Each overlap that labelOverlaps returns becomes a separate non-fatal failure, prefixed with
  // when it was found.
  const auto expectClear = [](const geom_figure& figure, const std::string& when) {
    for (const std::string& overlap : trevalo::test::labelOverlaps(figure)) ADD_FAILURE() << when << ": " << overlap;
  };
  for (const FigureCase& c : figureCases) {
    SCOPED_TRACE(c.file);
    LibraryFigure f(c.file, LibraryFigure::shown::firstStep);
    ASSERT_TRUE(f.loaded);
    // Every step is checked from the first; the loop leaves the figure at its last step, where the
    // drags below are applied.
    do {
      expectClear(f.figure, "step " + std::to_string(f.figure.getCurrentStepIndex()));
    } while (f.figure.nextStep());
    for (const Drag& d : c.drags) {
      f.drag(d.point, d.x, d.y);
      // A fatal failure during a drag ends the whole test, cases after this one included.
      if (testing::Test::HasFatalFailure()) return;
      expectClear(f.figure, "after dragging " + std::to_string(d.point) + " to (" + std::to_string(d.x) + ", " +
                                std::to_string(d.y) + ")");
    }
  }
}

// What a step's "Drag X" sentence says the drag does.
enum class dragEffect {
  follows,  // the point goes where the mouse takes it
  moves,    // the point moves, held by its construction
  staysOn,  // the point moves and stays on the line or circle `on`
  // The circle `on` moves by the drag, its size kept; the points that lay on
  // it stay on it, but may slide along it.
  movesCircle,
  // The circle `on` and every point shown move by the drag: the figure keeps
  // its shape.
  movesFigure,
  // The circle `on` grows, its centre kept; the points that lay on it stay
  // on it.
  resizesCircle,
};

// One drag instruction of one step: the words of the description it is matched by, what is
// pressed, and what the test expects of the result.
struct Instruction {
  const char* file;
  int step;
  // Must appear verbatim, case included, in the step's description; its span there covers the
  // drags it stands for.
  const char* says;  // the words of the step's description that give the instruction
  // When equal to `on`, the test grabs the circle itself rather than a point.
  int dragged;       // a point, or for a circle's drag the circle itself
  dragEffect effect;
  // 0 when the effect names no line or circle.
  int on = 0;
  // How far the mouse moves; along the line a point stays on, outward from
  // the centre of a circle that is dragged, by as much.
  plotPoint by{0.4, 0.3};
};

using enum dragEffect;

// Every "drag" of every step, with what its sentence says the drag does.
const Instruction instructions[] = {
    {"alternate-segment.xml", 0, "Drag A to move the tangent around the circle", 2, follows},
    {"alternate-segment.xml", 0, "drag O to move the circle", 1, movesCircle, 3},
    {"alternate-segment.xml", 1, "Drag B around the circle", 6, staysOn, 3},
    {"alternate-segment.xml", 2, "Drag C along it", 11, staysOn, 10},
    {"alternate-segment.xml", 3, "Drag A and B to check it", 2, follows},
    {"angle-bisector-theorem.xml", 0, "Drag its corners to change it", 1, follows},
    {"angle-bisector-theorem.xml", 3, "Drag the corners and check", 3, follows},
    {"angle-bisector.xml", 0, "Drag V, A and B to change it", 1, follows},
    {"angle-bisector.xml", 2, "Drag P along the bisector", 10, staysOn, 6},
    {"angle-sum-triangle.xml", 0, "Drag its corners A, B and C to give it any shape you like", 3, follows},
    {"centroid.xml", 0, "Drag its corners to change it", 1, follows},
    {"centroid.xml", 5, "Drag a corner and check", 2, follows},
    {"chords.xml", 0, "Drag P;", 3, follows},
    {"chords.xml", 0, "drag O or the circle to move or resize the circle", 1, movesCircle, 2},
    {"chords.xml", 0, "drag O or the circle to move or resize the circle", 2, resizesCircle, 2},
    {"chords.xml", 1, "Drag A around the circle to turn the chord", 4, staysOn, 2},
    {"chords.xml", 2, "Drag C to turn it", 10, staysOn, 2},
    {"chords.xml", 3, "Drag P, A and C", 3, follows},
    {"chords.xml", 5, "Drag H to turn a third chord EF through P", 24, follows},
    {"circumcentre.xml", 0, "Drag its corners to change it", 1, follows},
    {"circumcentre.xml", 3, "Drag the corners and compare the three lengths", 2, follows},
    {"circumcentre.xml", 5, "Drag C until the angle at C is larger than 90", 3, follows},
    {"circumcentre.xml", 5, "Drag the circle to make the whole triangle bigger", 29, resizesCircle, 29},
    {"common-tangents.xml", 0, "Drag the centres to move them", 1, movesCircle, 2},
    {"common-tangents.xml", 0, "drag a circle to change its size", 4, resizesCircle, 4},
    {"common-tangents.xml", 2, "Drag the circles and check", 2, resizesCircle, 2},
    {"cyclic-quadrilateral.xml", 0, "Drag A, B, C and D along the circle", 2, staysOn, 3},
    {"cyclic-quadrilateral.xml", 0, "Drag A, B, C and D along the circle", 6, staysOn, 3},
    {"cyclic-quadrilateral.xml", 0, "Drag O to move the circle; the corners stay on it", 1, movesCircle, 3},
    {"cyclic-quadrilateral.xml", 0, "Drag the circle to change its size", 3, resizesCircle, 3},
    {"cyclic-quadrilateral.xml", 2, "Drag the corners and watch both sums", 5, staysOn, 3},
    {"exterior-angle.xml", 2, "Drag the corners", 1, follows},
    {"hexagon.xml", 0, "Drag A to turn the hexagon or change its size", 2, follows},
    {"hexagon.xml", 0, "drag O to move it", 1, movesFigure, 3},
    {"hexagon.xml", 3, "X jumps to the corner nearest to where you drag it", 29, moves, 0, {2.8, 0.8}},
    {"incentre.xml", 0, "Drag its corners to change it", 1, follows},
    {"incentre.xml", 4, "Drag the corners to check", 2, follows},
    {"inscribed-angle.xml", 0, "Drag A and B along the circle to change the orange arc AB", 4, staysOn, 2},
    {"inscribed-angle.xml", 0, "drag O to move the circle", 1, movesCircle, 2},
    {"inscribed-angle.xml", 1, "Drag C:", 6, staysOn, 2},
    {"inscribed-angle.xml", 3, "Drag A, B or C to check it", 5, staysOn, 2},
    {"intercept-theorem.xml", 0, "Drag S, A and B", 1, follows},
    {"intercept-theorem.xml", 1, "You can drag A' and B' as well", 7, moves},
    {"intercept-theorem.xml", 2, "Drag the points", 3, follows},
    {"intercept-theorem.xml", 3, "drag it along", 13, staysOn, 6},
    {"isosceles.xml", 0, "Drag A, B and C", 1, follows},
    {"isosceles.xml", 3, "Drag P:", 14, follows},
    {"ladder.xml", 0, "Drag A or B and watch the ladder slide", 5, staysOn, 1},
    {"ladder.xml", 0, "Drag A or B and watch the ladder slide", 6, staysOn, 2},
    {"morley.xml", 0, "Drag its corners to change it", 1, follows},
    {"orthocentre.xml", 0, "Drag its corners to change it", 2, follows},
    {"orthocentre.xml", 4, "Drag A until the angle at A is larger than 90", 1, follows},
    {"parallel-lines.xml", 0, "Drag P or Q to turn both lines", 1, follows},
    {"parallel-lines.xml", 0, "and R to move the lower one", 4, follows},
    {"parallel-lines.xml", 1, "Drag the two red points on it to move and turn it", 7, follows},
    {"parallelogram.xml", 0, "Drag the corners:", 1, follows},
    {"parallelogram.xml", 1, "Drag the corners and watch them", 2, follows},
    {"perpendicular-bisector.xml", 0, "Drag them anywhere", 1, follows},
    {"perpendicular-bisector.xml", 2, "Drag it along the line", 8, staysOn, 5},
    {"pythagoras.xml", 0, "Drag A, B and C to change the triangle", 2, follows},
    {"pythagoras.xml", 4, "Drag the corners and add up the numbers", 1, follows},
    {"quadrilateral-angles.xml", 0, "Drag its corners", 1, follows},
    {"rhombus.xml", 0, "Drag A, B and D", 1, follows},
    {"rhombus.xml", 0, "Drag A, B and D", 4, staysOn, 3},
    {"rotation.xml", 0, "Drag them", 7, follows},
    {"rotation.xml", 1, "Drag D or E to change it", 9, moves},
    {"same-segment.xml", 0, "Drag A and B along the circle", 3, staysOn, 1},
    {"same-segment.xml", 0, "drag O to move the circle", 2, movesCircle, 1},
    {"same-segment.xml", 0, "drag the circle to make it bigger", 1, resizesCircle, 1},
    {"same-segment.xml", 2, "Drag C and D along it", 10, staysOn, 1},
    {"shortest-path.xml", 0, "Drag Q along it", 6, staysOn, 3},
    {"shortest-path.xml", 0, "You can also drag A, B and the two red points", 4, follows},
    {"tangent-kite.xml", 0, "Drag B along the circle", 4, staysOn, 3},
    {"tangent-kite.xml", 0, "drag A to change the size of the circle", 2, resizesCircle, 3},
    {"tangent-kite.xml", 0, "drag O to move it", 1, movesCircle, 3},
    {"tangent-kite.xml", 1, "You can drag Q too", 7, follows},
    {"tangents.xml", 0, "Drag P around", 3, follows},
    {"tangents.xml", 0, "drag O to move the circle", 1, movesCircle, 2},
    {"tangents.xml", 0, "drag the circle to resize it", 2, resizesCircle, 2},
    {"tangents.xml", 3, "Drag P and watch the lengths", 3, follows},
    {"thales.xml", 2, "Drag C around the circle", 6, staysOn, 3},
    {"thales.xml", 2, "or drag A or B", 1, follows},
    {"thales.xml", 4, "Drag D around", 18, moves},
};

// Offsets found in the lowered text are compared with spans found in the original description, so
// this relies on lowering leaving the text's length and byte positions unchanged.
std::string lowerCase(std::string text) {
  platform::toAsciiLower(text);
  return text;
}

// The library says "drag" only where a row above says what that drag does.
TEST(TheoremFigures, EveryDragInstructionIsListedWithItsEffect) {
  // Every library file and every step is checked, so a new "drag" anywhere fails until a row
  // covers it.
  for (const std::string& file : libraryFiles()) {
    SCOPED_TRACE(file);
    LibraryFigure f(file, LibraryFigure::shown::firstStep);
    ASSERT_TRUE(f.loaded);
    for (int step = 0; step < f.figure.getStepCount(); ++step) {
      // Each step is reached with gotoStep, independently of the step before.
      ASSERT_TRUE(f.figure.gotoStep(step));
      const std::string description = f.figure.stepDescription().utf8_string();
      std::vector<std::pair<std::size_t, std::size_t>> listed;
      for (const Instruction& row : instructions) {
        // Compares the row's C string with the std::string by content.
        if (row.file != file || row.step != step) continue;
        // Only the first place the words occur is used, so two rows with the same words give the
        // same span.
        const std::size_t at = description.find(row.says);
        EXPECT_NE(at, std::string::npos) << "step " << step << " no longer says \"" << row.says << "\"";
        // A row whose words are missing adds no span, so the drags it would have covered are
        // reported below as well.
        if (at != std::string::npos) listed.emplace_back(at, at + std::string_view(row.says).size());
      }
      const std::string lower = lowerCase(description);
      // Searches again from one past each hit, so each "drag" is found once; "Drag", "drag" and
      // "dragging" all count.
      for (std::size_t at = lower.find("drag"); at != std::string::npos; at = lower.find("drag", at + 1)) {
        // Covered when the word starts inside a listed span. For a description "Drag P; drag O", a
        // row saying "Drag P;" spans [0, 7) and covers the drag at 0; the one at 8 needs a row of
        // its own.
        const bool covered =
            std::any_of(listed.begin(), listed.end(), [&](auto span) { return span.first <= at && at < span.second; });
        // substr clips at the end of the description when fewer than 40 bytes remain.
        EXPECT_TRUE(covered) << "step " << step << ": no row for \"" << description.substr(at, 40) << "...\"";
      }
    }
  }
}

// A place on the circle where a press grabs the circle rather than a point.
std::optional<plotPoint> grabPlaceOn(const LibraryFigure& f, int circle) {
  // The circle is sampled at 72 places, every 5 degrees from 0, and the first place where a hit
  // test finds the circle itself is returned.
  const geom_arc& c = f.object<geom_arc>(circle);
  for (int degrees = 0; degrees < 360; degrees += 5) {
    const plotPoint p{c.getCentre().x + c.getRadius() * std::cos(degrees * pi / 180),
                      c.getCentre().y + c.getRadius() * std::sin(degrees * pi / 180)};
    // The hit tolerance is 2 pixels in world units; a place where a point on the circle is hit
    // first is passed over.
    const geom_obj* hit = f.figure.hitTest(p.x, p.y, f.view.toWorldLengthX(2));
    if (hit && hit->getId() == circle) return p;
  }
  // No place was found where the circle itself is hit.
  return std::nullopt;
}

// Each row starts from a freshly loaded figure at the row's step, so the rows do not affect one
// another.
TEST(TheoremFigures, EachDragDoesWhatItsInstructionSays) {
  for (const Instruction& row : instructions) {
    SCOPED_TRACE(testing::Message() << row.file << " step " << row.step << ": \"" << row.says << "\", object "
                                    << row.dragged);
    LibraryFigure f(row.file, LibraryFigure::shown::firstStep);
    ASSERT_TRUE(f.loaded);
    ASSERT_TRUE(f.figure.gotoStep(row.step));
    // Dragging a circle is marked by listing the circle both as the object dragged and as `on`.
    const bool circleDragged = row.dragged == row.on;
    plotPoint start{}, mouse{};
    if (circleDragged) {
      const std::optional<plotPoint> place = grabPlaceOn(f, row.on);
      ASSERT_TRUE(place) << "the circle cannot be grabbed";
      start = *place;
      const plotPoint centre = f.object<geom_arc>(row.on).getCentre();
      // The mouse moves straight out from the centre by the length of `by`, 0.5 for the default
      // (0.4, 0.3). With the centre at (0, 0) and the grab place at (2, 0), out is 0.25 and the
      // mouse ends at (2.5, 0).
      const double out = std::hypot(row.by.x, row.by.y) / std::hypot(start.x - centre.x, start.y - centre.y);
      mouse = {start.x + (start.x - centre.x) * out, start.y + (start.y - centre.y) * out};
    } else if (const auto* line = dynamic_cast<const geom_line*>(f.figure.findObject(row.on))) {
      // Along the line, as the sentence asks (a magnetic point comes loose
      // when pulled far off it), two pixels beside it as a hand would.
      start = f.at(row.dragged);
      // along scales the line's direction so the mouse travels the length of `by`; beside adds 2
      // pixels along the normal (-dy, dx). For a line from (0, 0) to (4, 0), along is 0.125,
      // giving 0.5 units along x, and beside moves the mouse 2 pixels up in y.
      const double dx = line->getP2().x - line->getP1().x, dy = line->getP2().y - line->getP1().y;
      const double along = std::hypot(row.by.x, row.by.y) / std::hypot(dx, dy);
      const double beside = f.view.toWorldLengthX(2) / std::hypot(dx, dy);
      mouse = {start.x + dx * along - dy * beside, start.y + dy * along + dx * beside};
    } else {
      // Any other row moves the mouse by `by` from the point's place, (0.4, 0.3) unless the row
      // gives its own.
      start = f.at(row.dragged);
      mouse = {start.x + row.by.x, start.y + row.by.y};
    }
    // Only the circle effects read the state before the drag; for the other effects these stay
    // empty and the checks over them below do nothing.
    plotPoint centreBefore{};
    double radiusBefore = 0;
    std::vector<std::pair<int, plotPoint>> pointsShown;
    std::vector<int> pointsOnCircle;
    if (row.effect == movesCircle || row.effect == movesFigure || row.effect == resizesCircle) {
      centreBefore = f.object<geom_arc>(row.on).getCentre();
      radiusBefore = f.object<geom_arc>(row.on).getRadius();
      for (const geom_obj* object : f.figure.objectsToDraw(0, 0)) {
        const auto* point = dynamic_cast<const geom_point*>(object);
        if (!point || !point->appearance.visible) continue;
        pointsShown.emplace_back(point->getId(), point->getPosition());
        // Points already on the circle before the drag are the ones that must still be on it
        // afterwards.
        if (f.offCircle(point->getId(), row.on) < near) pointsOnCircle.push_back(point->getId());
      }
    }
    // The drag starts from `start`, so a circle drag begins at the place grabPlaceOn found rather
    // than at a point.
    f.dragFrom(start, row.dragged, mouse.x, mouse.y);
    // Skips this row's checks after a fatal failure and goes on to the next row.
    if (testing::Test::HasFatalFailure()) continue;

    switch (row.effect) {
      case follows:
        // The point must end exactly under the mouse, within near.
        EXPECT_NEAR(f.at(row.dragged).x, mouse.x, near);
        EXPECT_NEAR(f.at(row.dragged).y, mouse.y, near);
        break;
      case moves:
        // Only requires the point to have moved more than 0.01; where it ends is left to its
        // construction.
        EXPECT_GT(std::hypot(f.at(row.dragged).x - start.x, f.at(row.dragged).y - start.y), 0.01);
        break;
      case staysOn:
        // The point must have moved more than 0.01 and lie on `on`, checked as a circle when `on`
        // is an arc and as a line otherwise.
        EXPECT_GT(std::hypot(f.at(row.dragged).x - start.x, f.at(row.dragged).y - start.y), 0.01);
        if (dynamic_cast<const geom_arc*>(f.figure.findObject(row.on)))
          EXPECT_LT(f.offCircle(row.dragged, row.on), near);
        else
          EXPECT_LT(f.offLine(row.dragged, row.on), near);
        break;
      case movesCircle:
      case movesFigure: {
        const geom_arc& circle = f.object<geom_arc>(row.on);
        // The centre must shift by exactly the mouse's offset and the radius stay as it was,
        // within 1e-9.
        EXPECT_NEAR(circle.getCentre().x - centreBefore.x, mouse.x - start.x, 1e-9) << "the circle moves with O";
        EXPECT_NEAR(circle.getCentre().y - centreBefore.y, mouse.y - start.y, 1e-9) << "the circle moves with O";
        EXPECT_NEAR(circle.getRadius(), radiusBefore, 1e-9) << "its size kept";
        break;
      }
      case resizesCircle: {
        const geom_arc& circle = f.object<geom_arc>(row.on);
        EXPECT_NEAR(circle.getCentre().x, centreBefore.x, 1e-9) << "its centre kept";
        EXPECT_NEAR(circle.getCentre().y, centreBefore.y, 1e-9) << "its centre kept";
        // The centre must stay put and the radius grow by more than 0.01; the mouse moved outward
        // by 0.5 with the default `by`.
        EXPECT_GT(circle.getRadius(), radiusBefore + 0.01) << "the circle grows";
        break;
      }
    }
    // What the sentence says of the points.
    for (const int point : pointsOnCircle)
      EXPECT_LT(f.offCircle(point, row.on), near) << "point " << point << " stays on the circle";
    // For movesFigure every point shown before the drag must shift by the same offset as the
    // mouse.
    if (row.effect == movesFigure) {
      for (const auto& [point, before] : pointsShown) {
        EXPECT_NEAR(f.at(point).x - before.x, mouse.x - start.x, near) << "point " << point << " moves with O";
        EXPECT_NEAR(f.at(point).y - before.y, mouse.y - start.y, near) << "point " << point << " moves with O";
      }
    }
  }
}

// What a figure shows at each step, and where.
struct ObjectState {
  // One entry per object, in the figure's object order, so two states are compared position by
  // position.
  bool visible;
  std::string label;
  // Numbers that place the object, in an order that depends on its type; empty for types stateOf
  // does not read.
  std::vector<double> place;
};

// The first difference between two states of one figure, or empty. Places
// recomputed from their parents may differ in the last bits.
std::string difference(const std::vector<ObjectState>& a, const std::vector<ObjectState>& b,
                       const geom_figure& figure) {
  // Indexes b and the figure's objects by a's positions, so a and b must come from the same figure
  // with the same objects in the same order.
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::string object = "object " + std::to_string(figure.getObjects()[i]->getId());
    if (a[i].visible != b[i].visible) return object + " visible";
    if (a[i].label != b[i].label) return object + " label " + a[i].label + " / " + b[i].label;
    for (std::size_t k = 0; k < a[i].place.size(); ++k) {
      const double x = a[i].place[k], y = b[i].place[k];
      // Inside 1e-9 counts as equal. A NaN fails the first test, so it counts as a difference
      // unless both values are NaN: 1.0 against 1.0 + 5e-10 passes, NaN against 0 differs.
      if (!(std::abs(x - y) <= 1e-9) && !(std::isnan(x) && std::isnan(y)))
        return object + " place " + std::to_string(x) + " / " + std::to_string(y);
    }
  }
  // An empty string means no difference; the caller compares the result with "".
  return {};
}

// One entry per object in getObjects order; its place is filled by the first matching cast, and a
// later match would overwrite it.
std::vector<ObjectState> stateOf(const geom_figure& figure) {
  std::vector<ObjectState> states;
  for (const auto& object : figure.getObjects()) {
    ObjectState s{object->appearance.visible, object->appearance.label.utf8_string(), {}};
    // A point is placed by its x and y.
    if (const auto* p = dynamic_cast<const geom_point*>(object.get())) s.place = {p->getX(), p->getY()};
    if (const auto* l = dynamic_cast<const geom_line*>(object.get()))
      s.place = {l->getP1().x, l->getP1().y, l->getP2().x, l->getP2().y};
    if (const auto* a = dynamic_cast<const geom_arc*>(object.get()))
      s.place = {a->getCentre().x, a->getCentre().y, a->getRadius(), a->getStart(), a->getEnd()};
    if (const auto* a = dynamic_cast<const geom_angle*>(object.get())) s.place = {a->getAngle()};
    if (const auto* t = dynamic_cast<const geom_text*>(object.get())) s.place = {t->getValue()};
    states.push_back(s);
  }
  return states;
}

// Records every step going forward, then goes back step by step and requires each to be restored.
TEST(TheoremFigures, StepsForwardAndBackRestoreEachStepWithinTheView) {
  for (const std::string& file : libraryFiles()) {
    SCOPED_TRACE(file);
    LibraryFigure library(file, LibraryFigure::shown::firstStep);
    ASSERT_TRUE(library.loaded);
    geom_figure& figure = library.figure;
    std::vector<std::vector<ObjectState>> forward;
    do {
      forward.push_back(stateOf(figure));
      for (const geom_obj* object : figure.objectsToDraw(0, 0)) {
        const auto* point = dynamic_cast<const geom_point*>(object);
        if (!point || !point->appearance.visible) continue;
        // Each visible point must stay within 6.5 in x and 4.6 in y at every step.
        EXPECT_LE(std::abs(point->getX()), 6.5) << "step " << figure.getCurrentStepIndex() << ", point " << point->getId();
        EXPECT_LE(std::abs(point->getY()), 4.6) << "step " << figure.getCurrentStepIndex() << ", point " << point->getId();
      }
    } while (figure.nextStep());
    // forward holds one state per step from the first, so forward[step] is the state recorded on
    // the way forward at that step.
    for (int step = figure.getStepCount() - 1; step >= 0; --step) {
      // A failed gotoStep stops the test, the remaining files included.
      ASSERT_TRUE(figure.gotoStep(step));
      // Reports only the first object that differs, or nothing when every object matches.
      EXPECT_EQ(difference(stateOf(figure), forward[static_cast<std::size_t>(step)], figure), "")
          << "step " << step << " on the way back";
    }
  }
}

}  // namespace
