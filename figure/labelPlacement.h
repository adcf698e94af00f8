#pragma once

// Where an automatically placed label goes: at a distance from its anchor, in
// the widest free gap between the lines and circles that pass through the
// anchor, aligned so that the text lies on the far side as seen from there.

#include <memory>
#include <span>

#include "coordsys/plotRecords.h"
#include "figure/geom_obj.h"

namespace geom {

// Writes the label's position (world units, `radius` from the anchor) to
// `out` and returns its alignment bits. Only visible, coloured lines, circles
// and arcs that keep labels off (geom_obj::blocksLabels) and pass through the
// anchor are obstacles. With none, or no objects, or a radius that is not
// positive: below right, top-left aligned.
int placeLabel(plotPoint anchor, double radius, std::span<const std::unique_ptr<geom_obj>> objects, plotPoint& out);

// The alignment bits that put a label on the far side of a position lying in
// direction `theta` (radians in [0, 2pi)) from its anchor: one per octant
// around the multiples of pi/4, each including its upper bound.
int labelAlignmentTowards(double theta);

}  // namespace geom
