#pragma once

// How a figure object is shown: visibility, grabbing, its label and the label's
// placement, colour, line style and the marks drawn on it. Every object holds
// one by value.

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

namespace geom {

// Bits of labelalignment: which point of the label lies at its position.
enum labelAlignmentBit : int {
  alignTop = 0x01,
  alignLeft = 0x02,
  alignHCentre = 0x04,
  alignVCentre = 0x08,
  alignRight = 0x10,
  alignBottom = 0x20,
};

// Values of linestyle: the toolkit's pen style codes.
enum lineStyleCode : int { solidLine = 100, dottedLine = 101, dashedLine = 103 };

enum class decorationKind : int { none, tick, parallel, parallelTick, equalAngle };
enum class markerShape : int { circle, cross, diamond };

}  // namespace geom

class geom_appearance {
 public:
  geom_appearance();

  bool visible;
  bool cangrab;
  wxString label;  // may hold line breaks and tabs; for some classes a format
  int labeldata;   // what the label shows; each class has its codes
  wxFont font;
  int labeloffx;  // pixels
  int labeloffy;
  int labelalignment;       // geom::labelAlignmentBit
  bool autoLabelPosition;   // cleared for good by an offset or an alignment
  wxColour colour;          // wxNullColour: the object is not drawn in colour
  int linestyle;            // geom::lineStyleCode
  int decoration;           // geom::decorationKind
  int tickcount;
  int parallelcount;
  bool trace;
  int eqanglemarker;  // geom::markerShape
  bool wraplabels;
};
