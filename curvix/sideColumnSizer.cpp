#include "curvix/sideColumnSizer.h"

#include <algorithm>
#include <utility>

namespace curvix {

void SideColumnSizer::setToolAreas(std::vector<ToolArea> areas, int width, int least, int most) {
  areas_ = std::move(areas);
  width_ = width;
  setToolRoom(least, most);
}

void SideColumnSizer::setToolRoom(int least, int most) {
  least_ = least;
  most_ = std::max(least, most);
}

void SideColumnSizer::setPanelHeights(int height) {
  for (const ToolArea& each : areas_) each.area->SetMinSize(wxSize(width_, height - each.headingHeight));
}

wxSize SideColumnSizer::CalcMin() {
  setPanelHeights(least_);
  return wxBoxSizer::CalcMin();
}

// The minimum was taken with the panels at their least, so what lies above
// the shown one is the column's height less that minimum.
void SideColumnSizer::RepositionChildren(const wxSize& minSize) {
  const int room = std::clamp(m_size.y - minSize.y + least_, least_, most_);
  if (room == least_) {
    wxBoxSizer::RepositionChildren(minSize);
    return;
  }
  setPanelHeights(room);
  wxBoxSizer::RepositionChildren(wxBoxSizer::CalcMin());
}

}  // namespace curvix
