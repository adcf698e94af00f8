/*
 * Computes where an angle mark lies. update takes arm directions from one of two sources: three
 * points, with the vertex second, or two lines and a point inside the wanted sector. takeSector
 * then turns those arms into the drawn start and end according to the subtype. vertexX, vertexY,
 * start, end and linesMet persist between updates, so a case that sets nothing keeps the previous
 * sector, and lines that stop crossing keep their last vertex. update reports whether any of the
 * four numbers changed, and attribute words are read by their index in the word tables.
 */
#include "figure/geom_angle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string_view>

#include "figure/attributeValues.h"
#include "figure/geom_line.h"
#include "figure/geom_point.h"
#include "figure/geometry.h"
#include "figure/parentSignature.h"

namespace {

using geom::angleType;
using geom::objectType;

constexpr double pi = std::numbers::pi;
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Each word's index is its code: "3pts" is threePoints (0) and "2lines" is twoLines (1). typeWords
// and labelDataWords likewise follow the order of angleType and angleLabelData.
constexpr std::array<std::string_view, 2> constraintWords = {"3pts", "2lines"};
constexpr std::array<std::string_view, 7> typeWords = {"normal",  "reflex",     "acw",       "inside",
                                                       "outside", "complement", "supplement"};
static_assert(typeWords.size() == static_cast<std::size_t>(angleType::supplement) + 1);
constexpr std::array<std::string_view, 2> labelDataWords = {"angle", "simple"};

// Arms shorter than this make no angle.
constexpr double shortestArmLength = 1e-9;
// How close the sector a1 -> a2 must come to the measured angle to be it.
constexpr double sameAngleTolerance = 0.01;
// Slopes within this of each other run along the same line.
constexpr double slopeTolerance = 1e-8;
// How far from the vertex the inside test looks.
constexpr double insideProbe = 1e-5;

const wxColour& green() {
  static const wxColour colour(0, 255, 0);
  return colour;
}

// Written with ! and == so that NaN before and NaN after still count as a change. An angle whose
// vertex or start stays NaN therefore reports a change on every update.
bool changed(double before, double after) { return !(before == after); }

// The positions of the first n parents, or nothing unless all of them are
// points.
std::vector<plotPoint> pointPositions(const std::vector<geom_obj*>& parents, std::size_t n) {
  // Any of the first n parents that is not a point empties the result, so callers test only for
  // empty; an n of zero also gives empty.
  std::vector<plotPoint> positions;
  for (std::size_t i = 0; i < n; ++i) {
    const auto* point = geom::parentAs<geom_point>(parents, i);
    if (!point) return {};
    positions.push_back(point->getPosition());
  }
  return positions;
}

}  // namespace

geom_angle::geom_angle() : geom_obj(objectType::angle) { appearance.colour = green(); }

// valid is set whatever the first update finds, since its result is not used.
geom_angle::geom_angle(const std::vector<geom_obj*>& parentList, int constraint_, int type_) : geom_angle() {
  constraint = constraint_;
  subtype = type_;
  setParents(parentList);
  valid = true;
  update();
}

void geom_angle::readAttributes(const std::vector<xmlAttribute>& attributes) {
  geom_obj::readAttributes(attributes);
  static constexpr geom::attributeRule<geom_angle> rules[] = {
      {"constraint", [](geom_angle& a, std::string_view v) { geom::readWord(v, constraintWords, a.constraint); }},
      {"labeldata", [](geom_angle& a, std::string_view v) { geom::readWord(v, labelDataWords, a.appearance.labeldata); }},
      {"type", [](geom_angle& a, std::string_view v) { geom::readWord(v, typeWords, a.subtype); }},
  };
  geom::applyAttributeRules<geom_angle>(*this, attributes, rules);
}

// An angle is never dragged, has nothing to write back and is never hit.
void geom_angle::drag(double, double, double, double) {}
void geom_angle::constrain() {}
bool geom_angle::hitTest(double, double, double) const { return false; }

double geom_angle::getAngle() const { return normalizeAngle(end - start); }

