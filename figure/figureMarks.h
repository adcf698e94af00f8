#pragma once

// Marks drawn in black on top of the figure, in pixels: the equal-angle
// marker, and the tick and parallel marks across the middle of a segment.

#include "figure/figureCanvas.h"

namespace geom {

// A 6-pixel disc, cross or diamond centred at (x, y) (geom::markerShape);
// another style draws nothing. Always true.
bool drawAngleMarker(canvas& target, int x, int y, int style);

// 1 to 3 ticks 9 pixels long across the middle of the segment, 1.5 or 3
// pixels apart; false, drawing nothing, for another count, a segment of no
// length or one too short to hold them.
bool drawSegmentMark(canvas& target, int x1, int y1, int x2, int y2, int ticks);
// 1 to 3 filled arrowheads 11 pixels long and 5 wide, one after the other
// about the middle, pointing from the first end to the second; false, drawing
// nothing, for another count, a segment of no length or one shorter than the
// arrowheads.
bool drawParallelMarks(canvas& target, int x1, int y1, int x2, int y2, int marks);
// Arrowheads ahead of the middle and ticks behind it, 9 pixels apart; a count
// of 0 leaves out that set. True when both sets were drawn.
bool drawTickAndParallelMarks(canvas& target, int x1, int y1, int x2, int y2, int ticks, int marks);

}  // namespace geom
