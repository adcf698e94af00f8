#include "platform/gui/messageBox.h"

#include <utility>

#include <wx/msgdlg.h>

namespace platform {
namespace {

MessageBoxHandler& installedHandler() {
  static MessageBoxHandler handler;
  return handler;
}

}  // namespace

int showMessageBox(const wxString& text, const wxString& caption, long style, wxWindow* parent) {
  if (const MessageBoxHandler& handler = installedHandler()) return handler(text, caption, style, parent);
  return wxMessageBox(text, caption, style, parent);
}

MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler) {
  return std::exchange(installedHandler(), std::move(handler));
}

}  // namespace platform
