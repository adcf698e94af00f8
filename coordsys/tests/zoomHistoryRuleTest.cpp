// The zoom-history rule as a table: history before, current view, next view,
// history after.

#include <deque>
#include <vector>

#include <gtest/gtest.h>

#include "coordsys/zoomHistoryRule.h"

namespace {

using history = std::vector<viewRect>;

// Compares every field with exact equality, since the rows expect the very views passed in.
bool sameHistory(const std::deque<viewRect>& a, const history& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const viewRect& p = a[i];
    const viewRect& q = b[i];
    if (p.xmin != q.xmin || p.xmax != q.xmax || p.ymin != q.ymin || p.ymax != q.ymax) return false;
  }
  return true;
}

// With an empty history, the next view is compared with the current one; otherwise it is compared
// with the last entry. A view smaller in both width and height (equal is not smaller) appends the
// current view. A return exactly to the last entry leaves the history alone. Anything else clears
// it.
TEST(ZoomHistoryRule, Table) {
  const viewRect start{-5, 5, -5, 5};
  const viewRect zoomed{0, 2, 0, 1};
  struct Case {
    const char* what;
    history before;
    viewRect current;
    viewRect next;
    history after;
  };
  const Case cases[] = {
      {"empty: smaller in both records the current view", {}, start, zoomed, {start}},
      {"empty: smaller in x only records nothing", {}, start, {-1, 1, -8, 8}, {}},
      {"empty: same size moved records nothing", {}, start, {-4, 6, -5, 5}, {}},
      {"empty: larger records nothing", {}, start, {-10, 10, -10, 10}, {}},
      {"zooming in further records the view left", {start}, zoomed, {0.5, 1, 0.2, 0.4}, {start, zoomed}},
      {"moving a zoomed view of the same size records it", {start}, zoomed, {1, 3, 0, 1}, {start, zoomed}},
      {"smaller in x only than the last entry forgets", {start}, zoomed, {-1, 1, -8, 8}, {}},
      {"as wide as the last entry forgets", {start}, zoomed, {-5, 5, -1, 1}, {}},
      {"back exactly to the last entry keeps the history", {start}, zoomed, start, {start}},
      {"equal width is not smaller", {}, start, {-5, 5, -1, 1}, {}},
      {"equal height is not smaller", {}, start, {-1, 1, -5, 5}, {}},
  };
  for (const Case& c : cases) {
    // The rule changes the deque in place.
    std::deque<viewRect> h(c.before.begin(), c.before.end());
    applyZoomHistoryRule(h, c.current, c.next);
    EXPECT_TRUE(sameHistory(h, c.after)) << c.what;
  }
}

}  // namespace
