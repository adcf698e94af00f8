#pragma once

// Where Trevalo's figures report their reader errors: the "Parse Error"
// message box.

#include <wx/string.h>

namespace trevalo {

void showParseError(const wxString& message);

}  // namespace trevalo
