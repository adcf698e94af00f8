/*
 * Turns tick values into label text and places labels along an axis. numericTickLabel formats the
 * tick and the crossing the same way and compares the two texts, so the two are treated as one
 * value exactly when they print alike. Only then does it apply the trig form.
 */
#include "coordsys/tickLabels.h"

#include <algorithm>

#include "platform/numberText.h"
#include "platform/piSign.h"

wxString tickNumberText(double value) {
  // -0 comes from the downward tick run of a range just below zero.
  if (value == 0) value = 0;
  return wxString::FromUTF8(platform::formatGeneral(value, 5));
}

wxString trigLabelText(const wxString& numberText) {
  const wxString pi{wxUniChar(platform::piSign)};
  if (numberText == "1") return pi;
  if (numberText == "-1") return "-" + pi;
  if (numberText == "0") return numberText;
  return numberText + pi;
}

std::optional<wxString> numericTickLabel(double value, double crossing, bool otherAxisVisible, bool trigScale) {
  const wxString text = tickNumberText(value);
  if (otherAxisVisible && text == tickNumberText(crossing)) return std::nullopt;
  return trigScale ? trigLabelText(text) : text;
}

int tickLabelStart(int centre, int length, int extent) {
  const int centred = centre - length / 2;
  // The start is clamped into [0, extent - length], with the lower bound winning. For example,
  // centre 98, length 10 and extent 100 give a centred start of 93, which is pulled back to 90 so
  // the label ends at the edge.
  return std::max(0, std::min(centred, extent - length));
}
