#pragma once

// Trevalo's application object: it creates the one main window, which opens
// the figure named as the first command-line argument.

#include <wx/app.h>

class GeomFrame;

class GeomApp : public wxApp {
 public:
  bool OnInit() override;

  GeomFrame* frame = nullptr;  // owned by the toolkit, as every top-level window
};

wxDECLARE_APP(GeomApp);
