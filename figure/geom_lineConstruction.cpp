// How a line is built from its parents, and what it writes back into them
// when it was moved itself.

#include <cmath>
#include <numbers>

#include "figure/geom_arc.h"
#include "figure/geom_line.h"
#include "figure/geom_point.h"
#include "figure/geometry.h"
#include "figure/parentSignature.h"
#include "figure/parentWrites.h"

namespace {

using geom::lineConstraint;
using geom::parentsAre;

constexpr double pi = std::numbers::pi;
// Ends whose distances from their lines differ by no more than this lie
// equally far: rounding leaves an end put on a slanted line a hair off it.
constexpr double equalDistance = 1e-9;

}  // namespace

bool geom_line::construct() {
  geom_point *q0, *q1, *q2;
  geom_line *l0, *l1;
  geom_arc *a0, *a1;
  plotPoint p1 = getP1(), p2 = getP2();
  switch (static_cast<lineConstraint>(constraint)) {
    case lineConstraint::pt2pt:
      if (!parentsAre(parents, q0, q1)) return false;
      p1 = q0->getPosition();
      p2 = q1->getPosition();
      break;
    case lineConstraint::pt2line:
      // The perpendicular from the point to the line.
      if (!parentsAre(parents, q0, l0)) return false;
      p1 = q0->getPosition();
      p2 = projectOntoLine(p1, l0->getP1(), l0->getP2());
      break;
    case lineConstraint::tangentatpt: {
      // The tangent at the point of the circle facing Q0, reaching the radius
      // to either side.
      if (!parentsAre(parents, q0, a0)) return false;
      const plotPoint touch = pointTowards(q0->getPosition(), a0->getCentre(), a0->getRadius());
      p1 = rotatePoint(a0->getCentre(), touch, pi / 2);
      p2 = rotatePoint(a0->getCentre(), touch, -pi / 2);
      break;
    }
    case lineConstraint::anglebisector:
    case lineConstraint::angletrisector1:
    case lineConstraint::angletrisector2: {
      // From the vertex Q1 to where the bisector or trisector meets Q0Q2.
      if (!parentsAre(parents, q0, q1, q2)) return false;
      const plotPoint a = q0->getPosition(), vertex = q1->getPosition(), b = q2->getPosition();
      p1 = vertex;
      p2 = constraint == static_cast<int>(lineConstraint::anglebisector)     ? bisectorFoot(a, vertex, b)
           : constraint == static_cast<int>(lineConstraint::angletrisector1) ? trisectorFoot1(a, vertex, b)
                                                                             : trisectorFoot2(a, vertex, b);
      break;
    }
    case lineConstraint::commontangent1:
    case lineConstraint::commontangent2:
      if (!parentsAre(parents, a0, a1)) return false;
      commonTangentPoints(a0->getCentre(), a0->getRadius(), a1->getCentre(), a1->getRadius(), p1, p2,
                          constraint == static_cast<int>(lineConstraint::commontangent1) ? 1 : 2);
      break;
    case lineConstraint::perpendicular:
      if (parentsAre(parents, q0, q1)) {
        standPerpendicular(q0->getPosition(), q1->getPosition());
        return true;
      }
      if (parentsAre(parents, q0, l0)) {
        x1 = q0->getX();
        y1 = q0->getY();
        setSlope(perpendicularSlope(l0->getSlope()));
        return true;
      }
      return false;
    case lineConstraint::locus:
      if (locus != static_cast<int>(geom::lineLocus::fixedbetweenlines) || !parentsAre(parents, l0, l1)) return false;
      holdBetween(*l0, *l1);
      return true;
    default:
      return false;
  }
  x1 = p1.x;
  y1 = p1.y;
  x2 = p2.x;
  y2 = p2.y;
  return true;
}

void geom_line::standPerpendicular(plotPoint base, plotPoint towards) {
  // Perpendicular to base-towards at base, keeping the second end's distance
  // from the first and its side.
  x1 = base.x;
  y1 = base.y;
  if (x1 != x2 || y1 != y2) {
    const double turn = perpendicularTurn(getP1(), towards, getP2());
    if (std::fabs(turn) > constructionAngleTolerance) {
      const plotPoint end = rotatePoint(getP2(), getP1(), turn);
      x2 = end.x;
      y2 = end.y;
    }
  } else {
    setSlope(perpendicularSlope(lineSlope(base, towards)));
  }
}

void geom_line::holdBetween(const geom_line& first, const geom_line& second) {
  // The end further from its line moves onto it first; the other end then
  // finds the point of its line at the fixed length, or, when its line lies
  // further away than that, the first end leaves its line towards it. On a
  // tie the end just placed goes first and so stays where it was put: a drag
  // exactly along a line leaves both ends on their lines, and the other end
  // would otherwise pull the dragged one straight back.
  plotPoint p1 = getP1(), p2 = getP2();
  const auto hold = [this](plotPoint& moved, plotPoint& other, const geom_line& ownLine, const geom_line& otherLine) {
    moved = projectOntoLine(moved, ownLine.getP1(), ownLine.getP2());
    if (distanceToLine(moved, otherLine.getP1(), otherLine.getP2()) > length) {
      other = projectOntoLine(moved, otherLine.getP1(), otherLine.getP2());
      moved = pointTowards(moved, other, length);
    } else {
      nearestCircleLineIntersection(other, moved, length, otherLine.getP1(), otherLine.getP2(), other);
    }
  };
  const double d1 = distanceToLine(p1, first.getP1(), first.getP2());
  const double d2 = distanceToLine(p2, second.getP1(), second.getP2());
  bool firstGoesFirst = d1 > d2;
  if (placed != placedEnd::none && std::fabs(d1 - d2) <= equalDistance) firstGoesFirst = placed == placedEnd::first;
  if (firstGoesFirst) {
    hold(p1, p2, first, second);
  } else {
    hold(p2, p1, second, first);
  }
  x1 = p1.x;
  y1 = p1.y;
  x2 = p2.x;
  y2 = p2.y;
}

void geom_line::constrain() {
  geom_point *q0, *q1;
  switch (static_cast<lineConstraint>(constraint)) {
    case lineConstraint::pt2pt:
      // The two points follow the dragged line.
      if (parentsAre(parents, q0, q1)) {
        const plotPoint p1 = getP1(), p2 = getP2();
        geom::movePoint(*q0, p1);
        geom::movePoint(*q1, p2);
      }
      return;
    case lineConstraint::pt2line:
    case lineConstraint::tangentatpt:
    case lineConstraint::anglebisector:
    case lineConstraint::commontangent1:
    case lineConstraint::commontangent2:
    case lineConstraint::angletrisector1:
    case lineConstraint::angletrisector2:
      // Their parents do not move: the line goes back to its construction.
      construct();
      return;
    case lineConstraint::perpendicular:
      if (parentsAre(parents, q0, q1)) writeBackPerpendicular(*q0, *q1);
      return;
    default:
      return;
  }
}

void geom_line::writeBackPerpendicular(geom_point& base, geom_point& towards) {
  // The foot of the second end on Q0Q1 becomes Q0, and Q1 turns about it so
  // that the line stays perpendicular.
  const plotPoint foot = projectOntoLine(getP2(), base.getPosition(), towards.getPosition());
  const plotPoint second = towards.getPosition();
  if (foot.x == second.x && foot.y == second.y) return;
  geom::movePoint(base, foot);
  const double turn = perpendicularTurn(foot, second, getP2());
  if (std::fabs(turn) > constructionAngleTolerance) geom::movePoint(towards, rotatePoint(second, base.getPosition(), -turn));
}
