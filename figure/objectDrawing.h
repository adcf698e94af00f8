#pragma once

// What the draw steps of the figure classes share: the view they draw
// through, the test for coordinates that can be drawn, and where a label goes.

#include <initializer_list>

#include <wx/gdicmn.h>

#include "coordsys/plotRecords.h"
#include "figure/figureCanvas.h"
#include "figure/figureView.h"
#include "figure/geom_obj.h"

namespace geom {

// The view of the object's figure, or null: without a view nothing is drawn.
const figureView* drawingView(const geom_obj& object);

bool allFinite(std::initializer_list<double> values);

struct labelPosition {
  wxPoint at;  // pixels
  int alignment;
};

// A label placed by hand (an offset or an alignment given) sits at the anchor
// moved by its offsets, with its own alignment; otherwise at `automatic`.
labelPosition labelPositionFor(const geom_appearance& appearance, wxPoint anchor, const labelPosition& automatic);

// The label of a point or an angle: placed automatically `distance` pixels
// from the world anchor, in the widest gap between the lines and circles
// through it; placed by hand, moved from the anchor by its offsets.
labelPosition gapLabelPosition(const geom_obj& object, const figureView& view, plotPoint anchor, int distance);

}  // namespace geom
