/*
 * Turns an axis's position flags into top-left pixel corners for its tick labels and caption. The
 * arithmetic works in along/across coordinates, and layout.pixel maps them back to x/y, so one
 * body serves both axes. layoutOf picks the constant table for the axis side. captionCorner calls
 * captionBesideTickLabels to decide whether the caption must step past the tick labels' extent.
 */
#include "coordsys/axisLayout.h"

#include "coordsys/tickLabels.h"

namespace coordsys {
namespace {

// Fields in order: side, before flag, after flag, high-end flag, tick label gap before, tick label
// gap after, caption gap at the low end, caption gap after, and caption room extra.
constexpr axisLayout xAxisLayout{axisSide::x, placeFlag::above, placeFlag::below, placeFlag::right, 6, 6, 10, 10, 0};
constexpr axisLayout yAxisLayout{axisSide::y, placeFlag::left, placeFlag::right, placeFlag::below, 11, 14, 5, 15, 5};

}  // namespace

const axisLayout& layoutOf(axisSide side) { return side == axisSide::x ? xAxisLayout : yAxisLayout; }

wxPoint tickLabelCorner(const axisSettings& axis, const axisLayout& layout, int tick, int crossing, wxSize size,
                        int extent) {
  const bool before = has(axis.tickLabelPosition, layout.before);
  // On the before side, the label's across extent and the gap are both subtracted so its far edge
  // stops short of the axis; for example, x axis crossing at 200 with a 14 px label gives 200 - 14
  // - 6 = 180.
  const int across = before ? crossing - layout.across(size) - layout.tickLabelGapBefore
                            : crossing + layout.tickLabelGapAfter;
  return layout.pixel(tickLabelStart(tick, layout.along(size), extent), across);
}

bool captionBesideTickLabels(const axisSettings& axis, const axisLayout& layout) {
  // The caption's side is the before side only when its flags include that side; otherwise it is
  // the after side.
  const placeFlag side = has(axis.labelPosition, layout.before) ? layout.before : layout.after;
  return has(axis.tickLabelPosition, side);
}

wxPoint captionCorner(const axisSettings& axis, const axisLayout& layout, int low, int high, int crossing,
                      wxSize size, wxSize tickLabels) {
  // At the high end the caption ends 10 px short of `high`; otherwise it starts captionGapLowEnd
  // pixels past `low`.
  const int along =
      has(axis.labelPosition, layout.highEnd) ? high - layout.along(size) - 10 : low + layout.captionGapLowEnd;
  const int room = captionBesideTickLabels(axis, layout) ? layout.across(tickLabels) + layout.captionRoomExtra : 0;
  const int across = has(axis.labelPosition, layout.before) ? crossing - layout.across(size) - 10 - room
                                                              : crossing + layout.captionGapAfter + room;
  return layout.pixel(along, across);
}

}  // namespace coordsys
