#include "figure/geom_point.h"

#include <array>
#include <cmath>
#include <string_view>

#include "figure/attributeValues.h"
#include "figure/geom_arc.h"
#include "figure/geom_line.h"
#include "figure/geometry.h"
#include "figure/parentSignature.h"
#include "figure/parentWrites.h"

namespace {

using geom::parentsAre;
using geom::pointConstraint;

// A point that moves less than this in both coordinates passes no change on.
constexpr double changeThreshold = 0.00001;
// Angles and slopes closer than this count as equal.
constexpr double angleTolerance = 1e-8;

constexpr std::array<std::string_view, 22> constraintWords = {
    "free",       "midpoint",     "intersection", "rotation",    "reflection",  "translation",
    "scale",      "locus",        "linep1",       "linep2",      "centre",      "arcstart",
    "arcend",     "isectangents", "perpendicular", "tangent1",   "tangent2",    "circleline1",
    "circleline2", "circleline",  "magneticlocus", "stickymagneticlocus"};
static_assert(constraintWords.size() == static_cast<std::size_t>(pointConstraint::stickymagneticlocus) + 1);

constexpr std::array<std::string_view, 13> locusWords = {
    "line",          "lineseg",     "ray",      "circle",   "arc",     "distance", "insidecircle",
    "outsidecircle", "equidistant", "majorarc", "minorarc", "samearc", "point"};
static_assert(locusWords.size() == static_cast<std::size_t>(geom::pointLocus::point) + 1);

constexpr std::array<std::string_view, 4> labelDataWords = {"simple", "x", "y", "xy"};

const wxColour& red() {
  static const wxColour colour(255, 0, 0);
  return colour;
}

}  // namespace

geom_point::geom_point() : geom_obj(geom::objectType::point) { appearance.colour = red(); }

geom_point::geom_point(double x_, double y_) : geom_point() {
  x = x_;
  y = y_;
  valid = true;
}

geom_point::geom_point(const std::vector<geom_obj*>& parentList, int constraint_) : geom_point() {
  constraint = constraint_;
  setParents(parentList);
  valid = true;
  update();
}

geom_point::geom_point(const std::vector<geom_obj*>& parentList, int locus_, double x_, double y_) : geom_point() {
  constraint = static_cast<int>(pointConstraint::locus);
  locus = locus_;
  x = x_;
  y = y_;
  setParents(parentList);
  valid = true;
  update();
}

geom_point::geom_point(const std::vector<geom_obj*>& parentList, int constraint_, const std::vector<double>& values)
    : geom_point() {
  constraint = constraint_;
  setParents(parentList);
  params = values;
  valid = update();
}

void geom_point::readAttributes(const std::vector<xmlAttribute>& attributes) {
  geom_obj::readAttributes(attributes);
  static constexpr geom::attributeRule<geom_point> rules[] = {
      {"x", [](geom_point& p, std::string_view v) { p.x = geom::numberValue(v); }},
      {"y", [](geom_point& p, std::string_view v) { p.y = geom::numberValue(v); }},
      {"labeldata", [](geom_point& p, std::string_view v) { geom::readWord(v, labelDataWords, p.appearance.labeldata); }},
      {"constraint", [](geom_point& p, std::string_view v) { geom::readWord(v, constraintWords, p.constraint); }},
      {"locus", [](geom_point& p, std::string_view v) { geom::readWord(v, locusWords, p.locus); }},
  };
  geom::applyAttributeRules<geom_point>(*this, attributes, rules);
  x0 = x;
  y0 = y;
}

void geom_point::setX(double value) {
  x = value;
  writeBack();
}

void geom_point::setY(double value) {
  y = value;
  writeBack();
}

void geom_point::setPosition(double x_, double y_) {
  x = x_;
  y = y_;
  writeBack();
}

void geom_point::drag(double oldX, double oldY, double newX, double newY) {
  switch (static_cast<pointConstraint>(constraint)) {
    case pointConstraint::locus:
    case pointConstraint::magneticlocus:
    case pointConstraint::stickymagneticlocus:
      x = newX;
      y = newY;
      update();
      return;
    // Points that sit on their parents go where the mouse is.
    case pointConstraint::linep1:
    case pointConstraint::linep2:
    case pointConstraint::arcstart:
    case pointConstraint::arcend:
    case pointConstraint::isectangents:
    case pointConstraint::circleline1:
    case pointConstraint::circleline2:
      x = newX;
      y = newY;
      break;
    default:
      x += newX - oldX;
      y += newY - oldY;
      break;
  }
  writeBack();
}

bool geom_point::update() {
  const plotPoint before = getPosition();
  plotPoint next = before;
  bool alwaysChanged = false;
  if (!construct(next, alwaysChanged)) return false;
  x = next.x;
  y = next.y;
  // Written so that a coordinate that is not a number counts as changed.
  return alwaysChanged ||
         !(std::fabs(next.x - before.x) < changeThreshold && std::fabs(next.y - before.y) < changeThreshold);
}

namespace {

// The tangent at the point of the circle that faces `towards`, as two of its
// points.
void tangentFacing(plotPoint towards, const geom_arc& circle, plotPoint& a, plotPoint& b) {
  perpendicularPoints(towards, circle.getCentre(), circle.getRadius(), a, b);
}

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
      plotPoint a1, b1, a2, b2;
      tangentFacing(p1->getPosition(), *arc, a1, b1);
      tangentFacing(p2->getPosition(), *arc, a2, b2);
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
      if (std::fabs(turn) > angleTolerance) place = rotatePoint(place, base, turn);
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
    const bool onIt = std::fabs(wanted - lineSlope(base, place)) < angleTolerance ||
                      (std::isinf(wanted) && std::fabs(base.x - place.x) < angleTolerance);
    if (!onIt) place = slopeStepTowards(place, base, wanted);
    return true;
  }
  return false;
}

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
      tangentFacing(at, *arc, a, b);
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
    if (std::fabs(turn) > angleTolerance) geom::movePoint(*p1, rotatePoint(second, foot, -turn));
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

bool geom_point::hitTest(double x_, double y_, double tolerance) const {
  // Twice the tolerance: points are easier to grab than what runs through
  // them. A position that is not a number is never hit.
  return pointDistance({x_, y_}, getPosition()) <= 2 * tolerance;
}

// Drawing comes with the labels and markers.
void geom_point::draw(wxDC&) {}
