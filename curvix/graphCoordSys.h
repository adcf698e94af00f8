#pragma once

// Curvix's graph view: the coordinate-system window inside the main frame,
// which also plays the slide animation of curves that a graph file ties to a
// base equation.

#include <memory>

#include <wx/dcmemory.h>
#include <wx/timer.h>

#include "coordsys/coordSys.h"

class GraphFrame;

class GraphCoordSys : public coordSys {
 public:
  // Always sunken and repainted whole on resize; `style` is not consulted.
  // The frame is the parent's parent: the view sits in the frame's panel.
  GraphCoordSys(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
  ~GraphCoordSys() override;
  GraphCoordSys(const GraphCoordSys&) = delete;
  GraphCoordSys& operator=(const GraphCoordSys&) = delete;

  // Its id differs from the trace timer's, so the two never meet.
  static constexpr int slideTimerId = 2;

  bool animating = false;
  wxTimer slideTimer;
  // The sliding curve, the view without it, and the frame shown.
  std::unique_ptr<wxMemoryDC> curveDC;
  std::unique_ptr<wxMemoryDC> backgroundDC;
  std::unique_ptr<wxMemoryDC> compositeDC;
  int bufferWidth = 1;
  int bufferHeight = 1;
  int stepsLeft = 0;
  double offsetX = 0;
  double offsetY = 0;
  double stepX = 0;
  double stepY = 0;
  GraphFrame* frame = nullptr;  // null when the view is not inside a GraphFrame
};
