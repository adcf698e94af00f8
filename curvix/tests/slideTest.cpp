// The slide's counting and the per-pixel AND with which each frame is made.

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>
#include <wx/colour.h>
#include <wx/image.h>

#include "curvix/andComposition.h"
#include "curvix/slideState.h"

namespace {

using Tick = curvix::SlideState::Tick;

struct Frame {
  int x;
  int y;
};

// The copy's place in every frame with the copy, then whether the view alone
// came next and the slide then ended.
struct SlideRun {
  std::vector<Frame> frames;
  // Counts every tick, including the one that removed the copy and the one that ended the slide:
  // 49 frames come from 48 moving ticks, and 48 + 2 gives 50.
  int ticks = 0;
  // True only if the first tick that did not move the copy removed it, and the tick after that
  // ended the slide.
  bool removedThenFinished = false;
};

// Drives a fresh SlideState tick by tick while it moves the copy. Frames start with the place
// start() leaves, so they hold one entry more than the ticks that moved the copy.
SlideRun runSlide(int dx, int dy, bool moveBase) {
  curvix::SlideState slide;
  slide.start(dx, dy, moveBase);
  SlideRun run;
  run.frames.push_back({slide.copyX(), slide.copyY()});
  Tick tick;
  while ((tick = slide.tick()) == Tick::copyMoved) {
    ++run.ticks;
    run.frames.push_back({slide.copyX(), slide.copyY()});
  }
  ++run.ticks;
  // The closing tick() is called only when the loop ended on copyRemoved.
  run.removedThenFinished = tick == Tick::copyRemoved && slide.tick() == Tick::finished;
  ++run.ticks;
  return run;
}

// With the offset 100, -50 each step is a 50th of it, 2 and -1. The first frame stands one step
// along and the 49th 49 steps along, at 98 and -49.
TEST(Slide, FortyNineFramesWithTheCopyThenTheViewAloneThenTheEnd) {
  const SlideRun run = runSlide(100, -50, false);
  ASSERT_EQ(run.frames.size(), 49u);
  EXPECT_TRUE(run.removedThenFinished);
  EXPECT_EQ(run.ticks, 50) << "the 50th tick ends the slide";
  EXPECT_EQ(run.frames.front().x, 2);
  EXPECT_EQ(run.frames.front().y, -1);
  EXPECT_EQ(run.frames.back().x, 98);
  EXPECT_EQ(run.frames.back().y, -49);
}

// With moveBase the copy starts one step short of the negated offset, at -98 and 49, and walks
// back to -2 and 1, one step from the curve.
TEST(Slide, TheBaseCopyComesFromOneOffsetBackToTheCurve) {
  const SlideRun run = runSlide(100, -50, true);
  ASSERT_EQ(run.frames.size(), 49u);
  EXPECT_EQ(run.frames.front().x, -98);
  EXPECT_EQ(run.frames.front().y, 49);
  EXPECT_EQ(run.frames.back().x, -2);
  EXPECT_EQ(run.frames.back().y, 1);
}

// A step of a fraction of a pixel: the copy's place is cut towards the
// curve's own place, not rounded down, on either side of the curve.
TEST(Slide, TheCopyStandsOnWholePixelsCutTowardsZero) {
  // Each step is 7/50 = 0.14 of a pixel. One step stays at 0, and 49 steps give 6.86, cut to 6 and
  // to -6 on the other side. With moveBase, -6.86 is cut to -6.
  const struct {
    bool moveBase;
    Frame first, last;
  } cases[] = {
      {false, {0, 0}, {6, -6}},
      {true, {-6, 6}, {0, 0}},
  };
  for (const auto& c : cases) {
    const SlideRun run = runSlide(7, -7, c.moveBase);
    ASSERT_EQ(run.frames.size(), 49u);
    EXPECT_EQ(run.frames.front().x, c.first.x) << "moveBase " << c.moveBase;
    EXPECT_EQ(run.frames.front().y, c.first.y) << "moveBase " << c.moveBase;
    EXPECT_EQ(run.frames.back().x, c.last.x) << "moveBase " << c.moveBase;
    EXPECT_EQ(run.frames.back().y, c.last.y) << "moveBase " << c.moveBase;
  }
}

// A zero offset keeps every frame at 0, 0, but the slide still has as many frames and ticks as any
// other.
TEST(Slide, ANullVectorKeepsTheCopyOnTheCurveForTheWholeSlide) {
  const SlideRun run = runSlide(0, 0, true);
  EXPECT_EQ(run.frames.size(), 49u);
  EXPECT_EQ(run.ticks, 50);
  for (const Frame& f : run.frames) EXPECT_TRUE(f.x == 0 && f.y == 0);
}

// The second start() resets stepsLeft to 49 whatever the first slide had left. It places the copy
// one step of the new offset along, 50 / 50 = 1 and 0.
TEST(Slide, StartingAgainBeginsAFreshSlide) {
  curvix::SlideState slide;
  slide.start(50, 50, false);
  for (int i = 0; i < 30; ++i) slide.tick();
  slide.start(50, 0, false);
  EXPECT_EQ(slide.stepsLeft, 49);
  EXPECT_EQ(slide.copyX(), 1);
  EXPECT_EQ(slide.copyY(), 0);
}

TEST(Slide, AnOffsetMustBeFiniteAndFitAnInt) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const struct {
    double x, y;
    bool drawable;
  } cases[] = {
      {0, 0, true},          {-3000.5, 12, true},  {INT_MAX, INT_MIN, true}, {1e10, 0, false},
      {0, -1e10, false},     {inf, 0, false},      {0, -inf, false},         {std::nan(""), 0, false},
  };
  // INT_MAX and INT_MIN themselves pass. 1e10, either infinity and NaN do not.
  for (const auto& c : cases) EXPECT_EQ(curvix::slideOffsetDrawable(c.x, c.y), c.drawable) << c.x << ", " << c.y;
}

