#pragma once

// The application object: it creates the one main window, named after the
// graph file given as the first command-line argument.

#include <wx/app.h>

class GraphFrame;

class MyApp : public wxApp {
 public:
  bool OnInit() override;
  // Applies a graph file to the main window; no command of the program uses it.
  void openGraphFile(const wxString& path);

  GraphFrame* frame = nullptr;  // owned by the toolkit, as every top-level window
};

wxDECLARE_APP(MyApp);

// How the main window first appears on the screen.
void showMainWindow(GraphFrame& frame);
