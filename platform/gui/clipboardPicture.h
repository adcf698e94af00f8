#pragma once

// A picture on the clipboard: the drawing as a bitmap, which image editors
// paste, and the same drawing as SVG under "image/svg+xml", which office
// programs paste as a vector picture.

#include <functional>
#include <string>

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/gdicmn.h>

namespace platform {

using PictureDrawer = std::function<void(wxDC&)>;

// `draw` on a white bitmap of `size` (at least 1 x 1) with `rasterMode`.
wxBitmap renderPictureBitmap(wxSize size, wxRasterOperationMode rasterMode, const PictureDrawer& draw);

// `draw` as an SVG document of `size`; empty when it could not be made.
std::string renderPictureSvg(wxSize size, const PictureDrawer& draw);

// Both forms on the clipboard; false when the clipboard could not be opened
// or would not take the data.
bool putPictureOnClipboard(wxSize size, wxRasterOperationMode rasterMode, const PictureDrawer& draw);

}  // namespace platform
