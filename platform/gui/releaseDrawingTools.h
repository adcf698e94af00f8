#pragma once

// Leaves a device context without a pen or brush of the caller's. A null pen
// or brush is what releases them on other surfaces, but the SVG surface
// refuses null ones; transparent stock ones draw the same nothing everywhere.

#include <wx/dc.h>

namespace platform {

inline void releasePen(wxDC& dc) { dc.SetPen(*wxTRANSPARENT_PEN); }
inline void releaseBrush(wxDC& dc) { dc.SetBrush(*wxTRANSPARENT_BRUSH); }

}  // namespace platform
