/*
 * Builds an axis-label font in the roman family from the given face, size and slant.
 */
#include "platform/gui/labelFont.h"

namespace platform {

wxFont labelFont(const wxString& faceName, int pointSize, bool italic) {
  return wxFont(wxFontInfo(pointSize).Family(wxFONTFAMILY_ROMAN).FaceName(faceName).Italic(italic));
}

}  // namespace platform
