// The data-set and marked-point store of a real window: ids, copies, owned
// marked points, and the trace that every change of the data-set list stops.

#include <gtest/gtest.h>

#include "coordsys/tests/coordSysProbe.h"
#include "testing/wxTestSupport.h"

namespace {

// Tests the store of data sets and marked points in a probe view. Each kind has its own id counter
// that starts at one, never reuses ids and is not reset by clearing. The store keeps a copy of
// each record but writes the new id back into the caller's record. Marked points are removed
// together with the data set that owns them, and coordinates close to zero are snapped to zero.
// Any change to the data-set list stops a running trace with one trace-done notification. The
// helpers build a one-run set, a marked point with an owner id, and the list of marked-point ids
// in store order.
dataSet lineThrough(std::initializer_list<plotPoint> points) {
  dataSet set;
  set.runs.push_back(polyline(points));
  return set;
}

markedPoint pointOf(int owner, double x = 1, double y = 1) {
  markedPoint p;
  p.x = x;
  p.y = y;
  p.ownerDataSetId = owner;
  return p;
}

std::vector<int> markedIds(const coordSysProbe& view) {
  std::vector<int> ids;
  for (const markedPoint& p : view.markedPoints) ids.push_back(p.id);
  return ids;
}

TEST(CoordSysStore, IdsCountFromOneAndAreNeverReused) {
  probeFrame f;
  coordSysProbe& view = *f.view;
  dataSet set = lineThrough({{0, 0}, {1, 1}});
  EXPECT_EQ(view.addDataSet(set), 1);
  EXPECT_EQ(set.id, 1);
  EXPECT_TRUE(view.removeDataSet(1));
  EXPECT_EQ(view.addDataSet(set), 2);
  // Adding the same record again stores a second copy with a new id and overwrites set.id.
  EXPECT_EQ(view.addDataSet(set), 3) << "the same record twice is two copies";
  EXPECT_EQ(set.id, 3);
  EXPECT_EQ(view.getDataSetCount(), 2);
  view.clearDataSets();
  EXPECT_EQ(view.getDataSetCount(), 0);
  EXPECT_EQ(view.addDataSet(set), 4) << "clearing does not reset the counter";
  set.runs.clear();
  // The stored set keeps its run after the caller's record is emptied.
  EXPECT_EQ(view.getDataSet(4)->runs.size(), 1u) << "the store holds a copy";
}

TEST(CoordSysStore, ReplaceMovesToTheEndAndKeepsTheId) {
  probeFrame f;
  coordSysProbe& view = *f.view;
  dataSet a = lineThrough({{0, 0}});
  dataSet b = a, c = a;
  view.addDataSet(a);
  view.addDataSet(b);
  view.addDataSet(c);
  dataSet replacement = lineThrough({{2, 2}, {3, 3}});
  EXPECT_TRUE(view.replaceDataSet(1, replacement));
  EXPECT_EQ(replacement.id, 1);
  // The replaced set moves to the end of the list, index 2 of three, but keeps id 1.
  EXPECT_EQ(view.findDataSet(1), 2);
  EXPECT_EQ(view.getDataSet(1)->runs[0].size(), 2u);

  dataSet other = lineThrough({{0, 0}});
  other.id = 77;
  // Replacing an unknown id returns false and leaves the record's id as it was.
  EXPECT_FALSE(view.replaceDataSet(9, other));
  EXPECT_EQ(other.id, 77);
}

TEST(CoordSysStore, MarkedPointsGoWithTheirDataSet) {
  probeFrame f;
  coordSysProbe& view = *f.view;
  dataSet set = lineThrough({{0, 0}});
  view.addDataSet(set);  // 1
  view.addDataSet(set);  // 2
  markedPoint owned1 = pointOf(1), owned1b = pointOf(1), owned2 = pointOf(2), free = pointOf(-1),
              orphan = pointOf(40);
  // The ids given out are 1 to 5, separate from the data-set ids 1 and 2; free has owner -1 and
  // orphan has owner 40, a set that never existed.
  for (markedPoint* p : {&owned1, &owned1b, &owned2, &free, &orphan}) view.addMarkedPoint(*p);
  EXPECT_EQ(orphan.id, 5);

  EXPECT_TRUE(view.removeDataSet(1));
  // Removing set 1 also removes its two marked points, ids 1 and 2.
  EXPECT_EQ(markedIds(view), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(view.removeMarkedPointsOf(99), 0);
  view.clearDataSets();
  // Clearing the data sets removes point 3 (owner 2) and point 5 (owner 40), leaving only point 4
  // with owner -1.
  EXPECT_EQ(markedIds(view), (std::vector<int>{4})) << "an owner never handed out still counts as owned";
  EXPECT_EQ(view.removeMarkedPointsOf(-1), 1);

  for (markedPoint* p : {&owned1, &free}) view.addMarkedPoint(*p);
  // owned1 gets id 6 and free gets id 7; only owned1 has an owner, so one point is removed.
  EXPECT_EQ(view.removeOwnedMarkedPoints(), 1);
  EXPECT_TRUE(view.removeMarkedPoint(free.id));
  EXPECT_FALSE(view.removeMarkedPoint(free.id));
  view.addMarkedPoint(free);
  view.clearMarkedPoints();
  EXPECT_TRUE(view.markedPoints.empty());
  // free was given ids 7 and 8, so the next id is 9.
  EXPECT_EQ(view.addMarkedPoint(free), 9) << "clearing does not reset the counter";
}

TEST(CoordSysStore, MarkedPointCoordinatesNearZeroSnap) {
  probeFrame f;
  coordSysProbe& view = *f.view;
  struct Case {
    double x, y, storedX, storedY;
  };
  // Magnitudes below 1e-10 become 0, while exactly 1e-10 and -1e-10 are kept.
  const Case cases[] = {{5e-11, -2, 0, -2}, {1e-10, 0, 1e-10, 0}, {-3e-17, -9.9e-11, 0, 0}, {-1e-10, 3, -1e-10, 3}};
  for (const Case& c : cases) {
    markedPoint p = pointOf(-1, c.x, c.y);
    view.addMarkedPoint(p);
    // The snap is written back to the caller's record as well as to the stored copy.
    EXPECT_EQ(p.x, c.storedX) << c.x;
    EXPECT_EQ(p.y, c.storedY) << c.y;
    EXPECT_EQ(view.markedPoints.back().x, c.storedX) << c.x;
    EXPECT_EQ(view.markedPoints.back().y, c.storedY) << c.y;
  }
}

TEST(CoordSysStore, EveryListChangeStopsARunningTrace) {
  probeFrame f;
  f.frame->Show();
  coordSysProbe& view = *f.view;
  notificationLog log(f.frame);
  dataSet set = lineThrough({{-4, -4}, {-2, 0}, {0, 1}, {2, 3}, {4, 4}});
  const int id = view.addDataSet(set);
  dataSet replacement = set;

  const std::function<void()> changes[] = {
      [&] { EXPECT_FALSE(view.removeDataSet(99)); },
      [&] { EXPECT_TRUE(view.replaceDataSet(id, replacement)); },
      [&] { EXPECT_EQ(view.addDataSet(replacement), id + 1); },
      [&] { view.clearDataSets(); },
  };
  for (const auto& change : changes) {
    // After clearDataSets the list is empty, so a set is added again to have something to trace.
    if (view.getDataSetCount() == 0) view.addDataSet(set);
    view.traceDataSet(view.dataSets.back().id, 0);
    ASSERT_TRUE(view.isTracing());
    const int traced = view.tracedDataSetId;
    log.entries.clear();
    change();
    EXPECT_FALSE(view.isTracing());
    ASSERT_EQ(log.count(coordSysTraceDoneEvent), 1);
    // The trace-done notification carries the id of the set that was being traced.
    EXPECT_EQ(log.entries.front().value, traced);
  }

  // Marked points leave a trace alone.
  view.addDataSet(set);
  view.traceDataSet(view.dataSets.back().id, 0);
  markedPoint p = pointOf(-1);
  view.addMarkedPoint(p);
  view.clearMarkedPoints();
  // Adding and clearing marked points leaves the trace running, so it is stopped by hand.
  EXPECT_TRUE(view.isTracing());
  view.stopTrace();
}

TEST(CoordSysStore, ADoneHandlerMayChangeTheListWhileAddingIsUnderWay) {
  probeFrame f;
  f.frame->Show();
  coordSysProbe& view = *f.view;
  dataSet set = lineThrough({{-4, -4}, {4, 4}});
  view.addDataSet(set);
  bool once = true;
  // The once flag makes only the first trace-done add the 50 extra sets.
  f.frame->Bind(coordSysTraceDoneEvent, [&](wxCommandEvent&) {
    if (!once) return;
    once = false;
    dataSet more = set;
    for (int i = 0; i < 50; ++i) view.addDataSet(more);
  });
  view.traceDataSet(1, 0);
  dataSet last = set;
  // Adding set 52 stops the trace, and the handler stores sets 2 to 51 before this add finishes.
  // The add still stores its own set, and with id 52 it comes after all of them.
  EXPECT_EQ(view.addDataSet(last), 52);
  EXPECT_EQ(view.getDataSetCount(), 52);
}

}  // namespace
