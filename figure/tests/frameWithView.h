#pragma once

// A shown frame holding a coordSys of 700 x 500 pixels, destroyed with the
// fixture.

#include <wx/frame.h>

#include "coordsys/coordSys.h"

struct frameWithView {
  frameWithView() {
    frame = new wxFrame(nullptr, wxID_ANY, "figure");
    window = new coordSys(frame, wxID_ANY, wxDefaultPosition, wxSize(700, 500), 0, "view");
    frame->Show();
  }
  ~frameWithView() { frame->Destroy(); }
  frameWithView(const frameWithView&) = delete;
  frameWithView& operator=(const frameWithView&) = delete;

  wxFrame* frame;
  coordSys* window;
};
