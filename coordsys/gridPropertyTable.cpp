/*
 * Defines the 41-row key table and the gridSettingsUpdate methods that store the values read into
 * a gridSettings record. Each row reaches its field through an accessor function. apply finds the
 * row by key name and converts the property's text according to the value kind. Numeric values
 * then pass through store, storeNumber or storeInteger, where the row's rule validates or clamps
 * the value before it is written. Row order matters on reading because properties are applied in
 * document order: a range's lower end is remembered so the upper end that follows can be clamped
 * as a pair, and the tick units come before their autoscale flags.
 */
#include "coordsys/gridPropertyTable.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "coordsys/labelPositions.h"
#include "coordsys/rangeClamp.h"
#include "coordsys/settingLimits.h"
#include "coordsys/trigScale.h"
#include "platform/numberText.h"

using coordsys::gridKey;
using coordsys::gridRule;
using coordsys::gridValueKind;
using ax = coordsys::axisSettings;
using coordsys::shared;
using coordsys::onX;
using coordsys::onY;
using gs = coordsys::gridSettings;

namespace {

// The crossing point is a member of the shared record, not of an axis record, and its x and y are
// fields of that member, which the onX, onY and shared templates cannot reach.
double& intersectionX(coordsys::gridSettings& s) { return s.axisIntersection.x; }
double& intersectionY(coordsys::gridSettings& s) { return s.axisIntersection.y; }

}  // namespace

// The writer writes in this order, and reading applies rows in document order, so each min row
// comes before its max, letting the max be clamped as a pair with the min just read.
const std::array<gridKey, 41> coordsys::gridPropertyNames{{
    {"xmin", gridValueKind::number, &onX<&ax::min>, gridRule::rangeLower, &onX<&ax::max>},
    {"xmax", gridValueKind::number, &onX<&ax::max>, gridRule::rangeUpper, &onX<&ax::min>},
    {"ymin", gridValueKind::number, &onY<&ax::min>, gridRule::rangeLower, &onY<&ax::max>},
    {"ymax", gridValueKind::number, &onY<&ax::max>, gridRule::rangeUpper, &onY<&ax::min>},
    {"xTrigScale", gridValueKind::flag, &onX<&ax::trigScale>},
    {"yTrigScale", gridValueKind::flag, &onY<&ax::trigScale>},
    {"xMaxTicks", gridValueKind::integer, &onX<&ax::maxTicks>, gridRule::maxTicks},
    {"yMaxTicks", gridValueKind::integer, &onY<&ax::maxTicks>, gridRule::maxTicks},
    {"xMaxMinorTicks", gridValueKind::integer, &onX<&ax::maxMinorTicks>, gridRule::maxMinorTicks},
    {"yMaxMinorTicks", gridValueKind::integer, &onY<&ax::maxMinorTicks>, gridRule::maxMinorTicks},
    // The units switch automatic units off; the autoscale rows after them
    // restore what was written.
    {"xTickUnit", gridValueKind::number, &onX<&ax::tickUnit>, gridRule::fixedUnit, &onX<&ax::autoScale>},
    {"yTickUnit", gridValueKind::number, &onY<&ax::tickUnit>, gridRule::fixedUnit, &onY<&ax::autoScale>},
    {"xMinorTickUnit", gridValueKind::number, &onX<&ax::minorTickUnit>, gridRule::fixedUnit, &onX<&ax::minorAutoScale>},
    {"yMinorTickUnit", gridValueKind::number, &onY<&ax::minorTickUnit>, gridRule::fixedUnit, &onY<&ax::minorAutoScale>},
    {"xAutoScale", gridValueKind::flag, &onX<&ax::autoScale>},
    {"yAutoScale", gridValueKind::flag, &onY<&ax::autoScale>},
    {"xMinorAutoScale", gridValueKind::flag, &onX<&ax::minorAutoScale>},
    {"yMinorAutoScale", gridValueKind::flag, &onY<&ax::minorAutoScale>},
    {"xShowTicks", gridValueKind::flag, &onX<&ax::showTicks>},
    {"yShowTicks", gridValueKind::flag, &onY<&ax::showTicks>},
    {"xShowMinorTicks", gridValueKind::flag, &onX<&ax::showMinorTicks>},
    {"yShowMinorTicks", gridValueKind::flag, &onY<&ax::showMinorTicks>},
    {"xShowTickLabels", gridValueKind::flag, &onX<&ax::showTickLabels>},
    {"yShowTickLabels", gridValueKind::flag, &onY<&ax::showTickLabels>},
    {"customXTickLabels", gridValueKind::labels, &onX<&ax::customTickLabels>, gridRule::none, &onX<&ax::customTickLabelsOn>},
    {"customYTickLabels", gridValueKind::labels, &onY<&ax::customTickLabels>, gridRule::none, &onY<&ax::customTickLabelsOn>},
    {"xAxisLabel", gridValueKind::text, &onX<&ax::label>},
    {"yAxisLabel", gridValueKind::text, &onY<&ax::label>},
    {"axisIntersection", gridValueKind::intersection, &intersectionX, gridRule::none, &intersectionY},
    {"gridStyle", gridValueKind::integer, &shared<&gs::gridStyle>},
    {"axesStyle", gridValueKind::axesStyle, {}},
    {"equalScaling", gridValueKind::flag, &shared<&gs::equalScaling>},
    {"originAlwaysViewable", gridValueKind::flag, &shared<&gs::originAlwaysViewable>},
    {"axesAlwaysViewable", gridValueKind::flag, &shared<&gs::axesAlwaysViewable>},
    {"xTickLabelPosition", gridValueKind::integer, &onX<&ax::tickLabelPosition>, gridRule::xTickLabelPosition},
    {"yTickLabelPosition", gridValueKind::integer, &onY<&ax::tickLabelPosition>, gridRule::yTickLabelPosition},
    {"xAxisLabelPosition", gridValueKind::integer, &onX<&ax::labelPosition>, gridRule::captionPosition},
    {"yAxisLabelPosition", gridValueKind::integer, &onY<&ax::labelPosition>, gridRule::captionPosition},
    {"fontSize", gridValueKind::integer, &shared<&gs::fontSize>, gridRule::fontSize},
    {"drawingTime", gridValueKind::integer, &shared<&gs::drawingTime>},
    // Last, so that the view read before it becomes the default view.
    {"setDefaultZoom", gridValueKind::defaultZoom, {}},
}};

