#pragma once

// Every setting of a coordSys window that its gridProperties document holds,
// as one record of plain values with the defaults of a new window. The
// window, the reader, the writer and the properties window all go through
// it; the key table (gridPropertyTable.h) gives each field its key.

#include <string>
#include <vector>

#include "coordsys/plotGeometry.h"

namespace coordsys {

// The default view of a new window, in world units.
inline constexpr viewRect standardDefaultView{-5, 5, -5, 5};

}  // namespace coordsys

struct gridSettings {
  // The stored view range, in axis units (multiples of pi under trig scale).
  double xmin = -5;
  double xmax = 5;
  double ymin = -5;
  double ymax = 5;
  bool xTrigScale = false;
  bool yTrigScale = false;
  int xMaxTicks = 10;
  int yMaxTicks = 10;
  int xMaxMinorTicks = 50;
  int yMaxMinorTicks = 50;
  // The units in force: fixed ones, or those computed last while automatic.
  double xTickUnit = 1;
  double yTickUnit = 1;
  double xMinorTickUnit = 1;
  double yMinorTickUnit = 1;
  bool xAutoScale = true;
  bool yAutoScale = true;
  bool xMinorAutoScale = true;
  bool yMinorAutoScale = true;
  bool xShowTicks = true;
  bool yShowTicks = true;
  bool xShowMinorTicks = true;
  bool yShowMinorTicks = true;
  bool xShowTickLabels = true;
  bool yShowTickLabels = true;
  // Texts are UTF-8.
  bool customXTickLabelsOn = false;
  bool customYTickLabelsOn = false;
  std::vector<std::string> customXTickLabels;
  std::vector<std::string> customYTickLabels;
  std::string xAxisLabel = "x";
  std::string yAxisLabel = "y";
  // Where the axes cross, in axis units.
  double intersectionX = 0;
  double intersectionY = 0;
  int gridStyle = 3;  // 0 none, 1 horizontal, 2 vertical, 3 rectangular, 4 polar
  int axesStyle = 3;  // bit 0 the x axis, bit 1 the y axis
  bool equalScaling = false;
  bool originAlwaysViewable = false;
  bool axesAlwaysViewable = true;
  // Position flags: 1 below, 2 above, 4 left, 8 right.
  int xTickLabelPosition = 1;
  int yTickLabelPosition = 4;
  int xAxisLabelPosition = 10;
  int yAxisLabelPosition = 10;
  int fontSize = 12;
  int drawingTime = 2000;
  // In world units. The document holds only whether it differs from the
  // standard view (its setDefaultZoom flag).
  viewRect defaultView = coordsys::standardDefaultView;

  friend bool operator==(const gridSettings&, const gridSettings&) = default;
};
