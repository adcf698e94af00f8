// The commands that are not tools: the expression box's selection, the chain
// that follows the end of a trace, the angle mode, copying, slow drawing, the
// zoom commands and the graph's properties, and the mouse position.

#include "curvix/graphFrame.h"
#include "curvix/uiText.h"
#include "platform/numberText.h"

// The fields show the chosen entry's domain; a sample equation has none.
void GraphFrame::onExpressionSelected(wxCommandEvent& event) {
  const EquationEntry* entry = session.chooseFileEntry(event.GetInt());
  if (!entry) return;
  domainMinText->ChangeValue(entry->hasMin ? curvix::uiText(entry->min) : wxString());
  domainMaxText->ChangeValue(entry->hasMax ? curvix::uiText(entry->max) : wxString());
}

// A graph-file entry with a base goes on step by step as traces end.
void GraphFrame::onCoordSysReady(wxCommandEvent&) { apply(session.traceEnded()); }

void GraphFrame::onCoordSysPropertiesApplied(wxCommandEvent&) { graphView->clearZoomHistory(); }

// The markers' values were found in the old mode, so they go; every listed
// row is computed again in the new one, also those a new view leaves alone.
void GraphFrame::onRadianMode(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onRadianMode)) return;
  session.switchAngleMode(0);
  graphView->sendViewChangedEvent(-1);
}

void GraphFrame::onDegreeMode(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onDegreeMode)) return;
  session.switchAngleMode(1);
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
