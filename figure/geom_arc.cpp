#include "figure/geom_arc.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "figure/attributeValues.h"
#include "figure/geom_line.h"
#include "figure/geom_point.h"
#include "figure/geometry.h"
#include "figure/parentSignature.h"
#include "figure/parentWrites.h"

namespace {

using geom::arcConstraint;
using geom::parentsAre;

// A drag that starts this near the centre has no radius to scale.
constexpr double centreGrabDistance = 1e-12;

constexpr std::array<std::string_view, 6> constraintWords = {"free", "centreradius", "diameter",
                                                             "3pts", "centre2pts",   "centre"};
static_assert(constraintWords.size() == static_cast<std::size_t>(geom::arcConstraint::centre) + 1);

constexpr std::array<std::string_view, 2> kindWords = {"circle", "arc"};

constexpr int arcSubtype = static_cast<int>(geom::arcKind::arc);

double positiveRadius(double r) { return r <= 0 ? 1 : r; }

}  // namespace

geom_arc::geom_arc() : geom_obj(geom::objectType::arc) {}

geom_arc::geom_arc(double centreX_, double centreY_, double radius_) : geom_arc() {
  centreX = centreX_;
  centreY = centreY_;
  radius = positiveRadius(radius_);
  end = 2 * std::numbers::pi;
}

geom_arc::geom_arc(double centreX_, double centreY_, double radius_, double start_, double end_) : geom_arc() {
  subtype = arcSubtype;
  centreX = centreX_;
  centreY = centreY_;
  radius = positiveRadius(radius_);
  start = start_;
  end = end_;
}

geom_arc::geom_arc(const std::vector<geom_obj*>& parentList, int constraint_) : geom_arc() {
  constraint = constraint_;
  setParents(parentList);
  valid = update();
}

void geom_arc::readAttributes(const std::vector<xmlAttribute>& attributes) {
  geom_obj::readAttributes(attributes);
  static constexpr geom::attributeRule<geom_arc> rules[] = {
      {"x", [](geom_arc& a, std::string_view v) { a.centreX = geom::numberValue(v); }},
      {"y", [](geom_arc& a, std::string_view v) { a.centreY = geom::numberValue(v); }},
      {"r", [](geom_arc& a, std::string_view v) { a.radius = geom::numberValue(v); }},
      {"start",
       [](geom_arc& a, std::string_view v) {
         a.start = geom::numberValue(v);
         a.subtype = arcSubtype;
       }},
      {"end",
       [](geom_arc& a, std::string_view v) {
         a.end = geom::numberValue(v);
         a.subtype = arcSubtype;
       }},
      {"constraint", [](geom_arc& a, std::string_view v) { geom::readWord(v, constraintWords, a.constraint); }},
      {"type", [](geom_arc& a, std::string_view v) { geom::readWord(v, kindWords, a.subtype); }},
  };
  geom::applyAttributeRules<geom_arc>(*this, attributes, rules);
}

plotPoint geom_arc::getStartPoint() const {
  return {centreX + radius * std::cos(start), centreY + radius * std::sin(start)};
}

plotPoint geom_arc::getEndPoint() const { return {centreX + radius * std::cos(end), centreY + radius * std::sin(end)}; }

void geom_arc::setCentre(double x, double y) {
  centreX = x;
  centreY = y;
  writeBack();
}

void geom_arc::setRadius(double r) {
  radius = r;
  writeBack();
}

void geom_arc::setStart(double angle) {
  if (subtype != arcSubtype) return;
  start = angle;
  writeBack();
}

void geom_arc::setEnd(double angle) {
  if (subtype != arcSubtype) return;
  end = angle;
  writeBack();
}

void geom_arc::drag(double oldX, double oldY, double newX, double newY) {
  // The radius scales with the mouse's distance from the centre, which stays.
  const double oldDistance = pointDistance({oldX, oldY}, getCentre());
  if (!(oldDistance >= centreGrabDistance)) return;
  radius *= pointDistance({newX, newY}, getCentre()) / oldDistance;
  writeBack();
}

bool geom_arc::update() { return construct(); }

bool geom_arc::construct() {
  geom_point *a, *b, *c;
  geom_line* line;
  switch (static_cast<arcConstraint>(constraint)) {
    case arcConstraint::centreradius:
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
      radius = pointDistance(centre, b->getPosition());
      start = directionAngle(centre, b->getPosition());
      end = directionAngle(centre, c->getPosition());
      return true;
    }
    case arcConstraint::centre:
      if (!parentsAre(parents, a)) return false;
      centreX = a->getX();
      centreY = a->getY();
      radius = positiveRadius(radius);
      return true;
    default:
      return false;
  }
}

void geom_arc::constrain() {
  geom_point *a, *b, *c;
  geom_line* line;
  const plotPoint centre = getCentre();
  switch (static_cast<arcConstraint>(constraint)) {
    case arcConstraint::centreradius:
      if (parentsAre(parents, a, b)) {
        geom::movePoint(*b, pointTowards(b->getPosition(), centre, radius));
      } else if (parentsAre(parents, a, line)) {
        // The line cannot move: the circle goes back to touching it.
        centreX = a->getX();
        centreY = a->getY();
        radius = distanceToLine(getCentre(), line->getP1(), line->getP2());
      }
      return;
    case arcConstraint::diameter: {
      // Both ends scale about the centre onto the circle; ends on one spot
      // have no scale.
      if (!parentsAre(parents, a, b)) return;
      const double half = 0.5 * pointDistance(a->getPosition(), b->getPosition());
      if (half == 0) return;
      const plotPoint toA = interpolate(a->getPosition(), centre, radius / half);
      const plotPoint toB = interpolate(b->getPosition(), centre, radius / half);
      geom::movePoint(*a, toA);
      geom::movePoint(*b, toB);
      return;
    }
    case arcConstraint::threePoints:
      if (!parentsAre(parents, a, b, c)) return;
      for (geom_point* p : {a, b, c}) geom::movePoint(*p, pointTowards(p->getPosition(), centre, radius));
      return;
    case arcConstraint::centre2pts: {
      if (!parentsAre(parents, a, b, c)) return;
      const plotPoint startPoint = getStartPoint(), endPoint = getEndPoint();
      geom::movePoint(*b, startPoint);
      geom::movePoint(*c, endPoint);
      return;
    }
    case arcConstraint::centre:
      if (parentsAre(parents, a)) geom::movePoint(*a, centre);
      return;
    default:
      return;
  }
}

bool geom_arc::hitTest(double x, double y, double tolerance) const {
  switch (static_cast<geom::arcKind>(subtype)) {
    case geom::arcKind::circle:
      return onCircle({x, y}, getCentre(), radius, tolerance);
    case geom::arcKind::arc:
      return onArc({x, y}, getCentre(), radius, start, end, tolerance);
  }
  return false;
}

// Drawing comes with the labels and markers.
