// The tools that add a curve: a tangent line, the derivatives, the inverse,
// the bars of a definite integral and a solution curve. Like every command
// that changes the functions, rows or data sets, each waits while a long plot
// yields.

#include <cmath>
#include <optional>

#include "curvix/definiteIntegralRules.h"
#include "curvix/graphFrame.h"
#include "curvix/integrateRules.h"
#include "curvix/tangentRules.h"
#include "curvix/toolFields.h"
#include "curvix/uiText.h"
#include "platform/gui/messageBox.h"

using curvix::uiText;

namespace {

std::string fieldText(const wxTextCtrl* field) { return field->GetValue().utf8_string(); }

std::optional<double> finiteField(const wxTextCtrl* field) {
  const std::optional<double> value = curvix::readNumberField(fieldText(field));
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

}  // namespace

GraphListItem* GraphFrame::selectedRecord(const wxChoice* choice) const {
  const int selected = choice->GetSelection();
  if (selected == wxNOT_FOUND) return nullptr;
  return static_cast<GraphListItem*>(choice->GetClientData(static_cast<unsigned>(selected)));
}

void GraphFrame::fieldMessage(std::string_view text, const wxString& toolCaption) {
  platform::showMessageBox(uiText(text), toolCaption, wxOK | wxCENTRE);
}

void GraphFrame::failureMessage(std::string_view text) {
  platform::showMessageBox(uiText(text), "Error", wxOK | wxICON_ERROR, this);
}

void GraphFrame::onTangent(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onTangent)) return;
  const GraphListItem* chosen = selectedRecord(tangentChoice);
  if (!chosen) return;
  const std::optional<double> x = curvix::readNumberField(fieldText(tangentXText));
  if (!x) {
    fieldMessage("X value must be a number.", "Tangent Tool");
    return;
  }
  const std::optional<curvix::TangentLine> line = curvix::tangentAt(functionList, chosen->functionId, *x);
  GraphListItem record;
  record.plotType = PlotFunction;
  const wxString label = line ? uiText(curvix::tangentLabel(*line)) : wxString();
  // The same line drawn again is the listed one.
  if (const long listed = line ? repeatedRow(label, record) : -1; listed >= 0) {
    selectOnlyRow(listed);
    tangentResult->SetLabel(uiText(curvix::slopeResult(*x, line->slope)));
    noteResult(curvix::ResultLine::tangent, recordOfRow(listed)->dataSetId);
    return;
  }
  const int id = line ? functionList.add(curvix::tangentEquation(*line)) : 0;
  if (id <= 0) {
    // Unlike the other tools' failures, without an icon or a parent.
    platform::showMessageBox("Could not draw a tangent.", "Error", wxOK | wxCENTRE);
    return;
  }
  dataSet curve;
  sampleFunction(id, &curve, PlotFunction);
  if (curve.runs.empty()) {
    functionList.remove(id);
    tangentResult->SetLabel(uiText(curvix::unknownSlopeResult));
    forgetResult(curvix::ResultLine::tangent);
    return;
  }
  record.functionId = id;
  GraphListItem* row = addCurve(curve, record, label);
  tangentResult->SetLabel(uiText(curvix::slopeResult(*x, line->slope)));
  noteResult(curvix::ResultLine::tangent, row->dataSetId);
  offerToChoices(row, label, curvix::tangentChoiceOffer());
  dropStaleResults();
}

void GraphFrame::onFirstDerivative(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onFirstDerivative)) return;
  showDerivedCurve(deriv1Choice, PlotFirstDerivative, "1st deriv (");
}

void GraphFrame::onSecondDerivative(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onSecondDerivative)) return;
  showDerivedCurve(deriv2Choice, PlotSecondDerivative, "2nd deriv (");
}

void GraphFrame::onInverse(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onInverse)) return;
  showDerivedCurve(inverseChoice, PlotInverse, "Inverse (");
}

// The row is sampled again for every new view, as plotted functions are.
void GraphFrame::showDerivedCurve(const wxChoice* choice, int plotType, const wxString& prefix) {
  const GraphListItem* chosen = selectedRecord(choice);
  if (!chosen) return;
  GraphListItem record;
  record.functionId = chosen->functionId;
  record.plotType = plotType;
  const wxString label = prefix + choice->GetStringSelection() + ")";
  if (const long listed = repeatedRow(label, record); listed >= 0) {
    selectOnlyRow(listed);
    return;
  }
  dataSet curve;
  sampleFunction(record.functionId, &curve, plotType);
  if (curve.runs.empty()) return;
  addCurve(curve, record, label);
}

