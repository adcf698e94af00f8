#pragma once

// When the displayed-functions list shows a row's label as a tool tip: the
// mouse entering a row clears the tip, and the next motion over the same row
// shows it, so a tip never names a row the mouse has left.

namespace curvix {

struct TipStep {
  bool show;      // show the hit row's label; otherwise remove the tip
  long lastItem;  // the row to remember, -1 for none
};

// `hit` is the row under the mouse, negative for none.
constexpr TipStep tipStep(long lastItem, long hit) {
  if (hit < 0) return {false, -1};
  return {hit == lastItem, hit};
}

}  // namespace curvix
