#pragma once

// Labels that show computed values (a point's coordinates, a line's length,
// an angle's size, a measurement). A label comes from a figure file, so it is
// never handed to printf: each conversion is checked and written here.

#include <span>

#include <wx/string.h>

namespace geom {

// Each conversion "%" [flags -+ #0] [width] [.precision] f|e|E|g|G takes the
// next value, and "%%" is one percent sign. A label holding any other
// conversion, a lone "%", a width or precision above 64, or more conversions
// than values is returned as its plain text. Infinities and NaN print as
// "inf", "-inf" and "nan".
wxString formatLabel(const wxString& label, std::span<const double> values);

}  // namespace geom
