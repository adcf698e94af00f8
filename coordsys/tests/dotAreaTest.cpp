// The area of square dots as rectangles that do not overlap, against the
// squares laid on a grid one by one.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "coordsys/dotArea.h"

namespace {

using coordsys::areaRectangle;
using coordsys::dotCentre;
using coordsys::squaresArea;

constexpr int gridSize = 64;
constexpr int origin = 16;  // grid cell of coordinate 0, so that negative centres fit

// How often each grid cell is covered.
using coverage = std::vector<int>;

void cover(coverage& grid, int left, int top, int width, int height) {
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) ++grid[(y + origin) * gridSize + x + origin];
  }
}

std::string compare(const std::vector<dotCentre>& centres, int width) {
  coverage squares(gridSize * gridSize), rectangles(gridSize * gridSize);
  for (const dotCentre c : centres) cover(squares, c.x - width / 2, c.y - width / 2, width, width);
  for (const areaRectangle& r : squaresArea(centres, width)) cover(rectangles, r.left, r.top, r.width, r.height);
  for (int i = 0; i < gridSize * gridSize; ++i) {
    const std::string at = " at (" + std::to_string(i % gridSize - origin) + ", " + std::to_string(i / gridSize - origin) + ")";
    if (rectangles[i] > 1) return "rectangles overlap" + at;
    if ((squares[i] > 0) != (rectangles[i] > 0)) return "the area differs" + at;
  }
  return "";
}

TEST(DotArea, CoversTheSquaresExactlyOnce) {
  std::vector<dotCentre> curve;
  for (int i = 0; i < 40; ++i) curve.push_back({i / 2, (i * i) % 37 - 10});
  std::vector<dotCentre> shuffledRepeats = curve;
  for (int i = 0; i < 40; i += 3) shuffledRepeats.push_back(curve[static_cast<std::size_t>(39 - i)]);
  struct Case {
    const char* what;
    std::vector<dotCentre> centres;
  };
  const Case cases[] = {
      {"one dot", {{0, 0}}},
      {"a dot on negative coordinates", {{-7, -5}}},
      {"neighbours that overlap", {{0, 0}, {1, 0}, {1, 1}, {3, 2}}},
      {"dots that only touch", {{0, 0}, {4, 0}, {0, 4}}},
      {"a gap between rows", {{0, 0}, {0, 12}}},
      {"a column whose pieces merge downwards", {{5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4}}},
      {"a staircase", {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
      {"a curve", curve},
      {"the curve with repeats out of order", shuffledRepeats},
  };
  for (const Case& c : cases) {
    for (const int width : {1, 2, 3, 4, 5, 8}) {
      EXPECT_EQ(compare(c.centres, width), "") << c.what << ", width " << width;
    }
  }
}

// Rows with the same piece become one rectangle: the fill has fewer edges.
TEST(DotArea, SamePiecesInRowsBelowJoinOneRectangle) {
  const std::vector<areaRectangle> column = squaresArea({{5, 0}, {5, 1}, {5, 2}, {5, 1}}, 2);
  EXPECT_EQ(column, (std::vector<areaRectangle>{{4, -1, 2, 4}}));
  EXPECT_TRUE(squaresArea({}, 4).empty());
}

}  // namespace
