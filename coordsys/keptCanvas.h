#pragma once

// A memory canvas kept across paints: its bitmap is made anew only when the
// size changes, not on every paint.

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

namespace coordsys {

class keptCanvas {
 public:
  keptCanvas() = default;
  ~keptCanvas() { canvas.SelectObject(wxNullBitmap); }
  keptCanvas(const keptCanvas&) = delete;
  keptCanvas& operator=(const keptCanvas&) = delete;

  // True when the bitmap is new, its pixels not yet drawn. A bitmap needs at
  // least one pixel.
  bool fitTo(wxSize size) {
    const wxSize area(std::max(1, size.x), std::max(1, size.y));
    if (bitmap.IsOk() && bitmap.GetSize() == area) return false;
    canvas.SelectObject(wxNullBitmap);
    bitmap = wxBitmap(area.x, area.y);
    canvas.SelectObject(bitmap);
    return true;
  }
  wxMemoryDC& dc() { return canvas; }
  wxSize size() const { return bitmap.IsOk() ? bitmap.GetSize() : wxSize(0, 0); }

 private:
  wxBitmap bitmap;
  wxMemoryDC canvas;
};

}  // namespace coordsys
