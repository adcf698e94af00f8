#include "figure/geom_text.h"

#include <array>
#include <string_view>

#include "figure/attributeValues.h"

namespace {

constexpr std::array<std::string_view, 6> typeWords = {"plain",       "anglesum",   "lengthsum",
                                                       "lengthratio", "angleratio", "lengthproduct"};
static_assert(typeWords.size() == static_cast<std::size_t>(geom::textType::lengthproduct) + 1);

}  // namespace

geom_text::geom_text() : geom_obj(geom::objectType::text) {}

geom_text::geom_text(const std::vector<geom_obj*>& parentList, double x_, double y_, int type_) : geom_text() {
  subtype = type_;
  x = x_;
  y = y_;
  setParents(parentList);
  valid = true;
}

void geom_text::readAttributes(const std::vector<xmlAttribute>& attributes) {
  geom_obj::readAttributes(attributes);
  static constexpr geom::attributeRule<geom_text> rules[] = {
      {"x", [](geom_text& t, std::string_view v) { t.x = geom::numberValue(v); }},
      {"y", [](geom_text& t, std::string_view v) { t.y = geom::numberValue(v); }},
      {"type", [](geom_text& t, std::string_view v) { geom::readWord(v, typeWords, t.subtype); }},
  };
  geom::applyAttributeRules<geom_text>(*this, attributes, rules);
}

// A text has no constraint to re-apply.
void geom_text::constrain() {}

// Measuring, dragging, hit test and drawing of texts are not built yet; a
// text keeps its anchor and the value 0.
void geom_text::drag(double, double, double, double) {}
bool geom_text::update() { return false; }
void geom_text::draw(wxDC&) {}
bool geom_text::hitTest(double, double, double) const { return false; }
