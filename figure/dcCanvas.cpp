/*
 * Turns the canvas primitives into calls on one wxDC. Text is measured through the measurer when
 * one was given, and otherwise on the context. Pens and brushes are found or created in the
 * toolkit's pen and brush lists before being set, and text drawing sets font and colour before
 * each call.
 */
#include "figure/dcCanvas.h"

namespace geom {

wxSize dcCanvas::textExtent(const wxString& text, const wxFont& font) const {
  // With a measurer, text is measured the same way as the view lays out hit boxes, so a drawn
  // label and its hit box agree.
  if (measurer) return measurer->textExtent(text, font);
  wxCoord width = 0;
  wxCoord height = 0;
  dc.GetTextExtent(text, &width, &height, nullptr, nullptr, &font);
  return {width, height};
}

void dcCanvas::setPen(const wxColour& colour, int width, wxPenStyle style) {
  // The pen list keeps pens by colour, width and style, so a repeated setting finds the one
  // already there.
  dc.SetPen(*wxThePenList->FindOrCreatePen(colour, width, style));
}

void dcCanvas::setBrush(const wxColour& colour, wxBrushStyle style) {
  // The stock transparent brush is used whatever the colour, so no list entry is made for it.
  if (style == wxBRUSHSTYLE_TRANSPARENT) {
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
  } else {
    dc.SetBrush(*wxTheBrushList->FindOrCreateBrush(colour, style));
  }
}

void dcCanvas::drawLine(wxPoint from, wxPoint to) { dc.DrawLine(from, to); }

void dcCanvas::drawEllipse(const wxRect& box) { dc.DrawEllipse(box); }

void dcCanvas::drawEllipticArc(const wxRect& box, double startDegrees, double endDegrees) {
  dc.DrawEllipticArc(box.x, box.y, box.width, box.height, startDegrees, endDegrees);
}

void dcCanvas::drawArc(wxPoint start, wxPoint end, wxPoint centre) { dc.DrawArc(start, end, centre); }

void dcCanvas::drawPolygon(const std::vector<wxPoint>& corners) {
  // The corner count is cast to the int that DrawPolygon takes.
  dc.DrawPolygon(static_cast<int>(corners.size()), corners.data());
}

void dcCanvas::drawText(const wxString& text, wxPoint topLeft, const wxFont& font, const wxColour& colour) {
  dc.SetFont(font);
  dc.SetTextForeground(colour);
  dc.DrawText(text, topLeft);
}

}  // namespace geom
