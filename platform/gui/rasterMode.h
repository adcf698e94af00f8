#pragma once

// The raster operation a window asks for, as one this toolkit draws with.

#include <wx/dc.h>

namespace platform {

// On cairo-based surfaces wxAND draws nothing at all. On the white background
// that the windows clear to, AND and COPY give the same picture except where
// colours overlap, so AND becomes COPY; every other mode is kept.
wxRasterOperationMode drawableRasterMode(wxRasterOperationMode requested);

// Sets the raster operation of a context that has one. A vector picture
// (SVG) draws every shape over what lies under it and asserts when asked
// about raster operations, so it is left alone.
void setRasterMode(wxDC& dc, wxRasterOperationMode mode);

}  // namespace platform
