/*
 * Moves one cell at a time through a quadtree over a rectangle, keeping the current cell's edges,
 * its size and a stack of parent quadrants. Siblings shift one edge pair, descent halves the size
 * from the same lower-left corner, and ascent undoes the sibling shifts.
 */
#include "graphmodel/quadCellWalker.h"

void QuadCellWalker::start(double xmin, double xmax, double ymin, double ymax) {
  depth_ = 0;
  quadrant_ = 0;
  // For start(0, 8, 0, 4) the first cell is [0, 4] by [0, 2]; nextSibling then yields [4, 8] by
  // [0, 2], [4, 8] by [2, 4] and [0, 4] by [2, 4].
  cellWidth_ = (xmax - xmin) / 2;
  cellHeight_ = (ymax - ymin) / 2;
  left_ = xmin;
  right_ = left_ + cellWidth_;
  bottom_ = ymin;
  top_ = bottom_ + cellHeight_;
}

void QuadCellWalker::cell(double* left, double* right, double* bottom, double* top) const {
  *left = left_;
  *right = right_;
  *bottom = bottom_;
  *top = top_;
}

bool QuadCellWalker::nextSibling(double* left, double* right, double* bottom, double* top) {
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

void QuadCellWalker::descend(double* left, double* right, double* bottom, double* top) {
  ++depth_;
  parentQuadrants_.push(quadrant_);
  cellWidth_ /= 2;
  cellHeight_ /= 2;
  right_ = left_ + cellWidth_;
  top_ = bottom_ + cellHeight_;
  quadrant_ = 0;
  cell(left, right, bottom, top);
}

bool QuadCellWalker::ascend(double* left, double* right, double* bottom, double* top) {
  if (depth_ == 0) return false;
  // Quadrants 1 and 2 lie one width right of quadrant 0, and 2 and 3 one height above it, so these
  // shifts return to the parent's corner.
  if (quadrant_ == 1 || quadrant_ == 2) left_ -= cellWidth_;
  if (quadrant_ == 2 || quadrant_ == 3) bottom_ -= cellHeight_;
  cellWidth_ *= 2;
  cellHeight_ *= 2;
  right_ = left_ + cellWidth_;
  top_ = bottom_ + cellHeight_;
  --depth_;
  quadrant_ = parentQuadrants_.top();
  parentQuadrants_.pop();
  cell(left, right, bottom, top);
  return true;
}
