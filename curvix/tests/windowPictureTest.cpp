// A picture of the main window as it starts, menus and tool bar included, for
// a person to look at.

#include "curvix/tests/mainWindowFixture.h"

namespace {

class WindowPicture : public MainWindow {};

TEST_F(WindowPicture, WritesAPictureOfTheWindow) {
  writeWindowPicture(*frame, CURVIX_PICTURE_DIR, "curvix-shell.png");
}

}  // namespace
