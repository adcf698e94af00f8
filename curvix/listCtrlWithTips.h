#pragma once

// The displayed-functions list: a report-mode list control that shows the
// whole label of the row under the mouse as a tool tip, since its one narrow
// column may cut long labels.

#include <wx/listctrl.h>

class ListCtrlWithTips : public wxListCtrl {
 public:
  ListCtrlWithTips(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                   const wxValidator& validator, const wxString& name);
  ~ListCtrlWithTips() override;

  // The window that holds the rows, which the mouse is over, and so the one
  // whose tool tip shows.
  wxWindow* rowsWindow();

  // The one column spans the rows' whole visible width, and keeps doing so
  // when the list is resized or a scroll bar takes part of it.
  void fillWidthWithColumn();

  long lastItem = -1;  // the row under the mouse at the last motion; -1 for none

 private:
  void onMotion(wxMouseEvent& event);
  void onSize(wxSizeEvent& event);

  wxDECLARE_EVENT_TABLE();
};
