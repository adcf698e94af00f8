/*
 * Clips a line, ray or segment to the rectangle. clip stores the two point addresses and the mode
 * in members, and clipLine then works on them: a line or ray is first stretched to the rectangle's
 * edge lines, and then the Cohen–Sutherland loop moves whichever point is outside onto the edge
 * its region code names, until both are inside or both share an outside region.
 */
#include "figure/clipRect.h"

namespace {

// An exact clip moves the two points at most six times; rounding near a
// corner can make the moves go round in circles.
constexpr int clipMoveLimit = 16;

}  // namespace

clipRect::clipRect(double xmin_, double ymin_, double xmax_, double ymax_) { setBounds(xmin_, ymin_, xmax_, ymax_); }

void clipRect::setBounds(double xmin_, double ymin_, double xmax_, double ymax_) {
  xmin = xmin_;
  ymin = ymin_;
  xmax = xmax_;
  ymax = ymax_;
}

bool clipRect::clip(plotPoint& first, plotPoint& second, int mode_) {
  p1 = &first;
  p2 = &second;
  mode = mode_;
  return clipLine();
}

int clipRect::outcode(double x, double y) const {
  int code = 0;
  if (y > ymax) {
    code |= 1;
  } else if (y < ymin) {
    code |= 2;
  }
  if (x > xmax) {
    code |= 4;
  } else if (x < xmin) {
    code |= 8;
  }
  return code;
}

bool clipRect::clipLine() {
  plotPoint& a = *p1;
  plotPoint& b = *p2;
  // m and im stay 0 for a segment parallel to an axis, and the loop still works: for a vertical
  // segment, a.x + (ymax - a.y) * 0 keeps x, and a horizontal segment only ever meets the left or
  // right edge, where y + 0 is kept.
  double m = 0;
  double im = 0;
  if (a.x == b.x) {
    if (mode == asLine) {
      a.y = ymin;
      b.y = ymax;
      return true;
    }
    if (mode == asRay) {
      b.y = b.y <= a.y ? ymin : ymax;
      return true;
    }
  } else if (a.y == b.y) {
    if (mode == asLine) {
      a.x = xmin;
      b.x = xmax;
      return true;
    }
    if (mode == asRay) {
      b.x = b.x <= a.x ? xmin : xmax;
      return true;
    }
  } else {
    m = (b.y - a.y) / (b.x - a.x);
    im = 1 / m;
    // A steep line is stretched to the top or bottom edge, a flat one to the left or right edge,
    // so the step taken along the other axis never grows by more than the width or height of the
    // rectangle.
    const bool steep = m <= -1 || m >= 1;
    if (mode == asRay) {
      if (steep) {
        // The ray runs from a through b, so b's side of a decides the edge; for a=(0,0), b=(1,3),
        // ymax=10: m=3, edge 10, b becomes (10/3, 10).
        const double edge = b.y <= a.y ? ymin : ymax;
        b = {a.x + (edge - a.y) * im, edge};
      } else {
        const double edge = b.x <= a.x ? xmin : xmax;
        b = {edge, a.y + (edge - a.x) * m};
      }
    } else if (mode == asLine) {
      if (steep) {
        // b is worked out from the a just moved onto ymax, hence (ymin - ymax); in the box -10..10
        // with a=(0,0), b=(1,2): im=0.5, a=(5,10), b=(5-10,-10)=(-5,-10).
        a = {a.x + (ymax - a.y) * im, ymax};
        b = {a.x + (ymin - ymax) * im, ymin};
      } else {
        a = {xmax, a.y + (xmax - a.x) * m};
        b = {xmin, a.y + (xmin - xmax) * m};
      }
    }
  }
  for (int move = 0; move < clipMoveLimit; ++move) {
    const int codeA = outcode(a.x, a.y);
    const int codeB = outcode(b.x, b.y);
    if (codeA == 0 && codeB == 0) return true;
    // Both points lie above, below, left or right of the rectangle on the same side, so nothing of
    // the line between them can be inside.
    if ((codeA & codeB) != 0) return false;
    // The first point is moved while it is outside; only then is the second moved.
    const int code = codeA != 0 ? codeA : codeB;
    plotPoint edgePoint;
    if (code & 1) {
      // Each crossing is taken from a, which stays on the same line even after it has been moved,
      // with im for the top and bottom edges and m for the sides.
      edgePoint = {a.x + (ymax - a.y) * im, ymax};
    } else if (code & 2) {
      edgePoint = {a.x + (ymin - a.y) * im, ymin};
    } else if (code & 4) {
      edgePoint = {xmax, a.y + (xmax - a.x) * m};
    } else {
      edgePoint = {xmin, a.y + (xmin - a.x) * m};
    }
    (codeA != 0 ? a : b) = edgePoint;
  }
  // The move limit ran out without both points coming inside, and this counts as a miss.
  return false;
}