double geom_angle::shortestArm() const {
  const std::vector<plotPoint> p = pointPositions(parents, 3);
  // Only three-point angles whose first three parents are all points measure arms. Anything else
  // gets 1e100, which makes the 0.9 * shortestArm limit in drawEqualAngleMarker no limit at all.
  if (constraint != static_cast<int>(geom::angleConstraint::threePoints) || p.empty()) return 1e100;
  return std::min(pointDistance(p[0], p[1]), pointDistance(p[1], p[2]));
}

geom_angle::arms geom_angle::armsOfPoints() {
  const std::vector<plotPoint> p = pointPositions(parents, 3);
  if (p.empty()) return {};
  const plotPoint p0 = p[0];
  const plotPoint vertex = p[1];
  const plotPoint p2 = p[2];
  // The vertex is stored before the arm check, so even a degenerate angle follows its middle
  // point.
  vertexX = vertex.x;
  vertexY = vertex.y;
  // Empty arms are all zero, so a normal angle gets start = end = 0, a sector of size 0.
  if (pointDistance(p0, vertex) < shortestArmLength || pointDistance(p2, vertex) < shortestArmLength) return {};
  return {directionAngle(vertex, p0), directionAngle(vertex, p2), angleBetween(p0, vertex, p2)};
}

geom_angle::arms geom_angle::armsOfLines() {
  const auto* line1 = geom::parentAs<geom_line>(parents, 0);
  const auto* line2 = geom::parentAs<geom_line>(parents, 1);
  const auto* inside = geom::parentAs<geom_point>(parents, 2);
  if (!line1 || !line2 || !inside) return {};
  plotPoint crossing{};
  // Parallel lines keep a vertex found earlier; only lines that have never met leave it NaN.
  if (intersectLines(crossing, line1->getP1(), line1->getP2(), line2->getP1(), line2->getP2())) {
    vertexX = crossing.x;
    vertexY = crossing.y;
    linesMet = true;
  } else if (!linesMet) {
    vertexX = vertexY = notANumber;
  }
  const plotPoint vertex = getVertex();
  // With NaN arms, each branch of takeSector either stores NaN or keeps the old sector, and draw
  // skips values that are not finite.
  if (std::isnan(vertex.x) || std::isnan(vertex.y)) return {notANumber, notANumber, notANumber};

  // Both directions of each line; a vertical line gives pi/2 and 3pi/2.
  std::array<double, 4> directions{};
  const std::array<double, 2> slopes = {line1->getSlope(), line2->getSlope()};
  for (std::size_t i = 0; i < 2; ++i) {
    const double s = slopes[i];
    // (1, s) runs along a line of slope s and (-1, -s) the opposite way; vertical lines get their
    // two directions directly.
    directions[2 * i] = std::isinf(s) ? pi / 2 : directionAngle({0, 0}, {1, s});
    directions[2 * i + 1] = std::isinf(s) ? 3 * pi / 2 : directionAngle({0, 0}, {-1, -s});
  }
  // A NaN slope leaves no usable directions.
  if (std::any_of(directions.begin(), directions.end(), [](double d) { return std::isnan(d); }))
    return {notANumber, notANumber, notANumber};
  // Sorted ascending, each neighbouring pair bounds one sector, and the last pair wraps through
  // zero.
  std::sort(directions.begin(), directions.end());

  // The sector between neighbouring directions that holds the inside point.
  const double q = directionAngle(vertex, inside->getPosition());
  // The wrap-around sector, from the largest direction to the smallest, is the default when the
  // point lies in none of the other three.
  arms found{directions[3], directions[0], 0};
  for (std::size_t i = 0; i < 3; ++i) {
    // The point lies within a sector when its anticlockwise turn from the first edge is at most
    // the sector's width. With sorted directions 0, pi/4, pi, 5pi/4 and a point at pi/8, pi/8 <=
    // pi/4 at i = 0, so the sector runs 0 to pi/4.
    if (normalizeAngle(q - directions[i]) <= normalizeAngle(directions[i + 1] - directions[i])) {
      found = {directions[i], directions[i + 1], 0};
      break;
    }
  }
  // Normalizing gives the wrap-around sector a positive width, so for lines the measure always
  // equals the anticlockwise span from first to second.
  found.measure = normalizeAngle(found.second - found.first);
  return found;
}

