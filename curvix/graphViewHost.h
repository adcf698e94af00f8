#pragma once

// The window's side of a Curvix session: the graph view as the session's
// data-set store, the toolkit's yield for long plots, and the commands held
// back meanwhile posted to the window. The view is set once the window has
// made it.

#include <functional>

#include "curvix/graphStore.h"

class GraphCoordSys;

namespace curvix {

class GraphViewHost : public GraphStore, public SamplingHost {
 public:
  explicit GraphViewHost(std::function<void(SamplingGate::Released)> release);

  GraphCoordSys* graphView = nullptr;

  int addDataSet(dataSet& set) override;
  void removeDataSet(int id) override;
  void clearDataSets() override;
  dataSet* findDataSet(int id) override;
  void addMarker(markedPoint& point) override;
  void clearMarkers() override;
  GraphView view() const override;
  void stopAnimation() override;

  void samplingStarts() override;
  bool samplingStopped() const override;
  YieldCallback startYielding() override;
  void releaseHeld(SamplingGate::Released released) override;

 private:
  std::function<void(SamplingGate::Released)> release_;
};

}  // namespace curvix
