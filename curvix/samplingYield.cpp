#include "curvix/samplingYield.h"

#include <wx/app.h>

bool samplingCancelled = false;

bool samplingYield(int) {
  // Only-if-needed: a nested yield returns at once instead of asserting.
  if (wxTheApp) wxTheApp->Yield(true);
  return !samplingCancelled;
}
