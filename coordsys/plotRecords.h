#pragma once

// The plain records that a coordSys window shows besides its axes and grid.
// They are values: copied member by member, owning nothing outside themselves.

#include <vector>

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "coordsys/plotGeometry.h"

namespace coordsys {

// How a data set's points are drawn: the codes of dataSet::type.
enum class dataSetType : int { polyline = 0, markers = 1, bars = 2, points = 3 };

constexpr int code(dataSetType type) { return static_cast<int>(type); }

}  // namespace coordsys

class dataSet {
 public:
  dataSet();

  // Erases every polyline; the settings stay.
  void clearRuns();
  // Every field back to its default, the runs emptied and the id cleared.
  void reset();
  // Points over all runs, hidden or not.
  int getPointCount() const;
  // Bounding box of all points; a bar record always contains y = 0 and the
  // bars' own width. Without points the box comes back reversed (xmin 1e150,
  // xmax -1e150), so callers test getPointCount() first.
  viewRect getBounds() const;

  int id;
  bool visible;
  int type;  // a coordsys::dataSetType code; any other draws nothing
  int penWidth;
  int markerSize;
  int markerStyle;  // 0 diamond, 1 square, 2 circle
  double barWidth;
  int barAlignment;  // 0 from x, 1 centred on x, 2 up to x
  wxColour penColour;   // wxNullColour: no outline
  wxColour fillColour;  // wxNullColour: no fill
  std::vector<polyline> runs;
};

class markedPoint {
 public:
  markedPoint();

  void reset();

  double x;
  double y;
  int style;
  int size;
  wxColour colour;
  bool visible;
  wxString label;
  bool flag;
  int id;
  int ownerDataSetId;  // -1: a free point
};
