/*
 * Converts between world coordinates and pixels for a fixed-scale view whose x and y scales can
 * differ, and keeps counts and copies of what the figure asks of it. Every pixel result passes
 * through clampedPixel, so a huge or NaN value still gives a bounded integer. World results come
 * straight from the integer pixel arithmetic. Marked points get ids in the order they arrive, and
 * text is measured as a grid of fixed-size characters.
 */
#include "figure/testsupport/fakeFigureView.h"

#include <algorithm>
#include <cmath>

namespace {

// Bound on every pixel value returned, which keeps results far inside the int range.
constexpr double pixelLimit = 10000;

int clampedPixel(double pixel) {
  // NaN needs its own case: std::clamp hands NaN back unchanged, and converting NaN to int is
  // undefined.
  if (std::isnan(pixel)) return static_cast<int>(-pixelLimit);
  // With the default rounding mode, 1e9 becomes 10000 and 2.5 becomes 2.
  return static_cast<int>(std::nearbyint(std::clamp(pixel, -pixelLimit, pixelLimit)));
}

}  // namespace

int fakeFigureView::toPixelX(double x) const { return clampedPixel(originX + x * pixelsPerUnit); }

// Pixel y grows downward while world y grows upward, so y = 1 at 50 pixels per unit gives 250 - 50
// = 200.
int fakeFigureView::toPixelY(double y) const { return clampedPixel(originY - y * pixelsPerUnitY); }

// The exact inverse, with no rounding: pixel 400 gives (400 - 350) / 50 = 1.0.
double fakeFigureView::toWorldX(int px) const { return static_cast<double>(px - originX) / pixelsPerUnit; }

double fakeFigureView::toWorldY(int py) const { return static_cast<double>(originY - py) / pixelsPerUnitY; }

// Lengths drop the sign, so -100 pixels and 100 pixels both give 2.0.
double fakeFigureView::toWorldLengthX(int n) const { return std::fabs(static_cast<double>(n)) / pixelsPerUnit; }

double fakeFigureView::toWorldLengthY(int n) const { return std::fabs(static_cast<double>(n)) / pixelsPerUnitY; }

int fakeFigureView::toPixelLengthX(double length) const { return clampedPixel(length * pixelsPerUnit); }

int fakeFigureView::toPixelLengthY(double length) const { return clampedPixel(length * pixelsPerUnitY); }

int fakeFigureView::addMarkedPoint(markedPoint& point) {
  // Ids start at 1 and restart after clearMarkedPoints. The caller's point gets its id before the
  // copy is stored.
  point.id = static_cast<int>(markedPoints.size()) + 1;
  markedPoints.push_back(point);
  return point.id;
}

bool fakeFigureView::readGridProperties(std::string_view text) {
  // Counted even when reading fails. Properties from successive reads pile up in one list.
  ++gridReads;
  return coordsys::readGridPropertiesText(text,
                                          [this](const coordsys::gridProperty& p) { gridProperties.push_back(p); });
}

// Counts code points per line, so "ab\ncde" gives 3 * 8 by 2 * 16, an empty text gives 0 by 16,
// and a trailing newline adds a line.
wxSize fixedTextExtent(const wxString& text) {
  int lines = 1;
  int widest = 0;
  int current = 0;
  for (const wxUniChar c : text) {
    if (c == '\n') {
      ++lines;
      current = 0;
    } else {
      widest = std::max(widest, ++current);
    }
  }
  return {widest * fakeFigureView::characterWidth, lines * fakeFigureView::lineHeight};
}
