#include "platform/gui/rasterMode.h"

namespace platform {

wxRasterOperationMode drawableRasterMode(wxRasterOperationMode requested) {
  return requested == wxAND ? wxCOPY : requested;
}

}  // namespace platform
