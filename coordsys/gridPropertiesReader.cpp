/*
 * Parses an XML text through expat callbacks into gridProperty records, taking only elements that
 * sit inside a gridProperties element. startElement, characterData and endElement share one
 * readState. Its stack of gridFrame entries, one per open gridProperties element, tracks depth. A
 * child at the frame's base depth opens a property, its label, x and y children collect their own
 * text, and all other text goes to the property. Finished properties are queued, and
 * readGridPropertiesText hands them to the caller only after the parse, unless a handler refused
 * the text or the parser breached a limit.
 */
#include "coordsys/gridPropertiesReader.h"

#include <algorithm>

#include "platform/asciiText.h"
#include "platform/expatParser.h"
#include "platform/numberText.h"

namespace coordsys {

namespace {

// Character data of one element. Blanks that came as character references
// are part of the text; only literal ones at either end are layout.
class elementText {
 public:
  // A chunk that is not literal came from a reference. firstKept marks where the first such chunk
  // starts and endKept where the latest one ends, so blanks delivered by references are never
  // stripped.
  void append(const char* s, int len, bool literal) {
    if (!literal) {
      firstKept = std::min(firstKept, bytes.size());
      endKept = bytes.size() + static_cast<std::size_t>(len);
    }
    bytes.append(s, static_cast<std::size_t>(len));
  }

  // Strips blanks only before firstKept and after endKept. Take input "  &#32;x  " with a space
  // counted blank by isBlank: the chunks give bytes "   x  " with firstKept 2 and endKept 3, so
  // the result is " x".
  std::string stripped() const {
    std::size_t begin = 0;
    std::size_t end = bytes.size();
    while (begin < end && begin < firstKept && platform::isBlank(bytes[begin])) ++begin;
    while (end > begin && end > endKept && platform::isBlank(bytes[end - 1])) --end;
    return bytes.substr(begin, end - begin);
  }

  void clear() { *this = elementText(); }
  // True once any reference chunk was appended since the last clear.
  bool hasReferences() const { return firstKept != std::string::npos; }

 private:
  std::string bytes;
  std::size_t firstKept = std::string::npos;
  std::size_t endKept = 0;
};

// One open gridProperties element; its children at depth `base` are
// properties.
struct gridFrame {
  // base is one more than the depth of the gridProperties element, which is the depth of its
  // direct children.
  explicit gridFrame(int base_) : base(base_) {}
  int base;
  bool inProperty = false;
  gridProperty property;
  elementText text;
  std::string childName;
  elementText childText;
};

struct readState {
  explicit readState(XML_Parser parser_) : parser(parser_) {}
  XML_Parser parser;
  int depth = 0;
  std::vector<gridFrame> frames;
  // Held back until the whole text is read: a text over a limit is refused
  // whole, wherever the property over it stands.
  std::vector<gridProperty> properties;
  // Non-empty once a handler refused the text; the caller checks it before any other result.
  std::string refusal;

