/*
 * Starts Trevalo: it registers the image handlers, then creates, registers and shows the main
 * window.
 */
#include "trevalo/geomApp.h"

#include <wx/image.h>

#include "trevalo/geomFrame.h"

bool GeomApp::OnInit() {
  wxInitAllImageHandlers();
  frame = new GeomFrame(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE);
  SetTopWindow(frame);
  frame->Show();
  return true;
}
