#pragma once

// The texts written at the ticks of an axis.

#include <optional>

#include <wx/string.h>

// A tick value as a label: five significant digits, locale-free; a negative
// zero reads "0".
wxString tickNumberText(double value);

// A label of a trig-scaled axis, in multiples of pi: "1" is pi alone, "-1" is
// "-" and pi, "0" stays, anything else gets pi appended.
wxString trigLabelText(const wxString& numberText);

// The numeric label drawn at tick `value`; nothing where the other axis
// crosses (when that axis is shown), so that no number is written on it.
std::optional<wxString> numericTickLabel(double value, double crossing, bool otherAxisVisible, bool trigScale);
