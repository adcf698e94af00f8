/*
 * Guarded write-backs of a dragged object into its parent points, line ends and arc centres. Each
 * setter runs only when isFinite accepts the target.
 */
#include "figure/parentWrites.h"

#include <cmath>

#include "figure/geom_arc.h"
#include "figure/geom_line.h"
#include "figure/geom_point.h"

namespace geom {

// Both coordinates must be finite: (3, inf) or (NaN, 0) fails.
bool isFinite(plotPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }

void movePoint(geom_point& point, plotPoint to) {
  if (isFinite(to)) point.setPosition(to.x, to.y);
}

void moveLineStart(geom_line& line, plotPoint to) {
  if (isFinite(to)) line.setP1(to.x, to.y);
}

void moveLineEnd(geom_line& line, plotPoint to) {
  if (isFinite(to)) line.setP2(to.x, to.y);
}

void moveCentre(geom_arc& arc, plotPoint to) {
  if (isFinite(to)) arc.setCentre(to.x, to.y);
}

}  // namespace geom
