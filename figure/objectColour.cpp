/*
 * colourFromValue upper-cases the value in ASCII and maps "NULL" to no colour. Otherwise it looks
 * the name up in colourDatabase, and failing that reads "#rrggbb" pair by pair with hexPairValue
 * and caches the result in the database. colourDatabase falls back to a static database when the
 * toolkit has none.
 */
#include "figure/objectColour.h"

#include <string>

namespace geom {
namespace {

bool isCBlank(wxUniChar c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

int hexDigitValue(wxUniChar c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A') + 10;
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a') + 10;
  return -1;
}

// Characters `at` and `at + 1` read as strtol reads them in base 16: blanks,
// a sign, then the value of the leading hexadecimal digits, 0 without any.
int hexPairValue(const wxString& name, std::size_t at) {
  // Reads only these two characters. Example: "1G" gives 1, "G1" gives 0, and "-F" gives -15.
  std::size_t i = at;
  const std::size_t end = at + 2;
  while (i < end && isCBlank(name[i])) ++i;
  bool negative = false;
  if (i < end && (name[i] == '+' || name[i] == '-')) negative = name[i++] == '-';
  int value = 0;
  for (; i < end && hexDigitValue(name[i]) >= 0; ++i) value = value * 16 + hexDigitValue(name[i]);
  return negative ? -value : value;
}

// Masks to 8 bits, so -15 becomes 241 rather than an out-of-range channel.
unsigned char lowByte(int value) { return static_cast<unsigned char>(value & 0xFF); }

std::string asciiUpper(std::string_view value) {
  std::string upper(value);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

}  // namespace

wxColourDatabase& colourDatabase() {
  // The fallback is created on first use and lives for the whole program.
  if (wxTheColourDatabase) return *wxTheColourDatabase;
  static wxColourDatabase headless;
  return headless;
}

wxColour colourFromValue(std::string_view value) {
  const std::string upper = asciiUpper(value);
  // Comparing after upper-casing makes "null" and "Null" match too.
  if (upper == "NULL") return wxNullColour;
  const wxString name = wxString::FromUTF8(upper.data(), upper.size());
  wxColourDatabase& database = colourDatabase();
  const wxColour known = database.Find(name);
  if (known.IsOk()) return known;
  // Seven characters, counted as characters whatever their bytes.
  if (name.length() == 7 && name[0] == '#') {
    const wxColour colour(lowByte(hexPairValue(name, 1)), lowByte(hexPairValue(name, 3)), lowByte(hexPairValue(name, 5)));
    // Later lookups of the same text find this entry before parsing.
    database.AddColour(name, colour);
    return colour;
  }
  // Unknown names and malformed hex fall back to black.
  return wxColour(0, 0, 0);
}

}  // namespace geom
