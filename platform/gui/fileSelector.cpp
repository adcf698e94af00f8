/*
 * Sends file selection to an installed test handler when there is one, and otherwise to the
 * toolkit's own selector.
 */
#include "platform/gui/fileSelector.h"

#include <wx/filedlg.h>

#include "platform/gui/seamHandler.h"

namespace platform {

wxString selectFile(const wxString& message, const wxString& wildcard, int flags, wxWindow* parent) {
  if (const auto& handler = installedHandler<FileSelectorHandler>()) return handler(message, wildcard, flags, parent);
  // The three empty strings leave the default folder, file name and extension unset.
  return wxFileSelector(message, wxString(), wxString(), wxString(), wildcard, flags, parent);
}

FileSelectorHandler setFileSelectorHandler(FileSelectorHandler handler) { return replaceHandler(std::move(handler)); }

}  // namespace platform
