#pragma once

// The counting of the slide with which a copy of a curve moves by a vector:
// 49 frames with the copy 1/50, 2/50 ... 49/50 of the way along, one frame of
// the view alone, and the tick after it ends the slide.

namespace curvix {

class SlideState {
 public:
  static constexpr int frames = 50;

  // Starts a slide by the whole-pixel offset (dx, dy) and moves to the first
  // frame. With `moveBase` the copy comes from one offset back to the curve's
  // own place; without, it leaves the curve's own place for the offset.
  void start(int dx, int dy, bool moveBase);

  enum class Tick {
    copyMoved,     // draw the next frame with the copy at copyX(), copyY()
    copyRemoved,   // draw the view alone
    finished,      // the slide is over; nothing more to draw
  };
  Tick tick();

  // Where the copy stands in the current frame, truncated to whole pixels.
  int copyX() const;
  int copyY() const;

  int stepsLeft = 0;
  double offsetX = 0;
  double offsetY = 0;
  double stepX = 0;
  double stepY = 0;

 private:
  void advance();
};

// Whether a slide by (pixelsX, pixelsY), measured at the current scale, can be
// drawn: both finite and within the int range.
bool slideOffsetDrawable(double pixelsX, double pixelsY);

}  // namespace curvix
