// A figure on a coordSys window and on device contexts: the window bound
// through its adapter, drawing a figure or one object on a context, and
// preview pictures.

#include <wx/brush.h>
#include <wx/dcmemory.h>

#include "figure/coordSysFigureView.h"
#include "figure/dcCanvas.h"
#include "figure/geom_figure.h"

namespace {

// Pictures are drawn 700 units wide and scaled to the bitmap.
constexpr int pictureUnits = 700;

}  // namespace

geom_figure::geom_figure(coordSys* window_) : geom_figure() { setCoordSys(window_); }

void geom_figure::draw(wxDC& dc, int from, int to) {
  geom::dcCanvas target(dc, view);
  draw(target, from, to);
}

void geom_obj::draw(wxDC& dc) {
  geom::dcCanvas target(dc, figure ? figure->getView() : nullptr);
  draw(target);
}

wxBitmap geom_figure::renderBitmap(int width, int height, int step) {
  if (width <= 0 || height <= 0 || !view) return wxNullBitmap;
  view->setDrawSize(pictureUnits, static_cast<int>(static_cast<long long>(height) * pictureUnits / width));
  view->updateView();
  wxBitmap picture(width, height, 24);
  wxMemoryDC dc(picture);
  const int remembered = currentStep;
  if (step >= 1) {
    gotoStep(step);
  } else {
    lastStep();
  }
  // Cleared rather than covered by a rectangle: the toolkit's smoothed
  // rectangle leaves the last row and column a little grey.
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  const double scale = static_cast<double>(width) / pictureUnits;
  dc.SetUserScale(scale, scale);
  draw(dc, 0, 0);
  gotoStep(remembered);
  dc.SelectObject(wxNullBitmap);
  return picture;
}

void geom_figure::setCoordSys(coordSys* window_) {
  lastTraceMarks.clear();
  windowView = window_ ? std::make_unique<coordSysFigureView>(*window_) : nullptr;
  window = window_;
  view = windowView.get();
}
