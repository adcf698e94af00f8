#include "trevalo/geomCoordSys.h"

#include <wx/cursor.h>

#include "platform/gui/rasterMode.h"
#include "trevalo/commandIds.h"

// The mouse events stop here: the base window's zoom rectangle and marked-
// point tips never react to the mouse in this view. The figure is drawn when
// the view that the main window creates (its id) has painted its grid.
// clang-format off
wxBEGIN_EVENT_TABLE(GeomCoordSys, coordSys)
  EVT_MOTION(GeomCoordSys::onMotion)
  EVT_LEFT_DOWN(GeomCoordSys::onLeftDown)
  EVT_LEFT_UP(GeomCoordSys::onLeftUp)
  EVT_MOUSE_CAPTURE_LOST(GeomCoordSys::onCaptureLost)
  EVT_COMMAND(trevalo::FigureViewId, coordSysDrawForegroundEvent, GeomCoordSys::onDrawFigure)
wxEND_EVENT_TABLE()
// clang-format on

GeomCoordSys::GeomCoordSys(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : coordSys(parent, id, pos, size, wxSUNKEN_BORDER | wxFULL_REPAINT_ON_RESIZE, "panel") {}

// The figure goes first: its last reset clears the marks of this window.
GeomCoordSys::~GeomCoordSys() {
  releaseGrab();
  figure.reset();
}

void GeomCoordSys::releaseGrab() {
  grabbed = nullptr;
  if (HasCapture()) ReleaseMouse();
}

void GeomCoordSys::onLeftDown(wxMouseEvent& event) {
  // The event stops here, so the toolkit does not focus the view on its own:
  // a click on the figure is what sends the zoom keys to it.
  SetFocus();
  const plotPoint at = toWorld(event.GetPosition());
  lastX = at.x;
  lastY = at.y;
  releaseGrab();
  grabbed = figure->hitTest(at.x, at.y, grabTolerance());
  // Held while dragging, so that the release reaches the view wherever the
  // pointer is.
  if (grabbed) CaptureMouse();
}

void GeomCoordSys::onMotion(wxMouseEvent& event) {
  const plotPoint at = toWorld(event.GetPosition());
  if (event.LeftIsDown()) {
    if (grabbed) {
      grabbed->drag(lastX, lastY, at.x, at.y);
      figure->updateAll();
      Refresh(true);
    }
  } else {
    SetCursor(figure->hitTest(at.x, at.y, grabTolerance()) ? wxCursor(wxCURSOR_HAND) : wxNullCursor);
  }
  lastX = at.x;
  lastY = at.y;
}

void GeomCoordSys::onLeftUp(wxMouseEvent&) { releaseGrab(); }

void GeomCoordSys::onCaptureLost(wxMouseCaptureLostEvent&) { grabbed = nullptr; }

void GeomCoordSys::onDrawFigure(wxCommandEvent& event) {
  wxDC* dc = platform::drawEventDC(event);
  if (!dc) return;
  // The window draws its grid with the mode it was given; the figure covers
  // what lies under it.
  platform::setRasterMode(*dc, wxCOPY);
  figure->draw(*dc, 0, 0);
}

void trevalo::setFigureViewDefaults(coordSys& view) {
  view.equalScaling = true;
  view.SetMinSize(wxSize(700, 500));
  view.doubleBuffered = true;
  view.setAxesStyle(0);
  view.setXAutoScale(false);
  view.setYAutoScale(false);
  view.setXTickUnit(1.0);
  view.setYTickUnit(1.0);
  view.setXmin(-7.0);
  view.setXmax(7.0);
  view.gridStyle = coordsys::code(coordsys::gridKind::none);
  view.zoomKeysDisabled = false;
  view.setDefaultView(view.getView());
}
