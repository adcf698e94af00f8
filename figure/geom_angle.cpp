#include "figure/geom_angle.h"

#include <array>
#include <string_view>

#include "figure/attributeValues.h"

namespace {

constexpr std::array<std::string_view, 2> constraintWords = {"3pts", "2lines"};
constexpr std::array<std::string_view, 7> typeWords = {"normal",  "reflex",     "acw",       "inside",
                                                       "outside", "complement", "supplement"};
static_assert(typeWords.size() == static_cast<std::size_t>(geom::angleType::supplement) + 1);
constexpr std::array<std::string_view, 2> labelDataWords = {"angle", "simple"};

const wxColour& green() {
  static const wxColour colour(0, 255, 0);
  return colour;
}

}  // namespace

geom_angle::geom_angle() : geom_obj(geom::objectType::angle) { appearance.colour = green(); }

geom_angle::geom_angle(const std::vector<geom_obj*>& parentList, int constraint_, int type_) : geom_angle() {
  constraint = constraint_;
  subtype = type_;
  setParents(parentList);
  valid = true;
  update();
}

void geom_angle::readAttributes(const std::vector<xmlAttribute>& attributes) {
  geom_obj::readAttributes(attributes);
  static constexpr geom::attributeRule<geom_angle> rules[] = {
      {"constraint", [](geom_angle& a, std::string_view v) { geom::readWord(v, constraintWords, a.constraint); }},
      {"labeldata", [](geom_angle& a, std::string_view v) { geom::readWord(v, labelDataWords, a.appearance.labeldata); }},
      {"type", [](geom_angle& a, std::string_view v) { geom::readWord(v, typeWords, a.subtype); }},
  };
  geom::applyAttributeRules<geom_angle>(*this, attributes, rules);
}

// An angle is never dragged, has nothing to write back and is never hit.
void geom_angle::drag(double, double, double, double) {}
void geom_angle::constrain() {}
bool geom_angle::hitTest(double, double, double) const { return false; }

// Arms, types and drawing of angles are not built yet; an angle stays a
// zero angle at the origin.
bool geom_angle::update() { return false; }
void geom_angle::draw(wxDC&) {}
