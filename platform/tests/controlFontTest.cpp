// A control given a font of its own before its window is first shown still
// gets the room its label needs once it is on the screen.

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "platform/gui/controlFont.h"
#include "testing/wxTestSupport.h"

namespace {

TEST(ControlFont, LayoutsMadeBeforeShowingLeaveRoomForTheLabel) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Fonts");
  auto* panel = new wxPanel(frame);
  auto* title = new wxStaticText(panel, wxID_ANY, "Current Tool: Definite Integral");
  auto* help = new wxStaticText(panel, wxID_ANY, "Click the display button\nbelow to graph the\nfunction.");
  auto* button = new wxButton(panel, wxID_ANY, "&Integral");
  auto* wide = new wxButton(panel, wxID_ANY, "&Area", wxDefaultPosition, wxSize(300, -1));
  // Bold and one and a half times the default size, so every label needs more room than the
  // default font would give it.
  const wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Bold().Scaled(1.5f);
  for (wxWindow* control : {static_cast<wxWindow*>(title), static_cast<wxWindow*>(help),
                            static_cast<wxWindow*>(button), static_cast<wxWindow*>(wide)}) {
    // Each control gets its font before it goes into a sizer and before the frame is shown; the
    // later layout in that case is what gets checked.
    platform::setControlFont(*control, font);
  }
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  for (wxWindow* control : {static_cast<wxWindow*>(title), static_cast<wxWindow*>(help),
                            static_cast<wxWindow*>(button), static_cast<wxWindow*>(wide)}) {
    // Proportion, flags and border are all zero, so nothing stretches and each size comes from the
    // control's best size alone.
    sizer->Add(control, 0, 0, 0);
  }
  panel->SetSizer(sizer);
  sizer->SetSizeHints(frame);
  frame->Show();
  wxtest::flushEvents();

  // The wide button is checked apart, since its width was fixed when it was made.
  for (wxWindow* control : {static_cast<wxWindow*>(title), static_cast<wxWindow*>(help),
                            static_cast<wxWindow*>(button)}) {
    // Drops any cached best size, so the size is measured again with the current font.
    control->InvalidateBestSize();
    const wxSize needed = control->GetBestSize();
    EXPECT_GE(control->GetSize().x, needed.x) << control->GetLabel();
    EXPECT_GE(control->GetSize().y, needed.y) << control->GetLabel();
    EXPECT_EQ(control->GetFont(), font);
  }
  EXPECT_GE(wide->GetSize().x, 300) << "a width asked for at creation stays";
  frame->Destroy();
  wxtest::flushEvents();
}

}  // namespace
