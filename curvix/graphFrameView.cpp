// The commands that are not tools: the expression box's selection, the chain
// that follows the end of a trace, the angle mode, copying, slow drawing, the
// zoom commands and the graph's properties, and the mouse position.

#include <utility>

#include "curvix/graphFrame.h"
#include "curvix/uiText.h"
#include "expression/angleMode.h"
#include "platform/numberText.h"

void GraphFrame::onExpressionSelected(wxCommandEvent& event) {
  if (!fileMode) return;
  const int index = event.GetInt();
  if (index < 0 || static_cast<std::size_t>(index) >= fileReader.equations.size()) return;
  const EquationEntry& entry = fileReader.equations[static_cast<std::size_t>(index)];
  domainMinText->ChangeValue(entry.hasMin ? curvix::uiText(entry.min) : wxString());
  domainMaxText->ChangeValue(entry.hasMax ? curvix::uiText(entry.max) : wxString());
}

// A graph-file entry with a base goes on step by step: the base's trace ends,
// the new curve is shown, its trace ends, the slide starts. Remove and Clear
// All drop the waiting ids, and an id whose data set has gone is skipped.
void GraphFrame::onCoordSysReady(wxCommandEvent&) {
  if (pendingCurveId != 0) {
    // Cleared first: a trace that ends at once comes back here for the slide.
    const int id = std::exchange(pendingCurveId, 0);
    if (!graphView->getDataSet(id)) return;
    if (drawSlowly) {
      graphView->traceDataSet(id, 0);
    } else {
      graphView->drawDataSetNow(id);
    }
    return;
  }
  if (pendingAnimationId != 0) {
    const int id = std::exchange(pendingAnimationId, 0);
    if (!graphView->getDataSet(id)) return;
    graphView->animateCurve(id, nextColour(), pendingX, pendingY, pendingMoveBase);
  }
}

void GraphFrame::onCoordSysPropertiesApplied(wxCommandEvent&) { graphView->clearZoomHistory(); }

// The markers' values were found in the old mode, so they go; every listed
// row is computed again in the new one, also those a new view leaves alone.
void GraphFrame::onRadianMode(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onRadianMode)) return;
  angleMode = 0;
  graphView->clearMarkedPoints();
  angleModeSwitched = true;
  graphView->sendViewChangedEvent(-1);
}

void GraphFrame::onDegreeMode(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onDegreeMode)) return;
  angleMode = 1;
  graphView->clearMarkedPoints();
  angleModeSwitched = true;
  graphView->sendViewChangedEvent(-1);
}

void GraphFrame::onCopyToClipboard(wxCommandEvent&) { graphView->copyToClipboard(); }

// The menu item ticks itself; the two agree because they start together and
// a graph file sets both.
void GraphFrame::onDrawSlowly(wxCommandEvent&) { drawSlowly = !drawSlowly; }

void GraphFrame::onZoomRectangle(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onZoomRectangle)) return;
  graphView->startZoomBox();
}

// Ending the trace first lets a waiting curve or slide of a graph file show
// before the view changes.
void GraphFrame::onZoomOut(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onZoomOut)) return;
  graphView->stopAnimation();
  graphView->stopTrace();
  graphView->zoomOut();
}

void GraphFrame::onDefaultZoom(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onDefaultZoom)) return;
  graphView->stopAnimation();
  graphView->stopTrace();
  graphView->defaultZoom();
}

void GraphFrame::showCursorPosition(double x, double y) {
  SetStatusText(curvix::uiText(platform::formatGeneral(x, 5) + ", " + platform::formatGeneral(y, 5)), 0);
}
