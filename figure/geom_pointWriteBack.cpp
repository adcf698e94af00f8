// What a point writes back into its parents when it was dragged or set, so
// that the next update of the figure puts it where it now stands.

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

}  // namespace

void geom_point::constrain() {
  const plotPoint at = getPosition();
  geom_point *p0, *p1, *p2, *p3, *p4;
  geom_line* line;
  geom_arc* arc;
  switch (static_cast<pointConstraint>(constraint)) {
    case pointConstraint::midpoint:
      if (parentsAre(parents, p0, p1)) {
        geom::movePoint(*p1, interpolate(at, p0->getPosition(), 2));
      } else if (parentsAre(parents, line)) {
        geom::moveLineEnd(*line, interpolate(at, line->getP1(), 2));
      }
      return;
    case pointConstraint::rotation:
      if (parentsAre(parents, p0, p1, p2, p3, p4)) {
        const double factor = params.empty() ? 1 : params[0];
        const double angle = directionAngle(p3->getPosition(), p2->getPosition()) -
                             directionAngle(p3->getPosition(), p4->getPosition());
        geom::movePoint(*p0, rotatePoint(at, p1->getPosition(), -factor * angle));
      } else if (!params.empty() && parentsAre(parents, p0, p1)) {
        geom::movePoint(*p0, rotatePoint(at, p1->getPosition(), -params[0]));
      }
      return;
    case pointConstraint::reflection:
      if (parentsAre(parents, p0, line)) {
        geom::movePoint(*p0, reflectPoint(at, line->getP1(), line->getP2()));
      } else if (parentsAre(parents, p0, p1, p2)) {
        geom::movePoint(*p0, reflectPoint(at, p1->getPosition(), p2->getPosition()));
      }
      return;
    case pointConstraint::translation:
      if (parentsAre(parents, p0, p1, p2))
        geom::movePoint(*p2, {p1->getX() + at.x - p0->getX(), p1->getY() + at.y - p0->getY()});
      return;
    case pointConstraint::scale:
      // A factor of 0 has no inverse: every position scales onto P1.
      if (!params.empty() && params[0] != 0 && parentsAre(parents, p0, p1))
        geom::movePoint(*p0, interpolate(at, p1->getPosition(), 1 / params[0]));
      return;
    case pointConstraint::linep1:
      if (parentsAre(parents, line)) geom::moveLineStart(*line, at);
      return;
    case pointConstraint::linep2:
      if (parentsAre(parents, line)) geom::moveLineEnd(*line, at);
      return;
    case pointConstraint::centre:
      if (parentsAre(parents, arc)) geom::moveCentre(*arc, at);
      return;
    case pointConstraint::arcstart:
    case pointConstraint::arcend: {
      // Only an arc turns its end; a circle's next update puts the point back.
      if (!parentsAre(parents, arc)) return;
      const plotPoint onCircle = ontoCircle(at, arc->getCentre(), arc->getRadius());
      x = onCircle.x;
      y = onCircle.y;
      const double angle = directionAngle(arc->getCentre(), onCircle);
      if (!std::isfinite(angle)) return;
      if (constraint == static_cast<int>(pointConstraint::arcstart)) {
        arc->setStart(angle);
      } else {
        arc->setEnd(angle);
      }
      return;
    }
    case pointConstraint::isectangents: {
      // From inside the circle no tangents pass through the point.
      plotPoint out1, out2;
      if (parentsAre(parents, arc, p1, p2) && tangentPoints(at, arc->getCentre(), arc->getRadius(), out1, out2)) {
        geom::movePoint(*p1, out1);
        geom::movePoint(*p2, out2);
      }
      return;
    }
    case pointConstraint::perpendicular:
      writeBackPerpendicular();
      return;
    case pointConstraint::tangent1:
    case pointConstraint::tangent2: {
      // P0 keeps its distance from the centre and moves onto the tangent
      // through the point's contact.
      if (!parentsAre(parents, p0, arc)) return;
      plotPoint a, b, out1, out2;
      perpendicularPoints(at, arc->getCentre(), arc->getRadius(), a, b);
      const plotPoint from = p0->getPosition();
      intersectCircleLine(arc->getCentre(), pointDistance(arc->getCentre(), from), a, b, out1, out2);
      geom::movePoint(*p0, pointDistance(out2, from) < pointDistance(out1, from) ? out2 : out1);
      return;
    }
    case pointConstraint::circleline1:
    case pointConstraint::circleline2:
    case pointConstraint::circleline:
      writeBackCircleLine();
      return;
    default:
      // Free points and points on a locus have nothing to write back.
      return;
  }
}

void geom_point::writeBackPerpendicular() {
  const plotPoint at = getPosition();
  geom_point *p0, *p1;
  geom_line* line;
  if (parentsAre(parents, p0, p1)) {
    // P0 moves to the foot of the point on line P0P1 and P1 turns about it,
    // so that the point stands on the perpendicular at P0; the distance is
    // kept from now on.
    const plotPoint foot = projectOntoLine(at, p0->getPosition(), p1->getPosition());
    const plotPoint second = p1->getPosition();
    if (foot.x == second.x && foot.y == second.y) return;
    geom::movePoint(*p0, foot);
    const double turn = perpendicularTurn(foot, second, at);
    if (std::fabs(turn) > constructionAngleTolerance) geom::movePoint(*p1, rotatePoint(second, foot, -turn));
    const double distance = pointDistance(p0->getPosition(), at);
    params.clear();
    if (std::isfinite(distance)) params.push_back(distance);
  } else if (parentsAre(parents, p0, line)) {
    // The pivot is where line P0X meets the line, or the line's first end
    // when the two are parallel; P0 and that end move there and the line
    // turns about it until it is perpendicular to the pivot and the point.
    plotPoint pivot = line->getP1();
    plotPoint crossing;
    if (intersectLines(crossing, p0->getPosition(), at, line->getP1(), line->getP2()) == 1 &&
        geom::isFinite(crossing))
      pivot = crossing;
    geom::movePoint(*p0, pivot);
    geom::moveLineStart(*line, pivot);
    if (pivot.x != at.x || pivot.y != at.y) line->setSlope(perpendicularSlope(lineSlope(pivot, at)));
  }
}

void geom_point::writeBackCircleLine() {
  const plotPoint at = getPosition();
  geom_point *p1, *p2;
  geom_line* line;
  geom_arc* arc;
  if (parentsAre(parents, arc, p1, p2)) {
    // Onto the circle, and the line P1P2 turns about P2 to pass through it.
    const plotPoint onCircle = ontoCircle(at, arc->getCentre(), arc->getRadius());
    x = onCircle.x;
    y = onCircle.y;
    geom::movePoint(*p1, projectOntoLine(p1->getPosition(), onCircle, p2->getPosition()));
  } else if (parentsAre(parents, line, arc)) {
    const plotPoint onCircle = ontoCircle(at, arc->getCentre(), arc->getRadius());
    x = onCircle.x;
    y = onCircle.y;
    geom::moveLineStart(*line, projectOntoLine(line->getP1(), onCircle, line->getP2()));
  } else if (parentsAre(parents, arc, line)) {
    // Onto the line, and the circle goes along with the point.
    const plotPoint foot = projectOntoLine(at, line->getP1(), line->getP2());
    x = foot.x;
    y = foot.y;
    geom::moveCentre(*arc, {arc->getCentre().x + foot.x - at.x, arc->getCentre().y + foot.y - at.y});
  }
}
