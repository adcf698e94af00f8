#pragma once

// Points, rectangles and polylines of the plane in world units: plain values
// that need no toolkit, for the records, the settings and the figure model.

#include <vector>

struct plotPoint {
  double x;
  double y;

  friend bool operator==(const plotPoint&, const plotPoint&) = default;
};

struct viewRect {
  double xmin;
  double xmax;
  double ymin;
  double ymax;

  friend bool operator==(const viewRect&, const viewRect&) = default;
};

using polyline = std::vector<plotPoint>;
