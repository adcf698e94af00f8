/*
 * layOutLabel splits the text into lines and tab cells, measures each cell through the measurer,
 * and gives every column the width of its widest cell plus one space. It then offsets each cell
 * from the block's top-left corner. measureLabelText and drawLabelText reuse this layout, so the
 * measured size is the size drawn when both use the same measurer. Every coordinate is clamped to
 * within one million so that it fits an int.
 */
#include "figure/labelText.h"

#include <algorithm>
#include <cstdint>

#include <wx/tokenzr.h>

#include "figure/geom_appearance.h"

namespace geom {
namespace {

constexpr std::int64_t coordinateLimit = 1'000'000;

// Clamps in 64 bits before narrowing, so the cast never overflows.
int limited(std::int64_t value) { return static_cast<int>(std::clamp(value, -coordinateLimit, coordinateLimit)); }

std::vector<wxString> pieces(const wxString& text, const wxString& separator) {
  std::vector<wxString> found;
  // wxTOKEN_STRTOK drops empty tokens: "a\t\tb" gives {"a", "b"}, so b lands in column 1.
  wxStringTokenizer tokens(text, separator, wxTOKEN_STRTOK);
  while (tokens.HasMoreTokens()) found.push_back(tokens.GetNextToken());
  return found;
}

}  // namespace

labelBlock layOutLabel(const coordsys::textMeasurer& measurer, const wxString& text, const wxFont& font) {
  labelBlock block;
  std::vector<std::vector<wxString>> lines;
  for (const wxString& line : pieces(text, "\n")) {
    std::vector<wxString> cells = pieces(line, "\t");
    if (!cells.empty()) lines.push_back(std::move(cells));
  }
  // Text made only of separators gives a block with no cells.
  if (lines.empty()) return block;

  const std::int64_t space = measurer.textExtent(" ", font).x;
  std::vector<std::vector<int>> widths(lines.size());
  std::vector<std::int64_t> columns;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (std::size_t j = 0; j < lines[i].size(); ++j) {
      const int width = measurer.textExtent(lines[i][j], font).x;
      widths[i].push_back(width);
      // A line with more cells than any line before it opens a new column.
      if (j == columns.size()) columns.push_back(0);
      // The column width includes one space: with cells 30 and 50 wide and a space of 4, the next
      // column starts at x = 54.
      columns[j] = std::max(columns[j], width + space);
    }
  }

  const int lineStep = static_cast<int>(measurer.textExtent("fg", font).y * 1.05);
  std::int64_t blockWidth = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::int64_t x = 0;
    for (std::size_t j = 0; j < lines[i].size(); ++j) {
      block.cells.push_back({lines[i][j], {limited(x), limited(static_cast<std::int64_t>(i) * lineStep)}});
      // The width uses the last cell's own width, so the block has no trailing space.
      blockWidth = std::max(blockWidth, x + widths[i][j]);
      x += columns[j];
    }
  }
  block.size = {limited(blockWidth), limited(static_cast<std::int64_t>(lines.size()) * lineStep)};
  return block;
}

wxSize measureLabelText(const coordsys::textMeasurer& measurer, const wxString& text, const wxFont& font) {
  return layOutLabel(measurer, text, font).size;
}

wxPoint alignedCorner(wxSize size, int x, int y, int alignment) {
  // Centring halves in double and truncates; when no vertical bit is set, y stays as the top.
  if (alignment & alignVCentre) {
    y = static_cast<int>(y - size.y / 2.0);
  } else if (alignment & alignBottom) {
    y -= size.y;
  }
  if (alignment & alignHCentre) {
    x = static_cast<int>(x - size.x / 2.0);
  } else if (alignment & alignRight) {
    x -= size.x;
  }
  return {x, y};
}

void drawLabelText(canvas& target, const wxString& text, int x, int y, const wxFont& font, const wxColour& colour,
                   int alignment) {
  // The canvas measures its own text, so the block matches what it draws.
  const labelBlock block = layOutLabel(target, text, font);
  const wxPoint corner = alignedCorner(block.size, x, y, alignment);
  for (const labelCell& cell : block.cells) target.drawText(cell.text, corner + cell.offset, font, colour);
}

wxPoint offsetLabelPosition(wxPoint position, int offsetX, int offsetY) {
  // Adds in 64 bits, so extreme offsets clamp instead of wrapping.
  return {limited(std::int64_t{position.x} + offsetX), limited(std::int64_t{position.y} + offsetY)};
}

}  // namespace geom
