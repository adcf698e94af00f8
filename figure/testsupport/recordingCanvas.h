#pragma once

// A canvas that keeps what is drawn on it, with the pen, brush and font of
// each shape, so that tests and the fuzzer check drawing without a display.
// Text measures as in the fixed-scale view, or as a given measurer does (a
// window's, so that labels are laid out as that window lays them out).

#include <vector>

#include "figure/figureCanvas.h"

struct recordedShape {
  enum class kind { line, ellipse, ellipticArc, arc, polygon, text };

  kind what;
  // line: its two ends; arc: start, end, centre; polygon: the corners;
  // text: the top-left corner.
  std::vector<wxPoint> points;
  wxSize extent;  // text: its size as measured when drawn
  wxRect box;  // ellipse and elliptic arc
  double startDegrees = 0;
  double endDegrees = 0;
  wxString text;
  wxColour textColour;
  wxColour penColour;
  int penWidth = 0;
  wxPenStyle penStyle = wxPENSTYLE_INVALID;
  wxColour brushColour;
  wxBrushStyle brushStyle = wxBRUSHSTYLE_INVALID;
};

class recordingCanvas : public geom::canvas {
 public:
  recordingCanvas() = default;
  explicit recordingCanvas(const coordsys::textMeasurer* measurer_) : measurer(measurer_) {}

  wxSize textExtent(const wxString& text, const wxFont& font) const override;
  void setPen(const wxColour& colour, int width, wxPenStyle style) override;
  void setBrush(const wxColour& colour, wxBrushStyle style) override;
  void drawLine(wxPoint from, wxPoint to) override;
  void drawEllipse(const wxRect& box) override;
  void drawEllipticArc(const wxRect& box, double startDegrees, double endDegrees) override;
  void drawArc(wxPoint start, wxPoint end, wxPoint centre) override;
  void drawPolygon(const std::vector<wxPoint>& corners) override;
  void drawText(const wxString& text, wxPoint topLeft, const wxFont& font, const wxColour& colour) override;

  // The shapes of one kind, in the order drawn.
  std::vector<recordedShape> of(recordedShape::kind what) const;
  // The texts drawn, in order, joined by "|".
  wxString texts() const;

  std::vector<recordedShape> shapes;

 private:
  recordedShape& add(recordedShape::kind what);

  const coordsys::textMeasurer* measurer = nullptr;
  wxColour penColour;
  int penWidth = 0;
  wxPenStyle penStyle = wxPENSTYLE_INVALID;
  wxColour brushColour;
  wxBrushStyle brushStyle = wxBRUSHSTYLE_INVALID;
};
