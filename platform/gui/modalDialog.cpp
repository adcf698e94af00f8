/*
 * Runs dialogs modally, either through an installed test handler or through the real loop, and
 * ends them so that the return code is set even when no loop runs.
 */
#include "platform/gui/modalDialog.h"

#include <wx/dialog.h>

#include "platform/gui/seamHandler.h"

namespace platform {

int showModal(wxDialog& dialog) {
  if (const auto& handler = installedHandler<ModalDialogHandler>()) return handler(dialog);
  return dialog.ShowModal();
}

void endModal(wxDialog& dialog, int code) {
  dialog.SetReturnCode(code);
  if (dialog.IsModal()) dialog.EndModal(code);
}

ModalDialogHandler setModalDialogHandler(ModalDialogHandler handler) { return replaceHandler(std::move(handler)); }

}  // namespace platform
