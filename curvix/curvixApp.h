#pragma once

// The application object: it creates the one main window, named after the
// graph file given as the first command-line argument.

#include <wx/app.h>
#include <wx/toplevel.h>

#include "platform/maximizeRequest.h"

class GraphFrame;

class MyApp : public wxApp {
 public:
  bool OnInit() override;
  // Applies a graph file to the main window; no command of the program uses it.
  void openGraphFile(const wxString& path);

  GraphFrame* frame = nullptr;  // owned by the toolkit, as every top-level window
  // Read while the application object is made, before the toolkit starts
  // threads that may read the environment.
  const bool startMaximized = platform::takeMaximizeRequest();
};

wxDECLARE_APP(MyApp);

// How the main window first appears on the screen: maximized before it is
// shown when the program that started Curvix asked for it.
void showMainWindow(wxTopLevelWindow& frame, bool maximized);
