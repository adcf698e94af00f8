#pragma once

// The texts written at the ticks of an axis, and where they go.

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

// Where a tick label of `length` pixels starts along an axis drawn over
// `extent` pixels: centred on the tick at `centre`, but moved inside so that
// an end label keeps its sign and digits whole. A label longer than the
// whole extent starts at 0, its first characters shown.
int tickLabelStart(int centre, int length, int extent);
