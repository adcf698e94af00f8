#pragma once

// The programs' icons and tool-bar images, compiled in and looked up by name
// without regard to case: "solver", "SOLVER" and "Solver" name one image.

#include <span>
#include <string_view>

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/image.h>

namespace resources {

// The PNG bytes of the image with that name; empty when there is none.
std::span<const unsigned char> imagePng(std::string_view name);

// The image decoded; needs no display. Not IsOk() when there is none.
wxImage loadImage(std::string_view name);

// The same as a bitmap or icon for windows. Not IsOk() when there is none.
wxBitmap loadBitmap(std::string_view name);
wxIcon loadIcon(std::string_view name);

}  // namespace resources
