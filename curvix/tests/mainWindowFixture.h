#pragma once

// Curvix's main window made and shown as start-up makes it, laid out on the
// display, and destroyed after the test; and the events a user's clicks send.

#include <gtest/gtest.h>
#include <wx/menu.h>

#include "coordsys/coordSysProperties.h"
#include "curvix/curvixApp.h"
#include "curvix/graphFrame.h"
#include "testing/wxTestSupport.h"

inline GraphFrame* openMainWindow(const wxString& graphFilePath) {
  auto* frame = new GraphFrame(nullptr, wxID_ANY, graphFilePath, wxDefaultPosition, wxDefaultSize,
                               wxDEFAULT_FRAME_STYLE);
  showMainWindow(*frame, false);
  wxtest::runEventLoopUntil([frame] { return frame->graphView->GetClientSize().x > 0; });
  return frame;
}

class MainWindow : public testing::Test {
 protected:
  ~MainWindow() override {
    if (!wxPendingDelete.Member(frame)) frame->Destroy();
    wxtest::flushEvents();
  }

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

  int propertiesWindows() const {
    int count = 0;
    for (wxWindow* child : frame->graphView->GetChildren()) {
      if (dynamic_cast<coordSysProperties*>(child)) ++count;
    }
    return count;
  }

  GraphFrame* frame = openMainWindow("");
};
