#include "coordsys/gridPropertiesReader.h"

#define XML_DTD 1  // declares the entity amplification limits of the library
#include <expat.h>

#include <algorithm>
#include <climits>

#include "platform/numberText.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Character data of one element. Blanks that came as character references
// are part of the text; only literal ones at either end are layout.
class elementText {
 public:
  void append(const char* s, int len, bool literal) {
    if (!literal) {
      firstKept = std::min(firstKept, bytes.size());
      endKept = bytes.size() + static_cast<std::size_t>(len);
    }
    bytes.append(s, static_cast<std::size_t>(len));
  }

  std::string stripped() const {
    std::size_t begin = 0;
    std::size_t end = bytes.size();
    while (begin < end && begin < firstKept && isBlank(bytes[begin])) ++begin;
    while (end > begin && end > endKept && isBlank(bytes[end - 1])) --end;
    return bytes.substr(begin, end - begin);
  }

  void clear() { *this = elementText(); }
  bool hasReferences() const { return firstKept != std::string::npos; }

 private:
  std::string bytes;
  std::size_t firstKept = std::string::npos;
  std::size_t endKept = 0;
};

// One open gridProperties element; its children at depth `base` are
// properties.
struct gridFrame {
  explicit gridFrame(int base_) : base(base_) {}
  int base;
  bool inProperty = false;
  gridProperty property;
  elementText text;
  std::string childName;
  elementText childText;
};

struct readState {
  readState(XML_Parser parser_, const std::function<void(const gridProperty&)>& apply_)
      : parser(parser_), apply(apply_) {}
  XML_Parser parser;
  const std::function<void(const gridProperty&)>& apply;
  int depth = 0;
  std::vector<gridFrame> frames;
};

bool collectsOwnText(const std::string& childName) {
  return childName == "label" || childName == "x" || childName == "y";
}

void XMLCALL startElement(void* userData, const XML_Char* name, const XML_Char**) {
  auto& state = *static_cast<readState*>(userData);
  const int d = state.depth++;
  if (d >= gridNestingLimit) {
    XML_StopParser(state.parser, XML_FALSE);
    return;
  }
  const std::string_view n(name);
  if (n == "gridProperties") {
    state.frames.emplace_back(d + 1);
    return;
  }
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

void XMLCALL endElement(void* userData, const XML_Char* name) {
  auto& state = *static_cast<readState*>(userData);
  const int d = --state.depth;
  if (state.frames.empty()) return;
  gridFrame& frame = state.frames.back();
  if (d == frame.base - 1 && std::string_view(name) == "gridProperties") {
    state.frames.pop_back();
  } else if (frame.inProperty && d == frame.base) {
    frame.inProperty = false;
    frame.property.text = frame.text.stripped();
    state.apply(frame.property);
  } else if (frame.inProperty && d == frame.base + 1) {
    const std::string text = frame.childText.stripped();
    if (frame.childName == "label") {
      // "nbsp" written as it is stands for the empty entry.
      const bool empty = text == "nbsp" && !frame.childText.hasReferences();
      frame.property.labels.push_back(empty ? std::string() : text);
      frame.property.hasLabels = true;
    } else if (frame.childName == "x") {
      platform::parseDoublePrefix(text, frame.property.intersectionX);
    } else if (frame.childName == "y") {
      platform::parseDoublePrefix(text, frame.property.intersectionY);
    }
    frame.childName.clear();
  }
}

void XMLCALL characterData(void* userData, const XML_Char* s, int len) {
  auto& state = *static_cast<readState*>(userData);
  if (state.frames.empty() || len <= 0) return;
  gridFrame& frame = state.frames.back();
  if (!frame.inProperty || state.depth < frame.base + 1) return;
  // A reference (&#32;, &amp;) spans more input bytes than it delivers; a
  // line break written as CR LF is literal although it spans two.
  const int consumed = XML_GetCurrentByteCount(state.parser);
  const bool literal = consumed == len || (len == 1 && s[0] == '\n' && consumed == 2);
  if (state.depth >= frame.base + 2 && collectsOwnText(frame.childName)) {
    frame.childText.append(s, len, literal);
  } else {
    frame.text.append(s, len, literal);
  }
}

}  // namespace

bool readGridPropertiesText(std::string_view text, const std::function<void(const gridProperty&)>& apply) {
  if (text.size() > gridTextLimit || text.size() > static_cast<std::size_t>(INT_MAX)) return false;
  XML_Parser parser = XML_ParserCreate(nullptr);
  if (!parser) return false;
  readState state(parser, apply);
  XML_SetUserData(parser, &state);
  XML_SetElementHandler(parser, startElement, endElement);
  XML_SetCharacterDataHandler(parser, characterData);
  // Past 1 MiB of output, internal entities may not make the text more than
  // twice as long: nested or repeated references are refused before they
  // fill the memory (the library's own limit allows a hundredfold).
  XML_SetBillionLaughsAttackProtectionActivationThreshold(parser, 1 << 20);
  XML_SetBillionLaughsAttackProtectionMaximumAmplification(parser, 2.0f);
  const XML_Status status = XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1);
  XML_ParserFree(parser);
  return status == XML_STATUS_OK;
}
