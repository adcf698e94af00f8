#pragma once

// One frame of the slide: the image of the sliding curve laid over the view
// and combined with it pixel by pixel, each colour channel ANDed. The curve's
// white background leaves the view as it is; the curve's own pixels mix with
// what lies under them. Done on images because this toolkit's device
// contexts draw nothing with an AND raster operation.

#include <wx/image.h>

namespace curvix {

// `out` becomes `background` with `curve` ANDed over it, the curve's top-left
// corner at (offsetX, offsetY); what falls outside the background is cut
// off. `out` is reused when it already has the background's size.
void composeAnd(const wxImage& background, const wxImage& curve, int offsetX, int offsetY, wxImage& out);

}  // namespace curvix
