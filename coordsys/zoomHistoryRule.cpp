#include "coordsys/zoomHistoryRule.h"

namespace {

double width(const viewRect& v) { return v.xmax - v.xmin; }
double height(const viewRect& v) { return v.ymax - v.ymin; }

bool smallerInBoth(const viewRect& next, const viewRect& reference) {
  return width(reference) > width(next) && height(reference) > height(next);
}

bool sameView(const viewRect& a, const viewRect& b) {
  return a.xmin == b.xmin && a.xmax == b.xmax && a.ymin == b.ymin && a.ymax == b.ymax;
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
  } else if (!sameView(next, last)) {
    history.clear();
  }
}
