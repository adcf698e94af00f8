// Drawing a circle or an arc: the outline in the box of its circle, never a
// label.

#include <cmath>

#include "figure/geom_arc.h"
#include "figure/geometry.h"
#include "figure/objectDrawing.h"
#include "platform/angleUnits.h"

void geom_arc::draw(geom::canvas& target) {
  const geom::figureView* view = geom::drawingView(*this);
  if (!view || !appearance.visible || !appearance.colour.IsOk() ||
      !geom::allFinite({centreX, centreY, radius, start, end}))
    return;
  // A negative radius has no circle, and an arc that spans nothing cannot be
  // hit; neither is drawn (the toolkit would draw the whole ellipse).
  const bool isArc = subtype == static_cast<int>(geom::arcKind::arc);
  const double span = normalizeAngle(end - start);
  if (radius < 0 || (isArc && !(span > 0))) return;

  const wxRect box(view->toPixelX(centreX - radius), view->toPixelY(centreY + radius), view->toPixelLengthX(2 * radius),
                   view->toPixelLengthY(2 * radius));
  target.setPen(appearance.colour, 1, geom::penStyleOf(appearance.linestyle));
  target.setBrush(appearance.colour, wxBRUSHSTYLE_TRANSPARENT);
  if (isArc) {
    // Reduced, so that the toolkit gets the same arc for any turn of it.
    const double from = normalizeAngle(start) * platform::degreesPerRadian;
    target.drawEllipticArc(box, from, from + span * platform::degreesPerRadian);
  } else {
    target.drawEllipse(box);
  }
}
