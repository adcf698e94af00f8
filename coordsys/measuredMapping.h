#pragma once

// A viewMapping that measures its label texts on a device context, in the two
// label fonts, together with everything it refers to.

#include <wx/dc.h>
#include <wx/font.h>

#include "coordsys/viewMapping.h"

class dcLabelMeasurer : public coordsys::labelMeasurer {
 public:
  dcLabelMeasurer(const wxDC& dc_, const wxFont& tickFont_, const wxFont& captionFont_)
      : dc(dc_), tickFont(tickFont_), captionFont(captionFont_) {}

  wxSize tickLabelExtent(const wxString& text) const override { return measure(text, tickFont); }
  wxSize captionExtent(const wxString& text) const override { return measure(text, captionFont); }

 private:
  wxSize measure(const wxString& text, const wxFont& font) const {
    wxCoord width = 0, height = 0;
    dc.GetTextExtent(text, &width, &height, nullptr, nullptr, &font);
    return {width, height};
  }

  const wxDC& dc;
  const wxFont& tickFont;
  const wxFont& captionFont;
};

class measuredMapping {
 public:
  measuredMapping(const coordsys::gridSettings& settings_, coordAxis& xAxis, coordAxis& yAxis, wxSize drawSize,
                  const wxDC& dc, const wxFont& tickFont_, const wxFont& captionFont_)
      : settings(settings_),
        tickFont(tickFont_),
        captionFont(captionFont_),
        measurer(dc, tickFont, captionFont),
        mapping(settings, xAxis, yAxis, drawSize, measurer) {}
  measuredMapping(const measuredMapping&) = delete;
  measuredMapping& operator=(const measuredMapping&) = delete;

  coordsys::viewMapping* operator->() { return &mapping; }

 private:
  const coordsys::gridSettings& settings;
  const wxFont tickFont;
  const wxFont captionFont;
  const dcLabelMeasurer measurer;
  coordsys::viewMapping mapping;
};
