#include "coordsys/gridPropertiesWriter.h"

#include "platform/numberText.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Length of the UTF-8 sequence at `i` of a character XML can hold, or 0:
// malformed sequences, surrogates and the two non-characters U+FFFE and
// U+FFFF would make the whole document unreadable.
std::size_t xmlCharacterLength(const std::string& text, std::size_t i) {
  const auto at = [&text](std::size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u; };
  const unsigned b0 = at(i);
  const auto continuation = [&at](std::size_t k) { return (at(k) & 0xC0u) == 0x80u; };
  if (b0 >= 0xC2 && b0 <= 0xDF) return continuation(i + 1) ? 2 : 0;
  if (b0 >= 0xE0 && b0 <= 0xEF) {
    const unsigned b1 = at(i + 1);
    if (!continuation(i + 1) || !continuation(i + 2)) return 0;
    if ((b0 == 0xE0 && b1 < 0xA0) || (b0 == 0xED && b1 >= 0xA0)) return 0;
    if (b0 == 0xEF && b1 == 0xBF && (at(i + 2) == 0xBE || at(i + 2) == 0xBF)) return 0;
    return 3;
  }
  if (b0 >= 0xF0 && b0 <= 0xF4) {
    const unsigned b1 = at(i + 1);
    if (!continuation(i + 1) || !continuation(i + 2) || !continuation(i + 3)) return 0;
    if ((b0 == 0xF0 && b1 < 0x90) || (b0 == 0xF4 && b1 >= 0x90)) return 0;
    return 4;
  }
  return 0;
}

class documentWriter {
 public:
  void number(const char* key, double v) { simple(key, platform::formatShortest(v)); }
  void integer(const char* key, int v) { simple(key, std::to_string(v)); }
  void flag(const char* key, bool v) { simple(key, v ? "1" : "0"); }
  void text(const char* key, const std::string& v) { simple(key, escapeGridText(v)); }

  void labels(const char* key, bool on, const std::vector<std::string>& entries) {
    out += "    <" + std::string(key) + ">\n";
    if (on) {
      if (entries.empty()) label("");
      for (const std::string& entry : entries) label(entry);
    }
    out += "    </" + std::string(key) + ">\n";
  }

  void intersection(double x, double y) {
    out += "    <axisIntersection>\n";
    out += "      <x>" + platform::formatShortest(x) + "</x>\n";
    out += "      <y>" + platform::formatShortest(y) + "</y>\n";
    out += "    </axisIntersection>\n";
  }

  std::string out;

 private:
  void simple(const char* key, const std::string& value) {
    out += "    <" + std::string(key) + ">" + value + "</" + std::string(key) + ">\n";
  }
  // A literal "nbsp" stands for the empty entry; an entry that is that word
  // is written with a reference.
  void label(const std::string& entry) {
    std::string text = "nbsp";
    if (entry == "nbsp") {
      text = "&#110;bsp";
    } else if (!entry.empty()) {
      text = escapeGridText(entry);
    }
    out += "      <label>" + text + "</label>\n";
  }
};

}  // namespace

std::string escapeGridText(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const auto byte = static_cast<unsigned char>(c);
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '\r' || c == '\t' || c == '\n' || (c == ' ' && (i < begin || i >= end))) {
      out += "&#" + std::to_string(byte) + ";";
    } else if (byte < 0x20) {
      // XML cannot hold these control characters, not even as references.
      continue;
    } else if (byte < 0x80) {
      out += c;
    } else if (const std::size_t length = xmlCharacterLength(text, i); length > 0) {
      out.append(text, i, length);
      i += length - 1;
    }
  }
  return out;
}

std::string writeGridText(const gridSettings& s) {
  documentWriter w;
  w.out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n  <gridProperties>\n";
  w.number("xmin", s.xmin);
  w.number("xmax", s.xmax);
  w.number("ymin", s.ymin);
  w.number("ymax", s.ymax);
  w.flag("xTrigScale", s.xTrigScale);
  w.flag("yTrigScale", s.yTrigScale);
  w.integer("xMaxTicks", s.xMaxTicks);
  w.integer("yMaxTicks", s.yMaxTicks);
  w.integer("xMaxMinorTicks", s.xMaxMinorTicks);
  w.integer("yMaxMinorTicks", s.yMaxMinorTicks);
  w.number("xTickUnit", s.xTickUnit);
  w.number("yTickUnit", s.yTickUnit);
  w.number("xMinorTickUnit", s.xMinorTickUnit);
  w.number("yMinorTickUnit", s.yMinorTickUnit);
  w.flag("xAutoScale", s.xAutoScale);
  w.flag("yAutoScale", s.yAutoScale);
  w.flag("xMinorAutoScale", s.xMinorAutoScale);
  w.flag("yMinorAutoScale", s.yMinorAutoScale);
  w.flag("xShowTicks", s.xShowTicks);
  w.flag("yShowTicks", s.yShowTicks);
  w.flag("xShowMinorTicks", s.xShowMinorTicks);
  w.flag("yShowMinorTicks", s.yShowMinorTicks);
  w.flag("xShowTickLabels", s.xShowTickLabels);
  w.flag("yShowTickLabels", s.yShowTickLabels);
  w.labels("customXTickLabels", s.customXTickLabelsOn, s.customXTickLabels);
  w.labels("customYTickLabels", s.customYTickLabelsOn, s.customYTickLabels);
  w.text("xAxisLabel", s.xAxisLabel);
  w.text("yAxisLabel", s.yAxisLabel);
  w.intersection(s.intersectionX, s.intersectionY);
  w.integer("gridStyle", s.gridStyle);
  w.integer("axesStyle", s.axesStyle);
  w.flag("equalScaling", s.equalScaling);
  w.flag("originAlwaysViewable", s.originAlwaysViewable);
  w.flag("axesAlwaysViewable", s.axesAlwaysViewable);
  w.integer("xTickLabelPosition", s.xTickLabelPosition);
  w.integer("yTickLabelPosition", s.yTickLabelPosition);
  w.integer("xAxisLabelPosition", s.xAxisLabelPosition);
  w.integer("yAxisLabelPosition", s.yAxisLabelPosition);
  w.integer("fontSize", s.fontSize);
  w.integer("drawingTime", s.drawingTime);
  w.flag("setDefaultZoom", s.setDefaultZoom);
  w.out += "  </gridProperties>\n";
  return w.out;
}
