#pragma once

// The side column's sizer: the list, its buttons and the Instructions block
// above the tool panels, one shown at a time, each a heading over an area
// that scrolls. Every panel is given the same room, what the other items
// leave: from the height of the shortest panel, below which it never goes,
// up to that of the tallest, beyond which the stretching items (the list,
// and the instructions while shown) take every extra pixel. So the window
// can be made as short as the shortest panel allows, every panel shows whole
// once there is room for the tallest, and nothing above a panel moves when
// another is shown.

#include <vector>

#include <wx/sizer.h>
#include <wx/window.h>

namespace curvix {

class SideColumnSizer : public wxBoxSizer {
 public:
  // A panel's scrolling area, below a heading `headingHeight` high.
  struct ToolArea {
    wxWindow* area;
    int headingHeight;
  };

  SideColumnSizer() : wxBoxSizer(wxVERTICAL) {}

  // The panels must be items of this sizer; `width` is their areas' width.
  void setToolAreas(std::vector<ToolArea> areas, int width, int least, int most);
  // The column's minimum asks `least` of a panel; the room each gets when
  // laid out lies between `least` and `most`.
  void setToolRoom(int least, int most);

  wxSize CalcMin() override;
  void RepositionChildren(const wxSize& minSize) override;

 private:
  void setPanelHeights(int height);

  std::vector<ToolArea> areas_;
  int width_ = 0;
  int least_ = 0;
  int most_ = 0;
};

}  // namespace curvix
