#include "coordsys/fuzz/gridTextCheck.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include <wx/string.h>

#include "coordsys/gridPropertiesReader.h"
#include "coordsys/gridPropertiesWriter.h"
#include "platform/xmlLimits.h"

namespace {

std::vector<coordsys::gridProperty> readAll(std::string_view text, bool& parsed) {
  std::vector<coordsys::gridProperty> out;
  parsed = coordsys::readGridPropertiesText(text, [&out](const coordsys::gridProperty& p) { out.push_back(p); });
  return out;
}

const coordsys::gridProperty* find(const std::vector<coordsys::gridProperty>& properties, const std::string& key) {
  for (const coordsys::gridProperty& p : properties) {
    if (p.key == key) return &p;
  }
  return nullptr;
}

// Any character value at all, surrogates and values past U+10FFFF included:
// a byte below 0x80 is one character, a higher byte and the two after it
// give 23 bits.
wxString anyCharacters(const std::uint8_t* data, std::size_t size) {
  wxString out;
  for (std::size_t i = 0; i < size; ++i) {
    std::uint32_t value = data[i];
    if (value >= 0x80) {
      value &= 0x7F;
      for (int k = 0; k < 2; ++k) value = value << 8 | (++i < size ? data[i] : 0u);
    }
    out += wxUniChar(value);
  }
  return out;
}

std::size_t characterCount(std::string_view utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The most characters a text can hold after reading `input`. A character
// takes at least one byte in every encoding the parser reads (a Latin-1 byte
// becomes two bytes of UTF-8, but one character), and a reference more; only
// internal entities make a text longer, as far as the parser's limit lets
// them.
std::size_t characterBound(std::string_view input) {
  if (input.find("<!ENTITY") == std::string_view::npos) return input.size();
  const platform::xmlLimits& limits = platform::xmlReadLimits;
  return limits.entityOutputAllowance +
         static_cast<std::size_t>(static_cast<double>(limits.entityAmplification) * static_cast<double>(input.size()));
}

}  // namespace

std::string checkGridText(const std::uint8_t* data, std::size_t size) {
  // Whatever characters a caption holds, the writer's text stays readable.
  coordsys::gridSettings raw;
  raw.y.label = anyCharacters(data, size);
  raw.y.customTickLabelsOn = true;
  raw.y.customTickLabels = {raw.y.label};
  bool readable = false;
  readAll(coordsys::writeGridText(raw), readable);
  if (!readable) return "the writer's text for any characters does not parse";

  bool parsed = false;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::vector<coordsys::gridProperty> properties = readAll(input, parsed);
  const std::size_t bound = characterBound(input);
  for (const coordsys::gridProperty& p : properties) {
    if (characterCount(p.text) > bound) return "a text of more characters than the input can give: " + p.key;
    coordsys::gridSettings s;
    s.x.label = wxString::FromUTF8(p.text);
    s.x.customTickLabelsOn = true;
    for (const std::string& label : p.labels) s.x.customTickLabels.push_back(wxString::FromUTF8(label));
    bool again = false;
    const std::vector<coordsys::gridProperty> back = readAll(coordsys::writeGridText(s), again);
    if (!again) return "the writer's text does not parse for " + p.key;
    const coordsys::gridProperty* caption = find(back, "xAxisLabel");
    if (!caption || caption->text != p.text) return "a caption changed on the way back: " + p.key;
    const coordsys::gridProperty* labels = find(back, "customXTickLabels");
    std::vector<std::string> expected = p.labels.empty() ? std::vector<std::string>{""} : p.labels;
    if (!labels || labels->labels != expected) return "labels changed on the way back: " + p.key;
  }
  return {};
}
