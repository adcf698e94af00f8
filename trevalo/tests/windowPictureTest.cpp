// A picture of the main window showing a figure of the library at its last
// step, for a person to look at. Grabbing the screen stops this toolkit from
// repainting the program's windows afterwards, so this test comes last: its
// suite is the last one registered.

#include <wx/dcscreen.h>
#include <wx/filename.h>

#include "trevalo/tests/trevaloWindows.h"

namespace {

using namespace trevalo::test;

TEST(WindowPicture, WritesAPictureOfTheMainWindow) {
  GeomFrame* frame = openMainFrame({std::string(TREVALO_THEOREMS_DIR) + "thales.xml"});
  while (frame->nextButton->IsEnabled()) click(frame->nextButton);
  frame->Raise();
  wxtest::runEventLoopUntil([] { return false; }, std::chrono::milliseconds(300));
  const wxRect area = frame->GetScreenRect();
  wxBitmap shot(area.GetWidth(), area.GetHeight(), 24);
  {
    wxScreenDC screen;
    wxMemoryDC memory(shot);
    memory.Blit(0, 0, area.GetWidth(), area.GetHeight(), &screen, area.GetX(), area.GetY());
  }
  const wxImage image = shot.ConvertToImage();
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  const wxString path = wxFileName(TREVALO_PICTURE_DIR, "trevalo-main-frame.png").GetFullPath();
  EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG)) << path.utf8_string();
  destroy(frame);
}

}  // namespace
