// The settings of coordSys as one record, and as gridProperties XML: the
// window's side of the writer and the reader, and files.

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "coordsys/coordSys.h"
#include "coordsys/gridPropertiesWriter.h"
#include "coordsys/gridPropertyTable.h"
#include "platform/boundedFile.h"

// Converts the writer's UTF-8 text for the current settings record into a wxString.
wxString coordSys::writeGridProperties() const {
  return wxString::FromUTF8(coordsys::writeGridText(getGridSettings()));
}

// A null pointer fails at once and nothing is parsed.
bool coordSys::readGridProperties(const char* text) {
  return text != nullptr && readGridProperties(std::string_view(text));
}

bool coordSys::readGridProperties(std::string_view text) {
  std::string error;
  return readGridProperties(text, error);
}

// The reader works on a copy of the settings, and each property it reports is applied to that
// copy. The window's settings are replaced whenever at least one property came through, even if a
// later error makes the parse fail. The zoom history is cleared only when the whole text parsed.
bool coordSys::readGridProperties(std::string_view text, std::string& error) {
  coordsys::gridSettings settings = getGridSettings();
  coordsys::gridSettingsUpdate update(settings);
  bool changed = false;
  const bool parsed = coordsys::readGridPropertiesText(
      text,
      [&update, &changed](const coordsys::gridProperty& property) {
        update.apply(property);
        changed = true;
      },
      error);
  if (changed) setGridSettings(settings);
  if (parsed) clearZoomHistory();
  return parsed;
}

bool coordSys::loadGridProperties(const wxString& path) {
  // The read stops at gridTextLimit. Only a failure to open the file is logged. Any status other
  // than read returns false without parsing.
  const platform::boundedFileText file = platform::readBoundedFile(std::string(path.fn_str()), coordsys::gridTextLimit);
  if (file.status == platform::fileReadStatus::cannotOpen) {
    wxLogSysError(file.systemError, "can't open file '%s'", path);
  }
  return file.status == platform::fileReadStatus::read && readGridProperties(std::string_view(file.text));
}

bool coordSys::saveGridProperties(const wxString& path, bool overwrite) {
  // An existing file is kept and false is returned unless overwrite is set.
  if (!overwrite && wxFileName::Exists(path)) return false;
  wxFFile file(path, "wb");
  if (!file.IsOpened()) return false;
  const std::string text(writeGridProperties().utf8_str());
  const std::size_t written = file.Write(text.data(), text.size());
  const bool flushed = file.Flush();
  const bool closed = file.Close();
  // Success needs every byte written, a good flush and a good close.
  return written == text.size() && flushed && closed;
}

// A single property takes the same update path as the reader, then the whole record is set back.
void coordSys::applyGridProperty(const coordsys::gridProperty& property) {
  coordsys::gridSettings settings = getGridSettings();
  coordsys::gridSettingsUpdate(settings).apply(property);
  setGridSettings(settings);
}

// A null key or text is ignored.
void coordSys::applyGridProperty(const char* key, const char* text) {
  if (key == nullptr || text == nullptr) return;
  coordsys::gridProperty property;
  property.key = key;
  property.text = text;
  applyGridProperty(property);
}
