#pragma once

// What a figure needs of the coordinate-system view it is shown in: the
// transforms between world coordinates and pixels of the drawing, the visible
// range, the drawing size and view update that previews use, the trace marks,
// the grid settings a figure file carries, repaints, and text measuring. A
// coordSys window provides it through coordSysFigureView; tests bind a fake.

#include <string_view>

#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "coordsys/plotRecords.h"
#include "coordsys/textMeasurer.h"

namespace geom {

class figureView : public coordsys::textMeasurer {
 public:
  // World to pixels of the drawing, rows growing downwards; rounded and
  // clamped to -10000..10000.
  virtual int toPixelX(double x) const = 0;
  virtual int toPixelY(double y) const = 0;
  wxPoint toPixel(double x, double y) const { return {toPixelX(x), toPixelY(y)}; }
  wxPoint toPixel(plotPoint p) const { return toPixel(p.x, p.y); }
  virtual double toWorldX(int px) const = 0;
  virtual double toWorldY(int py) const = 0;
  plotPoint toWorld(int px, int py) const { return {toWorldX(px), toWorldY(py)}; }
  // The world length that n pixels cover; never negative.
  virtual double toWorldLengthX(int n) const = 0;
  virtual double toWorldLengthY(int n) const = 0;
  // The pixels, rounded, that a world length covers.
  virtual int toPixelLengthX(double length) const = 0;
  virtual int toPixelLengthY(double length) const = 0;

  virtual double getVisibleXmin() const = 0;
  virtual double getVisibleXmax() const = 0;
  virtual double getVisibleYmin() const = 0;
  virtual double getVisibleYmax() const = 0;

  // The size the transforms map onto from now on; -1, -1 for the window's own.
  virtual void setDrawSize(int width, int height) = 0;
  // Recomputes the visible range from the stored one.
  virtual void updateView() = 0;

  // Trace marks, drawn by the view on every paint until cleared.
  virtual int addMarkedPoint(markedPoint& point) = 0;
  virtual void clearMarkedPoints() = 0;

  // Applies the gridProperties settings found in a whole XML text; false when
  // the text is not well-formed (what came before the error stays applied).
  virtual bool readGridProperties(std::string_view text) = 0;

  // Asks for a repaint of the whole view, background included.
  virtual void refresh() = 0;

  // textExtent, of the measurer, measures without drawing anything.
};

}  // namespace geom
