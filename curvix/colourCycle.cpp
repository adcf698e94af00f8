/*
 * Steps a curve colour index through nine slots; both functions treat an index out of range as 0,
 * so nextColourIndex(8) and nextColourIndex(-5) both give 0.
 */
#include "curvix/colourCycle.h"

namespace curvix {

int nextColourIndex(int index) {
  const int next = index + 1;
  return next >= curveColourCount || next < 0 ? 0 : next;
}

wxColour curveColour(int index, const NamedCurveColours& named) {
  const std::array<wxColour, curveColourCount> cycle = {
      wxColour(0, 255, 255), wxColour(0, 0, 255), wxColour(255, 0, 0), wxColour(0, 255, 0),
      named.purple,          named.coral,         named.navy,          named.seaGreen,
      named.magenta,
  };
  // An index outside the cycle yields cyan instead of reading past the array.
  return cycle[static_cast<std::size_t>(index >= 0 && index < curveColourCount ? index : 0)];
}

}  // namespace curvix
