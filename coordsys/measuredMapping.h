#pragma once

// A viewMapping that measures its label texts on a device context, in the two
// label fonts, together with everything it refers to.

#include <wx/dc.h>
#include <wx/font.h>

#include "coordsys/textMeasurer.h"
#include "coordsys/viewMapping.h"

namespace coordsys {

class dcTextMeasurer : public textMeasurer {
 public:
  explicit dcTextMeasurer(const wxDC& dc_) : dc(dc_) {}

  wxSize textExtent(const wxString& text, const wxFont& font) const override {
    wxCoord width = 0, height = 0;
    dc.GetTextExtent(text, &width, &height, nullptr, nullptr, &font);
    return {width, height};
  }

 private:
  const wxDC& dc;
};

class measuredMapping {
 public:
  measuredMapping(const gridSettings& settings, coordAxis& xAxis, coordAxis& yAxis, wxSize drawSize, const wxDC& dc,
                  const wxFont& tickFont, const wxFont& captionFont)
      : measurer(dc), mapping(settings, xAxis, yAxis, drawSize, measurer, {tickFont, captionFont}) {}
  measuredMapping(const measuredMapping&) = delete;
  measuredMapping& operator=(const measuredMapping&) = delete;

  viewMapping* operator->() { return &mapping; }

 private:
  const dcTextMeasurer measurer;
  viewMapping mapping;
};

}  // namespace coordsys
