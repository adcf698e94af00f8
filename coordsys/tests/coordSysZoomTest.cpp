// Zooming on a real window: setView and its notifications, the history walk,
// zooming about points, the default view and fitting the view to the data.

#include <numbers>

#include <gtest/gtest.h>

#include "coordsys/tests/coordSysProbe.h"
#include "testing/wxTestSupport.h"

namespace {

constexpr double pi = std::numbers::pi;

void expectView(const viewRect& v, double xmin, double xmax, double ymin, double ymax, const char* what = "") {
  EXPECT_DOUBLE_EQ(v.xmin, xmin) << what;
  EXPECT_DOUBLE_EQ(v.xmax, xmax) << what;
  EXPECT_DOUBLE_EQ(v.ymin, ymin) << what;
  EXPECT_DOUBLE_EQ(v.ymax, ymax) << what;
}

struct zoomFixture {
  // `log` is declared after `f` and is constructed after it, so f.frame already exists here. The
  // log is cleared after showing the frame, so startup notifications are not counted.
  zoomFixture() : log(f.frame) {
    f.frame->Show();
    wxtest::flushEvents();
    log.entries.clear();
  }
  probeFrame f;
  notificationLog log;
};

TEST(CoordSysZoom, ZoomingInAndWalkingBack) {
  zoomFixture z;
  coordSysProbe& view = *z.f.view;
  // Each setView puts the view it replaces on the history. After these two calls, the history
  // holds the default view followed by 0..2, 0..1.
  view.setView(0, 2, 0, 1);
  view.setView(0.5, 1, 0.2, 0.4);
  ASSERT_EQ(view.zoomHistory.size(), 2u);
  view.zoomOut();
  expectView(view.getView(), 0, 2, 0, 1, "first zoom out");
  ASSERT_EQ(view.zoomHistory.size(), 1u);
  expectView(view.zoomHistory[0], -5, 5, -5, 5);
  view.zoomOut();
  expectView(view.getView(), -5, 5, -5, 5, "second zoom out");
  EXPECT_FALSE(view.hasZoomHistory());
  // With the history empty, zoomOut doubles the view about its centre: -5..5 becomes -10..10.
  view.zoomOut();
  expectView(view.getView(), -10, 10, -10, 10, "past the history");
  EXPECT_FALSE(view.hasZoomHistory());
}

TEST(CoordSysZoom, EverySetViewAnnouncesAndEndsZoomBoxMode) {
  zoomFixture z;
  coordSysProbe& view = *z.f.view;
  view.startZoomBox();
  EXPECT_TRUE(view.isZoomBoxMode());
  double storedDuringZoom = 0;
  double storedDuringViewChange = 0;
  z.f.frame->Bind(coordSysZoomEvent, [&](wxCommandEvent& e) {
    storedDuringZoom = view.getXmax();
    EXPECT_EQ(static_cast<viewRect*>(e.GetClientData())->xmax, 1);
    // Skip lets the frame's other handlers, including the notification log, also see the event.
    e.Skip();
  });
  z.f.frame->Bind(coordSysViewChangedEvent, [&](wxCommandEvent& e) {
    storedDuringViewChange = view.getXmax();
    e.Skip();
  });
  view.setView(-1, 1, -1, 1);
  EXPECT_FALSE(view.isZoomBoxMode());
  EXPECT_EQ(storedDuringZoom, 5) << "the zoom notification comes before the range is stored";
  EXPECT_EQ(storedDuringViewChange, 1);
  EXPECT_EQ(view.getVisibleXmax(), 1) << "updated before the view-changed notification";
  EXPECT_EQ(z.log.count(coordSysZoomEvent), 1);
  EXPECT_EQ(z.log.count(coordSysViewChangedEvent), 1);
  // Setting the same view again still sends a zoom notification.
  view.setView(view.getView());
  EXPECT_EQ(z.log.count(coordSysZoomEvent), 2) << "also when nothing changes";
}

TEST(CoordSysZoom, BothEndsAreMeasuredAgainstEachOthersNewValue) {
  zoomFixture z;
  coordSysProbe& view = *z.f.view;
  // Each new end is checked against the other new end, not the old one. 5.0000000001 against the
  // new xmax 6 passes unchanged, where the old xmax 5 would have pushed it away.
  view.setView(5.0000000001, 6, 7, 8);
  EXPECT_EQ(view.getXmin(), 5.0000000001);
  EXPECT_EQ(view.getYmin(), 7);
}

TEST(CoordSysZoom, AboutTheCentreAndAboutAPoint) {
  zoomFixture z;
  coordSysProbe& view = *z.f.view;
  // From -5..5, zoomInAt halves the width to 5 about x = 1, giving -1.5..3.5. zoomIn halves about
  // the centre and zoomOutAt doubles.
  view.zoomInAt(1, 1);
  expectView(view.getView(), -1.5, 3.5, -1.5, 3.5, "zoomInAt");
  view.setView(-4, 4, -2, 2);
  view.zoomIn();
  expectView(view.getView(), -2, 2, -1, 1, "zoomIn");
  view.zoomOutAt(0, 0);
  expectView(view.getView(), -4, 4, -2, 2, "zoomOutAt");
}

TEST(CoordSysZoom, TrigScaledAxesTakeWorldUnits) {
  zoomFixture z;
  coordSysProbe& view = *z.f.view;
  view.xTrigScale = true;
  view.setXmin(-2);
  view.setXmax(2);
  // getView reports the trig-scaled axis in world units. Setting that view back stores -2..2 again
  // and adds no history entry.
  expectView(view.getView(), -2 * pi, 2 * pi, -5, 5);
  view.setView(view.getView());
  EXPECT_EQ(view.getXmin(), -2);
  EXPECT_EQ(view.getXmax(), 2);
  EXPECT_FALSE(view.hasZoomHistory());
  view.setXmin(-1);
  view.setXmax(1);
  // The range -1..1 is -π..π in world units. Halving the width about π gives π/2..3π/2.
  view.zoomInAt(pi, 0);
  EXPECT_DOUBLE_EQ(view.getView().xmin, pi / 2);
  EXPECT_DOUBLE_EQ(view.getView().xmax, 3 * pi / 2);
}

TEST(CoordSysZoom, DefaultViewAndSavedHistory) {
  zoomFixture z;
  coordSysProbe& view = *z.f.view;
  // With nothing saved, restoring leaves the default view in place.
  view.restoreZoomHistory();
  expectView(view.getView(), -5, 5, -5, 5, "nothing saved");
  view.setDefaultView(-2, 2, -1, 1);
  view.setView(0, 1, 0, 1);
  // defaultZoom moves to the stored default view and leaves no history behind it.
  view.defaultZoom();
  expectView(view.getView(), -2, 2, -1, 1, "default");
  EXPECT_FALSE(view.hasZoomHistory());
  view.zoomOut();
  expectView(view.getView(), -4, 4, -2, 2, "doubles about the centre");

  view.setView(-1, 1, -1, 1);
  view.saveZoomHistory();
  view.clearZoomHistory();
  view.setView(10, 20, 10, 20);
  // Restoring moves to the last saved entry, leaves one entry in the history and empties the saved
  // copy.
  view.restoreZoomHistory();
  expectView(view.getView(), -4, 4, -2, 2, "the saved last entry");
  EXPECT_EQ(view.zoomHistory.size(), 1u);
  EXPECT_TRUE(view.savedZoomHistory.empty());
}

TEST(CoordSysZoom, FittingToDataKeepsTheOtherAxisAndTheViewUntilTheEnd) {
  zoomFixture z;
  coordSysProbe& view = *z.f.view;
  // Without data sets there is nothing to fit. It returns false and sends no notification.
  EXPECT_FALSE(view.zoomToData(-1, 10, 1, 0)) << "no data sets";
  EXPECT_EQ(z.log.entries.size(), 0u);

  view.setView(-3, 7, -5, 5);
  view.clearZoomHistory();
  dataSet set;
  set.runs.push_back({{1, 20}, {2, 40}});
  view.addDataSet(set);
  z.log.entries.clear();
  // Only y is fitted, to the data's 20..40. x keeps the user's -3..7, and a single zoom
  // notification is sent for the final view.
  EXPECT_TRUE(view.zoomToData(-1, 0, 1, 0));
  EXPECT_EQ(view.getView().xmin, -3) << "x is not fitted and stays the user's";
  EXPECT_EQ(view.getView().xmax, 7);
  EXPECT_DOUBLE_EQ(view.getView().ymin, 20);
  EXPECT_DOUBLE_EQ(view.getView().ymax, 40);
  EXPECT_EQ(z.log.count(coordSysZoomEvent), 1) << "only the final view is set";

  const viewRect before = view.getView();
  // growViewByPixels returns a widened rectangle without setting the view or sending anything.
  const viewRect grown = view.growViewByPixels(viewRect{0, 1, 0, 1}, 10, 10, 10, 10);
  EXPECT_LT(grown.xmin, 0);
  EXPECT_GT(grown.ymax, 1);
  expectView(view.getView(), before.xmin, before.xmax, before.ymin, before.ymax, "measuring shows nothing");
  EXPECT_EQ(z.log.count(coordSysZoomEvent), 1);

  dataSet empty;
  const int emptyId = view.addDataSet(empty);
  // A data set with no runs has no bounds, so the default view is returned.
  const viewRect fallback = view.getDataBounds(emptyId, 0, 0, 0, 0, 0);
  expectView(fallback, -5, 5, -5, 5, "a data set without runs gives the default view");
}

// A notification caused inside a handler of its kind comes after that handler.
TEST(CoordSysZoom, NestedNotificationsComeOnceAfterTheHandler) {
  zoomFixture z;
  coordSysProbe& view = *z.f.view;
  std::vector<double> seen;
  bool inside = false;
  bool nestedCameInside = false;
  bool nestedDone = false;
  // On its first call, this handler sets a new view from inside itself. `inside` records whether
  // the nested notification arrives while the handler is still running.
  z.f.frame->Bind(coordSysViewChangedEvent, [&](wxCommandEvent&) {
    nestedCameInside = nestedCameInside || inside;
    seen.push_back(view.getXmax());
    inside = true;
    if (!nestedDone) {
      nestedDone = true;
      view.setView(-1, 1, -1, 1);
    }
    inside = false;
  });
  view.setView(-2, 2, -2, 2);
  EXPECT_FALSE(nestedCameInside);
  // The outer notification sees xmax 2. The nested one is delivered only after the handler returns
  // and sees 1.
  EXPECT_EQ(seen, (std::vector<double>{2, 1}));
  EXPECT_EQ(view.getXmax(), 1);

  // A handler that changes the view every time still lets setView return.
  seen.clear();
  // This zoom handler sends another zoom event on every call. The view-changed handler above no
  // longer nests, because nestedDone is set.
  z.f.frame->Bind(coordSysZoomEvent, [&](wxCommandEvent&) { view.sendZoomEvent(viewRect{0, 3, 0, 3}); });
  view.setView(-4, 4, -4, 4);
  // The nested event is sent after the outer one, so the last zoom view recorded is 0..3, while
  // the stored view stays -4..4.
  EXPECT_EQ(view.lastZoomView.xmax, 3) << "the nested one was sent after";
  EXPECT_EQ(view.getXmax(), 4);
}

TEST(CoordSysZoom, WindowsDoNotSilenceEachOther) {
  probeFrame a, b;
  int bChanged = 0;
  b.frame->Bind(coordSysViewChangedEvent, [&](wxCommandEvent&) { ++bChanged; });
  // Window a's handler makes window b announce. b's notification must still arrive, because one
  // window's delivery of nested notifications must not hold back another's.
  a.frame->Bind(coordSysViewChangedEvent, [&](wxCommandEvent&) { b.view->sendViewChangedEvent(-1); });
  a.view->sendViewChangedEvent(-1);
  EXPECT_EQ(bChanged, 1);
}

}  // namespace
