// The settings of coordSys as gridProperties XML: the window's side of the
// writer and the reader, and files.

#include <cfloat>
#include <climits>
#include <cmath>

#include <wx/ffile.h>
#include <wx/filename.h>

#include "coordsys/coordSys.h"
#include "coordsys/gridPropertiesWriter.h"
#include "coordsys/rangeClamp.h"
#include "platform/numberText.h"

namespace {

std::string utf8(const wxString& text) { return std::string(text.utf8_str()); }

std::vector<std::string> utf8(const std::vector<wxString>& texts) {
  std::vector<std::string> out;
  for (const wxString& text : texts) out.push_back(utf8(text));
  return out;
}

std::vector<wxString> fromUtf8(const std::vector<std::string>& texts) {
  std::vector<wxString> out;
  for (const std::string& text : texts) out.push_back(wxString::FromUTF8(text));
  return out;
}

bool isStandardDefaultView(const viewRect& v) { return v.xmin == -5 && v.xmax == 5 && v.ymin == -5 && v.ymax == 5; }

// Truncated toward zero and kept within int; no value when not finite.
bool toInt(double v, int& out) {
  if (!std::isfinite(v)) return false;
  out = static_cast<int>(std::trunc(std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX))));
  return true;
}

}  // namespace

wxString coordSys::writeGridProperties() const {
  gridSettings s;
  s.xmin = xmin;
  s.xmax = xmax;
  s.ymin = ymin;
  s.ymax = ymax;
  s.xTrigScale = xTrigScale;
  s.yTrigScale = yTrigScale;
  s.xMaxTicks = xAxis->getMaxTicks();
  s.yMaxTicks = yAxis->getMaxTicks();
  s.xMaxMinorTicks = xAxis->getMaxMinorTicks();
  s.yMaxMinorTicks = yAxis->getMaxMinorTicks();
  s.xTickUnit = xAxis->getTickUnit();
  s.yTickUnit = yAxis->getTickUnit();
  s.xMinorTickUnit = xAxis->getMinorTickUnit();
  s.yMinorTickUnit = yAxis->getMinorTickUnit();
  s.xAutoScale = xAxis->autoScale;
  s.yAutoScale = yAxis->autoScale;
  s.xMinorAutoScale = xAxis->minorAutoScale;
  s.yMinorAutoScale = yAxis->minorAutoScale;
  s.xShowTicks = xAxis->showTicks;
  s.yShowTicks = yAxis->showTicks;
  s.xShowMinorTicks = xAxis->showMinorTicks;
  s.yShowMinorTicks = yAxis->showMinorTicks;
  s.xShowTickLabels = xAxis->showTickLabels;
  s.yShowTickLabels = yAxis->showTickLabels;
  s.customXTickLabelsOn = customXTickLabelsOn;
  s.customYTickLabelsOn = customYTickLabelsOn;
  s.customXTickLabels = utf8(customXTickLabels);
  s.customYTickLabels = utf8(customYTickLabels);
  s.xAxisLabel = utf8(xAxis->label);
  s.yAxisLabel = utf8(yAxis->label);
  s.intersectionX = axisIntersection.x;
  s.intersectionY = axisIntersection.y;
  s.gridStyle = gridStyle;
  s.axesStyle = getAxesStyle();
  s.equalScaling = equalScaling;
  s.originAlwaysViewable = originAlwaysViewable;
  s.axesAlwaysViewable = axesAlwaysViewable;
  s.xTickLabelPosition = xTickLabelPosition;
  s.yTickLabelPosition = yTickLabelPosition;
  s.xAxisLabelPosition = xAxisLabelPosition;
  s.yAxisLabelPosition = yAxisLabelPosition;
  s.fontSize = fontSize;
  s.drawingTime = drawingTime;
  s.setDefaultZoom = !isStandardDefaultView(defaultView);
  return wxString::FromUTF8(writeGridText(s));
}

bool coordSys::readGridProperties(const char* text) {
  return text != nullptr && readGridProperties(std::string_view(text));
}

bool coordSys::readGridProperties(std::string_view text) {
  gridReadXmin.reset();
  gridReadYmin.reset();
  const bool parsed = readGridPropertiesText(text, [this](const gridProperty& p) { applyGridProperty(p); });
  if (parsed) clearZoomHistory();
  return parsed;
}

bool coordSys::loadGridProperties(const wxString& path) {
  wxFFile file(path, "rb");
  if (!file.IsOpened()) return false;
  const wxFileOffset length = file.Length();
  if (length < 0 || static_cast<std::size_t>(length) > gridTextLimit) return false;
  std::string content(static_cast<std::size_t>(length), '\0');
  if (length > 0 && file.Read(content.data(), content.size()) != content.size()) return false;
  return readGridProperties(std::string_view(content));
}

