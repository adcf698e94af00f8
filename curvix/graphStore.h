#pragma once

// What a Curvix session needs of the graph it draws into, given to it at
// construction: the window's graph view in the program, a plain fake in
// tests. The data sets and markers change at once; what the user is shown
// (traces, repaints, rows) comes back in the session's outcomes.

#include "coordsys/plotRecords.h"
#include "curvix/samplingGate.h"
#include "graphmodel/yieldCallback.h"

namespace curvix {

// The region the graph shows and the pixels it covers.
struct GraphView {
  viewRect region{};
  int width = 0;
  int height = 0;
};

class GraphStore {
 public:
  virtual ~GraphStore() = default;

  // The new data set's id.
  virtual int addDataSet(dataSet& set) = 0;
  virtual void removeDataSet(int id) = 0;
  virtual void clearDataSets() = 0;
  // Null once the data set has gone.
  virtual dataSet* findDataSet(int id) = 0;
  virtual void addMarker(markedPoint& point) = 0;
  virtual void clearMarkers() = 0;
  virtual GraphView view() const = 0;
  // Ends a running slide before anything else happens: a long plot may
  // yield to the toolkit, which would go on moving it.
  virtual void stopAnimation() = 0;
};

// How sampling runs share the program with the toolkit: a long implicit plot
// yields through `yieldCallback`, another command can stop it, and commands
// held back meanwhile are handed on once the outermost run has returned.
class SamplingHost {
 public:
  virtual ~SamplingHost() = default;

  // A run starts: nothing has stopped it yet.
  virtual void samplingStarts() = 0;
  // Whether another command stopped the last run.
  virtual bool samplingStopped() const = 0;
  // The callback of a yielding engine, restarted for each run.
  virtual YieldCallback startYielding() = 0;
  virtual void releaseHeld(SamplingGate::Released released) = 0;
};

}  // namespace curvix
