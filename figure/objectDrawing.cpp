/*
 * Shared helpers for the draw steps of figure objects. drawingView reaches the view through the
 * object's context. The label helpers either move a hand-placed label from its anchor or place it
 * automatically in world units and turn the result into pixels.
 */
#include "figure/objectDrawing.h"

#include <algorithm>
#include <cmath>

#include "figure/objectContext.h"
#include "figure/labelPlacement.h"
#include "figure/labelText.h"

namespace geom {

const figureView* drawingView(const geom_obj& object) {
  return object.context() ? object.context()->getView() : nullptr;
}

bool allFinite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

labelPosition labelPositionFor(const geom_appearance& appearance, wxPoint anchor, const labelPosition& automatic) {
  if (appearance.autoLabelPosition) return automatic;
  return {offsetLabelPosition(anchor, appearance.labeloffx, appearance.labeloffy), appearance.labelalignment};
}

labelPosition gapLabelPosition(const geom_obj& object, const figureView& view, plotPoint anchor, int distance) {
  // Placed by hand: the empty automatic position passed here is never used, because
  // labelPositionFor returns it only when autoLabelPosition is set.
  if (!object.appearance.autoLabelPosition) return labelPositionFor(object.appearance, view.toPixel(anchor), {});
  plotPoint placed{};
  // The pixel distance becomes a world length on the x scale. placeLabel writes the chosen spot
  // into `placed` and returns its alignment. This reads the object list through context(), so
  // automatic placement needs a context.
  const int alignment = placeLabel(anchor, view.toWorldLengthX(distance), object.context()->getObjects(), placed);
  return {view.toPixel(placed), alignment};
}

}  // namespace geom
