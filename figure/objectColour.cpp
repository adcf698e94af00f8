#include "figure/objectColour.h"

#include <wx/gdicmn.h>

namespace geom {
namespace {

bool isCBlank(wxUniChar c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

int hexDigitValue(wxUniChar c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A') + 10;
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a') + 10;
  return -1;
}

// Two characters read as strtol reads them in base 16: blanks, a sign, then
// the value of the leading hexadecimal digits, 0 without any.
int hexPairValue(wxUniChar first, wxUniChar second) {
  const wxUniChar pair[2] = {first, second};
  int i = 0;
  while (i < 2 && isCBlank(pair[i])) ++i;
  bool negative = false;
  if (i < 2 && (pair[i] == '+' || pair[i] == '-')) negative = pair[i++] == '-';
  int value = 0;
  for (; i < 2 && hexDigitValue(pair[i]) >= 0; ++i) value = value * 16 + hexDigitValue(pair[i]);
  return negative ? -value : value;
}

unsigned char lowByte(int value) { return static_cast<unsigned char>(value & 0xFF); }

wxString asciiUpper(const wxString& value) {
  wxString upper = value;
  for (auto it = upper.begin(); it != upper.end(); ++it) {
    const wxUniChar c = *it;
    if (c >= 'a' && c <= 'z') *it = wxUniChar(static_cast<int>(c.GetValue()) - 'a' + 'A');
  }
  return upper;
}

}  // namespace

wxColourDatabase& colourDatabase() {
  if (wxTheColourDatabase) return *wxTheColourDatabase;
  static wxColourDatabase headless;
  return headless;
}

wxColour colourFromValue(const wxString& value) {
  const wxString name = asciiUpper(value);
  if (name == wxS("NULL")) return wxNullColour;
  wxColourDatabase& database = colourDatabase();
  const wxColour known = database.Find(name);
  if (known.IsOk()) return known;
  if (name.length() == 7 && name[0] == '#') {
    const wxColour colour(lowByte(hexPairValue(name[1], name[2])), lowByte(hexPairValue(name[3], name[4])),
                          lowByte(hexPairValue(name[5], name[6])));
    database.AddColour(name, colour);
    return colour;
  }
  return wxColour(0, 0, 0);
}

}  // namespace geom
