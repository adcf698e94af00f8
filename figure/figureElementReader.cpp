/*
 * Builds a figure from XML parser events. startElement and endElement look each element name up in
 * a table of rules that name open and close members, and a set of in… flags records which sections
 * are open so that elements in the wrong place are ignored. A step, a parent change and an object
 * are each built in their own unique_ptr while open and handed to the target, or to the open step,
 * when they close. characterData adds to the open step's description.
 */
#include "figure/figureElementReader.h"

#include <string_view>

#include "figure/attributeValues.h"
#include "figure/geom_angle.h"
#include "figure/geom_arc.h"
#include "figure/geom_line.h"
#include "figure/geom_point.h"
#include "figure/geom_text.h"
#include "figure/objectContext.h"

namespace geom {

namespace {

using attributeList = std::vector<xmlAttribute>;

// What an element inside an open object gives it.
enum class objectPart { attributes, parent, param };

// Only the first attribute is looked at: a "ref" or "val" that comes second is ignored.
bool firstIs(const attributeList& attributes, std::string_view name) {
  return !attributes.empty() && attributes.front().name == name;
}

constexpr attributeRule<geom_step> stepRules[] = {
    {"allowdrag", [](geom_step& s, std::string_view v) { s.allowdrag = flagValue(v); }},
    {"drawto", [](geom_step& s, std::string_view v) { s.drawto = integerValue(v); }},
    {"drawfrom", [](geom_step& s, std::string_view v) { s.drawfrom = integerValue(v); }},
    {"cleartrace", [](geom_step& s, std::string_view v) { s.cleartrace = flagValue(v); }},
};

constexpr attributeRule<geom_attr_change> changeRules[] = {
    {"id", [](geom_attr_change& c, std::string_view v) { c.id = integerValue(v); }},
    {"name", [](geom_attr_change& c, std::string_view v) { c.name = textValue(v); }},
    {"from", [](geom_attr_change& c, std::string_view v) { c.from = textValue(v); }},
    {"to", [](geom_attr_change& c, std::string_view v) { c.to = textValue(v); }},
};

}  // namespace

// One element the reader acts on. Its opening and closing run only inside
// the figure, except the figure's own opening; whatever the element, inside
// an open object it then adds to that object as `part` says.
struct figureElementReader::elementRule {
  std::string_view name;
  void (figureElementReader::*open)(const attributeList&) = nullptr;
  void (figureElementReader::*close)() = nullptr;
  objectPart part = objectPart::attributes;
  bool outsideFigure = false;
};

// Names are matched one by one against the table; an unknown name gets `other`, with no open or
// close and part "attributes".
const figureElementReader::elementRule& figureElementReader::ruleFor(const std::string& name) {
  using r = figureElementReader;
  static const elementRule rules[] = {
      {"geomfigure", &r::openFigure, &r::closeFigure, objectPart::attributes, true},
      {"categories", &r::openCategories, &r::closeCategories},
      {"category", &r::openCategory},
      {"steps", &r::openSteps, &r::closeSteps},
      {"step", &r::openStep, &r::closeStep},
      {"description", &r::openDescription, &r::closeDescription},
      {"changeattr", &r::openChangeAttr},
      {"changeparent", &r::openChangeParent, &r::closeChangeParent},
      {"from", &r::openFrom, &r::closeFrom},
      {"to", &r::openTo, &r::closeTo},
      {"parent", &r::openChangedParent, nullptr, objectPart::parent},
      {"param", nullptr, nullptr, objectPart::param},
      {"point", &r::openObject<geom_point>, &r::closeObject},
      {"line", &r::openObject<geom_line>, &r::closeObject},
      {"arc", &r::openObject<geom_arc>, &r::closeObject},
      {"angle", &r::openObject<geom_angle>, &r::closeObject},
      {"text", &r::openObject<geom_text>, &r::closeObject},
  };
  static const elementRule other{};
  for (const elementRule& rule : rules)
    if (name == rule.name) return rule;
  return other;
}

bool figureElementReader::readsObject(const std::string& name) {
  // An element counts as an object exactly when its rule closes with closeObject.
  return ruleFor(name).close == &figureElementReader::closeObject;
}

void figureElementReader::startElement(const std::string& name, const attributeList& attributes) {
  const elementRule& rule = ruleFor(name);
  // open runs before readIntoObject, so an object element's own attributes go to the object it has
  // just created; geomfigure may open outside the figure, and then inFigure is already true for
  // the step below.
  if (rule.open && (inFigure || rule.outsideFigure)) (this->*rule.open)(attributes);
  if (!inFigure) return;
  // Every element inside an open object, including one with an unknown name, gives it its
  // attributes unless its part is parent or param.
  readIntoObject(rule, attributes);
}

void figureElementReader::endElement(const std::string& name) {
  const elementRule& rule = ruleFor(name);
  // Closing elements outside the figure do nothing, geomfigure included.
  if (inFigure && rule.close) (this->*rule.close)();
}

void figureElementReader::characterData(const wxString& text) {
  // Text is added only while a description is open and a step is being read; pieces of text
  // arriving one after another are joined.
  if (inDescription && readStep) readStep->description += text;
}

void figureElementReader::clear() {
  readObject.reset();
  readStep.reset();
  readParentChange.reset();
  // Every section flag is reset along with the three objects being built, so the next document
  // starts outside the figure.
  inFigure = inCategories = inSteps = inDescription = inChangeParent = inFrom = inTo = false;
}

void figureElementReader::openFigure(const attributeList& attributes) {
  // Each title attribute is passed on, so the last one is the figure's title.
  for (const xmlAttribute& a : attributes)
    if (a.name == "title") target.setTitle(textValue(a.value));
  inFigure = true;
}

void figureElementReader::openCategories(const attributeList&) { inCategories = true; }

void figureElementReader::openCategory(const attributeList& attributes) {
  if (!inCategories) return;
  for (const xmlAttribute& a : attributes)
    if (a.name == "name") target.addCategory(textValue(a.value));
}

void figureElementReader::openSteps(const attributeList&) { inSteps = true; }

void figureElementReader::openStep(const attributeList& attributes) {
  if (!inSteps) return;
  // A new step replaces one that was opened and not closed; that one is lost.
  readStep = std::make_unique<geom_step>();
  applyAttributeRules<geom_step>(*readStep, attributes, stepRules);
}

void figureElementReader::openDescription(const attributeList&) {
  if (inSteps) inDescription = true;
}

void figureElementReader::openChangeAttr(const attributeList& attributes) {
  // A changeattr with no open step is dropped.
  if (!inSteps || !readStep) return;
  geom_attr_change change;
  applyAttributeRules<geom_attr_change>(change, attributes, changeRules);
  readStep->attrChanges.push_back(change);
}

void figureElementReader::openChangeParent(const attributeList& attributes) {
  if (!inSteps) return;
  inChangeParent = true;
  readParentChange = std::make_unique<geom_parent_change>();
  for (const xmlAttribute& a : attributes)
    if (a.name == "id") readParentChange->id = integerValue(a.value);
}

void figureElementReader::openFrom(const attributeList&) {
  if (inChangeParent) inFrom = true;
}

void figureElementReader::openTo(const attributeList&) {
  if (inChangeParent) inTo = true;
}

void figureElementReader::openChangedParent(const attributeList& attributes) {
  if (!inSteps || !inChangeParent || !firstIs(attributes, "ref") || !readParentChange) return;
  const int ref = integerValue(attributes.front().value);
  // From is tested first, so a parent inside both from and to goes into the from list.
  if (inFrom) {
    readParentChange->from.push_back(ref);
  } else if (inTo) {
    readParentChange->to.push_back(ref);
  }
}

template <typename Object>
void figureElementReader::openObject(const attributeList&) {
  // A new object replaces one that was not closed; that one is never handed to the target.
  readObject = std::make_unique<Object>();
}

void figureElementReader::readIntoObject(const elementRule& rule, const attributeList& attributes) {
  if (!readObject) return;
  switch (rule.part) {
    case objectPart::parent:
      // The parent is looked up in the target by its number and added in the order the parent
      // elements come.
      if (firstIs(attributes, "ref")) readObject->addParent(target.findObject(integerValue(attributes.front().value)));
      return;
    case objectPart::param:
      if (firstIs(attributes, "val")) readObject->addParam(numberValue(attributes.front().value));
      return;
    case objectPart::attributes:
      // The object is told its figure before it reads attributes, each time an element gives it
      // some.
      readObject->setFigure(&target.objectSide());
      readObject->readAttributes(attributes);
      return;
  }
}

void figureElementReader::closeFigure() { inFigure = false; }

void figureElementReader::closeCategories() { inCategories = false; }

void figureElementReader::closeSteps() { inSteps = false; }

void figureElementReader::closeStep() {
  if (!inSteps || !readStep) return;
  // The finished step is moved into the target and the holder emptied, so a second closing finds
  // nothing.
  target.addStep(std::move(*readStep));
  readStep.reset();
}

void figureElementReader::closeDescription() {
  if (inSteps) inDescription = false;
}

void figureElementReader::closeChangeParent() {
  if (!inSteps) return;
  // The parent change joins the open step; with no step open it is dropped, though its flags are
  // still reset.
  if (readParentChange && readStep) readStep->parentChanges.push_back(*readParentChange);
  readParentChange.reset();
  inChangeParent = false;
}

void figureElementReader::closeFrom() {
  if (inChangeParent) inFrom = false;
}

void figureElementReader::closeTo() {
  if (inChangeParent) inTo = false;
}

void figureElementReader::closeObject() {
  if (!readObject) return;
  // The object is updated from its parents and parameters and marked valid before the target takes
  // ownership of it.
  readObject->update();
  readObject->setValid(true);
  target.addReadObject(std::move(readObject));
}

}  // namespace geom