namespace coordsys {
namespace {

// Truncated toward zero and kept within int; no value when not finite.
bool toInt(double v, int& out) {
  // NaN and infinities are refused. 3.9 gives 3, -3.9 gives -3, and 1e20 is clamped to INT_MAX
  // before truncation, so the cast cannot overflow.
  if (!std::isfinite(v)) return false;
  out = static_cast<int>(std::trunc(std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX))));
  return true;
}

void storeIf(std::optional<int> value, int& field) {
  // An empty optional leaves the field as it was.
  if (value) field = *value;
}

// The stored view in world units, as the window shows it.
viewRect viewOf(const coordsys::gridSettings& s) {
  // Each axis's min and max are scaled by the factor trigScaleFactor gives for that axis's
  // trig-scale flag.
  const double xs = trigScaleFactor(s.x.trigScale);
  const double ys = trigScaleFactor(s.y.trigScale);
  return {s.x.min * xs, s.x.max * xs, s.y.min * ys, s.y.max * ys};
}

}  // namespace

int integerSetting(const gridSettings& settings, const gridKey& key) {
  switch (key.kind) {
    case gridValueKind::flag:
      // A flag field holds a bool, written as 1 or 0.
      return fieldOf<bool>(settings, key.field) ? 1 : 0;
    case gridValueKind::axesStyle:
      return settings.axesStyle();
    default:
      // For integer rows. std::get throws std::bad_variant_access when the row's field is not an
      // int accessor.
      return fieldOf<int>(settings, key.field);
  }
}

const gridKey* findGridKey(std::string_view name) {
  const auto row = std::find_if(gridPropertyNames.begin(), gridPropertyNames.end(),
                                [name](const gridKey& key) { return key.name == name; });
  // Linear search over the 41 rows; the first row with exactly that name is returned.
  return row == gridPropertyNames.end() ? nullptr : &*row;
}

void gridSettingsUpdate::apply(const gridProperty& property) {
  const gridKey* key = findGridKey(property.key);
  // Keys not in the table are ignored, so unknown elements inside gridProperties change nothing.
  if (!key) return;
  switch (key->kind) {
    case gridValueKind::text:
      fieldOf<wxString>(settings_, key->field) = wxString::FromUTF8(property.text);
      return;
    case gridValueKind::labels: {
      // An empty element is what the writer gives for numeric labels.
      fieldOf<bool>(settings_, key->partner) = property.hasLabels;
      std::vector<wxString>& labels = fieldOf<std::vector<wxString>>(settings_, key->field);
      labels.clear();
      // The list is replaced, not merged, and each entry is converted from UTF-8.
      for (const std::string& label : property.labels) labels.push_back(wxString::FromUTF8(label));
      return;
    }
    case gridValueKind::intersection:
      // Both coordinates are stored or neither, so a crossing with a non-finite coordinate leaves
      // the old one in place.
      if (std::isfinite(property.intersectionX) && std::isfinite(property.intersectionY)) {
        fieldOf<double>(settings_, key->field) = property.intersectionX;
        fieldOf<double>(settings_, key->partner) = property.intersectionY;
      }
      return;
    default: {
      double value = 0;
      // Number, integer, flag, axes-style and default-zoom rows all read their value from the
      // property's own text and go through store. Nothing is stored unless parseDoublePrefix
      // returns more than 0.
      if (platform::parseDoublePrefix(property.text, value) > 0) store(*key, value);
    }
  }
}

