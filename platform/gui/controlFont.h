#pragma once

// Fonts of controls that a layout must leave room for before the window is
// first shown.

#include <wx/font.h>
#include <wx/window.h>

namespace platform {

// Gives `control` the font `font`. This toolkit measures a control in a font
// of its own only once the control has been on the screen; until then its
// best size is that of its label in the font it had before. So the
// control's minimum size grows by what its label needs more in `font`, and
// sizers fitted before the window is shown leave room for the label.
void setControlFont(wxWindow& control, const wxFont& font);

}  // namespace platform
