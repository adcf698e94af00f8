#pragma once

// Conversion between world coordinates and pixels of a drawing area, over the
// visible ranges of the two axes. Pixels start at the top left, y downwards.

#include <wx/gdicmn.h>

#include "coordsys/coordAxis.h"
#include "coordsys/plotGeometry.h"

namespace coordsys {

// Pixel coordinates are kept within +-pixelLimit, so far-away points never
// reach a device context as huge numbers.
inline constexpr double pixelLimit = 10000;

class viewTransform {
 public:
  viewTransform(const coordAxis& xAxis, const coordAxis& yAxis, bool xTrigScale, bool yTrigScale, wxSize drawSize);

  // Rounded to the nearest pixel (ties to even) and clamped; NaN, which has
  // no pixel, goes to -pixelLimit.
  int toPixelX(double x) const;
  int toPixelY(double y) const;
  wxPoint toPixel(double x, double y) const { return {toPixelX(x), toPixelY(y)}; }
  double toWorldX(int px) const;
  double toWorldY(int py) const;
  // Never negative.
  double toWorldLengthX(int n) const;
  double toWorldLengthY(int n) const;
  // Signed, unclamped.
  int toPixelLengthX(double len) const;
  int toPixelLengthY(double len) const;
  // The world point falls on a pixel of the drawing area.
  bool isInView(double x, double y) const;

  wxSize drawSize() const { return {width, height}; }

 private:
  double xlo;
  double xspan;
  double yhi;
  double yspan;
  int width;
  int height;
};

}  // namespace coordsys
