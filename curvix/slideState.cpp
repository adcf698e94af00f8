/*
 * Steps a copy of a curve along a slide vector over 50 frames. start sets the per-frame steps and
 * the first position. Each tick then moves the copy, then removes it, then reports the end.
 */
#include "curvix/slideState.h"

#include <climits>
#include <cmath>

namespace curvix {

void SlideState::start(int dx, int dy, bool moveBase) {
  stepsLeft = frames - 1;
  stepX = static_cast<double>(dx) / frames;
  stepY = static_cast<double>(dy) / frames;
  // With moveBase the copy starts one offset back. For dx 100, offsetX starts at -100 and the
  // first advance gives -98.
  offsetX = moveBase ? -dx : 0;
  offsetY = moveBase ? -dy : 0;
  advance();
}

SlideState::Tick SlideState::tick() {
  if (stepsLeft == 0) return Tick::finished;
  // After start, stepsLeft is 49. Ticks seen at 49 down to 2 move the copy, reaching frame 49 at
  // -2. The tick at 1 shows the view alone, and the next finishes.
  if (stepsLeft == 1) {
    stepsLeft = 0;
    return Tick::copyRemoved;
  }
  advance();
  --stepsLeft;
  return Tick::copyMoved;
}

int SlideState::copyX() const { return static_cast<int>(offsetX); }
int SlideState::copyY() const { return static_cast<int>(offsetY); }

void SlideState::advance() {
  offsetX += stepX;
  offsetY += stepY;
}

bool slideOffsetDrawable(double pixelsX, double pixelsY) {
  const auto fits = [](double v) {
    // Checks the double range so that the later conversion to int is defined.
    return std::isfinite(v) && v >= static_cast<double>(INT_MIN) && v <= static_cast<double>(INT_MAX);
  };
  return fits(pixelsX) && fits(pixelsY);
}

}  // namespace curvix
