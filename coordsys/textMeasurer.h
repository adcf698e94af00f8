#pragma once

// What lays out text needs of the toolkit: the size one line of text takes in
// a font. Layout measures through it, so its arithmetic runs without a display
// and tests give fixed sizes.

#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

namespace coordsys {

class textMeasurer {
 public:
  virtual ~textMeasurer() = default;
  // In pixels of the drawing.
  virtual wxSize textExtent(const wxString& text, const wxFont& font) const = 0;
};

}  // namespace coordsys
