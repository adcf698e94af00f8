// A picture of the main window as it starts, menus and tool bar included,
// for a person to look at. It comes last (its suite is the last one
// registered): after the screen is grabbed the windows are not repainted.

#include <wx/filename.h>

#include "curvix/tests/mainWindowFixture.h"

namespace {

class WindowPicture : public MainWindow {};

TEST_F(WindowPicture, WritesAPictureOfTheWindow) {
  const wxString path = wxFileName(CURVIX_PICTURE_DIR, "curvix-shell.png").GetFullPath();
  EXPECT_TRUE(wxtest::saveWindowPicture(*frame, path)) << path.utf8_string();
}

}  // namespace
