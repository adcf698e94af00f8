/*
 * Sends message boxes to an installed test handler when one is set, and otherwise to the toolkit's
 * modal box; setting a handler returns the previous one so it can be restored.
 */
#include "platform/gui/messageBox.h"

#include <wx/msgdlg.h>

#include "platform/gui/seamHandler.h"

namespace platform {

int showMessageBox(const wxString& text, const wxString& caption, long style, wxWindow* parent) {
  if (const auto& handler = installedHandler<MessageBoxHandler>()) return handler(text, caption, style, parent);
  return wxMessageBox(text, caption, style, parent);
}

MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler) { return replaceHandler(std::move(handler)); }

}  // namespace platform
