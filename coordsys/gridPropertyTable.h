#pragma once

// The key table of the gridProperties document: one row per setting, in the
// order the writer writes them, naming the field of gridSettings it holds,
// the form of its value and the rule that keeps a value read within what the
// window accepts. The writer, the window's apply step and the properties
// window all walk it, so a new setting is one field and one row.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "coordsys/gridPropertiesReader.h"
#include "coordsys/gridSettings.h"

namespace coordsys {

// The form of a value in the document.
enum class gridValueKind {
  number,        // a double, written so that it reads back exactly
  integer,       // a decimal integer; a number read is truncated toward zero
  flag,          // 0 or 1; any number but 0 reads as on
  text,          // a caption
  labels,        // label children; none at all switches the list off
  axesStyle,     // the record's axes style: the two axes' shown flags
  intersection,  // x and y children
  defaultZoom,   // a flag: on makes the view read so far the default view
};

// What a number read must satisfy, or how it is changed, before it is stored;
// a value refused leaves the setting as it was.
enum class gridRule {
  none,
  rangeLower,  // kept apart from the other end of the range (the partner)
  rangeUpper,
  maxTicks,
  maxMinorTicks,
  fixedUnit,  // also switches the partner, the autoscale flag, off
  xTickLabelPosition,
  yTickLabelPosition,
  captionPosition,
  fontSize,
};

// A field of the record, reached through a function: the axis settings are
// sub-records, which a member pointer of gridSettings cannot name.
template <class T>
using gridFieldAccess = T& (*)(gridSettings&);

using gridField = std::variant<std::monostate, gridFieldAccess<double>, gridFieldAccess<int>, gridFieldAccess<bool>,
                               gridFieldAccess<wxString>, gridFieldAccess<std::vector<wxString>>>;

// The field `member` of the x or the y axis record, or of the shared rest.
template <auto member>
auto& onX(gridSettings& s) {
  return s.x.*member;
}
template <auto member>
auto& onY(gridSettings& s) {
  return s.y.*member;
}
template <auto member>
auto& shared(gridSettings& s) {
  return s.*member;
}

struct gridKey {
  std::string_view name;
  gridValueKind kind;
  gridField field;
  gridRule rule = gridRule::none;
  // A second field: the other end of a range, the autoscale flag of a fixed
  // unit, the on flag of a label list, the y of the crossing.
  gridField partner = {};
};

// The row of a key (exact, case-sensitive), or null.
const gridKey* findGridKey(std::string_view name);

template <class T>
T& fieldOf(gridSettings& settings, const gridField& field) {
  return std::get<gridFieldAccess<T>>(field)(settings);
}

// Reading goes through the same accessors; none of them writes.
template <class T>
const T& fieldOf(const gridSettings& settings, const gridField& field) {
  return std::get<gridFieldAccess<T>>(field)(const_cast<gridSettings&>(settings));
}

// The value of an integer, flag or axes-style key, as the document writes it.
int integerSetting(const gridSettings& settings, const gridKey& key);

// One pass of changes to a settings record, each within what its setting
// accepts: the properties of one document as they are read, or the fields
// of a properties window as it applies them.
class gridSettingsUpdate {
 public:
  explicit gridSettingsUpdate(gridSettings& settings) : settings_(settings) {}

  // Unknown keys, and numeric keys whose text does not begin with a number,
  // change nothing.
  void apply(const gridProperty& property);
  // The number, count or flag (0 or 1) of a numeric key.
  void set(std::string_view key, double value);
  void setText(std::string_view key, const wxString& text);

 private:
  void store(const gridKey& key, double value);
  void storeNumber(const gridKey& key, double value);
  void storeInteger(const gridKey& key, int value);
  void rememberLowerEnd(const gridField& field, double value);
  std::optional<double> lowerEndRead(const gridField& field) const;

  gridSettings& settings_;
  // The lower ends set so far: an upper end set after its lower end is
  // measured against that value, not against the end it replaces.
  std::vector<std::pair<gridField, double>> lowerEndsRead_;
};

// The reader's key table: every key of the document, in the writer's order.
extern const std::array<gridKey, 41> gridPropertyNames;

}  // namespace coordsys
