#include "platform/gui/modalDialog.h"

#include <utility>

#include <wx/dialog.h>

namespace platform {
namespace {

ModalDialogHandler& installedHandler() {
  static ModalDialogHandler handler;
  return handler;
}

}  // namespace

int showModal(wxDialog& dialog) {
  if (const ModalDialogHandler& handler = installedHandler()) return handler(dialog);
  return dialog.ShowModal();
}

void endModal(wxDialog& dialog, int code) {
  dialog.SetReturnCode(code);
  if (dialog.IsModal()) dialog.EndModal(code);
}

ModalDialogHandler setModalDialogHandler(ModalDialogHandler handler) {
  return std::exchange(installedHandler(), std::move(handler));
}

}  // namespace platform
