/*
 * Decides, for each view change, whether to push the current view onto the history, keep the
 * history or clear it. A zoom-in counts only when it is strictly smaller in both width and height.
 */
#include "coordsys/zoomHistoryRule.h"

namespace {

double width(const viewRect& v) { return v.xmax - v.xmin; }
double height(const viewRect& v) { return v.ymax - v.ymin; }

bool smallerInBoth(const viewRect& next, const viewRect& reference) {
  return width(reference) > width(next) && height(reference) > height(next);
}

}  // namespace

void applyZoomHistoryRule(std::deque<viewRect>& history, const viewRect& current, const viewRect& next) {
  if (history.empty()) {
    if (smallerInBoth(next, current)) history.push_back(current);
    return;
  }
  const viewRect last = history.back();
  if (smallerInBoth(next, last)) {
    history.push_back(current);
  } else if (next != last) {
    history.clear();
  }
}
