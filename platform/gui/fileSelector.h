#pragma once

// Every file selector of the programs goes through selectFile, so that tests
// can answer it in place of a user.

#include <functional>

#include <wx/string.h>

class wxWindow;

namespace platform {

using FileSelectorHandler =
    std::function<wxString(const wxString& message, const wxString& wildcard, int flags, wxWindow* parent)>;

// Shows the toolkit's file selector with no default folder, file name or
// extension; the chosen path, or empty when the user cancelled.
wxString selectFile(const wxString& message, const wxString& wildcard, int flags, wxWindow* parent);

// Puts `handler` in place of the real selector and returns the one it
// replaces; an empty handler restores the real selector.
FileSelectorHandler setFileSelectorHandler(FileSelectorHandler handler);

}  // namespace platform
