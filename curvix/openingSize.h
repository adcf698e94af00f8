#pragma once

// The size the main window opens with.

#include <wx/gdicmn.h>

namespace curvix {

// `wanted`, the size that shows every tool panel whole, made no larger than
// the screen's work area, so that the window's edges, its status bar and the
// side column's last controls are all on the screen; but never below the
// window's minimum.
wxSize openingSize(wxSize wanted, wxSize minimum, wxSize workArea);

}  // namespace curvix
