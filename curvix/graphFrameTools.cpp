// The buttons of the tools that add a curve: each reads its panel's fields,
// makes one call of the session and shows its outcome. Like every command
// that changes the functions, rows or data sets, each waits while a long plot
// yields.

#include "curvix/graphFrame.h"

namespace {

std::string fieldText(const wxTextCtrl* field) { return field->GetValue().utf8_string(); }

}  // namespace

curvix::IntegrateRequest GraphFrame::integrateOptions() const {
  return {autoOptionsCheck->GetValue(), fieldText(stepSizeText), fieldText(stepsText), methodBox->GetSelection()};
}

void GraphFrame::onTangent(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onTangent)) return;
  noteChoiceSelections();
  apply(session.tangent(fieldText(tangentXText)));
}

void GraphFrame::onFirstDerivative(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onFirstDerivative)) return;
  noteChoiceSelections();
  apply(session.firstDerivative());
}

void GraphFrame::onSecondDerivative(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onSecondDerivative)) return;
  noteChoiceSelections();
  apply(session.secondDerivative());
}

void GraphFrame::onInverse(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onInverse)) return;
  noteChoiceSelections();
  apply(session.inverse());
}

void GraphFrame::onDefIntegralArea(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onDefIntegralArea)) return;
  showDefiniteIntegral(true);
}

void GraphFrame::onDefIntegral(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onDefIntegral)) return;
  showDefiniteIntegral(false);
}

void GraphFrame::showDefiniteIntegral(bool area) {
  noteChoiceSelections();
  apply(session.definiteIntegral({fieldText(defIntStartText), fieldText(defIntEndText), fieldText(defIntIntervalsText),
                                  defIntTypeBox->GetSelection(), area}));
}

void GraphFrame::onIntegrate(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onIntegrate)) return;
  noteChoiceSelections();
  apply(session.integrate(fieldText(initialXText), fieldText(initialYText), integrateOptions()));
}

void GraphFrame::integrate(double x0, double y0) {
  noteChoiceSelections();
  apply(session.integrate(x0, y0, integrateOptions()));
}
