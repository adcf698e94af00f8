// Drawing a line: clipped to the view when it is infinite or a ray, its tick
// and parallel marks at the middle of what shows, and a steel-blue label at
// the middle of its two points.

#include <array>

#include "figure/figureMarks.h"
#include "figure/objectContext.h"
#include "figure/geom_line.h"
#include "figure/geometry.h"
#include "figure/labelFormat.h"
#include "figure/labelText.h"
#include "figure/objectColour.h"
#include "figure/objectDrawing.h"

namespace {

// Automatically placed, the label ends this far left of the midpoint.
constexpr int labelGapPixels = 5;

const wxColour& steelBlue() {
  static const wxColour colour = geom::colourDatabase().Find("STEEL BLUE");
  return colour;
}

wxString lineLabel(const geom_line& line) {
  using geom::lineLabelData;
  const geom_appearance& appearance = line.appearance;
  switch (static_cast<lineLabelData>(appearance.labeldata)) {
    case lineLabelData::lengthandslope:
      return geom::formatLabel(appearance.label, std::array{line.getLength(), line.getSlope()});
    case lineLabelData::length:
      return geom::formatLabel(appearance.label, std::array{line.getLength()});
    case lineLabelData::slope:
      return geom::formatLabel(appearance.label, std::array{line.getSlope()});
    case lineLabelData::simple:
      break;
  }
  return appearance.label;
}

void drawDecoration(geom::canvas& target, const geom_appearance& appearance, wxPoint a, wxPoint b) {
  switch (static_cast<geom::decorationKind>(appearance.decoration)) {
    case geom::decorationKind::tick:
      geom::drawSegmentMark(target, a.x, a.y, b.x, b.y, appearance.tickcount);
      break;
    case geom::decorationKind::parallel:
      geom::drawParallelMarks(target, a.x, a.y, b.x, b.y, appearance.parallelcount);
      break;
    case geom::decorationKind::parallelTick:
      geom::drawTickAndParallelMarks(target, a.x, a.y, b.x, b.y, appearance.tickcount, appearance.parallelcount);
      break;
    case geom::decorationKind::none:
    case geom::decorationKind::equalAngle:
      break;
  }
}

}  // namespace

void geom_line::draw(geom::canvas& target) {
  const geom::figureView* view = geom::drawingView(*this);
  if (!view || !appearance.visible || !geom::allFinite({x1, y1, x2, y2})) return;
  // Infinite lines and rays run to the edges of the view. A line that misses
  // the view keeps points outside it, so that nothing of it shows.
  plotPoint a = getP1();
  plotPoint b = getP2();
  clipRect visible = figure->getViewRect();
  if (subtype == static_cast<int>(geom::lineKind::line)) visible.clipLineAsLine(a, b);
  if (subtype == static_cast<int>(geom::lineKind::ray)) visible.clipLineAsRay(a, b);
  const wxPoint pa = view->toPixel(a);
  const wxPoint pb = view->toPixel(b);
  if (appearance.colour.IsOk()) {
    target.setPen(appearance.colour, 1, geom::penStyleOf(appearance.linestyle));
    target.drawLine(pa, pb);
  }
  drawDecoration(target, appearance, pa, pb);

  if (appearance.label.empty()) return;
  const wxPoint anchor = view->toPixel(midpointOf(getP1(), getP2()));
  const geom::labelPosition label = geom::labelPositionFor(
      appearance, anchor, {{anchor.x - labelGapPixels, anchor.y}, geom::alignRight | geom::alignVCentre});
  geom::drawLabelText(target, lineLabel(*this), label.at.x, label.at.y, appearance.font, steelBlue(), label.alignment);
}