// Passing false leaves the new pixels uncleared, so the one SetRGB over the whole rectangle is
// what fills them.
wxImage filled(int width, int height, unsigned char r, unsigned char g, unsigned char b) {
  wxImage image(width, height, false);
  image.SetRGB(wxRect(0, 0, width, height), r, g, b);
  return image;
}

wxColour pixel(const wxImage& image, int x, int y) {
  return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

// A 6 x 4 view of two colours over a 2 x 2 curve image: a white pixel and
// three curve pixels.
TEST(AndComposition, WhiteKeepsTheViewAndTheCurveMixesWithIt) {
  // Rows 0 and 1 stay white and rows 2 and 3 take f0 0f ff. With the curve placed at 2, 1, it
  // covers x 2 to 3 and y 1 to 2.
  wxImage view = filled(6, 4, 255, 255, 255);
  view.SetRGB(wxRect(0, 2, 6, 2), 0xf0, 0x0f, 0xff);
  wxImage curve = filled(2, 2, 0x33, 0x77, 0xcc);
  curve.SetRGB(0, 0, 255, 255, 255);
  wxImage out;
  // 0x33 0x77 0xcc ANDed with 0xf0 0x0f 0xff gives 0x30 0x07 0xcc. White, with every bit set,
  // leaves the other side as it was.
  curvix::composeAnd(view, curve, 2, 1, out);
  EXPECT_EQ(pixel(out, 2, 1), wxColour(255, 255, 255)) << "white over white";
  EXPECT_EQ(pixel(out, 3, 1), wxColour(0x33, 0x77, 0xcc)) << "the curve over white";
  EXPECT_EQ(pixel(out, 2, 2), wxColour(0x30, 0x07, 0xcc)) << "the curve ANDed with the view";
  EXPECT_EQ(pixel(out, 3, 2), wxColour(0x30, 0x07, 0xcc));
  EXPECT_EQ(pixel(out, 4, 2), wxColour(0xf0, 0x0f, 0xff)) << "beside the curve the view stays";
  EXPECT_EQ(pixel(view, 3, 1), wxColour(255, 255, 255)) << "the view itself is not changed";
}

TEST(AndComposition, WhatFallsBeyondTheEdgesIsCutOff) {
  const wxImage view = filled(5, 5, 255, 255, 255);
  const struct {
    int width, height;  // of the curve's image
    int x, y;
    int blackPixels;
  } cases[] = {
      {3, 3, 1, 1, 9},  {3, 3, -2, -2, 1}, {3, 3, 4, 0, 3},      {3, 3, 0, 4, 3},
      {3, 3, 5, 0, 0},  {3, 3, -3, 0, 0},  {3, 3, 0, 100000, 0}, {3, 3, INT_MIN, INT_MAX, 0},
      // Images that are not square, cut at the edge they reach across.
      {4, 1, 3, 2, 2},  {1, 4, 2, 3, 2},   {4, 1, -2, 0, 2},     {1, 4, 0, -2, 2},
  };
  // A 3 x 3 black image at 4, 0 keeps one column of 3 pixels, and at -2, -2 it keeps only its
  // corner. Places at or past the edges, even the int limits, keep none.
  for (const auto& c : cases) {
    const wxImage curve = filled(c.width, c.height, 0, 0, 0);
    wxImage out;
    curvix::composeAnd(view, curve, c.x, c.y, out);
    ASSERT_EQ(out.GetWidth(), 5);
    int black = 0;
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 5; ++x) black += pixel(out, x, y) == wxColour(0, 0, 0);
    EXPECT_EQ(black, c.blackPixels) << c.width << " x " << c.height << " at " << c.x << ", " << c.y;
  }
}

}  // namespace
