/*
 * Shows the message in a centred "Parse Error" box with an OK button.
 */
#include "figure/parseErrorBox.h"

#include "platform/gui/messageBox.h"

namespace geom {

void showParseErrorBox(const wxString& message) { platform::showMessageBox(message, "Parse Error", wxOK | wxCENTRE); }

}  // namespace geom
