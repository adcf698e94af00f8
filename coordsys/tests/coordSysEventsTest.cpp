// The six notifications: distinct types, payloads, delivery to the window
// first and then its parents, and nested sends put off until the handler returns.

#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "coordsys/tests/coordSysProbe.h"

namespace {

// Checks the window's notification events as its parents receive them. The six event types must be
// consecutive and distinct. Four of them carry an int or client-data payload and the window's id
// up to the frame. A handler on the window runs before the frame's and stops the event there
// unless it calls Skip. A send of the same type made inside a handler is held until that handler
// returns, then delivered once with the last payload given. Each test builds its own probeFrame,
// binds recording lambdas and checks the records after synchronous sends.
TEST(CoordSysEvents, SixDistinctTypesMadeInOrder) {
  const wxEventType types[] = {coordSysViewChangedEvent,    coordSysTraceDoneEvent,
                               coordSysDrawBackgroundEvent, coordSysDrawForegroundEvent,
                               coordSysPropertiesChangedEvent, coordSysZoomEvent};
  // Each id must be exactly one more than the one before it, so the list order is the order in
  // which the types were allocated.
  for (int i = 1; i < 6; ++i) EXPECT_EQ(types[i], types[i - 1] + 1);
  EXPECT_EQ(std::set<wxEventType>(std::begin(types), std::end(types)).size(), 6u);
}

TEST(CoordSysEvents, PayloadsReachTheParentWithTheWindowId) {
  probeFrame f;
  coordSysProbe& view = *f.view;
  // Each field is copied out while the handler runs, because the event object does not outlive its
  // delivery.
  struct Seen {
    wxEventType type;
    int id;
    int value;
    void* data;
  };
  std::vector<Seen> seen;
  for (wxEventType type : {coordSysViewChangedEvent, coordSysTraceDoneEvent, coordSysPropertiesChangedEvent,
                           coordSysZoomEvent}) {
    // Binding on the frame rather than the view means an entry proves the event travelled up to
    // the parent; the two draw events are not in this list.
    f.frame->Bind(wxEventTypeTag<wxCommandEvent>(type), [&seen](wxCommandEvent& event) {
      seen.push_back({event.GetEventType(), event.GetId(), event.GetInt(), event.GetClientData()});
    });
  }
  // A negative value must come through GetInt unchanged.
  view.sendViewChangedEvent(-1);
  view.sendTraceDoneEvent(7);
  view.sendPropertiesChangedEvent();
  {
    const viewRect shortLived{-1, 2, -3, 4};
    view.sendZoomEvent(shortLived);
  }
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].type, coordSysViewChangedEvent);
  EXPECT_EQ(seen[0].value, -1);
  EXPECT_EQ(seen[1].type, coordSysTraceDoneEvent);
  EXPECT_EQ(seen[1].value, 7);
  EXPECT_EQ(seen[2].type, coordSysPropertiesChangedEvent);
  EXPECT_EQ(seen[3].type, coordSysZoomEvent);
  EXPECT_EQ(seen[3].data, &view.lastZoomView);
  EXPECT_EQ(view.lastZoomView.xmax, 2);
  EXPECT_EQ(view.lastZoomView.ymin, -3);
  // The frame receives the window's id, not its own.
  for (const Seen& s : seen) EXPECT_EQ(s.id, view.GetId());
}

TEST(CoordSysEvents, TheWindowSeesItFirstAndMayKeepIt) {
  probeFrame f;
  coordSysProbe& view = *f.view;
  std::vector<const char*> order;
  bool pass = true;
  view.Bind(coordSysTraceDoneEvent, [&](wxCommandEvent& event) {
    order.push_back("window");
    // The first send is skipped on, so the frame records it; after pass is cleared the window
    // keeps the event, giving window, frame, window.
    if (pass) event.Skip();
  });
  f.frame->Bind(coordSysTraceDoneEvent, [&](wxCommandEvent&) { order.push_back("frame"); });
  view.sendTraceDoneEvent(1);
  pass = false;
  view.sendTraceDoneEvent(1);
  EXPECT_EQ(order, (std::vector<const char*>{"window", "frame", "window"}));
}

TEST(CoordSysEvents, NestedSendsComeOnceAfterTheHandler) {
  probeFrame f;
  coordSysProbe& view = *f.view;
  int viewChanged = 0, zooms = 0;
  f.frame->Bind(coordSysViewChangedEvent, [&](wxCommandEvent&) {
    ++viewChanged;
    view.sendViewChangedEvent(-1);
  });
  f.frame->Bind(coordSysZoomEvent, [&](wxCommandEvent&) {
    ++zooms;
    view.sendZoomEvent(viewRect{0, 1, 0, 1});
  });
  // Trace: the handler counts 1 and re-sends, and that send is held. After the handler returns it
  // is delivered (count 2). The send made inside that delivery is not delivered again.
  view.sendViewChangedEvent(-1);
  EXPECT_EQ(viewChanged, 2) << "once more after the handler, and no further";
  view.sendZoomEvent(viewRect{0, 2, 0, 2});
  EXPECT_EQ(zooms, 2);
  // The held zoom carried the nested rectangle {0, 1, 0, 1}, not the outer {0, 2, 0, 2}.
  EXPECT_EQ(view.lastZoomView.xmax, 1) << "the second carries the nested view";
  view.sendViewChangedEvent(-1);
  // A new top-level send behaves like the first one, bringing the count from 2 to 4.
  EXPECT_EQ(viewChanged, 4) << "the guard is cleared after each send";
}

TEST(CoordSysEvents, OfSeveralNestedSendsTheLastComesAfterTheHandler) {
  probeFrame f;
  coordSysProbe& view = *f.view;
  std::vector<double> sent;
  f.frame->Bind(coordSysZoomEvent, [&](wxCommandEvent&) {
    sent.push_back(view.lastZoomView.xmax);
    // Only the first delivery re-sends, so the result depends on that handler's two nested sends
    // alone.
    if (sent.size() > 1) return;
    view.sendZoomEvent(viewRect{0, 1, 0, 1});
    view.sendZoomEvent(viewRect{0, 3, 0, 3});
  });
  view.sendZoomEvent(viewRect{0, 2, 0, 2});
  // The nested {0, 1, 0, 1} is never delivered; only the last one, with xmax 3, follows the outer
  // send.
  EXPECT_EQ(sent, (std::vector<double>{2, 3}));
}

}  // namespace
