#pragma once

// Depth-first walk over the cells of a quadtree on a rectangle. Depth 0 holds
// the rectangle's four quarters; each descent halves the cell. Siblings are
// visited counter-clockwise from the lower left (y grows upwards): quadrant 0
// lower left, 1 lower right, 2 upper right, 3 upper left. Every move writes
// the new cell's left, right, bottom and top.
//
// The moves are defined here so that the plotter's loop, which makes one per
// visited cell, compiles them in place.

#include <vector>

class QuadCellWalker {
 public:
  QuadCellWalker() { parentQuadrants_.reserve(64); }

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
  std::vector<int> parentQuadrants_;
  double cellWidth_ = 2;
  double cellHeight_ = 2;
  double left_ = -1;
  double right_ = 1;
  double bottom_ = -1;
  double top_ = 1;
};

inline void QuadCellWalker::start(double xmin, double xmax, double ymin, double ymax) {
  depth_ = 0;
  quadrant_ = 0;
  parentQuadrants_.clear();
  cellWidth_ = (xmax - xmin) / 2;
  cellHeight_ = (ymax - ymin) / 2;
  left_ = xmin;
  right_ = left_ + cellWidth_;
  bottom_ = ymin;
  top_ = bottom_ + cellHeight_;
}

inline void QuadCellWalker::cell(double* left, double* right, double* bottom, double* top) const {
  *left = left_;
  *right = right_;
  *bottom = bottom_;
  *top = top_;
}

inline bool QuadCellWalker::nextSibling(double* left, double* right, double* bottom, double* top) {
  switch (quadrant_) {
    case 0:
      left_ = right_;
      right_ += cellWidth_;
      break;
    case 1:
      bottom_ = top_;
      top_ += cellHeight_;
      break;
    case 2:
      right_ = left_;
      left_ -= cellWidth_;
      break;
    default:
      return false;
  }
  ++quadrant_;
  cell(left, right, bottom, top);
  return true;
}

inline void QuadCellWalker::descend(double* left, double* right, double* bottom, double* top) {
  ++depth_;
  parentQuadrants_.push_back(quadrant_);
  cellWidth_ /= 2;
  cellHeight_ /= 2;
  right_ = left_ + cellWidth_;
  top_ = bottom_ + cellHeight_;
  quadrant_ = 0;
  cell(left, right, bottom, top);
}

inline bool QuadCellWalker::ascend(double* left, double* right, double* bottom, double* top) {
  if (depth_ == 0) return false;
  if (quadrant_ == 1 || quadrant_ == 2) left_ -= cellWidth_;
  if (quadrant_ == 2 || quadrant_ == 3) bottom_ -= cellHeight_;
  cellWidth_ *= 2;
  cellHeight_ *= 2;
  right_ = left_ + cellWidth_;
  top_ = bottom_ + cellHeight_;
  --depth_;
  quadrant_ = parentQuadrants_.back();
  parentQuadrants_.pop_back();
  cell(left, right, bottom, top);
  return true;
}
