// The tool handlers, whose behaviour comes with the work on the tools. Until
// then each notes that it was reached. Like every command that changes the
// functions, rows or data sets, each waits while a long plot yields.

#include "curvix/graphFrame.h"

void GraphFrame::stub(const char* handler) { reachedStubs.emplace_back(handler); }

void GraphFrame::onSolveY(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onSolveY)) return;
  stub("onSolveY");
}

void GraphFrame::onSolveX(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onSolveX)) return;
  stub("onSolveX");
}

void GraphFrame::onTangent(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onTangent)) return;
  stub("onTangent");
}

void GraphFrame::onFirstDerivative(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onFirstDerivative)) return;
  stub("onFirstDerivative");
}

void GraphFrame::onSecondDerivative(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onSecondDerivative)) return;
  stub("onSecondDerivative");
}

void GraphFrame::onIntegrate(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onIntegrate)) return;
  stub("onIntegrate");
}

void GraphFrame::onInverse(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onInverse)) return;
  stub("onInverse");
}

void GraphFrame::onDefIntegralArea(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onDefIntegralArea)) return;
  stub("onDefIntegralArea");
}

void GraphFrame::onDefIntegral(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onDefIntegral)) return;
  stub("onDefIntegral");
}

// A click runs the active tool, so it waits like the tools' buttons.
void GraphFrame::onGraphClick(double x, double y) {
  if (samplingGate.holdBack([this, x, y] { onGraphClick(x, y); })) return;
  stub("onGraphClick");
}
