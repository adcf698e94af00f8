#pragma once

// Curvix's graph view: the coordinate-system window inside the main frame. It
// tells its listener where the mouse is, where the user clicked and when a
// trace or a resize has ended, and plays the slide animation of curves that a graph file ties to a
// base equation. Every mouse, size and paint event goes on to the base window
// afterwards, except the paint events of a running slide.

#include <memory>
#include <vector>

#include <wx/colour.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/timer.h>

#include "coordsys/coordSys.h"
#include "curvix/graphViewListener.h"
#include "curvix/slideState.h"

class GraphCoordSys : public coordSys {
 public:
  // Always sunken and repainted whole on resize; `style` is not consulted.
  // `listener` may be null, and must outlive the view otherwise.
  GraphCoordSys(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                curvix::GraphViewListener* listener);
  ~GraphCoordSys() override;
  GraphCoordSys(const GraphCoordSys&) = delete;
  GraphCoordSys& operator=(const GraphCoordSys&) = delete;

  // Its id differs from the trace timer's, so the two never meet.
  static constexpr int slideTimerId = 2;
  static constexpr int slideInterval = 75;  // milliseconds per frame

  // Shows a copy of data set `dataSetId`, drawn in `colour`, sliding by the
  // vector (x, y) in graph units (see curvix::SlideState). Starts nothing
  // when the data set does not exist or the vector is too long for pixels.
  void animateCurve(int dataSetId, const wxColour& colour, double x, double y, bool moveBase);
  // Ends a running slide and shows the view as it is.
  void stopAnimation();

  // The markers the tools have set, in the order they came.
  const std::vector<markedPoint>& markers() const { return markedPoints; }

  bool animating = false;
  wxTimer slideTimer;
  // The sliding curve, the view without it, and the frame shown.
  std::unique_ptr<wxMemoryDC> curveDC;
  std::unique_ptr<wxMemoryDC> backgroundDC;
  std::unique_ptr<wxMemoryDC> compositeDC;
  int bufferWidth = 1;
  int bufferHeight = 1;
  curvix::SlideState slide;

 private:
  void composeFrame();
  void showBackgroundOnly();
  // A resize reports the end of a trace only once the canvases are new and
  // the base window has fitted its view to the new size.
  void finishResize();

  void onSize(wxSizeEvent& event);
  void onPaint(wxPaintEvent& event);
  void onTimer(wxTimerEvent& event);
  void onMotion(wxMouseEvent& event);
  void onLeftUp(wxMouseEvent& event);
  void onTraceDone(wxCommandEvent& event);

  // The two images of a slide, read from their canvases once per slide.
  wxImage curveImage;
  wxImage backgroundImage;
  wxImage compositeImage;
  bool resizePending = false;
  curvix::GraphViewListener* listener;

  wxDECLARE_EVENT_TABLE();
};
