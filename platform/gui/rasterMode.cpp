/*
 * Maps a requested raster mode to one the toolkit draws with, and applies it only to contexts that
 * are not SVG.
 */
#include "platform/gui/rasterMode.h"

#include <wx/dcsvg.h>

namespace platform {

wxRasterOperationMode drawableRasterMode(wxRasterOperationMode requested) {
  return requested == wxAND ? wxCOPY : requested;
}

void setRasterMode(wxDC& dc, wxRasterOperationMode mode) {
  if (!dynamic_cast<wxSVGFileDC*>(&dc)) dc.SetLogicalFunction(mode);
}

}  // namespace platform
