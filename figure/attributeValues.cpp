/*
 * Reads single attribute values by handing them to the platform's number parsers, converting UTF-8
 * text, or searching a word table.
 */
#include "figure/attributeValues.h"

#include <algorithm>

#include "platform/numberText.h"

namespace geom {

int integerValue(std::string_view value) { return platform::parseIntPrefix(value); }

double numberValue(std::string_view value) {
  double number = 0;
  platform::parseDoublePrefix(value, number);
  return number;
}

bool flagValue(std::string_view value) { return value == "true"; }

wxString textValue(std::string_view value) { return wxString::FromUTF8(value.data(), value.size()); }

void readWord(std::string_view value, std::span<const std::string_view> words, int& field) {
  // std::find takes the first match, so a word listed twice in a table reads as its earlier
  // position.
  const auto found = std::find(words.begin(), words.end(), value);
  if (found != words.end()) field = static_cast<int>(found - words.begin());
}

}  // namespace geom
