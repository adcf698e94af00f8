// Handlers whose behaviour comes with the work on plotting, the graph view,
// the list and the tools. Until then each notes that it was reached.

#include "curvix/graphFrame.h"

void GraphFrame::stub(const char* handler) { reachedStubs.emplace_back(handler); }

void GraphFrame::loadGraphFile(const wxString&) { stub("loadGraphFile"); }
void GraphFrame::onPlot(wxCommandEvent&) { stub("onPlot"); }
void GraphFrame::onRemove(wxCommandEvent&) { stub("onRemove"); }
void GraphFrame::onClearAll(wxCommandEvent&) { stub("onClearAll"); }
void GraphFrame::onSolveY(wxCommandEvent&) { stub("onSolveY"); }
void GraphFrame::onSolveX(wxCommandEvent&) { stub("onSolveX"); }
void GraphFrame::onTangent(wxCommandEvent&) { stub("onTangent"); }
void GraphFrame::onFirstDerivative(wxCommandEvent&) { stub("onFirstDerivative"); }
void GraphFrame::onSecondDerivative(wxCommandEvent&) { stub("onSecondDerivative"); }
void GraphFrame::onIntegrate(wxCommandEvent&) { stub("onIntegrate"); }
void GraphFrame::onInverse(wxCommandEvent&) { stub("onInverse"); }
void GraphFrame::onDefIntegralArea(wxCommandEvent&) { stub("onDefIntegralArea"); }
void GraphFrame::onDefIntegral(wxCommandEvent&) { stub("onDefIntegral"); }
void GraphFrame::onExpressionSelected(wxCommandEvent&) { stub("onExpressionSelected"); }
void GraphFrame::onCoordSysReady(wxCommandEvent&) { stub("onCoordSysReady"); }
void GraphFrame::onCoordSysChanged(wxCommandEvent&) { stub("onCoordSysChanged"); }
void GraphFrame::onCoordSysPropertiesApplied(wxCommandEvent&) { stub("onCoordSysPropertiesApplied"); }
void GraphFrame::onRadianMode(wxCommandEvent&) { stub("onRadianMode"); }
void GraphFrame::onDegreeMode(wxCommandEvent&) { stub("onDegreeMode"); }
void GraphFrame::onCopyToClipboard(wxCommandEvent&) { stub("onCopyToClipboard"); }
void GraphFrame::onDrawSlowly(wxCommandEvent&) { stub("onDrawSlowly"); }
void GraphFrame::onZoomRectangle(wxCommandEvent&) { stub("onZoomRectangle"); }
void GraphFrame::onZoomOut(wxCommandEvent&) { stub("onZoomOut"); }
void GraphFrame::onDefaultZoom(wxCommandEvent&) { stub("onDefaultZoom"); }

// The window must still close, so the event goes on to the toolkit.
void GraphFrame::onClose(wxCloseEvent& event) {
  stub("onClose");
  event.Skip();
}
