// The tools that find a point and mark it: the Solver with its two buttons,
// and the x- and y-intercepts, Intersections and Optimum, which a click on
// the graph starts; and the click itself, which runs whichever tool is shown.

#include <optional>

#include "curvix/graphFrame.h"
#include "curvix/toolFields.h"
#include "curvix/toolTable.h"
#include "curvix/uiText.h"
#include "platform/gui/messageBox.h"
#include "platform/numberText.h"

using curvix::PointQuery;
using curvix::PointSearch;
using curvix::uiText;

// A click runs the active tool, so it waits like the tools' buttons.
void GraphFrame::onGraphClick(double x, double y) {
  if (samplingGate.holdBack([this, x, y] { onGraphClick(x, y); })) return;
  expressionBox->SetFocus();
  wxCommandEvent none(wxEVT_NULL, 0);
  using curvix::ClickAction;
  switch (curvix::tools[shownTool()].click) {
    case ClickAction::solve: return solveAtPoint(x, y);
    case ClickAction::findXIntercept: return findXIntercept(x);
    case ClickAction::findYIntercept: return findYIntercept(y);
    case ClickAction::findIntersection: return findIntersection(x, y);
    case ClickAction::findOptimum: return findOptimum(x, y);
    case ClickAction::firstDerivative: return onFirstDerivative(none);
    case ClickAction::secondDerivative: return onSecondDerivative(none);
    case ClickAction::inverse: return onInverse(none);
    case ClickAction::nothing: return;
    case ClickAction::tangentAtX:
      tangentXText->ChangeValue(uiText(platform::formatGeneral(x, 5)));
      return onTangent(none);
    case ClickAction::integrateFrom:
      // The fields show the click rounded; the curve starts at the click.
      initialXText->ChangeValue(uiText(platform::formatGeneral(x, 4)));
      initialYText->ChangeValue(uiText(platform::formatGeneral(y, 4)));
      return integrate(x, y);
  }
}

void GraphFrame::solveAtPoint(double x, double y) {
  if (const GraphListItem* chosen = selectedRecord(solverChoice)) {
    markPoint({PointSearch::solveY, chosen->functionId, 0, x, y}, chosen->dataSetId, curvix::ResultLine::solver);
  }
}

// The target must be a number; the guess is whatever number the other field
// starts with.
void GraphFrame::onSolveY(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onSolveY)) return;
  const GraphListItem* chosen = selectedRecord(solverChoice);
  if (!chosen) return;
  const std::optional<double> x = curvix::readNumberField(solverXText->GetValue().utf8_string());
  if (!x) {
    fieldMessage("Value of x must be a number", "Solver Tool");
    return;
  }
  const double guess = curvix::readGuessField(solverYText->GetValue().utf8_string());
  markPoint({PointSearch::solveY, chosen->functionId, 0, *x, guess}, chosen->dataSetId, curvix::ResultLine::solver);
}

void GraphFrame::onSolveX(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onSolveX)) return;
  const GraphListItem* chosen = selectedRecord(solverChoice);
  if (!chosen) return;
  const std::optional<double> y = curvix::readNumberField(solverYText->GetValue().utf8_string());
  if (!y) {
    fieldMessage("Value of y must be a number", "Solver Tool");
    return;
  }
  const double guess = curvix::readGuessField(solverXText->GetValue().utf8_string());
  markPoint({PointSearch::solveX, chosen->functionId, 0, guess, *y}, chosen->dataSetId, curvix::ResultLine::solver);
}

void GraphFrame::findXIntercept(double x) {
  if (const GraphListItem* chosen = selectedRecord(xInterceptChoice)) {
    markPoint({PointSearch::xIntercept, chosen->functionId, 0, x, 0}, chosen->dataSetId,
              curvix::ResultLine::xIntercept);
  }
}

void GraphFrame::findYIntercept(double y) {
  if (const GraphListItem* chosen = selectedRecord(yInterceptChoice)) {
    markPoint({PointSearch::yIntercept, chosen->functionId, 0, 0, y}, chosen->dataSetId,
              curvix::ResultLine::yIntercept);
  }
}

// The marker belongs to the first function's curve.
void GraphFrame::findIntersection(double x, double y) {
  const GraphListItem* first = selectedRecord(intersectChoice1);
  const GraphListItem* second = selectedRecord(intersectChoice2);
  if (!first || !second) return;
  if (first->functionId == second->functionId) {
    intersectResult->SetLabel(uiText(curvix::pointToolTexts(PointSearch::intersection).noResult));
    forgetResult(curvix::ResultLine::intersection);
    failureMessage(curvix::sameFunctionsMessage);
    return;
  }
  markPoint({PointSearch::intersection, first->functionId, second->functionId, x, y}, first->dataSetId,
            curvix::ResultLine::intersection);
}

void GraphFrame::findOptimum(double x, double y) {
  if (const GraphListItem* chosen = selectedRecord(optimumChoice)) {
    markPoint({PointSearch::optimum, chosen->functionId, 0, x, y}, chosen->dataSetId, curvix::ResultLine::optimum);
  }
}

// A success ends the slide and whatever waited for a trace to end; a failure
// leaves both.
void GraphFrame::markPoint(const PointQuery& query, int owner, curvix::ResultLine line) {
  wxStaticText* resultLine = resultLabel(line);
  const curvix::PointToolTexts& texts = curvix::pointToolTexts(query.search);
  const std::optional<plotPoint> found = curvix::findPoint(functionList, query);
  if (!found) {
    resultLine->SetLabel(uiText(texts.noResult));
    forgetResult(line);
    failureMessage(texts.failure);
    return;
  }
  stopForNewCurve();
  markedPoint marker;
  marker.x = found->x;
  marker.y = found->y;
  marker.label = uiText(texts.markerLabel);
  marker.ownerDataSetId = owner;
  graphView->addMarkedPoint(marker);
  resultLine->SetLabel(uiText(curvix::pointResult(query.search, *found)));
  noteResult(line);
  graphView->Refresh(true);
}
