#pragma once

// Every setting of a coordSys window that its gridProperties document holds,
// as one record of plain values with the defaults of a new window: the two
// axes and what they share. The window holds its settings in one such record;
// the reader, the writer and the properties window go through it too, and
// the key table (gridPropertyTable.h) gives each field its key.

#include <vector>

#include <wx/string.h>

#include "coordsys/plotGeometry.h"

namespace coordsys {

// The default view of a new window, in world units.
inline constexpr viewRect standardDefaultView{-5, 5, -5, 5};

enum class axisSide { x, y };

// The grid drawn behind the axes: the codes of gridStyle.
enum class gridKind : int { none = 0, horizontal = 1, vertical = 2, rectangular = 3, polar = 4 };

constexpr int code(gridKind kind) { return static_cast<int>(kind); }

// The settings of one axis.
struct axisSettings {
  // The stored view range, in axis units (multiples of pi under trig scale).
  double min = -5;
  double max = 5;
  bool trigScale = false;
  int maxTicks = 10;
  int maxMinorTicks = 50;
  // The units in force: fixed ones, or those computed last while automatic.
  double tickUnit = 1;
  double minorTickUnit = 1;
  bool autoScale = true;
  bool minorAutoScale = true;
  bool showTicks = true;
  bool showMinorTicks = true;
  bool showTickLabels = true;
  // Whether the axis line itself is drawn: the axes style's bit of this axis.
  bool visible = true;
  bool customTickLabelsOn = false;
  std::vector<wxString> customTickLabels{};
  wxString label{};
  // Sums of placeFlag codes (labelPositions.h): below the x axis, above and
  // right for a caption.
  int tickLabelPosition = 1;
  int labelPosition = 10;

  friend bool operator==(const axisSettings&, const axisSettings&) = default;
};

struct gridSettings {
  axisSettings x{.label = "x"};
  axisSettings y{.label = "y", .tickLabelPosition = 4};
  // Where the axes cross, in axis units.
  plotPoint axisIntersection{0, 0};
  // A gridKind code; a file may give any other number, which draws no grid.
  int gridStyle = code(gridKind::rectangular);
  bool equalScaling = false;
  bool originAlwaysViewable = false;
  bool axesAlwaysViewable = true;
  int fontSize = 12;
  int drawingTime = 2000;
  // In world units. The document holds only whether it differs from the
  // standard view (its setDefaultZoom flag).
  viewRect defaultView = standardDefaultView;

  axisSettings& axis(axisSide side) { return side == axisSide::x ? x : y; }
  const axisSettings& axis(axisSide side) const { return side == axisSide::x ? x : y; }
  // Bit 0 the x axis, bit 1 the y axis; other bits are ignored.
  int axesStyle() const { return (x.visible ? 1 : 0) | (y.visible ? 2 : 0); }
  void setAxesStyle(int style) {
    x.visible = (style & 1) != 0;
    y.visible = (style & 2) != 0;
  }

  friend bool operator==(const gridSettings&, const gridSettings&) = default;
};

}  // namespace coordsys
