#pragma once

// Where a figure's reader errors go unless its owner sends them elsewhere:
// the "Parse Error" message box, one for each error.

#include <wx/string.h>

namespace geom {

void showParseErrorBox(const wxString& message);

}  // namespace geom
