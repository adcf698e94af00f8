#include <string>

#include <gtest/gtest.h>

#include "coordsys/axisLayout.h"

namespace {

using coordsys::axisSide;
using coordsys::layoutOf;

coordsys::axisSettings placed(int tickLabelPosition, int labelPosition) {
  coordsys::axisSettings axis;
  axis.tickLabelPosition = tickLabelPosition;
  axis.labelPosition = labelPosition;
  return axis;
}

std::string text(wxPoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// Labels 20 x 12 pixels; the x axis crosses at y 150 over a width of 400,
// the y axis at x 200 over a height of 300.
TEST(AxisLayout, TickLabelsBesideTheirTickAndInsideTheDrawing) {
  struct Case {
    axisSide side;
    int position;
    int tick;
    wxPoint corner;
  };
  const Case cases[] = {
      {axisSide::x, 1, 100, {90, 156}},   // below, centred on the tick
      {axisSide::x, 2, 100, {90, 132}},   // above
      {axisSide::x, 1, 5, {0, 156}},      // kept whole at the left edge
      {axisSide::x, 1, 395, {380, 156}},  // and at the right edge
      {axisSide::y, 4, 100, {169, 94}},   // left
      {axisSide::y, 8, 100, {214, 94}},   // right
      {axisSide::y, 8, 295, {214, 288}},  // kept whole at the bottom
      {axisSide::y, 4, 2, {169, 0}},      // and at the top
  };
  for (const Case& c : cases) {
    const bool isX = c.side == axisSide::x;
    const wxPoint corner = coordsys::tickLabelCorner(placed(c.position, 10), layoutOf(c.side), c.tick,
                                                     isX ? 150 : 200, wxSize(20, 12), isX ? 400 : 300);
    EXPECT_EQ(corner, c.corner) << (isX ? "x " : "y ") << c.position << " at " << c.tick << ": " << text(corner);
  }
}

// Captions 30 x 16 pixels, tick labels at most 40 x 12; the x axis runs from
// 0 to 400 and crosses at y 150, the y axis from 300 up to 0 at x 200.
TEST(AxisLayout, CaptionsAtTheirEndAndClearOfTheTickLabels) {
  struct Case {
    axisSide side;
    int captionPosition;
    int tickLabelPosition;
    wxPoint corner;
  };
  const Case cases[] = {
      {axisSide::x, 10, 1, {360, 124}},  // above right, tick labels below
      {axisSide::x, 10, 2, {360, 112}},  // above right, above the tick labels
      {axisSide::x, 5, 1, {10, 172}},    // below left, below the tick labels
      {axisSide::x, 5, 2, {10, 160}},    // below left, tick labels above
      {axisSide::y, 10, 4, {215, 5}},    // top right, tick labels left
      {axisSide::y, 10, 8, {260, 5}},    // top right, right of the tick labels
      {axisSide::y, 5, 4, {115, 274}},   // bottom left, left of the tick labels
      {axisSide::y, 5, 8, {160, 274}},   // bottom left, tick labels right
  };
  for (const Case& c : cases) {
    const bool isX = c.side == axisSide::x;
    const coordsys::axisSettings axis = placed(c.tickLabelPosition, c.captionPosition);
    const coordsys::axisLayout& layout = layoutOf(c.side);
    const bool beside = coordsys::captionBesideTickLabels(axis, layout);
    const wxPoint corner = coordsys::captionCorner(axis, layout, 0, isX ? 400 : 300, isX ? 150 : 200, wxSize(30, 16),
                                                   beside ? wxSize(40, 12) : wxSize(0, 0));
    EXPECT_EQ(corner, c.corner) << (isX ? "x " : "y ") << c.captionPosition << "/" << c.tickLabelPosition << ": "
                                << text(corner);
  }
}

}  // namespace
