// Reading figure files: the file (regular files within the size limit only),
// expat's events turned into the figure's element handlers, and the limits
// that keep a hostile file from taking the program's memory or time.

#include <algorithm>
#include <memory>
#include <optional>
#include <type_traits>

#include <expat.h>

#include <wx/log.h>

#include "figure/attributeValues.h"
#include "figure/geom_angle.h"
#include "figure/geom_arc.h"
#include "figure/geom_figure.h"
#include "figure/geom_line.h"
#include "figure/geom_point.h"
#include "figure/geom_text.h"
#include "platform/asciiText.h"
#include "platform/boundedFile.h"
#include "platform/expatParser.h"
#include "platform/gui/messageBox.h"

namespace {

struct textPosition {
  unsigned long long line;
  unsigned long long column;
};

struct parseContext {
  parseContext(geom_figure& figure_, XML_Parser parser_) : figure(figure_), parser(parser_) {}
  geom_figure& figure;
  XML_Parser parser;
  // Set when a limit stopped the parser.
  std::optional<wxString> refusal;
  textPosition refusedAt{0, 0};
};

wxString errorAt(textPosition where, const wxString& what) {
  return wxString::Format("Parse error at line %llu, column %llu:\n%s", where.line, where.column, what);
}

textPosition parserPosition(XML_Parser parser) {
  return {static_cast<unsigned long long>(XML_GetCurrentLineNumber(parser)),
          static_cast<unsigned long long>(XML_GetCurrentColumnNumber(parser))};
}

void refuse(parseContext& context, const wxString& what) {
  context.refusal = what;
  context.refusedAt = parserPosition(context.parser);
  XML_StopParser(context.parser, XML_FALSE);
}

// Names are matched without regard to case; only ASCII letters change, so a
// byte of a longer UTF-8 character is never touched.
std::string lowerName(const XML_Char* name) {
  std::string lower(name);
  platform::toAsciiLower(lower);
  return lower;
}

// The element names the reader acts on, each looked up once per tag.
enum class figureElement {
  geomfigure, categories, category, steps, step, description, changeattr, changeparent, from, to, parent, param,
  point, line, arc, angle, text, other,
};

figureElement elementOf(std::string_view name) {
  static constexpr std::pair<std::string_view, figureElement> names[] = {
      {"geomfigure", figureElement::geomfigure},     {"categories", figureElement::categories},
      {"category", figureElement::category},         {"steps", figureElement::steps},
      {"step", figureElement::step},                 {"description", figureElement::description},
      {"changeattr", figureElement::changeattr},     {"changeparent", figureElement::changeparent},
      {"from", figureElement::from},                 {"to", figureElement::to},
      {"parent", figureElement::parent},             {"param", figureElement::param},
      {"point", figureElement::point},               {"line", figureElement::line},
      {"arc", figureElement::arc},                   {"angle", figureElement::angle},
      {"text", figureElement::text},
  };
  for (const auto& [word, element] : names)
    if (name == word) return element;
  return figureElement::other;
}

bool isObject(figureElement e) {
  return e == figureElement::point || e == figureElement::line || e == figureElement::arc ||
         e == figureElement::angle || e == figureElement::text;
}

void XMLCALL figureStartElement(void* userData, const XML_Char* name, const XML_Char** attributes) {
  auto& context = *static_cast<parseContext*>(userData);
  const std::string element = lowerName(name);
  if (isObject(elementOf(element)) && context.figure.getObjects().size() >= figureObjectLimit) {
    refuse(context, wxString::Format("more than %zu objects", figureObjectLimit));
    return;
  }
  std::vector<xmlAttribute> list;
  std::size_t count = 0;
  while (attributes[2 * count]) ++count;
  list.reserve(count);
  for (const XML_Char** a = attributes; *a; a += 2) list.push_back({lowerName(a[0]), a[1]});
  context.figure.startElement(element, list);
}

void XMLCALL figureEndElement(void* userData, const XML_Char* name) {
  auto& context = *static_cast<parseContext*>(userData);
  context.figure.endElement(lowerName(name));
}

// Expat reports each line break and each reference as a piece of its own.
// Blanks at the end of a piece go; blanks at its start become one space.
void XMLCALL figureCharacterData(void* userData, const XML_Char* text, int length) {
  auto& context = *static_cast<parseContext*>(userData);
  std::string_view piece(text, static_cast<std::size_t>(length));
  while (!piece.empty() && platform::isBlank(piece.back())) piece.remove_suffix(1);
  bool indented = false;
  while (!piece.empty() && platform::isBlank(piece.front())) {
    piece.remove_prefix(1);
    indented = true;
  }
  if (piece.empty()) return;
  wxString kept = wxString::FromUTF8(piece.data(), piece.size());
  if (indented) kept.Prepend(' ');
  context.figure.characterData(kept);
}

std::unique_ptr<geom_obj> newObject(figureElement e) {
  switch (e) {
    case figureElement::point: return std::make_unique<geom_point>();
    case figureElement::line: return std::make_unique<geom_line>();
    case figureElement::arc: return std::make_unique<geom_arc>();
    case figureElement::angle: return std::make_unique<geom_angle>();
    default: return std::make_unique<geom_text>();
  }
}

wxString sizeRefusal() {
  return wxString::Format("Parse error:\nthe figure is larger than the limit of %zu MiB", figureTextLimit >> 20);
}

}  // namespace

void geom_figure::setErrorReporter(figureErrorReporter reporter_) { reporter = std::move(reporter_); }

void geom_figure::reportError(const wxString& message) const {
  if (reporter) {
    reporter(message);
  } else {
    platform::showMessageBox(message, "Parse Error", wxOK | wxCENTRE);
  }
}

