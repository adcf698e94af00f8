/*
 * placeLabel gathers the directions, seen from the anchor, of the points where each object that
 * blocks labels crosses a circle of the given radius about the anchor. crossingsWith counts an
 * object only if it passes through the anchor. The directions are sorted, and the label goes at
 * the middle of the widest gap between neighbours, including the gap that wraps past the last
 * direction back to the first. labelAlignmentTowards then turns the chosen direction into
 * alignment bits.
 */
#include "figure/labelPlacement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "figure/geom_appearance.h"
#include "figure/geom_arc.h"
#include "figure/geom_line.h"
#include "figure/geometry.h"

namespace geom {
namespace {

constexpr double pi = std::numbers::pi;
// How close an object must come to the anchor to pass through it.
constexpr double throughTolerance = 1e-9;
// A gap must be wider than the best so far by this much to win.
constexpr double gapMargin = 0.0001;

// The crossings of the circle about the anchor with one object through it.
int crossingsWith(const geom_obj& object, plotPoint anchor, double radius, plotPoint& first, plotPoint& second) {
  if (const auto* line = dynamic_cast<const geom_line*>(&object)) {
    const plotPoint a = line->getP1();
    const plotPoint b = line->getP2();
    // An object that misses the anchor gives no crossings, however close it passes.
    if (!onLine(anchor, a, b, throughTolerance)) return 0;
    switch (static_cast<lineKind>(line->getSubtype())) {
      case lineKind::segment:
        return intersectCircleSegment(anchor, radius, a, b, first, second);
      case lineKind::line:
        return intersectCircleLine(anchor, radius, a, b, first, second);
      case lineKind::ray:
        return intersectCircleRay(anchor, radius, a, b, first, second);
    }
    // Reached only for a subtype outside lineKind.
    return 0;
  }
  if (const auto* arc = dynamic_cast<const geom_arc*>(&object)) {
    const plotPoint centre = arc->getCentre();
    if (!onCircle(anchor, centre, arc->getRadius(), throughTolerance)) return 0;
    // Any arc subtype other than arcKind::arc is treated as its whole circle.
    if (arc->getSubtype() == static_cast<int>(arcKind::arc))
      return intersectCircleArc(anchor, radius, centre, arc->getRadius(), arc->getStart(), arc->getEnd(), first,
                                second);
    return intersectCircles(anchor, radius, centre, arc->getRadius(), first, second);
  }
  return 0;
}

}  // namespace

int placeLabel(plotPoint anchor, double radius, std::span<const std::unique_ptr<geom_obj>> objects, plotPoint& out) {
  const auto placeTowards = [&](double theta) {
    out = {anchor.x + radius * std::cos(theta), anchor.y + radius * std::sin(theta)};
    return labelAlignmentTowards(theta);
  };
  // labelAlignmentTowards(7pi/4) gives alignTop | alignLeft, the top-left alignment the header
  // promises.
  constexpr double belowRight = 7 * pi / 4;
  // Written as !(radius > 0) so that a NaN radius also takes the fallback.
  if (objects.empty() || !(radius > 0)) return placeTowards(belowRight);

  std::vector<double> directions;
  for (const auto& object : objects) {
    if (!object->blocksLabels()) continue;
    plotPoint first{};
    plotPoint second{};
    const int count = crossingsWith(*object, anchor, radius, first, second);
    if (count >= 1) directions.push_back(directionAngle(anchor, first));
    if (count == 2) directions.push_back(directionAngle(anchor, second));
  }
  // A degenerate object can give a direction that is not a number; it
  // would break the ordering.
  std::erase_if(directions, [](double d) { return !std::isfinite(d); });
  if (directions.empty()) return placeTowards(belowRight);
  // With one obstacle direction the label goes opposite it: pi/2 gives 3pi/2.
  if (directions.size() == 1) return placeTowards(normalizeAngle(directions.front() + pi));

  std::sort(directions.begin(), directions.end());
  double best = 0;
  std::size_t k = 0;
  for (std::size_t i = 0; i + 1 < directions.size(); ++i) {
    // A later gap must beat the best by gapMargin, so equal gaps keep the first. With {0, pi/2,
    // pi}, both gaps are pi/2 and k stays 0.
    if (directions[i + 1] - directions[i] > best + gapMargin) {
      best = directions[i + 1] - directions[i];
      k = i;
    }
  }
  // The gap from the last direction round to the first. With {0, pi/2, pi} it is
  // normalizeAngle(-pi) = pi, which wins, so the label goes at pi + pi/2 = 3pi/2.
  const double wrap = normalizeAngle(directions.front() - directions.back());
  if (wrap > best + gapMargin) return placeTowards(normalizeAngle(directions.back() + wrap / 2));
  return placeTowards(directions[k] + (directions[k + 1] - directions[k]) / 2);
}

int labelAlignmentTowards(double theta) {
  // From the octant above 337.5 degrees down to the one above 22.5 degrees.
  static constexpr std::array<int, 8> alignments = {
      alignLeft | alignVCentre,  alignTop | alignLeft,      alignTop | alignHCentre,   alignTop | alignRight,
      alignVCentre | alignRight, alignRight | alignBottom, alignHCentre | alignBottom, alignLeft | alignBottom,
  };
  // Tests thresholds from 15pi/8 down to pi/8. Example: theta = pi/2 first exceeds 3pi/8 at i = 6,
  // giving hcentre | bottom, so the text sits above the anchor. Angles at or below pi/8 fall
  // through to the same result as those above 15pi/8.
  for (int i = 0; i < 8; ++i) {
    if (theta > (15 - 2 * i) * pi / 8) return alignments[static_cast<std::size_t>(i)];
  }
  return alignLeft | alignVCentre;
}

}  // namespace geom
