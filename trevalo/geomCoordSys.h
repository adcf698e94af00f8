#pragma once

// Trevalo's figure view: a coordinate-system window that owns one figure,
// draws it over the grid the window paints, and lets the user drag the
// figure's objects with the left mouse button.

#include <memory>

#include <wx/event.h>

#include "coordsys/coordSys.h"
#include "figure/geom_figure.h"

class GeomCoordSys : public coordSys {
 public:
  // Always sunken and repainted whole on resize. The figure starts empty and
  // bound to no view: the owner binds it.
  GeomCoordSys(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
  ~GeomCoordSys() override;
  GeomCoordSys(const GeomCoordSys&) = delete;
  GeomCoordSys& operator=(const GeomCoordSys&) = delete;

  // The grab follows the mouse within this many pixels, whatever the zoom.
  static constexpr int grabTolerancePixels = 2;

  geom_figure* getFigure() const { return figure.get(); }
  // The object being dragged, or null.
  geom_obj* grabbedObject() const { return grabbed; }
  // Drops the grab and the mouse: before anything replaces the figure's
  // objects or changes its step, so that no drag reaches an object that is
  // gone or no longer grabbable.
  void releaseGrab();

 private:
  double grabTolerance() const { return toWorldLengthX(grabTolerancePixels); }

  void onLeftDown(wxMouseEvent& event);
  void onMotion(wxMouseEvent& event);
  void onLeftUp(wxMouseEvent& event);
  void onCaptureLost(wxMouseCaptureLostEvent& event);
  void onDrawFigure(wxCommandEvent& event);

  std::unique_ptr<geom_figure> figure = std::make_unique<geom_figure>();
  geom_obj* grabbed = nullptr;  // owned by the figure
  double lastX = 0;
  double lastY = 0;

  wxDECLARE_EVENT_TABLE();
};

namespace trevalo {

// The view every figure starts from, in the main window and in the browser's
// preview alike: x from -7 to 7 at equal scaling, ticks of 1, no axes, no
// grid, zoom keys on, drawn through a buffer; F4 comes back to it.
void setFigureViewDefaults(coordSys& view);

}  // namespace trevalo
