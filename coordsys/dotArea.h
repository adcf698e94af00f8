#pragma once

// The area that square dots of one colour cover, as rectangles that do not
// overlap. Filling thousands of overlapping squares makes the rasterizer
// resolve every overlap; the same area in strips that only touch is filled
// with a fraction of that work and gives the same pixels.

#include <vector>

namespace coordsys {

struct dotCentre {
  int x;
  int y;
  friend bool operator==(dotCentre, dotCentre) = default;
};

// In units of the squares' grid: a square of `width` around centre (x, y)
// covers [x - width / 2, x - width / 2 + width) across and the same down,
// where width / 2 rounds down.
struct areaRectangle {
  int left;
  int top;
  int width;
  int height;
  friend bool operator==(const areaRectangle&, const areaRectangle&) = default;
};

// Row by row from the top, each row's pieces from the left; a piece is one
// pixel high unless the rows below it have the same piece, which it then
// takes in. Centres may repeat and come in any order.
std::vector<areaRectangle> squaresArea(std::vector<dotCentre> centres, int width);

}  // namespace coordsys
