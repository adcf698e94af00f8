// Reading figure files: the file (regular files within the size limit only),
// expat's events turned into the figure's element handlers, and the limits
// that keep a hostile file from taking the program's memory or time.

#include <algorithm>
#include <memory>
#include <optional>
#include <type_traits>

#include <expat.h>

#include <wx/log.h>

#include "figure/geom_figure.h"
#include "figure/parseErrorBox.h"
#include "platform/asciiText.h"
#include "platform/boundedFile.h"
#include "platform/expatParser.h"

namespace {

struct parseContext {
  parseContext(geom_figure& figure_, XML_Parser parser_) : figure(figure_), parser(parser_) {}
  geom_figure& figure;
  XML_Parser parser;
  // Set when a limit stopped the parser.
  std::optional<wxString> refusal;
  platform::xmlPosition refusedAt;
};

wxString errorAt(platform::xmlPosition where, const wxString& what) {
  return wxString::Format("Parse error at line %llu, column %llu:\n%s", where.line, where.column, what);
}

void refuse(parseContext& context, const wxString& what) {
  context.refusal = what;
  context.refusedAt = platform::currentPosition(context.parser);
  XML_StopParser(context.parser, XML_FALSE);
}

// Names are matched without regard to case; only ASCII letters change, so a
// byte of a longer UTF-8 character is never touched.
std::string lowerName(const XML_Char* name) {
  std::string lower(name);
  platform::toAsciiLower(lower);
  return lower;
}

void XMLCALL figureStartElement(void* userData, const XML_Char* name, const XML_Char** attributes) {
  auto& context = *static_cast<parseContext*>(userData);
  const std::string element = lowerName(name);
  if (geom::figureElementReader::readsObject(element) && context.figure.getObjects().size() >= figureObjectLimit) {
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

wxString sizeRefusal() {
  return wxString::Format("Parse error:\nthe figure is larger than the limit of %zu MiB", figureTextLimit >> 20);
}

}  // namespace

void geom_figure::setErrorReporter(figureErrorReporter reporter_) { reporter = std::move(reporter_); }

void geom_figure::reportError(const wxString& message) const {
  if (reporter) {
    reporter(message);
  } else {
    geom::showParseErrorBox(message);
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
      reportError(errorAt(parser.stopPosition(), wxString::FromUTF8(parser.stopReason())));
    }
    return false;
  }
  source.assign(text);
  return !objects.empty();
}

void geom_figure::startElement(const std::string& name, const std::vector<xmlAttribute>& attributes) {
  elements.startElement(name, attributes);
}

void geom_figure::endElement(const std::string& name) { elements.endElement(name); }

void geom_figure::characterData(const wxString& text) { elements.characterData(text); }