bool coordSys::saveGridProperties(const wxString& path, bool overwrite) {
  if (!overwrite && wxFileName::Exists(path)) return false;
  wxFFile file(path, "wb");
  if (!file.IsOpened()) return false;
  const std::string text(writeGridProperties().utf8_str());
  const std::size_t written = file.Write(text.data(), text.size());
  const bool flushed = file.Flush();
  const bool closed = file.Close();
  return written == text.size() && flushed && closed;
}

void coordSys::applyGridProperty(const gridProperty& p) {
  const std::string& key = p.key;
  if (key == "xAxisLabel") return setXAxisLabel(wxString::FromUTF8(p.text));
  if (key == "yAxisLabel") return setYAxisLabel(wxString::FromUTF8(p.text));
  // An empty list is what the writer gives for numeric labels.
  if (key == "customXTickLabels") {
    return p.hasLabels ? setCustomXTickLabels(fromUtf8(p.labels)) : clearCustomXTickLabels();
  }
  if (key == "customYTickLabels") {
    return p.hasLabels ? setCustomYTickLabels(fromUtf8(p.labels)) : clearCustomYTickLabels();
  }
  if (key == "axisIntersection") {
    if (std::isfinite(p.intersectionX) && std::isfinite(p.intersectionY)) {
      axisIntersection = plotPoint{p.intersectionX, p.intersectionY};
    }
    return;
  }

  // The other keys hold a number; a text without one changes nothing.
  double v = 0;
  if (platform::parseDoublePrefix(p.text, v) == 0) return;
  const bool on = v != 0;
  int n = 0;
  const bool isInt = toInt(v, n);

  // The two ends of a range read in one text are measured against each
  // other, not against the end they replace.
  if (key == "xmin") {
    setXmin(v);
    gridReadXmin = v;
  } else if (key == "xmax") {
    if (gridReadXmin) {
      clampRangePair(xmin, xmax, *gridReadXmin, v);
    } else {
      setXmax(v);
    }
  } else if (key == "ymin") {
    setYmin(v);
    gridReadYmin = v;
  } else if (key == "ymax") {
    if (gridReadYmin) {
      clampRangePair(ymin, ymax, *gridReadYmin, v);
    } else {
      setYmax(v);
    }
  } else if (key == "xTrigScale") {
    xTrigScale = on;
  } else if (key == "yTrigScale") {
    yTrigScale = on;
  } else if (key == "xMaxTicks") {
    if (isInt) setXMaxTicks(n);
  } else if (key == "yMaxTicks") {
    if (isInt) setYMaxTicks(n);
  } else if (key == "xMaxMinorTicks") {
    if (isInt) xAxis->setMaxMinorTicks(n);
  } else if (key == "yMaxMinorTicks") {
    if (isInt) yAxis->setMaxMinorTicks(n);
  } else if (key == "xTickUnit") {
    setXTickUnit(v);
  } else if (key == "yTickUnit") {
    setYTickUnit(v);
  } else if (key == "xMinorTickUnit") {
    xAxis->setMinorTickUnit(v);
  } else if (key == "yMinorTickUnit") {
    yAxis->setMinorTickUnit(v);
  } else if (key == "xAutoScale") {
    setXAutoScale(on);
  } else if (key == "yAutoScale") {
    setYAutoScale(on);
  } else if (key == "xMinorAutoScale") {
    xAxis->minorAutoScale = on;
  } else if (key == "yMinorAutoScale") {
    yAxis->minorAutoScale = on;
  } else if (key == "xShowTicks") {
    xAxis->showTicks = on;
  } else if (key == "yShowTicks") {
    yAxis->showTicks = on;
  } else if (key == "xShowMinorTicks") {
    xAxis->showMinorTicks = on;
  } else if (key == "yShowMinorTicks") {
    yAxis->showMinorTicks = on;
  } else if (key == "xShowTickLabels") {
    xAxis->showTickLabels = on;
  } else if (key == "yShowTickLabels") {
    yAxis->showTickLabels = on;
  } else if (key == "gridStyle") {
    if (isInt) gridStyle = n;
  } else if (key == "axesStyle") {
    if (isInt) setAxesStyle(n);
  } else if (key == "equalScaling") {
    equalScaling = on;
  } else if (key == "originAlwaysViewable") {
    originAlwaysViewable = on;
  } else if (key == "axesAlwaysViewable") {
    axesAlwaysViewable = on;
  } else if (key == "xTickLabelPosition") {
    if (isInt) setXTickLabelPosition(n);
  } else if (key == "yTickLabelPosition") {
    if (isInt) setYTickLabelPosition(n);
  } else if (key == "xAxisLabelPosition") {
    if (isInt) setXAxisLabelPosition(n);
  } else if (key == "yAxisLabelPosition") {
    if (isInt) setYAxisLabelPosition(n);
  } else if (key == "fontSize") {
    if (isInt) setFontSize(n);
  } else if (key == "drawingTime") {
    if (isInt) drawingTime = n;
  } else if (key == "setDefaultZoom") {
    // The writer writes 0 for the standard default view.
    if (on) {
      setDefaultView(getView());
    } else {
      setDefaultView(-5, 5, -5, 5);
    }
  }
}
