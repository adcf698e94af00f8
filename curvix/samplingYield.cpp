#include "curvix/samplingYield.h"

#include <wx/app.h>

bool samplingCancelled = false;

namespace {

std::chrono::steady_clock::time_point lastYield;

}  // namespace

bool samplingYield(int) {
  if (wxTheApp && std::chrono::steady_clock::now() - lastYield >= samplingYieldInterval) {
    // Only-if-needed: a nested yield returns at once instead of asserting.
    wxTheApp->Yield(true);
    lastYield = std::chrono::steady_clock::now();
  }
  return !samplingCancelled;
}

void restartSamplingYield() { lastYield = {}; }
