// How a circle or an arc is built from its parents, and what it writes back
// into them when it was moved itself.

#include "figure/geom_arc.h"
#include "figure/geom_line.h"
#include "figure/geom_point.h"
#include "figure/geometry.h"
#include "figure/parentSignature.h"
#include "figure/parentWrites.h"

namespace {

using geom::arcConstraint;
using geom::parentsAre;

}  // namespace

// Each case matches the parent kinds with parentsAre and returns false when none fit. Free or
// unknown constraints always return false, so update never reports them changed.
bool geom_arc::construct() {
  geom_point *a, *b, *c;
  geom_line* line;
  switch (static_cast<arcConstraint>(constraint)) {
    case arcConstraint::centreradius:
      // With two points the centre is the first and the radius is the distance to the second; with
      // a point and a line the circle touches the line.
      if (parentsAre(parents, a, b)) {
        radius = pointDistance(a->getPosition(), b->getPosition());
      } else if (parentsAre(parents, a, line)) {
        radius = distanceToLine(a->getPosition(), line->getP1(), line->getP2());
      } else {
        return false;
      }
      centreX = a->getX();
      centreY = a->getY();
      return true;
    case arcConstraint::diameter: {
      if (!parentsAre(parents, a, b)) return false;
      const plotPoint middle = midpointOf(a->getPosition(), b->getPosition());
      centreX = middle.x;
      centreY = middle.y;
      radius = 0.5 * pointDistance(a->getPosition(), b->getPosition());
      return true;
    }
    case arcConstraint::threePoints: {
      // The perpendicular bisectors of AB and BC meet in the centre.
      if (!parentsAre(parents, a, b, c)) return false;
      const plotPoint pa = a->getPosition(), pb = b->getPosition(), pc = c->getPosition();
      plotPoint centre;
      // Each bisector's slope is the negative reciprocal of its chord's slope. When
      // intersectSlopeLines fails, as the header says of collinear points, the stored circle is
      // left as it was.
      if (!intersectSlopeLines(centre, midpointOf(pa, pb), -1 / lineSlope(pa, pb), midpointOf(pb, pc),
                               -1 / lineSlope(pb, pc)))
        return false;
      centreX = centre.x;
      centreY = centre.y;
      radius = pointDistance(centre, pa);
      return true;
    }
    case arcConstraint::centre2pts: {
      if (!parentsAre(parents, a, b, c)) return false;
      const plotPoint centre = a->getPosition();
      centreX = centre.x;
      centreY = centre.y;
      // The third point sets only the end direction and need not lie on the circle.
      radius = pointDistance(centre, b->getPosition());
      start = directionAngle(centre, b->getPosition());
      end = directionAngle(centre, c->getPosition());
      return true;
    }
    case arcConstraint::centre:
      if (!parentsAre(parents, a)) return false;
      centreX = a->getX();
      centreY = a->getY();
      // This form keeps its own radius, and a radius that is not positive becomes 1.
      radius = positiveRadius(radius);
      return true;
    default:
      return false;
  }
}

// Writes the arc's stored shape back into its parent points with movePoint after the arc itself
// changed. A line parent is never moved, and a free arc writes nothing.
void geom_arc::constrain() {
  geom_point *a, *b, *c;
  geom_line* line;
  const plotPoint centre = getCentre();
  switch (static_cast<arcConstraint>(constraint)) {
    case arcConstraint::centreradius:
      if (parentsAre(parents, a, b)) {
        // Only the second point moves; the centre point stays where it is.
        geom::movePoint(*b, pointTowards(b->getPosition(), centre, radius));
      } else if (parentsAre(parents, a, line)) {
        // The line cannot move: the circle goes back to touching it.
        centreX = a->getX();
        centreY = a->getY();
        // A radius dragged on such a circle is therefore replaced by the distance to the line.
        radius = distanceToLine(getCentre(), line->getP1(), line->getP2());
      }
      return;
    case arcConstraint::diameter: {
      // Both ends scale about the centre onto the circle; ends on one spot
      // have no scale.
      if (!parentsAre(parents, a, b)) return;
      const double half = 0.5 * pointDistance(a->getPosition(), b->getPosition());
      if (half == 0) return;
      // Ends 4 apart give half 2, so a radius dragged to 3 scales both ends by 3 / 2.
      const plotPoint toA = interpolate(a->getPosition(), centre, radius / half);
      const plotPoint toB = interpolate(b->getPosition(), centre, radius / half);
      geom::movePoint(*a, toA);
      geom::movePoint(*b, toB);
      return;
    }
    case arcConstraint::threePoints:
      if (!parentsAre(parents, a, b, c)) return;
      // Each of the three points is moved with the stored centre and radius.
      for (geom_point* p : {a, b, c}) geom::movePoint(*p, pointTowards(p->getPosition(), centre, radius));
      return;
    case arcConstraint::centre2pts: {
      if (!parentsAre(parents, a, b, c)) return;
      const plotPoint startPoint = getStartPoint(), endPoint = getEndPoint();
      // After the write-back the second point sits at the start angle and the third at the end
      // angle, both on the circle.
      geom::movePoint(*b, startPoint);
      geom::movePoint(*c, endPoint);
      return;
    }
    case arcConstraint::centre:
      // Only the centre is written back; the radius belongs to the arc.
      if (parentsAre(parents, a)) geom::movePoint(*a, centre);
      return;
    default:
      return;
  }
}
