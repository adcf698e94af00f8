// A new region of the graph, or a change of angle mode: the session samples
// the listed rows again, unless a long plot is yielding, after which it does.

#include "curvix/graphFrame.h"

void GraphFrame::onCoordSysChanged(wxCommandEvent&) {
  if (samplingGate.holdBackViewChange()) return;
  noteChoiceSelections();
  apply(session.viewChanged());
}
