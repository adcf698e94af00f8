/*
 * Shrinks the wanted size to the work area, then raises it to the minimum.
 */
#include "curvix/openingSize.h"

namespace curvix {

wxSize openingSize(wxSize wanted, wxSize minimum, wxSize workArea) {
  wanted.DecTo(workArea);
  wanted.IncTo(minimum);
  return wanted;
}

}  // namespace curvix
