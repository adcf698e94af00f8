#pragma once

// Where the parts of one axis go on the drawing: the arithmetic of the axis
// painter, for either axis. Pixels are counted along the axis and across it;
// `before` is the side of smaller pixel values across (above the x axis, left
// of the y axis), the high end the end of larger pixel values along it.

#include <wx/gdicmn.h>

#include "coordsys/gridSettings.h"
#include "coordsys/labelPositions.h"

namespace coordsys {

struct axisLayout {
  axisSide side;
  placeFlag before;   // the flag of the before side
  placeFlag after;
  placeFlag highEnd;  // the caption flag of the high end
  int tickLabelGapBefore;
  int tickLabelGapAfter;
  int captionGapLowEnd;
  int captionGapAfter;
  // Added to the tick labels' extent across when a caption makes room for them.
  int captionRoomExtra;

  wxPoint pixel(int along, int across) const {
    return side == axisSide::x ? wxPoint(along, across) : wxPoint(across, along);
  }
  int along(wxPoint p) const { return side == axisSide::x ? p.x : p.y; }
  int across(wxPoint p) const { return side == axisSide::x ? p.y : p.x; }
  int along(wxSize s) const { return side == axisSide::x ? s.x : s.y; }
  int across(wxSize s) const { return side == axisSide::x ? s.y : s.x; }
};

const axisLayout& layoutOf(axisSide side);

// The top left corner of a tick label of `size` at pixel `tick` along an axis
// that crosses at pixel `crossing` and is drawn over `extent` pixels; the
// label stays inside the extent.
wxPoint tickLabelCorner(const axisSettings& axis, const axisLayout& layout, int tick, int crossing, wxSize size,
                        int extent);

// Whether the caption stands on the side of the tick labels, and must make
// room for them.
bool captionBesideTickLabels(const axisSettings& axis, const axisLayout& layout);

// The top left corner of the caption of `size`, the axis drawn from pixel
// `low` to `high` along; `tickLabels` is the extent of the widest tick label,
// needed only while the caption stands beside them.
wxPoint captionCorner(const axisSettings& axis, const axisLayout& layout, int low, int high, int crossing,
                      wxSize size, wxSize tickLabels);

}  // namespace coordsys
