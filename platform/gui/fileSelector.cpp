#include "platform/gui/fileSelector.h"

#include <utility>

#include <wx/filedlg.h>

namespace platform {
namespace {

FileSelectorHandler& installedHandler() {
  static FileSelectorHandler handler;
  return handler;
}

}  // namespace

wxString selectFile(const wxString& message, const wxString& wildcard, int flags, wxWindow* parent) {
  if (const FileSelectorHandler& handler = installedHandler()) return handler(message, wildcard, flags, parent);
  return wxFileSelector(message, wxString(), wxString(), wxString(), wildcard, flags, parent);
}

FileSelectorHandler setFileSelectorHandler(FileSelectorHandler handler) {
  return std::exchange(installedHandler(), std::move(handler));
}

}  // namespace platform
