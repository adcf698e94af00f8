// A picture of the main window as it starts, menus and tool bar included, for
// a person to look at; and what the picture holds when another window covers
// it on the shared display.

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/timer.h>

#include "curvix/tests/mainWindowFixture.h"

namespace {

class WindowPicture : public MainWindow {};

TEST_F(WindowPicture, WritesAPictureOfTheWindow) {
  writeWindowPicture(*frame, CURVIX_PICTURE_DIR, "curvix-shell.png");
}

TEST_F(WindowPicture, AWindowOnTopDoesNotShowInIt) {
  auto* cover = new wxFrame(nullptr, wxID_ANY, "cover", frame->GetPosition(), frame->GetSize());
  cover->SetBackgroundColour(*wxRED);
  cover->Show();
  // Like another program's window on the shared display, it keeps coming to the front.
  wxTimer raiser;
  raiser.Bind(wxEVT_TIMER, [cover](wxTimerEvent&) { cover->Raise(); });
  raiser.Start(10);
  wxtest::runEventLoopUntil([cover] { return cover->IsShownOnScreen(); });
  wxtest::flushEvents();

  const wxString path = wxFileName::CreateTempFileName("curvix-picture");
  const bool saved = wxtest::saveWindowPicture(*frame, path);
  raiser.Stop();
  cover->Destroy();
  wxtest::flushEvents();
  ASSERT_TRUE(saved);
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  const wxImage picture(path, wxBITMAP_TYPE_PNG);
  wxRemoveFile(path);

  ASSERT_TRUE(picture.IsOk());
  ASSERT_EQ(picture.GetSize(), frame->GetSize());
  // A spot of the graph away from its grid lines, axes and labels: white.
  const wxPoint spot = frame->graphView->GetScreenPosition() - frame->GetScreenPosition() + wxPoint(3, 3);
  const wxColour seen(picture.GetRed(spot.x, spot.y), picture.GetGreen(spot.x, spot.y), picture.GetBlue(spot.x, spot.y));
  EXPECT_EQ(seen.GetAsString(wxC2S_HTML_SYNTAX), "#FFFFFF") << "at " << spot.x << ", " << spot.y;
}

}  // namespace
