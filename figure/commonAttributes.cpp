// The attributes every figure object reads, whatever its class.

#include <array>
#include <string_view>

#include "figure/attributeValues.h"
#include "figure/geom_obj.h"
#include "figure/objectColour.h"

namespace {

constexpr std::array<std::string_view, 3> lineStyleWords = {"solid", "dotted", "dashed"};
// Read side by side with lineStyleWords: a word's position picks the style code at the same
// position.
constexpr std::array<int, 3> lineStyleCodes = {geom::solidLine, geom::dottedLine, geom::dashedLine};
// The decoration code is the word's position, from "none" as 0 to "eqangle" as 4.
constexpr std::array<std::string_view, 5> decorationWords = {"none", "tick", "parallel", "paralleltick", "eqangle"};
constexpr std::array<std::string_view, 3> markerWords = {"circle", "x", "diamond"};

// A word in an alignment value and the bit it sets in labelalignment.
struct alignmentWord {
  std::string_view word;
  int bit;
};
constexpr alignmentWord alignmentWords[] = {
    {"top", geom::alignTop},         {"left", geom::alignLeft},   {"hcentre", geom::alignHCentre},
    {"vcentre", geom::alignVCentre}, {"right", geom::alignRight}, {"bottom", geom::alignBottom},
};

// Each two-character escape, backslash and letter, becomes `replacement`.
std::string unescaped(std::string_view text, char letter, char replacement) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == letter) {
      out += replacement;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// "\n" and then "\t", written as two characters, become a line break and a tab.
wxString labelText(std::string_view value) {
  // The text is gone over twice, first for line breaks, then for tabs.
  return geom::textValue(unescaped(unescaped(value, 'n', '\n'), 't', '\t'));
}

// Every word found adds its bit; bits are never cleared.
int alignmentBits(std::string_view value, int bits) {
  // Words are found as substrings anywhere in the value: "hcentre,bottom" sets alignHCentre and
  // alignBottom, and "topleft" sets both alignTop and alignLeft.
  for (const alignmentWord& a : alignmentWords)
    if (value.find(a.word) != std::string_view::npos) bits |= a.bit;
  return bits;
}

void readLineStyle(std::string_view value, int& field) {
  // -1 marks "not found": readWord leaves index alone for an unknown word, so the field keeps its
  // style.
  int index = -1;
  geom::readWord(value, lineStyleWords, index);
  if (index >= 0) field = lineStyleCodes[static_cast<std::size_t>(index)];
}

}  // namespace

void geom_obj::readAttributes(const std::vector<xmlAttribute>& attributes) {
  using rule = geom::attributeRule<geom_obj>;
  // The lambdas capture nothing and so become plain function pointers; the table is built once and
  // shared by every object.
  static constexpr rule rules[] = {
      {"id", [](geom_obj& o, std::string_view v) { o.setId(geom::integerValue(v)); }},
      {"visible", [](geom_obj& o, std::string_view v) { o.appearance.visible = geom::flagValue(v); }},
      {"cangrab", [](geom_obj& o, std::string_view v) { o.appearance.cangrab = geom::flagValue(v); }},
      {"colour", [](geom_obj& o, std::string_view v) { o.appearance.colour = geom::colourFromValue(v); }},
      {"label", [](geom_obj& o, std::string_view v) { o.appearance.label = labelText(v); }},
      {"labeloffx",
       [](geom_obj& o, std::string_view v) {
         // Giving an offset explicitly turns off automatic label placement; the same holds for
         // labeloffy and labelalignment.
         o.appearance.labeloffx = geom::integerValue(v);
         o.appearance.autoLabelPosition = false;
       }},
      {"labeloffy",
       [](geom_obj& o, std::string_view v) {
         o.appearance.labeloffy = geom::integerValue(v);
         o.appearance.autoLabelPosition = false;
       }},
      {"labelalignment",
       [](geom_obj& o, std::string_view v) {
         // The new words are ORed into the current alignment, so bits set before this attribute
         // stay set.
         o.appearance.labelalignment = alignmentBits(v, o.appearance.labelalignment);
         o.appearance.autoLabelPosition = false;
       }},
      {"linestyle", [](geom_obj& o, std::string_view v) { readLineStyle(v, o.appearance.linestyle); }},
      {"decoration", [](geom_obj& o, std::string_view v) { geom::readWord(v, decorationWords, o.appearance.decoration); }},
      {"tickcount", [](geom_obj& o, std::string_view v) { o.appearance.tickcount = geom::integerValue(v); }},
      {"parallelcount", [](geom_obj& o, std::string_view v) { o.appearance.parallelcount = geom::integerValue(v); }},
      {"trace", [](geom_obj& o, std::string_view v) { o.appearance.trace = geom::flagValue(v); }},
      {"eqanglemarker", [](geom_obj& o, std::string_view v) { geom::readWord(v, markerWords, o.appearance.eqanglemarker); }},
      {"wraplabels", [](geom_obj& o, std::string_view v) { o.appearance.wraplabels = geom::flagValue(v); }},
  };
  // Attributes are applied in file order, so a name that comes twice ends with its last value.
  geom::applyAttributeRules<geom_obj>(*this, attributes, rules);
}
