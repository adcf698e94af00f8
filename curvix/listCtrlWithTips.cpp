#include "curvix/listCtrlWithTips.h"

#include <wx/tooltip.h>

#include "curvix/listTipRule.h"

// The rows' window passes its mouse events to the control, with positions in
// its own coordinates, which is what the hit test takes.
wxBEGIN_EVENT_TABLE(ListCtrlWithTips, wxListCtrl)
  EVT_MOTION(ListCtrlWithTips::onMotion)
  EVT_SIZE(ListCtrlWithTips::onSize)
wxEND_EVENT_TABLE()

ListCtrlWithTips::ListCtrlWithTips(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                   long style, const wxValidator& validator, const wxString& name)
    : wxListCtrl(parent, id, pos, size, style, validator, name) {}

ListCtrlWithTips::~ListCtrlWithTips() = default;

wxWindow* ListCtrlWithTips::rowsWindow() {
  wxWindow* rows = GetTargetWindow();
  return rows ? rows : this;
}

void ListCtrlWithTips::fillWidthWithColumn() {
  if (GetColumnCount() > 0) SetColumnWidth(0, GetClientSize().x);
}

// The list's own handler still lays the rows out.
void ListCtrlWithTips::onSize(wxSizeEvent& event) {
  fillWidthWithColumn();
  event.Skip();
}

// The motion is not passed on: the rows' own hover handling is not needed.
void ListCtrlWithTips::onMotion(wxMouseEvent& event) {
  int flags = 0;
  const long hit = HitTest(event.GetPosition(), flags);
  const curvix::TipStep step = curvix::tipStep(lastItem, hit);
  wxWindow* rows = rowsWindow();
  if (step.show) {
    wxToolTip::Enable(true);
    rows->SetToolTip(GetItemText(hit));
  } else {
    // Switching tips off first takes a tip that is showing off the screen.
    wxToolTip::Enable(false);
    rows->UnsetToolTip();
    wxToolTip::Enable(true);
  }
  lastItem = step.lastItem;
}
