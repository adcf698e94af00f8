/*
 * Maps world coordinates to pixels and back. The constructor captures both axis ranges in world
 * units (axis units times the trig factor) along with the area size. Each conversion is then a
 * linear map, with y measured down from yhi. Positions are clamped to the pixel limit. Lengths are
 * only rounded into an int range.
 */
#include "coordsys/viewTransform.h"

#include <algorithm>
#include <cmath>

#include "coordsys/trigScale.h"

namespace coordsys {

namespace {

int toPixelCoordinate(double v) {
  // A NaN would survive the clamp and give an undefined int conversion, so it is mapped to a fixed
  // value first.
  if (std::isnan(v)) return static_cast<int>(-pixelLimit);
  return static_cast<int>(std::nearbyint(std::clamp(v, -pixelLimit, pixelLimit)));
}

int roundedCount(double v) {
  // Lengths are not clamped, but they must still fit an int.
  if (std::isnan(v)) return 0;
  constexpr double intLimit = 2147483647.0;
  return static_cast<int>(std::nearbyint(std::clamp(v, -intLimit, intLimit)));
}

// An empty drawing area has no pixels to divide by; it maps as one pixel.
double divisor(int extent) { return extent > 0 ? extent : 1; }

}  // namespace

viewTransform::viewTransform(const coordAxis& xAxis, const coordAxis& yAxis, bool xTrigScale, bool yTrigScale,
                             wxSize drawSize)
    : width(drawSize.x), height(drawSize.y) {
  const double xScale = coordsys::trigScaleFactor(xTrigScale);
  const double yScale = coordsys::trigScaleFactor(yTrigScale);
  xlo = xAxis.min * xScale;
  xspan = (xAxis.max - xAxis.min) * xScale;
  yhi = yAxis.max * yScale;
  yspan = (yAxis.max - yAxis.min) * yScale;
}

// For example, with xlo = 0, xspan = 10 and width 500, x = 2.5 maps to pixel 125.
int viewTransform::toPixelX(double x) const { return toPixelCoordinate(width * (x - xlo) / xspan); }

int viewTransform::toPixelY(double y) const { return toPixelCoordinate(height * (yhi - y) / yspan); }

double viewTransform::toWorldX(int px) const { return xlo + xspan * px / divisor(width); }

double viewTransform::toWorldY(int py) const { return yhi - yspan * py / divisor(height); }

// A length is the distance between the world points of pixels 0 and n. Taking the absolute value
// hides the downward y direction.
double viewTransform::toWorldLengthX(int n) const { return std::fabs(toWorldX(n) - toWorldX(0)); }

double viewTransform::toWorldLengthY(int n) const { return std::fabs(toWorldY(n) - toWorldY(0)); }

int viewTransform::toPixelLengthX(double len) const { return roundedCount(len * width / xspan); }

int viewTransform::toPixelLengthY(double len) const { return roundedCount(len * height / yspan); }

bool viewTransform::isInView(double x, double y) const {
  const int px = toPixelX(x);
  const int py = toPixelY(y);
  // The ranges are half-open, so the pixel at x = width or y = height lies outside.
  return 0 <= px && px < width && 0 <= py && py < height;
}

}  // namespace coordsys
