#pragma once

// Label text: lines split at line breaks, cells at tabs, the cells of every
// line set in common columns, and the block placed by its alignment bits
// (geom::labelAlignmentBit) at a position in pixels.

#include <vector>

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "figure/figureCanvas.h"
#include "coordsys/textMeasurer.h"

namespace geom {

// One cell of a laid-out label, at its place from the block's top-left corner.
struct labelCell {
  wxString text;
  wxPoint offset;
};

struct labelBlock {
  std::vector<labelCell> cells;
  wxSize size;
};

// Empty cells are dropped, and lines left without cells. A column starts one space after the
// widest cell of the column before it; a line steps down 1.05 times the
// height of "fg".
labelBlock layOutLabel(const coordsys::textMeasurer& measurer, const wxString& text, const wxFont& font);

// The size of the block that drawLabelText draws.
wxSize measureLabelText(const coordsys::textMeasurer& measurer, const wxString& text, const wxFont& font);

// The top-left corner of a block of `size` whose aligned point is at (x, y):
// hcentre before right before left, vcentre before bottom before top.
wxPoint alignedCorner(wxSize size, int x, int y, int alignment);

void drawLabelText(canvas& target, const wxString& text, int x, int y, const wxFont& font, const wxColour& colour,
                   int alignment);

// A label's position moved by its offsets, kept within a million pixels of
// the drawing so that no sum overflows and every surface can address it.
wxPoint offsetLabelPosition(wxPoint position, int offsetX, int offsetY);

}  // namespace geom
