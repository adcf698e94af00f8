#pragma once

// Every modal message box of the programs goes through showMessageBox, so that
// tests can put a recorder in place of the real dialog.

#include <functional>

#include <wx/string.h>

class wxWindow;

namespace platform {

using MessageBoxHandler =
    std::function<int(const wxString& text, const wxString& caption, long style, wxWindow* parent)>;

// Shows a modal message box (wxMessageBox's arguments and answer).
int showMessageBox(const wxString& text, const wxString& caption, long style, wxWindow* parent = nullptr);

// Puts `handler` in place of the real dialog and returns the one it replaces;
// an empty handler restores the real dialog.
MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler);

}  // namespace platform
