/*
 * A straight figure object: attributes fill its end coordinates, constraint, locus and kind, and
 * update rebuilds the ends from the constraint and reports whether any coordinate moved. The
 * setters and drag store new ends and then call writeBack. The choice between segment, line and
 * ray made in hitTest follows the subtype.
 */
#include "figure/geom_line.h"

#include <array>
#include <cmath>
#include <string_view>

#include "figure/attributeValues.h"
#include "figure/geometry.h"

namespace {

// The order of the words is that of lineConstraint; the assertion ties the last word to locus.
constexpr std::array<std::string_view, 11> constraintWords = {
    "free",           "pt2pt",           "pt2line",         "tangentatpt",   "anglebisector", "commontangent1",
    "commontangent2", "angletrisector1", "angletrisector2", "perpendicular", "locus"};
static_assert(constraintWords.size() == static_cast<std::size_t>(geom::lineConstraint::locus) + 1);

constexpr std::array<std::string_view, 1> locusWords = {"fixedbetweenlines"};
// Order follows lineKind: segment, line, ray.
constexpr std::array<std::string_view, 3> kindWords = {"segment", "line", "ray"};
constexpr std::array<std::string_view, 4> labelDataWords = {"simple", "lengthandslope", "length", "slope"};

}  // namespace

geom_line::geom_line() : geom_obj(geom::objectType::line) {}

// Valid at once, and the ends are computed from the parents before the constructor returns.
geom_line::geom_line(const std::vector<geom_obj*>& parentList, int constraint_, int kind) : geom_line() {
  constraint = constraint_;
  subtype = kind;
  setParents(parentList);
  valid = true;
  update();
}

void geom_line::readAttributes(const std::vector<xmlAttribute>& attributes) {
  geom_obj::readAttributes(attributes);
  // Each rule maps an attribute name to the field it sets; unlisted names are left to
  // geom_obj::readAttributes above.
  static constexpr geom::attributeRule<geom_line> rules[] = {
      {"x1", [](geom_line& l, std::string_view v) { l.x1 = geom::numberValue(v); }},
      {"y1", [](geom_line& l, std::string_view v) { l.y1 = geom::numberValue(v); }},
      {"x2", [](geom_line& l, std::string_view v) { l.x2 = geom::numberValue(v); }},
      {"y2", [](geom_line& l, std::string_view v) { l.y2 = geom::numberValue(v); }},
      {"length", [](geom_line& l, std::string_view v) { l.length = geom::numberValue(v); }},
      {"labeldata", [](geom_line& l, std::string_view v) { geom::readWord(v, labelDataWords, l.appearance.labeldata); }},
      {"constraint", [](geom_line& l, std::string_view v) { geom::readWord(v, constraintWords, l.constraint); }},
      {"locus", [](geom_line& l, std::string_view v) { geom::readWord(v, locusWords, l.locus); }},
      {"type", [](geom_line& l, std::string_view v) { geom::readWord(v, kindWords, l.subtype); }},
  };
  geom::applyAttributeRules<geom_line>(*this, attributes, rules);
}

double geom_line::getSlope() const { return lineSlope(getP1(), getP2()); }

double geom_line::getLength() const { return pointDistance(getP1(), getP2()); }

void geom_line::setP1(double x, double y) {
  x1 = x;
  y1 = y;
  // Marks the end the next update keeps on a tie in a line held between two lines.
  placed = placedEnd::first;
  writeBack();
}

void geom_line::setP2(double x, double y) {
  x2 = x;
  y2 = y;
  placed = placedEnd::second;
  writeBack();
}

namespace {

// The line already has the slope, within the tolerance (both vertical
// included, whose difference of infinities is NaN).
bool hasSlope(double current, double m, double x1, double x2) {
  // Two vertical slopes give infinity minus infinity, which is NaN, so vertical is matched by the
  // x coordinates of the ends.
  return std::fabs(m - current) < constructionAngleTolerance || (std::isinf(m) && std::fabs(x1 - x2) < constructionAngleTolerance);
}

}  // namespace

void geom_line::setSlope(double m) {
  if (hasSlope(getSlope(), m, x1, x2)) return;
  // P1 stays fixed and only P2 is moved to the new slope.
  const plotPoint end = slopeStepTowards(getP2(), getP1(), m);
  x2 = end.x;
  y2 = end.y;
  writeBack();
}

void geom_line::setSlopeAboutP2(double m) {
  if (hasSlope(getSlope(), m, x1, x2)) return;
  // Here P2 stays fixed and P1 moves.
  const plotPoint end = slopeStepTowards(getP1(), getP2(), m);
  x1 = end.x;
  y1 = end.y;
  writeBack();
}

void geom_line::drag(double oldX, double oldY, double newX, double newY) {
  // Both ends shift by the same amount: dragging from (1, 1) to (3, 0) moves an end at (0, 0) to
  // (2, -1).
  const double dx = newX - oldX;
  const double dy = newY - oldY;
  x1 += dx;
  y1 += dy;
  x2 += dx;
  y2 += dy;
  writeBack();
}

bool geom_line::update() {
  const std::array<double, 4> before{x1, y1, x2, y2};
  const bool built = construct();
  // Cleared even when construction fails, so a placed end affects only one update.
  placed = placedEnd::none;
  if (!built) return false;
  // Exact: any difference passes on, and a coordinate that is not a number
  // counts as changed.
  return x1 != before[0] || y1 != before[1] || x2 != before[2] || y2 != before[3];
}

bool geom_line::hitTest(double x, double y, double tolerance) const {
  const plotPoint at{x, y};
  // A subtype outside lineKind hits nothing.
  switch (static_cast<geom::lineKind>(subtype)) {
    case geom::lineKind::segment:
      return onSegment(at, getP1(), getP2(), tolerance);
    case geom::lineKind::line:
      return onLine(at, getP1(), getP2(), tolerance);
    case geom::lineKind::ray:
      return onRay(at, getP1(), getP2(), tolerance);
  }
  return false;
}

// Drawing comes with the labels and markers.
