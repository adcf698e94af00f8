#pragma once

// Curvix's main window made and shown as start-up makes it, laid out on the
// display, and destroyed after the test; and the events a user's clicks send.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "coordsys/coordSysProperties.h"
#include "curvix/curvixApp.h"
#include "curvix/graphFrame.h"
#include "testing/angleModeGuard.h"
#include "testing/wxTestSupport.h"

inline GraphFrame* openMainWindow(const wxString& graphFilePath) {
  auto* frame = new GraphFrame(nullptr, wxID_ANY, graphFilePath, wxDefaultPosition, wxDefaultSize,
                               wxDEFAULT_FRAME_STYLE);
  showMainWindow(*frame, false);
  wxtest::runEventLoopUntil([frame] { return frame->graphView->GetClientSize().x > 0; });
  // Size events come in a burst; the view's last one ends what it started.
  wxtest::flushEvents();
  return frame;
}

inline void closeMainWindow(GraphFrame* frame) {
  if (!wxPendingDelete.Member(frame)) frame->Destroy();
  wxtest::flushEvents();
}

// The labels of the displayed-functions list, top row first.
inline std::vector<wxString> rowLabels(const GraphFrame& frame) {
  std::vector<wxString> labels;
  for (long row = 0; row < frame.displayedList->GetItemCount(); ++row) {
    labels.push_back(frame.displayedList->GetItemText(row));
  }
  return labels;
}

// A control named for a failure message: its class and label.
inline std::string nameOf(wxWindow* window) {
  wxString label = window->GetLabel();
  if (auto* field = dynamic_cast<wxTextCtrl*>(window)) label = field->IsMultiLine() ? "(instructions)" : "(field)";
  return (window->GetClassInfo()->GetClassName() + wxString(" \"") + label + "\"").utf8_string();
}

inline std::string rectText(const wxRect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height);
}

// The shown windows of `sizer`, through its nested sizers, in their order.
inline void collectShownWindows(wxSizer& sizer, std::vector<wxWindow*>& windows) {
  for (wxSizerItem* item : sizer.GetChildren()) {
    if (!item->IsShown()) continue;
    if (item->IsWindow()) windows.push_back(item->GetWindow());
    if (item->IsSizer()) collectShownWindows(*item->GetSizer(), windows);
  }
}

// Scrolled as a user scrolls to it, when it lies in `area`: its top to the
// top of the area, or as far as the area scrolls.
inline void scrollIntoView(wxScrolledWindow& area, wxWindow& control) {
  if (control.GetParent() != &area) return;
  int unitX = 0;
  int unitY = 0;
  area.GetScrollPixelsPerUnit(&unitX, &unitY);
  area.Scroll(-1, area.CalcUnscrolledPosition(control.GetPosition()).y / unitY);
  wxtest::flushEvents();
}

// Whether the control shows whole in the part of its parent that is shown.
inline bool wholeInView(wxWindow& control) {
  const wxWindow& parent = *control.GetParent();
  const wxRect shown(parent.ClientToScreen(wxPoint()), parent.GetClientSize());
  return shown.Contains(control.GetScreenRect());
}

// Entry `index` of the expression box picked, then Plot.
inline void plotEntry(GraphFrame& frame, unsigned index) {
  frame.expressionBox->SetSelection(static_cast<int>(index));
  wxCommandEvent picked(wxEVT_COMBOBOX, frame.expressionBox->GetId());
  picked.SetInt(static_cast<int>(index));
  frame.expressionBox->ProcessWindowEvent(picked);
  wxCommandEvent press(wxEVT_BUTTON, frame.plotButton->GetId());
  frame.plotButton->ProcessWindowEvent(press);
}

// A picture of the whole window, menus and tool bar included, for a person to
// look at, written into `folder` as `name`.
inline void writeWindowPicture(wxFrame& frame, const wxString& folder, const wxString& name) {
  const wxString path = wxFileName(folder, name).GetFullPath();
  EXPECT_TRUE(wxtest::saveWindowPicture(frame, path)) << path.utf8_string();
}

inline std::vector<wxString> entries(const wxItemContainerImmutable& box) {
  std::vector<wxString> all;
  for (unsigned i = 0; i < box.GetCount(); ++i) all.push_back(box.GetString(i));
  return all;
}

class MainWindow : public testing::Test {
 protected:
  ~MainWindow() override { closeMainWindow(frame); }

  // A button click.
  void click(wxButton* button) {
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
  }

  // A menu item chosen: a radio or check item changes its tick first.
  void choose(int id) {
    wxMenu* menu = nullptr;
    wxMenuItem* item = frame->menuBar->FindItem(id, &menu);
    ASSERT_NE(item, nullptr) << "menu item " << id;
    if (item->IsRadio()) item->Check(true);
    if (item->IsCheck()) item->Check(!item->IsChecked());
    menu->SendEvent(id, item->IsCheckable() ? item->IsChecked() : -1);
  }

  // A tool-bar tool clicked: a radio tool is pressed first.
  void clickTool(int id) {
    wxToolBarToolBase* tool = frame->toolBar->FindById(id);
    ASSERT_NE(tool, nullptr) << "tool " << id;
    if (tool->CanBeToggled()) frame->toolBar->ToggleTool(id, true);
    frame->toolBar->OnLeftClick(id, frame->toolBar->GetToolState(id));
  }

  // The text typed into the expression box and the domain fields, then Plot.
  void plot(const wxString& text, const wxString& min = "", const wxString& max = "") {
    frame->expressionBox->ChangeValue(text);
    frame->domainMinText->ChangeValue(min);
    frame->domainMaxText->ChangeValue(max);
    click(frame->plotButton);
  }

  // The data set of a list row.
  const dataSet* curveOfRow(long row) const {
    return frame->graphView->getDataSet(frame->recordOfRow(row)->dataSetId);
  }

  int propertiesWindows() const {
    int count = 0;
    for (wxWindow* child : frame->graphView->GetChildren()) {
      if (dynamic_cast<coordSysProperties*>(child)) ++count;
    }
    return count;
  }

  // The window's commands switch the angle mode; the next test starts in radians.
  wxtest::AngleModeGuard radians{0};
  GraphFrame* frame = openMainWindow("");
};

// Drawing is traced only in tests about tracing.
class QuickWindow : public MainWindow {
 protected:
  QuickWindow() { frame->drawSlowly = false; }
};
