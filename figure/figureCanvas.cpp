/*
 * Passes the dotted and short-dash pen codes through unchanged and draws any other code solid.
 */
#include "figure/figureCanvas.h"

namespace geom {

wxPenStyle penStyleOf(int lineStyle) {
  switch (lineStyle) {
    case wxPENSTYLE_DOT:
    case wxPENSTYLE_SHORT_DASH:
      return static_cast<wxPenStyle>(lineStyle);
    default:
      return wxPENSTYLE_SOLID;
  }
}

}  // namespace geom
