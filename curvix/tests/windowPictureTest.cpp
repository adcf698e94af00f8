// A picture of the main window as it starts, menus and tool bar included, for
// a person to look at. Grabbing the screen stops this toolkit from repainting
// the program's windows afterwards, so this test comes last: its suite is the
// last one registered.

#include "curvix/tests/mainWindowFixture.h"

namespace {

class WindowPicture : public MainWindow {};

TEST_F(WindowPicture, WritesAPictureOfTheWindow) {
  writeWindowPicture(*frame, CURVIX_PICTURE_DIR, "curvix-shell.png");
}

}  // namespace
