// The tools that find a point and mark it: the Solver with its two buttons,
// and the x- and y-intercepts, Intersections and Optimum, which a click on
// the graph starts; and the click itself, which runs whichever tool is shown.

#include "curvix/graphFrame.h"
#include "curvix/toolTable.h"
#include "curvix/uiText.h"
#include "platform/numberText.h"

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
  noteChoiceSelections();
  apply(session.solveAt(x, y));
}

void GraphFrame::onSolveY(wxCommandEvent&) { solveFromFields(curvix::PointSearch::solveY, &GraphFrame::onSolveY); }

void GraphFrame::onSolveX(wxCommandEvent&) { solveFromFields(curvix::PointSearch::solveX, &GraphFrame::onSolveX); }

void GraphFrame::solveFromFields(curvix::PointSearch search, void (GraphFrame::*handler)(wxCommandEvent&)) {
  if (heldBackWhileSampling(handler)) return;
  noteChoiceSelections();
  apply(session.solveFromFields(search, solverXText->GetValue().utf8_string(),
                                solverYText->GetValue().utf8_string()));
}

void GraphFrame::findXIntercept(double x) {
  noteChoiceSelections();
  apply(session.xIntercept(x));
}

void GraphFrame::findYIntercept(double y) {
  noteChoiceSelections();
  apply(session.yIntercept(y));
}

void GraphFrame::findIntersection(double x, double y) {
  noteChoiceSelections();
  apply(session.intersection(x, y));
}

void GraphFrame::findOptimum(double x, double y) {
  noteChoiceSelections();
  apply(session.optimum(x, y));
}
