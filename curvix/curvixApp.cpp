/*
 * On start, registers the image handlers, builds the main frame from the first argument, makes it
 * the top window and shows it. openGraphFile only forwards a path to that frame.
 */
#include "curvix/curvixApp.h"

#include <wx/image.h>

#include "curvix/graphFrame.h"

bool MyApp::OnInit() {
  wxInitAllImageHandlers();
  // Without an argument the frame receives an empty path.
  const wxString graphFilePath = argc > 1 ? argv[1] : wxString();
  frame = new GraphFrame(nullptr, wxID_ANY, graphFilePath, wxDefaultPosition, wxDefaultSize,
                         wxDEFAULT_FRAME_STYLE);
  SetTopWindow(frame);
  showMainWindow(*frame, startMaximized);
  return true;
}

void MyApp::openGraphFile(const wxString& path) { frame->loadGraphFile(path); }

void showMainWindow(wxTopLevelWindow& frame, bool maximized) {
  if (maximized) frame.Maximize();
  frame.Show();
}
