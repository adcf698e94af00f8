/*
 * Carries a Curvix session's store calls over to the window's GraphCoordSys, and its sampling
 * calls over to the sampling-yield state and the release function given at construction. Every
 * store call dereferences graphView, so it must be set before the session uses the host.
 */
#include "curvix/graphViewHost.h"

#include <utility>

#include "curvix/graphCoordSys.h"
#include "curvix/samplingYield.h"

namespace curvix {

GraphViewHost::GraphViewHost(std::function<void(SamplingGate::Released)> release) : release_(std::move(release)) {}

int GraphViewHost::addDataSet(dataSet& set) { return graphView->addDataSet(set); }

void GraphViewHost::removeDataSet(int id) { graphView->removeDataSet(id); }

void GraphViewHost::clearDataSets() { graphView->clearDataSets(); }

dataSet* GraphViewHost::findDataSet(int id) { return graphView->getDataSet(id); }

void GraphViewHost::addMarker(markedPoint& point) { graphView->addMarkedPoint(point); }

void GraphViewHost::clearMarkers() { graphView->clearMarkedPoints(); }

GraphView GraphViewHost::view() const {
  // Width and height are the client area in pixels.
  const wxSize pixels = graphView->GetClientSize();
  return {{graphView->getVisibleXmin(), graphView->getVisibleXmax(), graphView->getVisibleYmin(),
           graphView->getVisibleYmax()},
          pixels.x,
          pixels.y};
}

void GraphViewHost::stopAnimation() { graphView->stopAnimation(); }

// Clears samplingCancelled, the same flag samplingStopped reads; it is set elsewhere when a run is
// stopped.
void GraphViewHost::samplingStarts() { samplingCancelled = false; }

bool GraphViewHost::samplingStopped() const { return samplingCancelled; }

YieldCallback GraphViewHost::startYielding() {
  // The yield is restarted before it is handed out, so each run starts afresh.
  restartSamplingYield();
  return samplingYield;
}

// Held commands go to the function given at construction.
void GraphViewHost::releaseHeld(SamplingGate::Released released) { release_(std::move(released)); }

}  // namespace curvix
