#pragma once

// How a dragged object writes its new place back into its parents. A parent
// is moved only to a position it can hold: a target that is not finite (a
// construction without a real answer, a division by zero) leaves the parent
// where it is, since a free parent given NaN would never find its way back.

#include "coordsys/plotRecords.h"

class geom_arc;
class geom_line;
class geom_point;

namespace geom {

bool isFinite(plotPoint p);

void movePoint(geom_point& point, plotPoint to);
void moveLineStart(geom_line& line, plotPoint to);
void moveLineEnd(geom_line& line, plotPoint to);
void moveCentre(geom_arc& arc, plotPoint to);

}  // namespace geom
