#pragma once

// Where figure objects draw: the few primitives they use, in pixels of the
// drawing. A device context is reached through dcCanvas; tests record the
// primitives instead, so that what an object draws is checked without a
// display.

#include <vector>

#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/pen.h>
#include <wx/string.h>

#include "coordsys/textMeasurer.h"

namespace geom {

class canvas : public coordsys::textMeasurer {
 public:
  // Outlines and lines from now on.
  virtual void setPen(const wxColour& colour, int width, wxPenStyle style) = 0;
  // Fills from now on; wxBRUSHSTYLE_TRANSPARENT fills nothing.
  virtual void setBrush(const wxColour& colour, wxBrushStyle style) = 0;

  virtual void drawLine(wxPoint from, wxPoint to) = 0;
  virtual void drawEllipse(const wxRect& box) = 0;
  // The part of the box's ellipse from `startDegrees` anticlockwise to
  // `endDegrees`; equal angles give the whole ellipse.
  virtual void drawEllipticArc(const wxRect& box, double startDegrees, double endDegrees) = 0;
  // The sector about `centre` from `start` anticlockwise to `end`, outlined
  // and filled; equal end points give the whole disc.
  virtual void drawArc(wxPoint start, wxPoint end, wxPoint centre) = 0;
  virtual void drawPolygon(const std::vector<wxPoint>& corners) = 0;
  // One line of text with its top-left corner at `topLeft`.
  virtual void drawText(const wxString& text, wxPoint topLeft, const wxFont& font, const wxColour& colour) = 0;
};

// A pen style code of an object's appearance as the toolkit's style: the
// codes are the toolkit's own numbers for solid, dotted and dashed; any other
// code draws solid.
wxPenStyle penStyleOf(int lineStyle);

}  // namespace geom