bool geom_figure::loadFile(const wxString& path) {
  // A FIFO or device named like a figure is no figure.
  const platform::boundedFileText file = platform::readBoundedFile(std::string(path.fn_str()), figureTextLimit);
  if (file.status == platform::fileReadStatus::cannotOpen) {
    wxLogSysError(file.systemError, "can't open file '%s'", path);
    return false;
  }
  if (file.status == platform::fileReadStatus::tooLarge) {
    reportError(sizeRefusal());
    return false;
  }
  if (file.status != platform::fileReadStatus::read) return false;
  const std::string& text = file.text;
  if (view) {
    view->readGridProperties(text);
    view->updateView();
  }
  return parse(text);
}

bool geom_figure::parse(std::string_view text) {
  reset(false);
  platform::expatParser parser;
  if (!parser.isValid()) return false;
  parseContext context(*this, parser.get());
  parser.setHandlers(&context, figureStartElement, figureEndElement, figureCharacterData);
  if (!parser.parseWhole(text)) {
    if (parser.breachedLimit() == platform::xmlLimit::size) {
      reportError(sizeRefusal());
    } else if (context.refusal) {
      reportError(errorAt(context.refusedAt, *context.refusal));
    } else {
      const platform::xmlPosition where = parser.stopPosition();
      reportError(errorAt({where.line, where.column}, wxString::FromUTF8(parser.stopReason())));
    }
    return false;
  }
  source.assign(text);
  return !objects.empty();
}

void geom_figure::startElement(const std::string& name, const std::vector<xmlAttribute>& attributes) {
  const figureElement e = elementOf(name);
  if (e == figureElement::geomfigure) {
    for (const xmlAttribute& a : attributes)
      if (a.name == "title") title = geom::textValue(a.value);
    inFigure = true;
  }
  if (!inFigure) return;
  if (e == figureElement::categories) inCategories = true;
  if (e == figureElement::steps) inSteps = true;
  if (inSteps) {
    if (e == figureElement::description) inDescription = true;
    if (e == figureElement::changeparent) inChangeParent = true;
  }
  if (inChangeParent) {
    if (e == figureElement::from) inFrom = true;
    if (e == figureElement::to) inTo = true;
  }
  if (inCategories && e == figureElement::category) {
    for (const xmlAttribute& a : attributes)
      if (a.name == "name") categories.push_back(geom::textValue(a.value));
  }
  const bool firstIsRef = !attributes.empty() && attributes.front().name == "ref";
  if (inSteps) {
    if (e == figureElement::step) {
      readStep = std::make_unique<geom_step>();
      for (const xmlAttribute& a : attributes) {
        if (a.name == "allowdrag") readStep->allowdrag = geom::flagValue(a.value);
        if (a.name == "drawto") readStep->drawto = geom::integerValue(a.value);
        if (a.name == "drawfrom") readStep->drawfrom = geom::integerValue(a.value);
        if (a.name == "cleartrace") readStep->cleartrace = geom::flagValue(a.value);
      }
    } else if (e == figureElement::changeattr && readStep) {
      geom_attr_change change;
      for (const xmlAttribute& a : attributes) {
        if (a.name == "id") change.id = geom::integerValue(a.value);
        if (a.name == "name") change.name = geom::textValue(a.value);
        if (a.name == "from") change.from = geom::textValue(a.value);
        if (a.name == "to") change.to = geom::textValue(a.value);
      }
      readStep->attrChanges.push_back(change);
    }
    if (inChangeParent) {
      if (e == figureElement::changeparent) {
        readParentChange = std::make_unique<geom_parent_change>();
        for (const xmlAttribute& a : attributes)
          if (a.name == "id") readParentChange->id = geom::integerValue(a.value);
      } else if (e == figureElement::parent && firstIsRef && readParentChange) {
        const int ref = geom::integerValue(attributes.front().value);
        if (inFrom) {
          readParentChange->from.push_back(ref);
        } else if (inTo) {
          readParentChange->to.push_back(ref);
        }
      }
    }
  }
  if (isObject(e)) readObject = newObject(e);
  if (!readObject) return;
  if (e == figureElement::parent) {
    if (firstIsRef) readObject->addParent(findObject(geom::integerValue(attributes.front().value)));
  } else if (e == figureElement::param) {
    if (!attributes.empty() && attributes.front().name == "val")
      readObject->addParam(geom::numberValue(attributes.front().value));
  } else {
    readObject->setFigure(this);
    readObject->readAttributes(attributes);
  }
}

void geom_figure::endElement(const std::string& name) {
  const figureElement e = elementOf(name);
  if (e == figureElement::geomfigure) inFigure = false;
  if (!inFigure) return;
  if (e == figureElement::categories) inCategories = false;
  if (e == figureElement::steps) inSteps = false;
  if (inSteps) {
    if (e == figureElement::description) inDescription = false;
    if (e == figureElement::changeparent) {
      if (readParentChange && readStep) readStep->parentChanges.push_back(*readParentChange);
      readParentChange.reset();
      inChangeParent = false;
    }
  }
  if (inChangeParent) {
    if (e == figureElement::from) inFrom = false;
    if (e == figureElement::to) inTo = false;
  }
  if (inSteps && e == figureElement::step && readStep) {
    steps.push_back(std::move(*readStep));
    readStep.reset();
    ++stepCount;
  }
  if (isObject(e) && readObject) {
    readObject->update();
    readObject->setValid(true);
    const int id = addObject(std::move(readObject));
    lastId = std::max(lastId, id);
  }
}

void geom_figure::characterData(const wxString& text) {
  if (inDescription && readStep) readStep->description += text;
}
