#pragma once

// The raster operation a window asks for, as one this toolkit draws with.

#include <wx/dc.h>

namespace platform {

// On cairo-based surfaces wxAND draws nothing at all. On the white background
// that the windows clear to, AND and COPY give the same picture except where
// colours overlap, so AND becomes COPY; every other mode is kept.
wxRasterOperationMode drawableRasterMode(wxRasterOperationMode requested);

}  // namespace platform
