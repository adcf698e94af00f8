// A picture of the main window showing a figure of the library at its last
// step, for a person to look at.

#include <wx/filename.h>

#include "trevalo/tests/trevaloWindows.h"

namespace {

using namespace trevalo::test;

TEST(WindowPicture, WritesAPictureOfTheMainWindow) {
  GeomFrame* frame = openMainFrame({std::string(TREVALO_THEOREMS_DIR) + "thales.xml"});
  while (frame->nextButton->IsEnabled()) click(frame->nextButton);
  const wxString path = wxFileName(TREVALO_PICTURE_DIR, "trevalo-main-frame.png").GetFullPath();
  EXPECT_TRUE(wxtest::saveWindowPicture(*frame, path)) << path.utf8_string();
  destroy(frame);
}

}  // namespace
