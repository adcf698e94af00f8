#pragma once

// The colours new curves take in turn: cyan, blue, red, green, then the
// window's five named colours. The first curve of a window is blue.

#include <array>

#include <wx/colour.h>

namespace curvix {

constexpr int curveColourCount = 9;

struct NamedCurveColours {
  wxColour purple;
  wxColour coral;
  wxColour navy;
  wxColour seaGreen;
  wxColour magenta;
};

// The position after `index`: after the last colour the cycle starts again.
int nextColourIndex(int index);

wxColour curveColour(int index, const NamedCurveColours& named);

}  // namespace curvix
