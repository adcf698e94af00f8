#pragma once

// The visible world rectangle of a figure, and the clipping of a line, ray or
// segment to it: lines and rays are first extended to the rectangle's edge
// lines, then the two points are clipped by their region codes, so that an
// infinite line is drawn from edge to edge of the view.

#include "coordsys/plotRecords.h"

class clipRect {
 public:
  // Modes of `clip`.
  static constexpr int asLine = 0;
  static constexpr int asRay = 1;  // from the first point through the second
  static constexpr int asSegment = 2;

  clipRect() = default;
  // Note the argument order: both minimums first.
  clipRect(double xmin_, double ymin_, double xmax_, double ymax_);
  void setBounds(double xmin_, double ymin_, double xmax_, double ymax_);

  // Replaces the two points in place with the part to draw. True when
  // something of it lies in the rectangle, and always for a line or ray
  // parallel to an axis (whose points may then lie outside); false when it
  // misses.
  bool clip(plotPoint& first, plotPoint& second, int mode_);
  bool clipLineAsLine(plotPoint& first, plotPoint& second) { return clip(first, second, asLine); }
  bool clipLineAsRay(plotPoint& first, plotPoint& second) { return clip(first, second, asRay); }
  bool clipLineAsSegment(plotPoint& first, plotPoint& second) { return clip(first, second, asSegment); }

  // 1 above, 2 below, plus 4 right of, 8 left of the rectangle; 0 inside
  // (edges count as inside).
  int outcode(double x, double y) const;

  double xmin = 0;
  double xmax = 0;
  double ymin = 0;
  double ymax = 0;
  int mode = asLine;
  plotPoint* p1 = nullptr;
  plotPoint* p2 = nullptr;
  double result[4] = {0, 0, 0, 0};

 private:
  bool clipLine();
};
