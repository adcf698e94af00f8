#pragma once

// Whether a shape that a figure object drew puts ink inside a label's box:
// lines, outlines of circles and arcs, and filled discs, sectors and marks,
// as a recording canvas keeps them. Boxes are open: ink along an edge is
// beside the text, not in it.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <wx/gdicmn.h>

#include "figure/testsupport/recordingCanvas.h"
#include "trevalo/tests/drawnLabels.h"

namespace trevalo::test {

struct pixelPoint {
  double x, y;
};

inline bool strictlyInside(const wxRect& box, pixelPoint p) {
  return box.x < p.x && p.x < box.x + box.width && box.y < p.y && p.y < box.y + box.height;
}

// Directions on the screen are measured anticlockwise, as the eye sees them,
// though pixel rows grow downwards.
inline double screenDirection(pixelPoint from, pixelPoint to) {
  const double d = std::atan2(from.y - to.y, to.x - from.x);
  return d < 0 ? d + 2 * std::numbers::pi : d;
}

// The anticlockwise turn from `start` to `direction`, in [0, 2pi).
inline double turnFrom(double start, double direction) {
  const double turn = std::fmod(direction - start, 2 * std::numbers::pi);
  return turn < 0 ? turn + 2 * std::numbers::pi : turn;
}

// Half-pixel samples of a region inside the box that a filled shape with
// bounding box `bounds` covers, where `covers` says which points it covers.
template <class Covers>
bool regionInside(const wxRect& box, const wxRect& bounds, Covers covers) {
  const wxRect both = box.Intersect(wxRect(bounds.x - 1, bounds.y - 1, bounds.width + 2, bounds.height + 2));
  if (both.IsEmpty()) return false;
  for (double y = both.y; y <= both.y + both.height; y += 0.5)
    for (double x = both.x; x <= both.x + both.width; x += 0.5)
      if (strictlyInside(box, {x, y}) && covers(pixelPoint{x, y})) return true;
  return false;
}

// Samples at most half a pixel apart along the arc of the ellipse in `box`
// from `startDegrees` anticlockwise through `spanDegrees`.
inline bool outlineInside(const wxRect& box, const wxRect& ellipse, double startDegrees, double spanDegrees) {
  const double rx = ellipse.width / 2.0, ry = ellipse.height / 2.0;
  const double cx = ellipse.x + rx, cy = ellipse.y + ry;
  const double span = spanDegrees * std::numbers::pi / 180;
  const int samples = std::max(8, static_cast<int>(std::ceil(span * std::max(rx, ry) / 0.5)));
  for (int i = 0; i <= samples; ++i) {
    const double t = startDegrees * std::numbers::pi / 180 + span * i / samples;
    if (strictlyInside(box, {cx + rx * std::cos(t), cy - ry * std::sin(t)})) return true;
  }
  return false;
}

inline bool filled(const recordedShape& shape) {
  return shape.brushStyle != wxBRUSHSTYLE_TRANSPARENT && shape.brushStyle != wxBRUSHSTYLE_INVALID;
}

inline bool inPolygon(const std::vector<wxPoint>& corners, pixelPoint p) {
  bool inside = false;
  for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const wxPoint a = corners[i], b = corners[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y))
      inside = !inside;
  }
  return inside;
}

// Whether `shape`, not a text, puts ink inside `box`.
inline bool inkInside(const recordedShape& shape, const wxRect& box) {
  using kind = recordedShape::kind;
  switch (shape.what) {
    case kind::line:
      return crosses(box, shape.points[0], shape.points[1]) ||
             strictlyInside(box, {double(shape.points[0].x), double(shape.points[0].y)});
    case kind::ellipse: {
      const wxRect& e = shape.box;
      if (!filled(shape)) return outlineInside(box, e, 0, 360);
      const double rx = e.width / 2.0, ry = e.height / 2.0;
      return regionInside(box, e, [&](pixelPoint p) {
        const double u = (p.x - e.x - rx) / rx, v = (p.y - e.y - ry) / ry;
        return u * u + v * v <= 1;
      });
    }
    case kind::ellipticArc: {
      double span = shape.endDegrees - shape.startDegrees;
      while (span <= 0) span += 360;
      return outlineInside(box, shape.box, shape.startDegrees, span);
    }
    case kind::arc: {
      // A sector about its centre from its start anticlockwise to its end;
      // equal ends give the whole disc.
      const wxPoint s = shape.points[0], e = shape.points[1], c = shape.points[2];
      const pixelPoint centre{double(c.x), double(c.y)};
      const double r = std::hypot(s.x - c.x, s.y - c.y);
      const double from = screenDirection(centre, {double(s.x), double(s.y)});
      const double span =
          s == e ? 2 * std::numbers::pi : turnFrom(from, screenDirection(centre, {double(e.x), double(e.y)}));
      const int reach = static_cast<int>(std::ceil(r));
      return regionInside(box, wxRect(c.x - reach, c.y - reach, 2 * reach + 1, 2 * reach + 1), [&](pixelPoint p) {
        return std::hypot(p.x - centre.x, p.y - centre.y) <= r && turnFrom(from, screenDirection(centre, p)) <= span;
      });
    }
    case kind::polygon: {
      const std::vector<wxPoint>& corners = shape.points;
      for (std::size_t i = 0; i < corners.size(); ++i)
        if (crosses(box, corners[i], corners[(i + 1) % corners.size()])) return true;
      if (!filled(shape)) return false;
      wxRect bounds(corners.front(), corners.front());
      for (const wxPoint& p : corners) bounds.Union(wxRect(p, p));
      return regionInside(box, bounds, [&](pixelPoint p) { return inPolygon(corners, p); });
    }
    case kind::text:
      return false;
  }
  return false;
}

}  // namespace trevalo::test
