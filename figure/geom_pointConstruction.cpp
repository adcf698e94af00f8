// How a point is built from its parents: the constraints that compute its
// place from the points, lines and circles it depends on.

#include <cmath>

#include "figure/geom_arc.h"
#include "figure/geom_line.h"
#include "figure/geom_point.h"
#include "figure/geometry.h"
#include "figure/parentSignature.h"
#include "figure/parentWrites.h"

namespace {

using geom::parentsAre;
using geom::pointConstraint;

// The crossings of a circle and a line in the forms the circleline
// constraints take: arc and two points, line and arc, arc and line.
bool circleLineCrossings(const std::vector<geom_obj*>& parents, plotPoint& out1, plotPoint& out2) {
  geom_arc* arc;
  geom_line* line;
  geom_point *p1, *p2;
  if (parentsAre(parents, arc, p1, p2)) {
    intersectCircleLine(arc->getCentre(), arc->getRadius(), p1->getPosition(), p2->getPosition(), out1, out2);
  } else if (parentsAre(parents, line, arc) || parentsAre(parents, arc, line)) {
    intersectCircleLine(arc->getCentre(), arc->getRadius(), line->getP1(), line->getP2(), out1, out2);
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool geom_point::construct(plotPoint& place, bool& alwaysChanged) {
  geom_point *p0, *p1, *p2, *p3, *p4;
  geom_line *line, *line2;
  geom_arc* arc;
  switch (static_cast<pointConstraint>(constraint)) {
    case pointConstraint::midpoint:
      if (parentsAre(parents, p0, p1)) {
        place = midpointOf(p0->getPosition(), p1->getPosition());
      } else if (parentsAre(parents, line)) {
        place = midpointOf(line->getP1(), line->getP2());
      } else {
        return false;
      }
      return true;
    case pointConstraint::intersection:
      // Parallel lines leave the point where it is.
      if (parentsAre(parents, line, line2))
        return intersectLines(place, line->getP1(), line->getP2(), line2->getP1(), line2->getP2()) == 1;
      if (parentsAre(parents, p0, p1, p2, p3))
        return intersectLines(place, p0->getPosition(), p1->getPosition(), p2->getPosition(),
                              p3->getPosition()) == 1;
      return false;
    case pointConstraint::rotation:
      if (params.empty()) return false;
      if (parentsAre(parents, p0, p1, p2, p3, p4)) {
        // k times the angle from ray P3P4 to ray P3P2, not normalised.
        const double angle = directionAngle(p3->getPosition(), p2->getPosition()) -
                             directionAngle(p3->getPosition(), p4->getPosition());
        place = rotatePoint(p0->getPosition(), p1->getPosition(), params[0] * angle);
      } else if (parentsAre(parents, p0, p1)) {
        place = rotatePoint(p0->getPosition(), p1->getPosition(), params[0]);
      } else {
        return false;
      }
      return true;
    case pointConstraint::reflection:
      if (parentsAre(parents, p0, line)) {
        place = reflectPoint(p0->getPosition(), line->getP1(), line->getP2());
        alwaysChanged = true;
      } else if (parentsAre(parents, p0, p1, p2)) {
        place = reflectPoint(p0->getPosition(), p1->getPosition(), p2->getPosition());
      } else {
        return false;
      }
      return true;
    case pointConstraint::translation:
      if (!parentsAre(parents, p0, p1, p2)) return false;
      place = {p0->getX() + p2->getX() - p1->getX(), p0->getY() + p2->getY() - p1->getY()};
      return true;
    case pointConstraint::scale:
      if (params.empty() || !parentsAre(parents, p0, p1)) return false;
      place = interpolate(p0->getPosition(), p1->getPosition(), params[0]);
      return true;
    case pointConstraint::locus:
    case pointConstraint::magneticlocus:
    case pointConstraint::stickymagneticlocus:
      return moveOntoLocus(place);
    case pointConstraint::linep1:
    case pointConstraint::linep2:
      if (!parentsAre(parents, line)) return false;
      place = constraint == static_cast<int>(pointConstraint::linep1) ? line->getP1() : line->getP2();
      return true;
    case pointConstraint::centre:
    case pointConstraint::arcstart:
    case pointConstraint::arcend:
      if (!parentsAre(parents, arc)) return false;
      place = constraint == static_cast<int>(pointConstraint::centre)   ? arc->getCentre()
                 : constraint == static_cast<int>(pointConstraint::arcstart) ? arc->getStartPoint()
                                                                             : arc->getEndPoint();
      return true;
    case pointConstraint::isectangents: {
      if (!parentsAre(parents, arc, p1, p2)) return false;
      // The tangents at the points of the circle facing P1 and P2.
      plotPoint a1, b1, a2, b2;
      perpendicularPoints(p1->getPosition(), arc->getCentre(), arc->getRadius(), a1, b1);
      perpendicularPoints(p2->getPosition(), arc->getCentre(), arc->getRadius(), a2, b2);
      return intersectLines(place, a1, b1, a2, b2) == 1;
    }
    case pointConstraint::perpendicular:
      return constructPerpendicular(place);
    case pointConstraint::tangent1:
    case pointConstraint::tangent2: {
      // Inside the circle there is no tangent: the contacts are not finite.
      if (!parentsAre(parents, p0, arc)) return false;
      plotPoint out1, out2;
      tangentPoints(p0->getPosition(), arc->getCentre(), arc->getRadius(), out1, out2);
      place = constraint == static_cast<int>(pointConstraint::tangent1) ? out1 : out2;
      return true;
    }
    case pointConstraint::circleline1:
    case pointConstraint::circleline2:
    case pointConstraint::circleline: {
      // A line that misses the circle gives crossings that are not finite.
      plotPoint out1, out2;
      if (!circleLineCrossings(parents, out1, out2)) return false;
      if (constraint == static_cast<int>(pointConstraint::circleline1)) {
        place = out1;
      } else if (constraint == static_cast<int>(pointConstraint::circleline2)) {
        place = out2;
      } else {
        // The crossing it is nearest to stays its crossing.
        place = pointDistance(out1, place) < pointDistance(out2, place) ? out1 : out2;
      }
      return true;
    }
    default:
      return false;
  }
}

bool geom_point::constructPerpendicular(plotPoint& place) {
  geom_point *p0, *p1;
  geom_line* line;
  // A point whose own place was lost starts again from its reference.
  if (!geom::isFinite(place)) place = {x0, y0};
  if (parentsAre(parents, p0, p1)) {
    // On the perpendicular to P0P1 at P0, on the point's side, at the distance
    // the first update found.
    const plotPoint base = p0->getPosition();
    if (place.x != base.x || place.y != base.y) {
      const double turn = perpendicularTurn(base, p1->getPosition(), place);
      if (std::fabs(turn) > constructionAngleTolerance) place = rotatePoint(place, base, turn);
    } else {
      place = slopeStepTowards(place, base, perpendicularSlope(lineSlope(base, p1->getPosition())));
    }
    const double distance = pointDistance(place, base);
    if (params.empty()) {
      if (std::isfinite(distance)) params.push_back(distance);
    } else {
      place = interpolate(place, base, params[0] / distance);
    }
    return true;
  }
  if (parentsAre(parents, p0, line)) {
    // One slope step from P0 along the perpendicular to the line, unless the
    // point already stands on it.
    const plotPoint base = p0->getPosition();
    const double wanted = perpendicularSlope(line->getSlope());
    const bool onIt = std::fabs(wanted - lineSlope(base, place)) < constructionAngleTolerance ||
                      (std::isinf(wanted) && std::fabs(base.x - place.x) < constructionAngleTolerance);
    if (!onIt) place = slopeStepTowards(place, base, wanted);
    return true;
  }
  return false;
}
