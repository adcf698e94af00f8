/*
 * Computes and shows a text object: a world-space anchor plus a label into which one measured
 * value is formatted. The subtype, read from the type attribute, decides in update how the value
 * is taken from the parents. update resets the value first, so parents that fit no case leave 0.
 * displayedText formats the label with that value, and both draw and hitTest place it through
 * drawnPosition, so the area that can be grabbed is the block that is drawn. Dragging shifts only
 * the anchor, and constrain does nothing.
 */
#include "figure/geom_text.h"

#include <array>
#include <cmath>
#include <string_view>

#include "figure/attributeValues.h"
#include "figure/geom_angle.h"
#include "figure/geom_line.h"
#include "figure/geom_point.h"
#include "figure/geometry.h"
#include "figure/labelFormat.h"
#include "figure/labelText.h"
#include "figure/objectDrawing.h"
#include "figure/parentSignature.h"
#include "platform/angleUnits.h"

namespace {

using geom::objectType;
using geom::textType;

// The index of each word is the subtype value it stands for, in the order of the textType
// enumerators; the static_assert below keeps the two the same length.
constexpr std::array<std::string_view, 6> typeWords = {"plain",       "anglesum",   "lengthsum",
                                                       "lengthratio", "angleratio", "lengthproduct"};
static_assert(typeWords.size() == static_cast<std::size_t>(textType::lengthproduct) + 1);

// The sum of `measure` over the parents when all of them are of class
// Object; 0 when one is not, and for no parents.
template <typename Object, typename Measure>
double sumOver(const std::vector<geom_obj*>& parents, Measure measure) {
  double sum = 0;
  for (std::size_t i = 0; i < parents.size(); ++i) {
    const auto* object = geom::parentAs<Object>(parents, i);
    // One parent of the wrong class discards the partial sum: lines of 3 and 4 give 7, but a line
    // followed by a point gives 0.
    if (!object) return 0;
    sum += measure(*object);
  }
  return sum;
}

double lengthOf(const geom_line& line) { return line.getLength(); }
double angleOf(const geom_angle& angle) { return angle.getAngle(); }

}  // namespace

// Tags the object as a text for the base class; the anchor and value start at 0.
geom_text::geom_text() : geom_obj(objectType::text) {}

geom_text::geom_text(const std::vector<geom_obj*>& parentList, double x_, double y_, int type_) : geom_text() {
  subtype = type_;
  x = x_;
  y = y_;
  // The subtype and anchor are stored before the parents are set; valid is raised only after all
  // three.
  setParents(parentList);
  valid = true;
}

void geom_text::readAttributes(const std::vector<xmlAttribute>& attributes) {
  geom_obj::readAttributes(attributes);
  // Each rule pairs an attribute name with a setter; the base attributes above are read first,
  // then these three.
  static constexpr geom::attributeRule<geom_text> rules[] = {
      {"x", [](geom_text& t, std::string_view v) { t.x = geom::numberValue(v); }},
      {"y", [](geom_text& t, std::string_view v) { t.y = geom::numberValue(v); }},
      {"type", [](geom_text& t, std::string_view v) { geom::readWord(v, typeWords, t.subtype); }},
  };
  geom::applyAttributeRules<geom_text>(*this, attributes, rules);
}

// A text has no constraint to re-apply.
void geom_text::constrain() {}

// Moves by the mouse's displacement, so the grabbed spot stays under the mouse: from (1, 1) to (3,
// 2) shifts the anchor by (2, 1).
void geom_text::drag(double oldX, double oldY, double newX, double newY) {
  x += newX - oldX;
  y += newY - oldY;
}

bool geom_text::update() {
  // Reset so that parents that fit no case show 0 rather than the value from the previous update.
  value = 0;
  const auto line = [this](std::size_t i) { return geom::parentAs<geom_line>(parents, i); };
  const auto angle = [this](std::size_t i) { return geom::parentAs<geom_angle>(parents, i); };
  const auto point = [this](std::size_t i) { return geom::parentAs<geom_point>(parents, i); };
  switch (static_cast<textType>(subtype)) {
    case textType::plain:
      break;
    case textType::anglesum:
      // Angles are summed in radians and shown in degrees.
      value = platform::degreesFromRadians(sumOver<geom_angle>(parents, angleOf));
      break;
    case textType::lengthsum:
      value = sumOver<geom_line>(parents, lengthOf);
      break;
    case textType::lengthratio:
      // Second over first: lines of length 2 and 6 give 3.
      if (line(0) && line(1)) {
        value = line(1)->getLength() / line(0)->getLength();
      } else if (point(0) && point(1) && point(2) && point(3)) {
        value = pointDistance(point(2)->getPosition(), point(3)->getPosition()) /
                pointDistance(point(0)->getPosition(), point(1)->getPosition());
      }
      break;
    case textType::angleratio:
      // Same order as the length ratio: the second angle over the first.
      if (angle(0) && angle(1)) value = angle(1)->getAngle() / angle(0)->getAngle();
      break;
    case textType::lengthproduct:
      if (line(0) && line(1)) value = line(0)->getLength() * line(1)->getLength();
      break;
  }
  // Nothing is built on a text; it always reports a change.
  return true;
}

// The label is formatted with the single current value.
wxString geom_text::displayedText() const { return geom::formatLabel(appearance.label, std::array{value}); }

// Never placed automatically: its top-left corner at the anchor, unless an
// offset or an alignment moves it.
geom::labelPosition geom_text::drawnPosition(const geom::figureView& view) const {
  const wxPoint anchor = view.toPixel(x, y);
  // The default passed in puts the top-left corner at the anchor pixel; the appearance may shift
  // or realign it.
  return geom::labelPositionFor(appearance, anchor, {anchor, geom::alignTop | geom::alignLeft});
}

void geom_text::draw(geom::canvas& target) {
  const geom::figureView* view = geom::drawingView(*this);
  // Nothing is drawn without a view, when hidden, with an empty label, an invalid colour or a
  // non-finite anchor.
  if (!view || !appearance.visible || appearance.label.empty() || !appearance.colour.IsOk() ||
      !geom::allFinite({x, y}))
    return;
  const geom::labelPosition label = drawnPosition(*view);
  geom::drawLabelText(target, displayedText(), label.at.x, label.at.y, appearance.font, appearance.colour,
                      label.alignment);
}

// The block as drawn, offsets and alignment included: nothing is grabbed
// over blank paper.
bool geom_text::hitTest(double mouseX, double mouseY, double) const {
  const geom::figureView* view = geom::drawingView(*this);
  if (!view || appearance.label.empty() || !geom::allFinite({x, y})) return false;
  const wxSize size = geom::measureLabelText(*view, displayedText(), appearance.font);
  const geom::labelPosition label = drawnPosition(*view);
  // The measured size and the alignment give the block's top-left pixel, the same placement draw
  // uses.
  const wxPoint corner = geom::alignedCorner(size, label.at.x, label.at.y, label.alignment);
  const wxPoint mouse = view->toPixel(mouseX, mouseY);
  // A half-open pixel rectangle; the tolerance argument is not used.
  return corner.x <= mouse.x && mouse.x < corner.x + size.x && corner.y <= mouse.y && mouse.y < corner.y + size.y;
}
