#include "coordsys/dotArea.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace coordsys {

namespace {

struct piece {
  int begin;
  int end;
};

// The centres of one row of squares, a range of the sorted list.
struct centreRow {
  int top;
  std::size_t first;
  std::size_t last;
};

}  // namespace

std::vector<areaRectangle> squaresArea(std::vector<dotCentre> centres, int width) {
  std::vector<areaRectangle> area;
  if (centres.empty() || width <= 0) return area;
  const int reach = width / 2;
  std::sort(centres.begin(), centres.end(),
            [](dotCentre a, dotCentre b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  centres.erase(std::unique(centres.begin(), centres.end()), centres.end());

  std::vector<centreRow> rows;
  for (std::size_t i = 0; i < centres.size(); ++i) {
    const int top = centres[i].y - reach;
    if (rows.empty() || rows.back().top != top) rows.push_back({top, i, i});
    rows.back().last = i + 1;
  }

  // Rectangles that reach the row before the present one, by their left end.
  std::vector<std::size_t> open, stillOpen;
  std::vector<piece> pieces, merged;
  std::size_t firstRow = 0;
  std::size_t endRow = 0;
  for (int y = rows.front().top; y < rows.back().top + width; ++y) {
    // The rows of squares that cover pixel row y: tops in (y - width, y].
    while (endRow < rows.size() && rows[endRow].top <= y) ++endRow;
    while (firstRow < endRow && rows[firstRow].top <= y - width) ++firstRow;
    pieces.clear();
    for (std::size_t r = firstRow; r < endRow; ++r) {
      for (std::size_t i = rows[r].first; i < rows[r].last; ++i) {
        const int left = centres[i].x - reach;
        pieces.push_back({left, left + width});
      }
    }
    std::sort(pieces.begin(), pieces.end(), [](piece a, piece b) { return a.begin < b.begin; });
    merged.clear();
    for (const piece& p : pieces) {
      if (!merged.empty() && p.begin <= merged.back().end) {
        merged.back().end = std::max(merged.back().end, p.end);
      } else {
        merged.push_back(p);
      }
    }
    // A piece the row above ended in the same way grows that rectangle down.
    stillOpen.clear();
    std::size_t k = 0;
    for (const piece& p : merged) {
      while (k < open.size() && area[open[k]].left < p.begin) ++k;
      if (k < open.size() && area[open[k]].left == p.begin && area[open[k]].width == p.end - p.begin) {
        ++area[open[k]].height;
        stillOpen.push_back(open[k]);
        ++k;
      } else {
        stillOpen.push_back(area.size());
        area.push_back({p.begin, y, p.end - p.begin, 1});
      }
    }
    std::swap(open, stillOpen);
  }
  return area;
}

}  // namespace coordsys
