// The main window on a screen whose work area is lower than the window's full
// layout: it opens within the work area, above its minimum, so that its
// edges, its status bar and the side column's last controls are all on the
// screen. The program runs on an Xvfb of its own, 1366 x 700.

#include <wx/display.h>

#include "curvix/tests/mainWindowFixture.h"

namespace {

TEST_F(MainWindow, OpensWithinASmallWorkArea) {
  const wxRect workArea = wxDisplay(frame).GetClientArea();
  ASSERT_EQ(workArea.GetSize(), wxSize(1366, 700)) << "the program runs on a screen of its own";
  const wxRect opened = frame->GetScreenRect();
  EXPECT_TRUE(workArea.Contains(opened)) << rectText(opened);
  EXPECT_GE(opened.width, frame->GetMinSize().x);
  EXPECT_GE(opened.height, frame->GetMinSize().y);
}

}  // namespace
