#pragma once

// The program's fixed texts are ASCII string views; the toolkit takes wxString.

#include <string_view>

#include <wx/string.h>

namespace curvix {

inline wxString uiText(std::string_view text) { return wxString::FromUTF8(text.data(), text.size()); }

}  // namespace curvix