  void refuse(std::string reason) {
    refusal = std::move(reason);
    // Stops the parse with no option to resume, so no further callbacks arrive and parseWhole
    // reports failure.
    XML_StopParser(parser, XML_FALSE);
  }
};

// "key: what<limit><unit>", built by appending: chained operator+ trips a false
// -Wrestrict alarm of GCC 12 at -O3.
std::string about(const std::string& key, std::string_view what, std::size_t limit, std::string_view unit) {
  std::string text = key;
  text += ": ";
  text += what;
  text += std::to_string(limit);
  text += unit;
  return text;
}

std::string tooLong(const std::string& key) {
  return about(key, "a text longer than ", gridTextLengthLimit, " bytes, the limit of a caption or tick label");
}

bool collectsOwnText(const std::string& childName) {
  return childName == "label" || childName == "x" || childName == "y";
}

void XMLCALL startElement(void* userData, const XML_Char* name, const XML_Char**) {
  auto& state = *static_cast<readState*>(userData);
  // d is this element's own depth, 0 for the root. depth counts every element, inside a
  // gridProperties element or not.
  const int d = state.depth++;
  const std::string_view n(name);
  if (n == "gridProperties") {
    // A nested gridProperties element pushes its own frame, so its children become properties of
    // the new frame until it closes.
    state.frames.emplace_back(d + 1);
    return;
  }
  // Elements outside every gridProperties element are only counted.
  if (state.frames.empty()) return;
  gridFrame& frame = state.frames.back();
  if (d == frame.base) {
    frame.inProperty = true;
    frame.property = gridProperty{};
    frame.property.key = n;
    frame.text.clear();
  } else if (frame.inProperty && d == frame.base + 1) {
    frame.childName = n;
    frame.childText.clear();
  }
}

void endLabel(readState& state, gridFrame& frame) {
  gridProperty& property = frame.property;
  // "nbsp" written as it is stands for the empty entry.
  std::string text = frame.childText.stripped();
  if (text == "nbsp" && !frame.childText.hasReferences()) text.clear();
  if (text.size() > gridTextLengthLimit) return state.refuse(tooLong(property.key));
  // Checked before the push, so exactly gridLabelCountLimit labels pass and the next one refuses
  // the whole text.
  if (property.labels.size() == gridLabelCountLimit) {
    return state.refuse(about(property.key, "more than ", gridLabelCountLimit, " labels, the limit of one axis"));
  }
  property.labels.push_back(std::move(text));
  property.hasLabels = true;
}

void XMLCALL endElement(void* userData, const XML_Char* name) {
  auto& state = *static_cast<readState*>(userData);
  // d is the depth of the element that closes, the same d its startElement saw.
  const int d = --state.depth;
  if (state.frames.empty()) return;
  gridFrame& frame = state.frames.back();
  // A frame is popped only by the end tag of its own gridProperties element.
  if (d == frame.base - 1 && std::string_view(name) == "gridProperties") {
    state.frames.pop_back();
  } else if (frame.inProperty && d == frame.base) {
    frame.inProperty = false;
    // The limit is checked on the stripped text, the same bytes the writer limits.
    frame.property.text = frame.text.stripped();
    if (frame.property.text.size() > gridTextLengthLimit) return state.refuse(tooLong(frame.property.key));
    state.properties.push_back(std::move(frame.property));
  } else if (frame.inProperty && d == frame.base + 1) {
    if (frame.childName == "label") {
      endLabel(state, frame);
    } else if (frame.childName == "x") {
      platform::parseDoublePrefix(frame.childText.stripped(), frame.property.intersectionX);
    } else if (frame.childName == "y") {
      platform::parseDoublePrefix(frame.childText.stripped(), frame.property.intersectionY);
    }
    // Cleared so that text after this child, still inside the property, goes to the property text
    // again.
    frame.childName.clear();
  }
}

void XMLCALL characterData(void* userData, const XML_Char* s, int len) {
  auto& state = *static_cast<readState*>(userData);
  if (state.frames.empty() || len <= 0) return;
  gridFrame& frame = state.frames.back();
  // Text between properties, or directly inside gridProperties, is dropped.
  if (!frame.inProperty || state.depth < frame.base + 1) return;
  // A reference (&#32;, &amp;) spans more input bytes than it delivers; a
  // line break written as CR LF is literal although it spans two.
  const int consumed = XML_GetCurrentByteCount(state.parser);
  const bool literal = consumed == len || (len == 1 && s[0] == '\n' && consumed == 2);
  // Text at depth base+2 or deeper belongs to a child, and only label, x and y keep it apart;
  // other children add theirs to the property text.
  if (state.depth >= frame.base + 2 && collectsOwnText(frame.childName)) {
    frame.childText.append(s, len, literal);
  } else {
    frame.text.append(s, len, literal);
  }
}

}  // namespace

bool readGridPropertiesText(std::string_view text, const std::function<void(const gridProperty&)>& apply,
                            std::string& error) {
  error.clear();
  platform::expatParser parser;
  if (!parser.isValid()) {
    error = parser.errorText();
    return false;
  }
  readState state(parser.get());
  parser.setHandlers(&state, startElement, endElement, characterData);
  const bool parsed = parser.parseWhole(text);
  // A refusal takes precedence over the parser's own error, which the stop has just caused.
  if (!state.refusal.empty()) {
    error = state.refusal;
    return false;
  }
  const platform::xmlLimit breached = parser.breachedLimit();
  if (breached == platform::xmlLimit::size) {
    error = about("gridProperties", "a text larger than ", gridTextLimit / (1024 * 1024),
                  " MiB, the limit of a settings text");
    return false;
  }
  if (breached != platform::xmlLimit::none) {
    error = parser.errorText();
    return false;
  }
  // Reached on success or on a plain XML error; in the error case the properties queued before the
  // error are still handed over.
  for (const gridProperty& property : state.properties) apply(property);
  if (!parsed) error = parser.errorText();
  return parsed;
}

// Same as the overload above, with the error text discarded.
bool readGridPropertiesText(std::string_view text, const std::function<void(const gridProperty&)>& apply) {
  std::string error;
  return readGridPropertiesText(text, apply, error);
}

}  // namespace coordsys