void gridSettingsUpdate::set(std::string_view key, double value) {
  // Unknown keys are ignored; text, labels and intersection rows reach store's default case and
  // change nothing.
  if (const gridKey* row = findGridKey(key)) store(*row, value);
}

void gridSettingsUpdate::setText(std::string_view key, const wxString& text) {
  const gridKey* row = findGridKey(key);
  // Only text rows accept a text; other keys are ignored.
  if (row && row->kind == gridValueKind::text) fieldOf<wxString>(settings_, row->field) = text;
}

void gridSettingsUpdate::store(const gridKey& key, double value) {
  int n = 0;
  switch (key.kind) {
    case gridValueKind::number:
      return storeNumber(key, value);
    case gridValueKind::integer:
      if (toInt(value, n)) storeInteger(key, n);
      return;
    case gridValueKind::flag:
      // Any value other than 0 switches the flag on, so 0.5 reads as on.
      fieldOf<bool>(settings_, key.field) = value != 0;
      return;
    case gridValueKind::axesStyle:
      // n comes from toInt, the same way as for integer rows; a non-finite value changes nothing.
      if (toInt(value, n)) settings_.setAxesStyle(n);
      return;
    case gridValueKind::defaultZoom:
      // The writer writes 0 for the standard default view.
      settings_.defaultView = value != 0 ? viewOf(settings_) : standardDefaultView;
      return;
    default:
      return;
  }
}

void gridSettingsUpdate::storeNumber(const gridKey& key, double value) {
  double& field = fieldOf<double>(settings_, key.field);
  switch (key.rule) {
    case gridRule::rangeLower:
      // The new lower end is clamped against the current upper end, with the old lower end passed
      // as the last argument. The raw value read is what gets remembered, not the value stored.
      field = clampRangeEnd(value, fieldOf<double>(settings_, key.partner), rangeEnd::lower, field);
      rememberLowerEnd(key.field, value);
      return;
    case gridRule::rangeUpper: {
      double& lower = fieldOf<double>(settings_, key.partner);
      // When this pass already set the lower end, both ends are clamped together. Example, moving
      // x from 0..10 to 20..30: xmin 20 is first measured against the old upper end 10, then xmax
      // 30 arrives, and clampRangePair gets both values read, 20 and 30, along with the two fields
      // to set.
      if (const std::optional<double> lowerRead = lowerEndRead(key.partner)) {
        clampRangePair(lower, field, *lowerRead, value);
      } else {
        // With no lower end read in this pass, the upper end is clamped alone against the stored
        // lower end.
        field = clampRangeEnd(value, lower, rangeEnd::upper, field);
      }
      return;
    }
    case gridRule::fixedUnit:
      // A unit that isValidTickUnit rejects leaves both the unit and the autoscale flag as they
      // were.
      if (!isValidTickUnit(value)) return;
      field = value;
      // A fixed unit turns automatic units off; a later autoscale row in the same document can
      // switch it back on.
      fieldOf<bool>(settings_, key.partner) = false;
      return;
    default:
      field = value;
  }
}

void gridSettingsUpdate::storeInteger(const gridKey& key, int value) {
  int& field = fieldOf<int>(settings_, key.field);
  switch (key.rule) {
    // A value that fails its check leaves the field unchanged.
    case gridRule::maxTicks:
      if (isValidMaxTicks(value)) field = value;
      return;
    case gridRule::maxMinorTicks:
      if (isValidMaxMinorTicks(value)) field = value;
      return;
    case gridRule::fontSize:
      if (isValidFontSize(value)) field = value;
      return;
    case gridRule::xTickLabelPosition:
      // The position functions map the number read to a stored position, or to no value, which
      // leaves the field unchanged.
      return storeIf(xTickLabelPositionFor(value), field);
    case gridRule::yTickLabelPosition:
      return storeIf(yTickLabelPositionFor(value), field);
    case gridRule::captionPosition:
      return storeIf(captionPositionFor(value), field);
    default:
      // Integer rows without a rule, such as gridStyle and drawingTime, store any int as given.
      field = value;
  }
}

void gridSettingsUpdate::rememberLowerEnd(const gridField& field, double value) {
  // A key may come twice; the later value counts.
  for (auto& [end, read] : lowerEndsRead_) {
    if (end == field) {
      read = value;
      return;
    }
  }
  // The list stays small, with one entry per lower-end row at most; the table has two such rows,
  // xmin and ymin.
  lowerEndsRead_.emplace_back(field, value);
}

std::optional<double> gridSettingsUpdate::lowerEndRead(const gridField& field) const {
  // Fields compare as variants, so the match is on the accessor function the row names.
  for (const auto& [end, read] : lowerEndsRead_) {
    if (end == field) return read;
  }
  return std::nullopt;
}

}  // namespace coordsys
