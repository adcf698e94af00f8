// Points held on a locus: a line, segment or ray, a circle or arc, a distance
// from a point, a region, the perpendicular bisector or a set of points; the
// magnetic constraints snap onto it only within twelve pixels.

#include <cmath>
#include <numbers>

#include "figure/geom_arc.h"
#include "figure/geom_line.h"
#include "figure/geom_point.h"
#include "figure/geometry.h"
#include "figure/objectDrawing.h"
#include "figure/parentSignature.h"
#include "figure/parentWrites.h"

namespace {

using geom::parentsAre;
using geom::pointConstraint;
using geom::pointLocus;

constexpr double pi = std::numbers::pi;

// The arcs between two directions that nearestOnArc tells apart.
enum class arcPart : int { fromStartToEnd = 0, major = 1, minor = 2 };

// Segments and rays keep a point a hundredth of a pixel inside their ends;
// without a view there are no pixels and no margin.
double endMargin(const geom::figureView* view) { return view ? view->toWorldLengthX(1) / 100 : 0; }

// The two points a line locus runs through: a line, or the first two parents
// when both are points (further parents are not looked at).
bool lineOfLocus(const std::vector<geom_obj*>& parents, plotPoint& a, plotPoint& b) {
  geom_line* line;
  geom_point *p0, *p1;
  if (parentsAre(parents, line)) {
    a = line->getP1();
    b = line->getP2();
  } else if (parentsAre(parents, p0, p1)) {
    a = p0->getPosition();
    b = p1->getPosition();
  } else {
    return false;
  }
  return true;
}

// Which of the two arcs between a1 and a2 holds the direction a0: the minor
// one or the major one.
arcPart arcHolding(double a1, double a2, double a0) {
  const double span = normalizeAngle(a2 - a1);
  const double toReference = normalizeAngle(a0 - a1);
  if (span < pi) return toReference <= span ? arcPart::minor : arcPart::major;
  return span < toReference ? arcPart::minor : arcPart::major;
}

}  // namespace

bool geom_point::moveOntoLocus(plotPoint& place) {
  // A point whose own place was lost starts again from its reference.
  if (!geom::isFinite(place)) place = {x0, y0};
  const plotPoint start = place;
  geom_point *p0, *p1, *p2;
  geom_arc* arc;
  plotPoint a, b;
  switch (static_cast<pointLocus>(locus)) {
    case pointLocus::line:
      if (!lineOfLocus(parents, a, b)) return false;
      place = projectOntoLine(start, a, b);
      break;
    case pointLocus::lineseg:
      if (!lineOfLocus(parents, a, b)) return false;
      place = nearestOnSegment(start, a, b, endMargin(geom::drawingView(*this)));
      break;
    case pointLocus::ray:
      if (!lineOfLocus(parents, a, b)) return false;
      place = nearestOnRay(start, a, b, endMargin(geom::drawingView(*this)));
      break;
    case pointLocus::circle:
      if (!parentsAre(parents, arc)) return false;
      place = ontoCircle(start, arc->getCentre(), arc->getRadius());
      break;
    case pointLocus::arc:
      if (parentsAre(parents, arc, p1, p2)) {
        place = nearestOnArc(start, arc->getCentre(), arc->getRadius(),
                                directionAngle(arc->getCentre(), p1->getPosition()),
                                directionAngle(arc->getCentre(), p2->getPosition()),
                                static_cast<int>(arcPart::fromStartToEnd));
      } else if (parentsAre(parents, arc)) {
        place = nearestOnArc(start, arc->getCentre(), arc->getRadius(), arc->getStart(), arc->getEnd(),
                                static_cast<int>(arcPart::fromStartToEnd));
      } else {
        return false;
      }
      break;
    case pointLocus::distance:
      // On the circle about P0 through which P1P2 reaches.
      if (!parentsAre(parents, p0, p1, p2)) return false;
      place = ontoCircle(start, p0->getPosition(), pointDistance(p1->getPosition(), p2->getPosition()));
      break;
    case pointLocus::insidecircle:
    case pointLocus::outsidecircle: {
      if (!parentsAre(parents, arc)) return false;
      const double distance = pointDistance(arc->getCentre(), start);
      const bool outside = locus == static_cast<int>(pointLocus::insidecircle) ? distance > arc->getRadius()
                                                                               : distance < arc->getRadius();
      if (outside) place = ontoCircle(start, arc->getCentre(), arc->getRadius());
      break;
    }
    case pointLocus::equidistant: {
      // Parallel to P0P1 onto the perpendicular bisector.
      if (!parentsAre(parents, p0, p1)) return false;
      const plotPoint middle = midpointOf(p0->getPosition(), p1->getPosition());
      const plotPoint foot = projectOntoLine(start, p0->getPosition(), p1->getPosition());
      place = {start.x + middle.x - foot.x, start.y + middle.y - foot.y};
      break;
    }
    case pointLocus::majorarc:
    case pointLocus::minorarc:
    case pointLocus::samearc: {
      if (!parentsAre(parents, arc, p1, p2)) return false;
      const double a1 = directionAngle(arc->getCentre(), p1->getPosition());
      const double a2 = directionAngle(arc->getCentre(), p2->getPosition());
      arcPart part = locus == static_cast<int>(pointLocus::majorarc) ? arcPart::major : arcPart::minor;
      // The arc that holds the reference place, whichever it is now.
      if (locus == static_cast<int>(pointLocus::samearc))
        part = arcHolding(a1, a2, directionAngle(arc->getCentre(), {x0, y0}));
      place = nearestOnArc(start, arc->getCentre(), arc->getRadius(), a1, a2, static_cast<int>(part));
      if (locus == static_cast<int>(pointLocus::samearc)) {
        x0 = place.x;
        y0 = place.y;
      }
      break;
    }
    case pointLocus::point: {
      // The nearest of the parents, all of which must be points; the first
      // of equally near ones.
      if (parents.empty()) return false;
      double nearest = 0;
      for (std::size_t i = 0; i < parents.size(); ++i) {
        const geom_point* candidate = geom::parentAs<geom_point>(parents, i);
        if (!candidate) return false;
        const double distance = pointDistance(start, candidate->getPosition());
        if (i == 0 || distance < nearest) {
          nearest = distance;
          place = candidate->getPosition();
        }
      }
      break;
    }
    default:
      return false;
  }
  holdMagnetically(place, start);
  return true;
}

void geom_point::holdMagnetically(plotPoint& place, plotPoint start) {
  if (constraint != static_cast<int>(pointConstraint::magneticlocus) &&
      constraint != static_cast<int>(pointConstraint::stickymagneticlocus))
    return;
  // Without a view there are no pixels to measure the reach in.
  const geom::figureView* view = geom::drawingView(*this);
  if (!view) return;
  // Within twelve pixels, the point's grab radius at six pixels' tolerance.
  const double reach = 2 * view->toWorldLengthX(6);
  if (pointDistance(place, start) <= reach) return;
  place = start;
  if (locus == static_cast<int>(pointLocus::samearc)) {
    x0 = start.x;
    y0 = start.y;
  }
}
