#pragma once

// What the graph view tells the window that holds it, in graph units. A view
// made without one (a test's, a benchmark's) tells no one.

namespace curvix {

class GraphViewListener {
 public:
  virtual ~GraphViewListener() = default;

  // Every motion of the mouse over the view.
  virtual void cursorMoved(double x, double y) = 0;
  // A left-button release outside a rectangle zoom.
  virtual void graphClicked(double x, double y) = 0;
  // A trace ended, or a resize has fitted the view to its new size.
  virtual void traceEnded() = 0;

 protected:
  GraphViewListener() = default;
  GraphViewListener(const GraphViewListener&) = default;
  GraphViewListener& operator=(const GraphViewListener&) = default;
};

}  // namespace curvix
