// The view-mapping members of coordSys: thin wrappers that hand the window's
// settings, size and a text measurer to viewMapping.

#include <numbers>

#include <wx/dcclient.h>

#include "coordsys/coordSys.h"
#include "platform/gui/labelFont.h"

namespace {

// The same face is used for the tick labels and the axis captions.
constexpr const char* labelFaceName = "Times New Roman";

}  // namespace

wxFont coordSys::tickLabelFont() const { return platform::labelFont(labelFaceName, grid_.fontSize, false); }

// Differs from tickLabelFont only in being two points larger and in passing true to labelFont.
wxFont coordSys::captionFont() const { return platform::labelFont(labelFaceName, grid_.fontSize + 2, true); }

// Uses the window's current draw size; transformAt maps for any size the caller gives.
coordsys::viewTransform coordSys::transform() const { return transformAt(getDrawSize()); }

coordsys::viewTransform coordSys::transformAt(wxSize size) const {
  return coordsys::viewTransform(*xAxis, *yAxis, xTrigScale, yTrigScale, size);
}

// Builds a new mapping on every call from grid_, both axes, the draw size and the fonts, with dc
// used to measure text. Nothing is kept between calls, so each wrapper below measures again.
coordsys::measuredMapping coordSys::mappingOn(const wxDC& dc) {
  return coordsys::measuredMapping(grid_, *xAxis, *yAxis, getDrawSize(), dc, tickLabelFont(), captionFont());
}

// Measures on a client DC of this window, so it needs no DC from the caller.
void coordSys::updateView() {
  wxClientDC dc(this);
  mappingOn(dc)->updateView();
}

void coordSys::includeAxes(wxDC& dc, double& xlo, double& xhi, double& ylo, double& yhi, int which) {
  mappingOn(dc)->includeAxes(xlo, xhi, ylo, yhi, which);
}

void coordSys::getMargins(wxDC& dc, double& left, double& right, double& top, double& bottom, bool forWidening) {
  mappingOn(dc)->getMargins(left, right, top, bottom, forWidening);
}

void coordSys::getMarginPixels(wxDC& dc, int& left, int& right, int& top, int& bottom) {
  mappingOn(dc)->getMarginPixels(left, right, top, bottom);
}

void coordSys::applyEqualScaling(double& xlo, double& xhi, double& ylo, double& yhi) {
  coordsys::applyEqualScaling(xlo, xhi, ylo, yhi, getDrawSize(), xTrigScale, yTrigScale);
}

// Opens its own client DC. The overloads below all go through this one, so the world crossing is
// the pixel crossing mapped back by toWorld and carries that pixel rounding.
wxPoint coordSys::getAxisCrossingPixel() {
  wxClientDC dc(this);
  return mappingOn(dc)->getAxisCrossingPixel();
}

void coordSys::getAxisCrossingPixel(int& px, int& py) {
  const wxPoint p = getAxisCrossingPixel();
  px = p.x;
  py = p.y;
}

plotPoint coordSys::getAxisCrossing() {
  const wxPoint p = getAxisCrossingPixel();
  return toWorld(p);
}

void coordSys::getAxisCrossing(double& x, double& y) {
  const plotPoint p = getAxisCrossing();
  x = p.x;
  y = p.y;
}

// These measure with the DC the caller passes in, not with a new client DC.
wxSize coordSys::getYTickLabelExtent(wxDC& dc) { return mappingOn(dc)->getYTickLabelExtent(); }
wxSize coordSys::getXTickLabelExtent(wxDC& dc) { return mappingOn(dc)->getXTickLabelExtent(); }
wxSize coordSys::getYAxisLabelExtent(wxDC& dc) { return mappingOn(dc)->getYAxisLabelExtent(); }
wxSize coordSys::getXAxisLabelExtent(wxDC& dc) { return mappingOn(dc)->getXAxisLabelExtent(); }
