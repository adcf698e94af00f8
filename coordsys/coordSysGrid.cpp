// The settings of coordSys as one record, and as gridProperties XML: the
// window's side of the writer and the reader, and files.

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "coordsys/coordSys.h"
#include "coordsys/gridPropertiesWriter.h"
#include "coordsys/gridPropertyTable.h"
#include "platform/boundedFile.h"

namespace {

std::string utf8(const wxString& text) { return std::string(text.utf8_str()); }

// The two axes' visible flags, which the record holds as one axesStyle number.
struct axesStyleFlags {
  bool& x;
  bool& y;
};

// Window to record: captions and labels become UTF-8.
struct copyToRecord {
  template <class T>
  void operator()(const T& setting, T& field) const {
    field = setting;
  }
  void operator()(const wxString& setting, std::string& field) const { field = utf8(setting); }
  void operator()(const axesStyleFlags& flags, int& field) const { field = (flags.x ? 1 : 0) + (flags.y ? 2 : 0); }
  void operator()(const std::vector<wxString>& setting, std::vector<std::string>& field) const {
    field.clear();
    for (const wxString& text : setting) field.push_back(utf8(text));
  }
};

// Record to window.
struct copyToWindow {
  template <class T>
  void operator()(T& setting, const T& field) const {
    setting = field;
  }
  void operator()(wxString& setting, const std::string& field) const { setting = wxString::FromUTF8(field); }
  void operator()(const axesStyleFlags& flags, const int& field) const {
    flags.x = (field & 1) != 0;
    flags.y = (field & 2) != 0;
  }
  void operator()(std::vector<wxString>& setting, const std::vector<std::string>& field) const {
    setting.clear();
    for (const std::string& text : field) setting.push_back(wxString::FromUTF8(text));
  }
};

}  // namespace

template <class Window, class Record, class Copy>
void coordSys::pairGridSettings(Window& w, Record& s, const Copy& copy) {
  copy(w.xmin, s.xmin);
  copy(w.xmax, s.xmax);
  copy(w.ymin, s.ymin);
  copy(w.ymax, s.ymax);
  copy(w.xTrigScale, s.xTrigScale);
  copy(w.yTrigScale, s.yTrigScale);
  copy(w.xAxis->maxTicks, s.xMaxTicks);
  copy(w.yAxis->maxTicks, s.yMaxTicks);
  copy(w.xAxis->maxMinorTicks, s.xMaxMinorTicks);
  copy(w.yAxis->maxMinorTicks, s.yMaxMinorTicks);
  copy(w.xAxis->tickUnit, s.xTickUnit);
  copy(w.yAxis->tickUnit, s.yTickUnit);
  copy(w.xAxis->minorTickUnit, s.xMinorTickUnit);
  copy(w.yAxis->minorTickUnit, s.yMinorTickUnit);
  copy(w.xAxis->autoScale, s.xAutoScale);
  copy(w.yAxis->autoScale, s.yAutoScale);
  copy(w.xAxis->minorAutoScale, s.xMinorAutoScale);
  copy(w.yAxis->minorAutoScale, s.yMinorAutoScale);
  copy(w.xAxis->showTicks, s.xShowTicks);
  copy(w.yAxis->showTicks, s.yShowTicks);
  copy(w.xAxis->showMinorTicks, s.xShowMinorTicks);
  copy(w.yAxis->showMinorTicks, s.yShowMinorTicks);
  copy(w.xAxis->showTickLabels, s.xShowTickLabels);
  copy(w.yAxis->showTickLabels, s.yShowTickLabels);
  copy(w.customXTickLabelsOn, s.customXTickLabelsOn);
  copy(w.customYTickLabelsOn, s.customYTickLabelsOn);
  copy(w.customXTickLabels, s.customXTickLabels);
  copy(w.customYTickLabels, s.customYTickLabels);
  copy(w.xAxis->label, s.xAxisLabel);
  copy(w.yAxis->label, s.yAxisLabel);
  copy(w.axisIntersection.x, s.intersectionX);
  copy(w.axisIntersection.y, s.intersectionY);
  copy(w.gridStyle, s.gridStyle);
  copy(axesStyleFlags{w.xAxis->visible, w.yAxis->visible}, s.axesStyle);
  copy(w.equalScaling, s.equalScaling);
  copy(w.originAlwaysViewable, s.originAlwaysViewable);
  copy(w.axesAlwaysViewable, s.axesAlwaysViewable);
  copy(w.xTickLabelPosition, s.xTickLabelPosition);
  copy(w.yTickLabelPosition, s.yTickLabelPosition);
  copy(w.xAxisLabelPosition, s.xAxisLabelPosition);
  copy(w.yAxisLabelPosition, s.yAxisLabelPosition);
  copy(w.fontSize, s.fontSize);
  copy(w.drawingTime, s.drawingTime);
  copy(w.defaultView, s.defaultView);
}

gridSettings coordSys::getGridSettings() const {
  gridSettings settings;
  pairGridSettings(*this, settings, copyToRecord{});
  return settings;
}

void coordSys::setGridSettings(const gridSettings& settings) { pairGridSettings(*this, settings, copyToWindow{}); }

wxString coordSys::writeGridProperties() const { return wxString::FromUTF8(writeGridText(getGridSettings())); }

bool coordSys::readGridProperties(const char* text) {
  return text != nullptr && readGridProperties(std::string_view(text));
}

bool coordSys::readGridProperties(std::string_view text) {
  std::string error;
  return readGridProperties(text, error);
}

bool coordSys::readGridProperties(std::string_view text, std::string& error) {
  gridSettings settings = getGridSettings();
  coordsys::gridSettingsUpdate update(settings);
  bool changed = false;
  const bool parsed = readGridPropertiesText(
      text,
      [&update, &changed](const gridProperty& property) {
        update.apply(property);
        changed = true;
      },
      error);
  if (changed) setGridSettings(settings);
  if (parsed) clearZoomHistory();
  return parsed;
}

bool coordSys::loadGridProperties(const wxString& path) {
  const platform::boundedFileText file = platform::readBoundedFile(std::string(path.fn_str()), gridTextLimit);
  if (file.status == platform::fileReadStatus::cannotOpen) {
    wxLogSysError(file.systemError, "can't open file '%s'", path);
  }
  return file.status == platform::fileReadStatus::read && readGridProperties(std::string_view(file.text));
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

void coordSys::applyGridProperty(const gridProperty& property) {
  gridSettings settings = getGridSettings();
  coordsys::gridSettingsUpdate(settings).apply(property);
  setGridSettings(settings);
}
