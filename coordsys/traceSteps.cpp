#include "coordsys/traceSteps.h"

#include <algorithm>
#include <cmath>

int linePointsPerStep(int pointCount, int drawingTime, int interval) {
  const int steps = interval > 0 ? std::max(1, drawingTime / interval) : 1;
  return std::max(2, pointCount / steps + 1);
}

void forEachDotIndex(int count, double spacing, double worldPerPixel, const std::function<int(double)>& pixelLength,
                     const std::function<void(int)>& visit) {
  if (count <= 0) return;
  visit(0);
  if (!(spacing > 0) || !std::isfinite(spacing)) return;
  constexpr double lastExactCount = 9007199254740992.0;  // 2^53
  int last = 0;
  double i = 1;
  // Every round either draws a new index or moves i on; the bound only
  // guards against a scale that is not monotonic.
  const long long rounds = 4LL * count + 64;
  for (long long round = 0; round < rounds && i < lastExactCount; ++round) {
    const int k = pixelLength(i * spacing);
    if (k >= count) return;
    if (k > last) {
      visit(k);
      last = k;
      i += 1;
      continue;
    }
    // The first i whose index passes `last`, from the scale, less one for
    // rounding; never backwards.
    const double estimate = std::floor((last + 0.5) * worldPerPixel / spacing) - 1;
    i = std::max(i + 1, std::isfinite(estimate) ? std::min(estimate, lastExactCount) : lastExactCount);
  }
}