void GraphFrame::onDefIntegralArea(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onDefIntegralArea)) return;
  showDefiniteIntegral(true);
}

void GraphFrame::onDefIntegral(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onDefIntegral)) return;
  showDefiniteIntegral(false);
}

// The bars keep the points they were computed with through every zoom, and
// appear at once, never traced.
void GraphFrame::showDefiniteIntegral(bool area) {
  const GraphListItem* chosen = selectedRecord(defIntChoice);
  if (!chosen) return;
  const std::optional<curvix::IntegralRange> range =
      curvix::readIntegralRange(fieldText(defIntStartText), fieldText(defIntEndText), fieldText(defIntIntervalsText));
  if (!range) {
    fieldMessage(curvix::integralFieldsMessage, "Definite Integral Tool");
    return;
  }
  const int type = defIntTypeBox->GetSelection();
  double value = 0;
  if (functionList.definiteIntegral(chosen->functionId, range->start, range->end, range->intervals, &value, type,
                                    area) != 0) {
    failureMessage("Could not calculate definite intergral.");
    return;
  }
  GraphListItem record;
  record.functionId = chosen->functionId;
  record.plotType = PlotDefiniteIntegral;
  record.sum = {range->start, range->end, range->intervals, type};
  const wxString label = "Def Integral (" + defIntChoice->GetStringSelection() + ")";
  // The same bars again would only darken the listed ones.
  if (const long listed = repeatedRow(label, record); listed >= 0) {
    selectOnlyRow(listed);
    defIntResult->SetLabel(uiText(curvix::integralResult(value, area)));
    noteResult(curvix::ResultLine::definiteIntegral, recordOfRow(listed)->dataSetId, area);
    return;
  }
  stopForNewCurve();
  dataSet bars = curvix::integralBars(functionList, chosen->functionId, *range, static_cast<curvix::SumType>(type));
  if (bars.runs.empty()) return;
  bars.penColour = nextColour();
  bars.fillColour = bars.penColour;
  record.dataSetId = graphView->addDataSet(bars);
  graphView->Refresh(true);
  insertRow(label, record, bars.penColour);
  defIntResult->SetLabel(uiText(curvix::integralResult(value, area)));
  noteResult(curvix::ResultLine::definiteIntegral, record.dataSetId, area);
}

void GraphFrame::onIntegrate(wxCommandEvent&) {
  if (heldBackWhileSampling(&GraphFrame::onIntegrate)) return;
  const std::optional<double> x0 = finiteField(initialXText);
  const std::optional<double> y0 = x0 ? finiteField(initialYText) : std::nullopt;
  if (!y0) {
    fieldMessage(curvix::initialPointMessage, "Integrate Tool");
    return;
  }
  integrate(*x0, *y0);
}

void GraphFrame::integrate(double x0, double y0) {
  const GraphListItem* chosen = selectedRecord(integrateChoice);
  if (!chosen) return;
  GraphListItem record;
  record.functionId = chosen->functionId;
  record.plotType = PlotSolutionCurve;
  record.automatic = autoOptionsCheck->GetValue();
  // Automatic rows follow the view, and every row follows the angle mode,
  // so they start from the point again.
  record.x0 = x0;
  record.y0 = y0;
  std::optional<curvix::IntegrationSteps> steps;
  if (record.automatic) {
    steps =
        curvix::automaticSteps(graphView->getVisibleXmin(), graphView->getVisibleXmax(), graphView->GetClientSize().x);
    if (!steps) return;
  } else {
    steps = curvix::manualSteps(fieldText(stepSizeText), fieldText(stepsText), methodBox->GetSelection());
    if (!steps) {
      fieldMessage(curvix::manualStepsMessage, "Integrate Tool");
      return;
    }
  }
  if (!record.automatic) record.options = *steps;
  const wxString label = "Integral (" + integrateChoice->GetStringSelection() + ")";
  if (const long listed = repeatedRow(label, record); listed >= 0) {
    selectOnlyRow(listed);
    return;
  }
  dataSet curve;
  functionList.integrate(record.functionId, x0, y0, &curve, steps->step, steps->steps, true, steps->method);
  if (curve.runs.empty()) return;
  addCurve(curve, record, label);
}
