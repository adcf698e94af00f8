/*
 * Holds a circle or arc as a centre, a radius and two angles, with the subtype choosing which test
 * hitTest applies. Values come from the constructors, from file attributes, or from construct
 * through update when the arc has parents. The setters and drag change the stored values and then
 * call writeBack. Start and end matter only on an arc, so the angle setters, and the start and end
 * attributes, are tied to the arc subtype.
 */
#include "figure/geom_arc.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "figure/attributeValues.h"
#include "figure/geometry.h"

namespace {

// A drag that starts this near the centre has no radius to scale.
constexpr double centreGrabDistance = 1e-12;

constexpr std::array<std::string_view, 6> constraintWords = {"free", "centreradius", "diameter",
                                                             "3pts", "centre2pts",   "centre"};
// Word order follows arcConstraint; the assert checks that the counts agree.
static_assert(constraintWords.size() == static_cast<std::size_t>(geom::arcConstraint::centre) + 1);

constexpr std::array<std::string_view, 2> kindWords = {"circle", "arc"};

constexpr int arcSubtype = static_cast<int>(geom::arcKind::arc);

}  // namespace

// A NaN radius is kept, since NaN <= 0 is false.
double geom_arc::positiveRadius(double r) { return r <= 0 ? 1 : r; }

geom_arc::geom_arc() : geom_obj(geom::objectType::arc) {}

geom_arc::geom_arc(double centreX_, double centreY_, double radius_) : geom_arc() {
  centreX = centreX_;
  centreY = centreY_;
  radius = positiveRadius(radius_);
  // A circle spans a full turn, from start 0 to end 2pi.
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
  // A free arc, or parents that fit none of the constraint's forms, leave it invalid, because
  // construct returns false for them.
  valid = update();
}

void geom_arc::readAttributes(const std::vector<xmlAttribute>& attributes) {
  geom_obj::readAttributes(attributes);
  // Values are stored as written: unlike in the constructors, a radius read here does not pass
  // through positiveRadius.
  static constexpr geom::attributeRule<geom_arc> rules[] = {
      {"x", [](geom_arc& a, std::string_view v) { a.centreX = geom::numberValue(v); }},
      {"y", [](geom_arc& a, std::string_view v) { a.centreY = geom::numberValue(v); }},
      {"r", [](geom_arc& a, std::string_view v) { a.radius = geom::numberValue(v); }},
      {"start",
       [](geom_arc& a, std::string_view v) {
         a.start = geom::numberValue(v);
         // Either angle attribute switches the object to an arc.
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
  // On a circle nothing is stored and writeBack is not called.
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
  // The negated test also rejects a NaN distance.
  if (!(oldDistance >= centreGrabDistance)) return;
  // Grabbed 2 from the centre and moved to 3 from it, the radius grows 3 / 2 = 1.5 times.
  radius *= pointDistance({newX, newY}, getCentre()) / oldDistance;
  writeBack();
}

bool geom_arc::update() { return construct(); }

bool geom_arc::hitTest(double x, double y, double tolerance) const {
  // A subtype other than the two kinds is never hit.
  switch (static_cast<geom::arcKind>(subtype)) {
    case geom::arcKind::circle:
      return onCircle({x, y}, getCentre(), radius, tolerance);
    case geom::arcKind::arc:
      return onArc({x, y}, getCentre(), radius, start, end, tolerance);
  }
  return false;
}

// Drawing comes with the labels and markers.
