#pragma once

// The canvas of a toolkit device context. Pens and brushes come from the
// toolkit's lists, so that a paint makes no new ones.

#include <wx/dc.h>

#include "figure/figureCanvas.h"

namespace geom {

class dcCanvas final : public canvas {
 public:
  // Text is measured by `measurer` when there is one (the figure's view, so
  // that labels are laid out as their hit boxes are), else on the context.
  dcCanvas(wxDC& dc_, const coordsys::textMeasurer* measurer_) : dc(dc_), measurer(measurer_) {}

  // The context drawn on, for a caller that must see its settings.
  const wxDC& deviceContext() const { return dc; }

  wxSize textExtent(const wxString& text, const wxFont& font) const override;
  void setPen(const wxColour& colour, int width, wxPenStyle style) override;
  void setBrush(const wxColour& colour, wxBrushStyle style) override;
  void drawLine(wxPoint from, wxPoint to) override;
  void drawEllipse(const wxRect& box) override;
  void drawEllipticArc(const wxRect& box, double startDegrees, double endDegrees) override;
  void drawArc(wxPoint start, wxPoint end, wxPoint centre) override;
  void drawPolygon(const std::vector<wxPoint>& corners) override;
  void drawText(const wxString& text, wxPoint topLeft, const wxFont& font, const wxColour& colour) override;

 private:
  wxDC& dc;
  const coordsys::textMeasurer* measurer;
};

}  // namespace geom
