// The trace animation on a real window. Timer steps are sent by hand
// (Notify), so every test knows exactly which step it is at; one test lets
// the timer run through the event loop.

#include <cmath>

#include <gtest/gtest.h>

#include "coordsys/tests/coordSysProbe.h"
#include "testing/wxTestSupport.h"

namespace {

// n points along y = x / 2 from x = -4.5 to 4.5.
dataSet lineOf(int n, double from = -4.5, double to = 4.5) {
  dataSet set;
  polyline run;
  for (int i = 0; i < n; ++i) {
    const double x = from + (to - from) * i / (n - 1);
    run.push_back({x, x / 2});
  }
  set.runs.push_back(run);
  return set;
}

// Adds step counting to shownProbe. The trace tests use its window `f.view`, its notification log
// and its message capture.
struct traceFixture : shownProbe {
  // Timer steps until the trace is done; -1 when it never ends.
  int stepsToDone(int limit = 10000) {
    // Each pass sends one timer step by hand and counts it. The returned count includes the step
    // that finds the trace already finished.
    for (int step = 1; step <= limit; ++step) {
      f.view->traceTimer->Notify();
      if (!f.view->isTracing()) return step;
    }
    // The trace was still running after `limit` steps. A limit such as n + 2 therefore also bounds
    // how many steps a trace may take.
    return -1;
  }
};

TEST(CoordSysTrace, LineTraceOfFourHundredPoints) {
  traceFixture t;
  coordSysProbe& view = *t.f.view;
  dataSet set = lineOf(400);
  // Four hundred points advance 10 per step, so they take 40 drawing steps. One is drawn by
  // traceDataSet itself, one by the manual Notify below and 38 by stepsToDone, whose 39th call
  // finds the end.
  const int id = view.addDataSet(set);
  view.traceDataSet(id, 0);
  EXPECT_TRUE(view.isTracing());
  // Both the stored interval and the running timer are checked, so a trace that stores one
  // interval and starts the timer with another fails here.
  EXPECT_EQ(view.traceInterval, 50);
  EXPECT_EQ(view.traceTimer->GetInterval(), 50);
  EXPECT_EQ(view.tracePoint, 10u) << "p = 11; the next step begins with the last point drawn";
  view.traceTimer->Notify();
  EXPECT_EQ(view.tracePoint, 20u);
  EXPECT_EQ(t.stepsToDone(), 39) << "38 more drawing steps, then the one that finds the end";
  ASSERT_EQ(t.log.count(coordSysTraceDoneEvent), 1);
  EXPECT_EQ(t.log.entries.back().value, id);
  // A line inside the view must finish without showing a message.
  EXPECT_TRUE(t.messages.messages().empty());
}

TEST(CoordSysTrace, StartsJustOutsideTheViewAndRunsAreSeparate) {
  traceFixture t;
  coordSysProbe& view = *t.f.view;
  // A four-point run starts at x = -20, far left of the -5..5 view. It is followed by an empty run
  // and a two-point run.
  view.drawingTime = 1000000000;  // two points a step
  dataSet set;
  set.runs.push_back({{-20, 0}, {-10, 0}, {-1, 0}, {1, 0}});
  set.runs.push_back({});
  set.runs.push_back({{2, 2}, {3, 3}});
  const int id = view.addDataSet(set);
  view.traceDataSet(id, 0);
  EXPECT_EQ(view.traceRun, 0u);
  // The first point in view is -1 at index 2. Drawing started from -10 at index 1, the point
  // before it, and that step's two points end at index 2.
  EXPECT_EQ(view.tracePoint, 2u) << "drew from the point before the first in view";
  view.traceTimer->Notify();
  EXPECT_EQ(view.tracePoint, 3u);
  view.traceTimer->Notify();
  EXPECT_EQ(view.traceRun, 2u) << "the empty run is skipped";
  EXPECT_EQ(view.tracePoint, 0u) << "a new run begins a new line";
  // After its first step, the last run needs three more timer steps: two more drawing steps, then
  // the one that finds the end.
  EXPECT_EQ(t.stepsToDone(), 3);
}

TEST(CoordSysTrace, DataOutOfViewIsReportedOnce) {
  traceFixture t;
  coordSysProbe& view = *t.f.view;
  // A line at x 100..200 lies wholly outside the -5..5 view, and the empty data set has no points
  // at all. Each is copied into `set`. The log and message capture are cleared first, so each pass
  // counts only its own notifications.
  for (dataSet set : {lineOf(10, 100, 200), dataSet()}) {
    t.log.entries.clear();
    t.messages.clear();
    const int id = view.addDataSet(set);
    view.traceDataSet(id, 0);
    // Neither case starts the timer. traceDataSet reports the end at once, with the data set's id
    // and a single message box.
    EXPECT_FALSE(view.isTracing());
    ASSERT_EQ(t.log.count(coordSysTraceDoneEvent), 1);
    EXPECT_EQ(t.log.entries.back().value, id);
    ASSERT_EQ(t.messages.messages().size(), 1u);
    EXPECT_EQ(t.messages.messages()[0].text, "This data does not show in the current window.");
    EXPECT_EQ(t.messages.messages()[0].caption, "Message");
  }
}

TEST(CoordSysTrace, MarkersAreDrawnAtOnceAndUnknownIdsDoNothing) {
  traceFixture t;
  coordSysProbe& view = *t.f.view;
  dataSet markers = lineOf(10);
  // This type, which the test name calls markers, is not animated in either trace mode. No done
  // notification follows, and neither does one for the unknown id 42.
  markers.type = 1;
  const int id = view.addDataSet(markers);
  view.traceDataSet(id, 0);
  view.traceDataSet(id, 1);
  view.traceDataSet(42, 0);
  EXPECT_FALSE(view.isTracing());
  EXPECT_EQ(t.log.count(coordSysTraceDoneEvent), 0);
}

TEST(CoordSysTrace, ANewTraceEndsTheOldOneFirst) {
  traceFixture t;
  coordSysProbe& view = *t.f.view;
  dataSet a = lineOf(100), b = lineOf(100);
  const int first = view.addDataSet(a);
  const int second = view.addDataSet(b);
  view.traceDataSet(first, 0);
  // The log is cleared so that only notifications caused by the second traceDataSet are counted.
  t.log.entries.clear();
  view.traceDataSet(second, 0);
  ASSERT_EQ(t.log.count(coordSysTraceDoneEvent), 1);
  // The running trace is ended first and announces its own id. Only then does the new trace start.
  EXPECT_EQ(t.log.entries[0].value, first);
  EXPECT_TRUE(view.isTracing());
  EXPECT_EQ(view.tracedDataSetId, second);
}

TEST(CoordSysTrace, StopWithoutATraceStillNotifies) {
  traceFixture t;
  t.f.view->stopTrace();
  ASSERT_EQ(t.log.count(coordSysTraceDoneEvent), 1);
  // With nothing traced, the done notification carries 0 as its id.
  EXPECT_EQ(t.log.entries[0].value, 0);
}

// The owner empties and refills the runs in place when the view changes.
TEST(CoordSysTrace, ResamplingDuringATraceEndsItCleanly) {
  traceFixture t;
  coordSysProbe& view = *t.f.view;
  dataSet set = lineOf(400);
  const int id = view.addDataSet(set);

  view.traceDataSet(id, 0);
  // After traceDataSet and five steps, tracePoint stands at 60. The refill below leaves only 30
  // points, so the next step finds its position past the end.
  for (int i = 0; i < 5; ++i) view.traceTimer->Notify();
  // getDataSet returns the stored data set itself, so clearing and refilling through this pointer
  // changes what the trace reads.
  dataSet* stored = view.getDataSet(id);
  stored->clearRuns();
  stored->runs.push_back(lineOf(30).runs[0]);
  t.log.entries.clear();
  view.traceTimer->Notify();
  EXPECT_FALSE(view.isTracing());
  EXPECT_EQ(t.log.count(coordSysTraceDoneEvent), 1);
  // The trace ended on its own because its data shrank. resumeTrace must not restart it.
  view.resumeTrace();
  EXPECT_FALSE(view.isTracing()) << "nothing left to resume";

  // Refilled with the same shape: the trace goes on over the new points.
  view.traceDataSet(id, 1);
  // The data set still has one run, now of 30 points from -1 to 1, and the point trace goes on
  // over them.
  view.getDataSet(id)->runs[0] = lineOf(30, -1, 1).runs[0];
  EXPECT_GT(t.stepsToDone(), 0);
}

TEST(CoordSysTrace, AViewChangeStopsTheTrace) {
  traceFixture t;
  coordSysProbe& view = *t.f.view;
  dataSet set = lineOf(400);
  const int id = view.addDataSet(set);
  view.traceDataSet(id, 0);
  t.log.entries.clear();
  // A new view stops a running trace. The done notification must be the first log entry, ahead of
  // anything the zoom sends.
  view.setView(-2, 2, -2, 2);
  EXPECT_FALSE(view.isTracing());
  ASSERT_GE(t.log.entries.size(), 1u);
  EXPECT_EQ(t.log.entries[0].type, coordSysTraceDoneEvent) << "before the zoom is announced";
}

TEST(CoordSysTrace, AnyDrawingTimeEnds) {
  traceFixture t;
  coordSysProbe& view = *t.f.view;
  // Zero, negative and very large drawing times must all finish. Each count of points must end
  // within n + 2 steps. Each inner pass adds a new data set, and starting its trace ends the one
  // before.
  for (int drawingTime : {0, 1, 49, -2000, 2000000000}) {
    view.drawingTime = drawingTime;
    for (int n : {2, 3, 39, 400}) {
      dataSet set = lineOf(n);
      const int id = view.addDataSet(set);
      view.traceDataSet(id, 0);
      EXPECT_GT(t.stepsToDone(n + 2), 0) << drawingTime << " ms, " << n << " points";
    }
  }
}

TEST(CoordSysTrace, PointTraceHalvesTheSpacingDownToHalfAPixel) {
  traceFixture t;
  coordSysProbe& view = *t.f.view;
  // A 1000-pixel-wide drawing over the default -5..5 range gives 10 / 1000 = 0.01 world units per
  // pixel. updateView applies the new size before it is measured.
  view.setDrawSize(1000, 300);  // one pixel is 0.01 world units
  view.updateView();
  ASSERT_NEAR(view.toWorldLengthX(1), 0.01, 1e-12);
  dataSet set = lineOf(1001, -5, 5);
  set.penWidth = 3;
  const int id = view.addDataSet(set);
  view.traceDataSet(id, 1);
  // The point trace uses a 1500 ms interval and starts at spacing 0.5. After each pass the spacing
  // is halved, and after the last pass it reads 1/512.
  EXPECT_EQ(view.traceInterval, 1500);
  EXPECT_EQ(view.tracePointSpacing, 0.5);
  EXPECT_EQ(t.stepsToDone(), 8) << "nine passes in all, the last at 1/256";
  EXPECT_EQ(view.tracePointSpacing, 1.0 / 512);
  EXPECT_EQ(t.log.count(coordSysTraceDoneEvent), 1);
}

TEST(CoordSysTrace, PointTraceInACoarseViewIsOnePass) {
  traceFixture t;
  coordSysProbe& view = *t.f.view;
  // At 1e140 per side, a 100000-point line across ±1e139 is done in the first pass. traceDataSet
  // ends it without starting the timer.
  view.setView(-1e140, 1e140, -1e140, 1e140);
  dataSet set = lineOf(100000, -1e139, 1e139);
  const int id = view.addDataSet(set);
  t.log.entries.clear();
  view.traceDataSet(id, 1);
  EXPECT_FALSE(view.isTracing());
  EXPECT_EQ(t.log.count(coordSysTraceDoneEvent), 1);
}

TEST(CoordSysTrace, APointTraceStartedByTheDoneHandlerKeepsItsSpacing) {
  traceFixture t;
  coordSysProbe& view = *t.f.view;
  dataSet a = lineOf(50), b = lineOf(50);
  const int first = view.addDataSet(a);
  const int second = view.addDataSet(b);
  bool started = false;
  // This handler runs inside the step that ends the first trace. It starts the second trace from
  // there, and `started` keeps it from doing so twice.
  t.f.frame->Bind(coordSysTraceDoneEvent, [&](wxCommandEvent&) {
    if (started) return;
    started = true;
    view.traceDataSet(second, 1);
  });
  view.traceDataSet(first, 1);
  // The 100-step bound stops the loop if the first trace never ends.
  for (int step = 0; step < 100 && !started; ++step) view.traceTimer->Notify();
  ASSERT_TRUE(started);
  EXPECT_TRUE(view.isTracing());
  EXPECT_EQ(view.tracedDataSetId, second);
  // The new trace must keep its opening spacing of 0.5, even though the old trace's final step was
  // still unwinding when it began.
  EXPECT_EQ(view.tracePointSpacing, 0.5) << "the new trace's first pass, not halved by the old one";
}

// On screen: the first step shows the start of the line only; a data set
// added while the trace runs leaves the traced line complete.
TEST(CoordSysTrace, TheLineGrowsOnScreenAndIsCompletedWhenInterrupted) {
  traceFixture t;
  coordSysProbe& view = *t.f.view;
  // The screenshots are only meaningful once the window has been painted.
  ASSERT_TRUE(waitForPaint(view));
  dataSet set;
  set.penColour = *wxRED;
  polyline run;
  // A horizontal red line at y = 2 runs from x = -4.5 to 4.5.
  for (int i = 0; i < 400; ++i) run.push_back({-4.5 + 9.0 * i / 399, 2});
  set.runs.push_back(run);
  const int id = view.addDataSet(set);
  const int row = view.toPixelY(2);
  const auto redAt = [&](const wxImage& image, double x) {
    const int column = view.toPixelX(x);
    // Looks one pixel above and below the line's row as well, so a small rounding of the pen
    // position still counts. A pixel counts as red when its red channel is above 200 and green and
    // blue are below 80.
    for (int y = row - 1; y <= row + 1; ++y) {
      const wxColour c = pixelAt(image, column, y);
      if (c.Red() > 200 && c.Green() < 80 && c.Blue() < 80) return true;
    }
    return false;
  };
  view.traceDataSet(id, 0);
  // Only the first drawing step has run, so the left end at x = -4.4 is red and x = 2 is not yet.
  const wxImage started = screenshot(view);
  EXPECT_TRUE(redAt(started, -4.4));
  EXPECT_FALSE(redAt(started, 2));
  dataSet next;
  // Adding a data set while the trace runs must leave the traced line drawn in full, out to x =
  // 4.4.
  view.addDataSet(next);
  const wxImage completed = screenshot(view);
  EXPECT_TRUE(redAt(completed, 2));
  EXPECT_TRUE(redAt(completed, 4.4));
}

TEST(CoordSysTrace, TheTimerDrivesATraceThroughTheEventLoop) {
  traceFixture t;
  coordSysProbe& view = *t.f.view;
  view.drawingTime = 200;
  dataSet set = lineOf(100);
  const int id = view.addDataSet(set);
  view.traceDataSet(id, 0);
  // Here the timer is not called by hand. The real timer fires through the event loop until the
  // trace ends.
  EXPECT_TRUE(wxtest::runEventLoopUntil([&] { return !view.isTracing(); }));
  EXPECT_EQ(t.log.count(coordSysTraceDoneEvent), 1);
}

}  // namespace
