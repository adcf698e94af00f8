/*
 * Gives the two plot records their defaults, and counts and bounds a data set's points over all
 * its runs.
 */
#include "coordsys/plotRecords.h"

#include <cstddef>

namespace {

// Start value of the bounding box: any finite coordinate lies inside it and replaces it.
constexpr double farEnd = 1e150;

}  // namespace

// The colours start null only until reset gives them their blue defaults.
dataSet::dataSet() : penColour(wxNullColour), fillColour(wxNullColour) { reset(); }

void dataSet::clearRuns() { runs.clear(); }

void dataSet::reset() {
  penWidth = 2;
  visible = true;
  penColour = wxColour(0, 0, 255);
  fillColour = wxColour(0, 0, 255);
  markerSize = 4;
  markerStyle = 0;
  type = 0;
  barAlignment = 1;
  barWidth = 1.0;
  clearRuns();
  id = 0;
}

int dataSet::getPointCount() const {
  std::size_t count = 0;
  for (const polyline& run : runs) count += run.size();
  return static_cast<int>(count);
}

viewRect dataSet::getBounds() const {
  const bool bars = type == 2;
  // A bar record starts its y range at 0 rather than at the far ends, so the box always reaches y
  // = 0 even when every point lies above or below it.
  viewRect box{farEnd, -farEnd, bars ? 0.0 : farEnd, bars ? 0.0 : -farEnd};
  // Strict comparisons: a NaN coordinate changes nothing.
  for (const polyline& run : runs) {
    for (const plotPoint& p : run) {
      if (p.x > box.xmax) box.xmax = p.x;
      if (p.x < box.xmin) box.xmin = p.x;
      if (p.y > box.ymax) box.ymax = p.y;
      if (p.y < box.ymin) box.ymin = p.y;
    }
  }
  if (bars) {
    // With alignment 1, width 1.0 and points from x 0 to x 3, the box runs from -0.5 to 3.5. With
    // alignment 0 it runs from 0 to 4. Any other alignment adds nothing.
    switch (barAlignment) {
      case 0: box.xmax += barWidth; break;
      case 1:
        box.xmin -= barWidth * 0.5;
        box.xmax += barWidth * 0.5;
        break;
      case 2: box.xmin -= barWidth; break;
      default: break;
    }
  }
  return box;
}

markedPoint::markedPoint() : colour(wxNullColour), label() { reset(); }

void markedPoint::reset() {
  x = 0;
  y = 0;
  style = 2;
  size = 4;
  colour = wxColour(0, 0, 255);
  label = wxString();
  flag = true;
  id = 0;
  // A new point belongs to no data set.
  ownerDataSetId = -1;
  visible = true;
}
