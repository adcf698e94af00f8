#pragma once

// What lays out label text: the size one line of text takes in a font.

#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

namespace geom {

class textMeasurer {
 public:
  virtual ~textMeasurer() = default;
  // In pixels of the drawing.
  virtual wxSize textExtent(const wxString& text, const wxFont& font) const = 0;
};

}  // namespace geom
