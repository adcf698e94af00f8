/*
 * Records each drawing call as a recordedShape that copies the pen and brush from the latest
 * setPen and setBrush. Call order therefore matters: a shape carries the styles in force when it
 * was drawn. Text is measured when drawn, by the given measurer or by the fixed rule. The queries
 * filter the recorded shapes by kind, keeping drawing order.
 */
#include "figure/testsupport/recordingCanvas.h"

#include "figure/testsupport/fakeFigureView.h"

wxSize recordingCanvas::textExtent(const wxString& text, const wxFont& font) const {
  // Without a measurer, text sizes follow the fixed-scale view's rule.
  return measurer ? measurer->textExtent(text, font) : fixedTextExtent(text);
}

void recordingCanvas::setPen(const wxColour& colour, int width, wxPenStyle style) {
  penColour = colour;
  penWidth = width;
  penStyle = style;
}

void recordingCanvas::setBrush(const wxColour& colour, wxBrushStyle style) {
  brushColour = colour;
  brushStyle = style;
}

// Every draw call passes through here, which is how each shape gets the current pen and brush. The
// returned reference points into shapes and stays valid only until the next emplace_back, so
// callers fill it at once.
recordedShape& recordingCanvas::add(recordedShape::kind what) {
  recordedShape& shape = shapes.emplace_back();
  shape.what = what;
  shape.penColour = penColour;
  shape.penWidth = penWidth;
  shape.penStyle = penStyle;
  shape.brushColour = brushColour;
  shape.brushStyle = brushStyle;
  return shape;
}

void recordingCanvas::drawLine(wxPoint from, wxPoint to) { add(recordedShape::kind::line).points = {from, to}; }

void recordingCanvas::drawEllipse(const wxRect& box) { add(recordedShape::kind::ellipse).box = box; }

void recordingCanvas::drawEllipticArc(const wxRect& box, double startDegrees, double endDegrees) {
  recordedShape& shape = add(recordedShape::kind::ellipticArc);
  shape.box = box;
  shape.startDegrees = startDegrees;
  shape.endDegrees = endDegrees;
}

void recordingCanvas::drawArc(wxPoint start, wxPoint end, wxPoint centre) {
  add(recordedShape::kind::arc).points = {start, end, centre};
}

void recordingCanvas::drawPolygon(const std::vector<wxPoint>& corners) {
  add(recordedShape::kind::polygon).points = corners;
}

void recordingCanvas::drawText(const wxString& text, wxPoint topLeft, const wxFont& font, const wxColour& colour) {
  recordedShape& shape = add(recordedShape::kind::text);
  shape.points = {topLeft};
  shape.extent = textExtent(text, font);
  shape.text = text;
  shape.textColour = colour;
}

// Returns copies, so changing them leaves the record untouched.
std::vector<recordedShape> recordingCanvas::of(recordedShape::kind what) const {
  std::vector<recordedShape> found;
  for (const recordedShape& shape : shapes)
    if (shape.what == what) found.push_back(shape);
  return found;
}

wxString recordingCanvas::texts() const {
  wxString joined;
  // Texts "A" and "B" give "A|B", and no texts give an empty string. An empty first text adds no
  // separator, so "" then "B" gives "B".
  for (const recordedShape& shape : of(recordedShape::kind::text)) joined += (joined.empty() ? "" : "|") + shape.text;
  return joined;
}
