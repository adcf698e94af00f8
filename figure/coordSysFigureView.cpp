/*
 * Lets figure objects see the coordSys window through the figureView interface. Conversions,
 * visible bounds, marked points, grid text and redraw are all forwarded to the window. textExtent
 * measures on a private 1×1 memory context made on its first use, and keeps each extent under its
 * text and then its font until too many texts have been stored.
 */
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
// Refresh with true and a null rectangle erases the background and repaints the whole window.
void coordSysFigureView::refresh() { window.Refresh(true, nullptr); }

namespace {

// Labels whose values change while a figure is dragged measure new texts on
// every paint; past this many the remembered extents start again.
constexpr std::size_t rememberedTexts = 4096;

}  // namespace

wxSize coordSysFigureView::textExtent(const wxString& text, const wxFont& font) const {
  // operator[] adds an empty entry for a text not seen before, so the map size below already
  // counts this text.
  std::vector<measured>& known = extents[text];
  // Fonts under one text are searched one by one, by wxFont equality.
  for (const measured& m : known)
    if (m.font == font) return m.extent;
  // The bitmap is created before the context and handed to it, and both are kept so that later
  // measures reuse them.
  if (!measuringDC) {
    measuringBitmap = std::make_unique<wxBitmap>(1, 1);
    measuringDC = std::make_unique<wxMemoryDC>(*measuringBitmap);
  }
  wxCoord width = 0;
  wxCoord height = 0;
  measuringDC->GetTextExtent(text, &width, &height, nullptr, nullptr, &font);
  // clear() destroys the vector that known refers to, so after clearing the extent is stored
  // through a fresh lookup and not through known.
  if (extents.size() > rememberedTexts) {
    extents.clear();
    extents[text].push_back({font, {width, height}});
  } else {
    known.push_back({font, {width, height}});
  }
  return {width, height};
}
