#include "coordsys/fuzz/gridTextCheck.h"

#include <string_view>
#include <vector>

#include "coordsys/gridPropertiesReader.h"
#include "coordsys/gridPropertiesWriter.h"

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

}  // namespace

std::string checkGridText(const std::uint8_t* data, std::size_t size) {
  // Whatever bytes a caption holds, the writer's text stays readable.
  coordsys::gridSettings raw;
  raw.y.label.assign(reinterpret_cast<const char*>(data), size);
  raw.y.customTickLabelsOn = true;
  raw.y.customTickLabels = {raw.y.label};
  bool readable = false;
  readAll(coordsys::writeGridText(raw), readable);
  if (!readable) return "the writer's text for raw bytes does not parse";

  bool parsed = false;
  const std::vector<coordsys::gridProperty> properties =
      readAll(std::string_view(reinterpret_cast<const char*>(data), size), parsed);
  for (const coordsys::gridProperty& p : properties) {
    if (p.text.size() > size) return "a text longer than the input: " + p.key;
    coordsys::gridSettings s;
    s.x.label = p.text;
    s.x.customTickLabelsOn = true;
    s.x.customTickLabels = p.labels;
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
