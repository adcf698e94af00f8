/*
 * Grows a control's minimum size by the extra room its label, without mnemonics, needs in a new
 * font, measuring both fonts in an off-screen memory context.
 */
#include "platform/gui/controlFont.h"

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/dcmemory.h>

namespace platform {

namespace {

wxSize labelExtent(const wxString& label, const wxFont& font) {
  wxBitmap canvas(1, 1);
  wxMemoryDC dc(canvas);
  dc.SetFont(font);
  return dc.GetMultiLineTextExtent(label);
}

}  // namespace

void setControlFont(wxWindow& control, const wxFont& font) {
  const wxString label = wxControl::RemoveMnemonics(control.GetLabel());
  const wxSize before = labelExtent(label, control.GetFont());
  const wxSize best = control.GetBestSize();
  control.SetFont(font);
  const wxSize after = labelExtent(label, font);
  // Only growth is added: with best width 60 and a label 40 wide before and 55 after, the width
  // becomes 75, while a smaller font leaves it at 60.
  const wxSize grown(best.x + std::max(0, after.x - before.x), best.y + std::max(0, after.y - before.y));
  // A size the control was made with stays where it is the larger.
  const wxSize made = control.GetMinSize();
  control.SetMinSize(wxSize(std::max(made.x, grown.x), std::max(made.y, grown.y)));
}

}  // namespace platform
