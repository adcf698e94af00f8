#include "figure/coordSysFigureView.h"

#include <wx/dcmemory.h>

#include "coordsys/coordSys.h"

int coordSysFigureView::toPixelX(double x) const { return window.toPixelX(x); }
int coordSysFigureView::toPixelY(double y) const { return window.toPixelY(y); }
double coordSysFigureView::toWorldX(int px) const { return window.toWorldX(px); }
double coordSysFigureView::toWorldY(int py) const { return window.toWorldY(py); }
double coordSysFigureView::toWorldLengthX(int n) const { return window.toWorldLengthX(n); }
double coordSysFigureView::toWorldLengthY(int n) const { return window.toWorldLengthY(n); }
int coordSysFigureView::toPixelLengthX(double length) const { return window.toPixelLengthX(length); }
int coordSysFigureView::toPixelLengthY(double length) const { return window.toPixelLengthY(length); }
double coordSysFigureView::getVisibleXmin() const { return window.getVisibleXmin(); }
double coordSysFigureView::getVisibleXmax() const { return window.getVisibleXmax(); }
double coordSysFigureView::getVisibleYmin() const { return window.getVisibleYmin(); }
double coordSysFigureView::getVisibleYmax() const { return window.getVisibleYmax(); }
void coordSysFigureView::setDrawSize(int width, int height) { window.setDrawSize(width, height); }
void coordSysFigureView::updateView() { window.updateView(); }
int coordSysFigureView::addMarkedPoint(markedPoint& point) { return window.addMarkedPoint(point); }
void coordSysFigureView::clearMarkedPoints() { window.clearMarkedPoints(); }
bool coordSysFigureView::readGridProperties(std::string_view text) { return window.readGridProperties(text); }
void coordSysFigureView::refresh() { window.Refresh(true, nullptr); }

wxSize coordSysFigureView::textExtent(const wxString& text, const wxFont& font) const {
  wxBitmap canvas(1, 1);
  wxMemoryDC dc(canvas);
  dc.SetFont(font);
  return dc.GetTextExtent(text);
}
