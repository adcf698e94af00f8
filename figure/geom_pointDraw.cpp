// Drawing a point: a disc in its colour, a trace mark while it leaves a
// trace, and a blue label beside it.

#include <array>

#include "figure/objectContext.h"
#include "figure/geom_point.h"
#include "figure/labelFormat.h"
#include "figure/labelText.h"
#include "figure/objectDrawing.h"

namespace {

constexpr int discSize = 6;
constexpr int traceMarkSize = 2;
constexpr int labelPixels = 5;

// Halfway from the colour to white.
wxColour paler(const wxColour& colour) {
  const auto half = [](unsigned char c) { return static_cast<unsigned char>(c + (255 - c) * 0.5); };
  return {half(colour.Red()), half(colour.Green()), half(colour.Blue())};
}

wxString pointLabel(const geom_appearance& appearance, double x, double y) {
  using geom::pointLabelData;
  switch (static_cast<pointLabelData>(appearance.labeldata)) {
    case pointLabelData::x:
      return geom::formatLabel(appearance.label, std::array{x});
    case pointLabelData::y:
      return geom::formatLabel(appearance.label, std::array{y});
    case pointLabelData::xy:
      return geom::formatLabel(appearance.label, std::array{x, y});
    case pointLabelData::simple:
      break;
  }
  return appearance.label;
}

}  // namespace

void geom_point::draw(geom::canvas& target) {
  const geom::figureView* view = geom::drawingView(*this);
  if (!view || !appearance.visible || !geom::allFinite({x, y})) return;
  if (appearance.colour.IsOk()) {
    const wxPoint p = view->toPixel(x, y);
    target.setPen(appearance.colour, 1, wxPENSTYLE_SOLID);
    target.setBrush(appearance.colour, wxBRUSHSTYLE_SOLID);
    target.drawEllipse({p.x - discSize / 2, p.y - discSize / 2, discSize, discSize});
    if (appearance.trace) {
      markedPoint mark;
      mark.x = x;
      mark.y = y;
      mark.size = traceMarkSize;
      mark.colour = paler(appearance.colour);
      figure->addTraceMark(*this, mark);
    }
  }
  // The label is drawn in blue whatever the point's colour, also without one.
  const wxString text = pointLabel(appearance, x, y);
  if (text.empty()) return;
  const geom::labelPosition label = geom::gapLabelPosition(*this, *view, getPosition(), labelPixels);
  geom::drawLabelText(target, text, label.at.x, label.at.y, appearance.font, *wxBLUE, label.alignment);
}
