#pragma once

// How attribute values of a figure file are read: numbers by their leading
// part in the C locale, flags by the exact word "true", enumerations by a
// table of words, texts whole, and each class's attribute names by a table of
// rules. Values arrive in UTF-8.

#include <span>
#include <string_view>
#include <vector>

#include <wx/string.h>

#include "figure/xmlAttribute.h"

namespace geom {

// The leading integer as atoi reads it, clamped to the int range; 0 when the
// value does not start with one.
int integerValue(std::string_view value);
// The leading decimal number as strtod reads it ("1,5" is 1; "nan", "inf"
// and "1e999" are doubles); 0 when there is none.
double numberValue(std::string_view value);
// Flags are true only for exactly "true".
bool flagValue(std::string_view value);
// The value as text, whole.
wxString textValue(std::string_view value);
// The code of `value` in a table of words, its position there; `field` stays
// as it was when the word is not in the table.
void readWord(std::string_view value, std::span<const std::string_view> words, int& field);

// One attribute name of a class and what its value does to the object.
template <typename Object>
struct attributeRule {
  std::string_view name;
  void (*apply)(Object& object, std::string_view value);
};

// Applies the attributes in their order, each by the rule of its name;
// names without a rule are left alone.
template <typename Object>
void applyAttributeRules(Object& object, const std::vector<xmlAttribute>& attributes,
                         std::span<const attributeRule<Object>> rules) {
  for (const xmlAttribute& attribute : attributes) {
    for (const attributeRule<Object>& rule : rules) {
      if (attribute.name == rule.name) {
        rule.apply(object, attribute.value);
        break;
      }
    }
  }
}

}  // namespace geom
