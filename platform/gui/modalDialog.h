#pragma once

// Every modal loop of a dialog goes through showModal, so that tests can run
// a dialog's script in place of a user and read its result without a modal
// loop that would wait for one.

#include <functional>

class wxDialog;

namespace platform {

using ModalDialogHandler = std::function<int(wxDialog& dialog)>;

// Runs the dialog modally and returns how it ended (ShowModal's answer).
int showModal(wxDialog& dialog);

// Ends a dialog with `code`: its modal loop when it runs in one, and in every
// case as the code that the dialog reports afterwards (GetReturnCode).
void endModal(wxDialog& dialog, int code);

// Puts `handler` in place of the modal loop and returns the one it replaces;
// an empty handler restores the real loop.
ModalDialogHandler setModalDialogHandler(ModalDialogHandler handler);

}  // namespace platform
