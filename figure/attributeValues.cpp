#include "figure/attributeValues.h"

#include <algorithm>
#include <string>

#include "platform/numberText.h"

namespace geom {

int integerValue(const wxString& value) { return platform::parseIntPrefix(value.utf8_string()); }

double numberValue(const wxString& value) {
  double number = 0;
  platform::parseDoublePrefix(value.utf8_string(), number);
  return number;
}

bool flagValue(const wxString& value) { return value == wxS("true"); }

void readWord(const wxString& value, std::span<const std::string_view> words, int& field) {
  const std::string text = value.utf8_string();
  const auto found = std::find(words.begin(), words.end(), text);
  if (found != words.end()) field = static_cast<int>(found - words.begin());
}

}  // namespace geom
