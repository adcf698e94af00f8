/*
 * Shows a reader error in an OK-only, centred box captioned "Parse Error".
 */
#include "trevalo/parseErrorBox.h"

#include "platform/gui/messageBox.h"

namespace trevalo {

void showParseError(const wxString& message) { platform::showMessageBox(message, "Parse Error", wxOK | wxCENTRE); }

}  // namespace trevalo
