#pragma once

// Fonts for axis labels, asked for by face name in the roman family.

#include <wx/font.h>
#include <wx/string.h>

namespace platform {

// Fonts are not chosen by code page here: the face is looked up through
// fontconfig, which maps a missing face to a metric-compatible serif, and
// Unicode text brings its own Greek letters.
wxFont labelFont(const wxString& faceName, int pointSize, bool italic);

}  // namespace platform