void geom_angle::takeSector(const arms& a) {
  const double a1 = a.first;
  const double a2 = a.second;
  const double m = a.measure;
  // o is the anticlockwise span from a1 to a2.
  const double o = normalizeAngle(a2 - a1);
  const auto sector = [this](double from, double to) {
    start = from;
    end = to;
  };
  const bool threePoints = constraint == static_cast<int>(geom::angleConstraint::threePoints);
  // Of two lines, whether a1 runs along the first one.
  const auto alongFirstLine = [&] {
    const auto* line1 = geom::parentAs<geom_line>(parents, 0);
    return line1 && std::fabs(line1->getSlope() - tanAngle(a1)) < slopeTolerance;
  };

  switch (static_cast<angleType>(subtype)) {
    case angleType::normal:
      // When o matches the measure within 0.01, the sector runs a1 to a2, otherwise the other way,
      // and reflex takes the opposite choice. For two lines the measure equals o, so normal always
      // runs a1 to a2 and reflex a2 to a1.
      std::fabs(o - m) < sameAngleTolerance ? sector(a1, a2) : sector(a2, a1);
      break;
    case angleType::reflex:
      std::fabs(o - m) < sameAngleTolerance ? sector(a2, a1) : sector(a1, a2);
      break;
    case angleType::acw:
      sector(a1, a2);
      break;
    case angleType::inside:
    case angleType::outside: {
      // The polygon is every parent in order, closed by repeating the first. When any parent is
      // not a point, as with two lines, the previous sector stays.
      std::vector<plotPoint> polygon = pointPositions(parents, parents.size());
      if (polygon.empty()) break;
      polygon.push_back(polygon.front());
      // A probe 1e-5 along the bisector of the a1 to a2 span tells which side of the polygon that
      // span opens into.
      const double beta = normalizeAngle(a1 + o / 2);
      const plotPoint probe = {vertexX + insideProbe * std::cos(beta), vertexY + insideProbe * std::sin(beta)};
      const bool inside = pointInPolygon(probe.x, probe.y, polygon);
      inside == (subtype == static_cast<int>(angleType::inside)) ? sector(a1, a2) : sector(a2, a1);
      break;
    }
    case angleType::complement:
      if (m >= pi / 2) {
        // A right or larger angle has no complement: a NaN start makes draw skip the angle, and
        // end keeps its old value.
        start = notANumber;
      } else if (threePoints) {
        // For a1 = 0, a2 = pi/6: o <= 3pi/2, so the sector runs pi/6 to pi/2, the complement's
        // pi/3.
        o <= 3 * pi / 2 ? sector(a2, normalizeAngle(a1 + pi / 2)) : sector(normalizeAngle(a1 - pi / 2), a2);
      } else {
        // For a1 = 0 along the first line and m = pi/6, the sector runs pi/6 to pi/2.
        alongFirstLine() ? sector(normalizeAngle(a1 + m), normalizeAngle(a1 + pi / 2))
                         : sector(normalizeAngle(a2 - pi / 2), a1);
      }
      break;
    case angleType::supplement:
      if (threePoints) {
        // For a1 = 0, a2 = pi/3: o <= pi, so the sector runs pi/3 to pi, a width of 2pi/3.
        o <= pi ? sector(a2, normalizeAngle(a1 + pi)) : sector(normalizeAngle(a1 - pi), a2);
      } else {
        alongFirstLine() ? sector(normalizeAngle(a1 + m), normalizeAngle(a1 + pi)) : sector(normalizeAngle(a2 - pi), a1);
      }
      break;
  }
}

bool geom_angle::update() {
  const double oldX = vertexX;
  const double oldY = vertexY;
  const double oldStart = start;
  const double oldEnd = end;
  // A constraint outside the two codes computes nothing, so update reports a change only when a
  // stored value is NaN.
  switch (static_cast<geom::angleConstraint>(constraint)) {
    case geom::angleConstraint::threePoints:
      takeSector(armsOfPoints());
      break;
    case geom::angleConstraint::twoLines:
      takeSector(armsOfLines());
      break;
  }
  return changed(oldX, vertexX) || changed(oldY, vertexY) || changed(oldStart, start) || changed(oldEnd, end);
}
