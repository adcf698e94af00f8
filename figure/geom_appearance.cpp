#include "figure/geom_appearance.h"

namespace {

// One font object shared by every new appearance: a font costs microseconds
// to make, a shared one only a reference.
const wxFont& defaultLabelFont() {
  static const wxFont font(11, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
  return font;
}

const wxColour& black() {
  static const wxColour colour(0, 0, 0);
  return colour;
}

}  // namespace

geom_appearance::geom_appearance()
    : visible(true),
      cangrab(true),
      labeldata(0),
      font(defaultLabelFont()),
      labeloffx(0),
      labeloffy(0),
      labelalignment(geom::alignTop | geom::alignLeft),
      autoLabelPosition(true),
      colour(black()),
      linestyle(geom::solidLine),
      decoration(static_cast<int>(geom::decorationKind::none)),
      tickcount(1),
      parallelcount(1),
      trace(false),
      eqanglemarker(static_cast<int>(geom::markerShape::circle)),
      wraplabels(true) {}
