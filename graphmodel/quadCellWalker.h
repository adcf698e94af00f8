#pragma once

// Depth-first walk over the cells of a quadtree on a rectangle. Depth 0 holds
// the rectangle's four quarters; each descent halves the cell. Siblings are
// visited counter-clockwise from the lower left (y grows upwards): quadrant 0
// lower left, 1 lower right, 2 upper right, 3 upper left. Every move writes
// the new cell's left, right, bottom and top.

#include <deque>
#include <stack>

class QuadCellWalker {
 public:
  QuadCellWalker() = default;

  // The lower-left quarter of the region, at depth 0.
  void start(double xmin, double xmax, double ymin, double ymax);
  void cell(double* left, double* right, double* bottom, double* top) const;
  // False at quadrant 3, with nothing changed.
  bool nextSibling(double* left, double* right, double* bottom, double* top);
  // The lower-left quarter of the current cell.
  void descend(double* left, double* right, double* bottom, double* top);
  // False at depth 0, with nothing changed.
  bool ascend(double* left, double* right, double* bottom, double* top);

  int depth() const { return depth_; }
  int quadrant() const { return quadrant_; }

 private:
  int depth_ = 0;
  int quadrant_ = 0;
  std::stack<int, std::deque<int>> parentQuadrants_;
  double cellWidth_ = 2;
  double cellHeight_ = 2;
  double left_ = -1;
  double right_ = 1;
  double bottom_ = -1;
  double top_ = 1;
};
