/*
 * Builds points, reads their attributes and moves them by setting or dragging. Every constructor
 * colours the point red. Those with parents store the constraint and parents and then run update,
 * and only the one with parameters takes validity from its result. Setters and drags store the new
 * place and then call writeBack, which runs constrain through the base class's re-entry and depth
 * guard. Attribute words become codes by their position in the word arrays.
 */
#include "figure/geom_point.h"

#include <array>
#include <cmath>
#include <string_view>

#include "figure/attributeValues.h"
#include "figure/geometry.h"

namespace {

using geom::pointConstraint;

// A point that moves less than this in both coordinates passes no change on.
constexpr double changeThreshold = 0.00001;
// A word's index is its code. The static_assert ties the array's length to the last enumerator, so
// a constraint added without its word fails to compile.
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

// Built once, on the first call, and shared by every point.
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
  // Valid before update runs and whatever it returns, unlike the constructor with parameters.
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
  // Each read makes the position just read the new reference, from which perpendicular and locus
  // constructions restart when the place is not finite.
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
    // Locus points take the mouse position and are projected back by update. They return before
    // writeBack, so nothing is written into their parents.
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
      // Others move by the mouse's displacement: dragged from (1,1) to (3,2), a point at (5,5)
      // goes to (7,6).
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
  // On failure the position stays as it was and no change is passed on.
  if (!construct(next, alwaysChanged)) return false;
  // With the threshold 0.00001, a move of 0.000005 in x and none in y reports no change, while
  // 0.00002 in either reports one. A constraint that sets alwaysChanged reports one regardless.
  x = next.x;
  y = next.y;
  // Written so that a coordinate that is not a number counts as changed.
  return alwaysChanged ||
         !(std::fabs(next.x - before.x) < changeThreshold && std::fabs(next.y - before.y) < changeThreshold);
}

bool geom_point::movesOnlyByDrag() const {
  // Only magneticlocus: a stickymagneticlocus point is still recomputed by updates.
  return constraint == static_cast<int>(pointConstraint::magneticlocus);
}

bool geom_point::hitTest(double x_, double y_, double tolerance) const {
  // Twice the tolerance: points are easier to grab than what runs through
  // them. A position that is not a number is never hit.
  return pointDistance({x_, y_}, getPosition()) <= 2 * tolerance;
}

// Drawing comes with the labels and markers.
