// The Plot command: the typed equation or pair is registered, sampled for the
// view, drawn, listed and offered to the tools. An entry of a graph file may
// name a base equation, drawn first, and a vector by which a copy of one of
// the two curves then slides.

#include <optional>
#include <utility>

#include "curvix/graphFrame.h"
#include "curvix/plotRules.h"
#include "curvix/samplingYield.h"
#include "curvix/uiText.h"
#include "graphmodel/engineStatus.h"
#include "platform/gui/messageBox.h"

using curvix::uiText;

void GraphFrame::onPlot(wxCommandEvent&) {
  expressionBox->SetFocus();
  // A plot under way stops, and this one waits until it has returned.
  samplingCancelled = true;
  if (heldBackWhileSampling(&GraphFrame::onPlot)) return;

  const wxString typed = expressionBox->GetValue();
  const Registration registration = registerEquations(typed.utf8_string());
  const int id = registration.result;
  if (id <= 0) {
    platform::showMessageBox(uiText(curvix::registrationMessage(id, registration.errorPosition)), "Parse Error",
                             wxOK | wxICON_ERROR, this);
    return;
  }
  stopForNewCurve();

  functionList.setDomain(id, domainMinText->GetValue().utf8_string(), domainMaxText->GetValue().utf8_string());
  const int kind = functionList.kind(id);
  const std::string minText = functionList.domainMinText(id);
  const std::string maxText = functionList.domainMaxText(id);
  if (curvix::dropsDomain(kind)) functionList.setDomain(id, "", "");
  const wxString label = typed + uiText(curvix::domainSuffix(kind, minText, maxText));
  if (findRow(label) >= 0) {
    platform::showMessageBox("Function has already been graphed.", "Expression Error", wxOK | wxICON_ERROR, this);
    functionList.remove(id);
    return;
  }

  dataSet curve;
  sampleFunction(id, &curve, PlotFunction);
  // A function with nothing to show is not kept: no row would ever lead to it.
  if (curve.runs.empty()) {
    const bool stopped = samplingCancelled;
    functionList.remove(id);
    SetStatusText(uiText(curvix::emptyPlotNote(label.utf8_string(), stopped)), 0);
    return;
  }
  curve.penColour = nextColour();
  if (kind == Implicit) curve.type = 3;
  if (kind == DiffEq || kind == DiffEqSystem) curve.penWidth = 1;
  GraphListItem record;
  record.functionId = id;
  record.dataSetId = graphView->addDataSet(curve);

  const EquationEntry* entry = selectedFileEntry();
  if (entry && entry->hasBase) {
    plotWithBase(*entry, kind, record.dataSetId);
  } else {
    showPlotted(record.dataSetId, kind, animationMethod);
  }
  GraphListItem* row = insertRow(label, record, curve.penColour);
  offerToChoices(row, label, curvix::plotChoiceOffer(kind));
  dropStaleResults();
}

GraphFrame::Registration GraphFrame::registerEquations(const std::string& text) {
  const std::vector<std::string> pieces = curvix::splitEquations(text);
  const int emptySideCodes[] = {engineStatus::parseError, engineStatus::secondParseError};
  for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
    if (const std::optional<int> position = curvix::emptySidePosition(pieces[piece])) {
      return {emptySideCodes[piece], *position};
    }
  }
  int result = 0;
  if (pieces.size() == 2) result = functionList.addPair(pieces[0], pieces[1]);
  if (pieces.size() == 1) result = functionList.add(pieces[0]);
  return {result, functionList.errorPosition()};
}

// Text typed over an entry makes a plain equation: this toolkit forgets the
// box's selection then, and a differing text is taken the same way on any.
const EquationEntry* GraphFrame::selectedFileEntry() const {
  if (!fileMode) return nullptr;
  const int selected = expressionBox->GetSelection();
  if (selected < 0 || static_cast<std::size_t>(selected) >= fileReader.equations.size()) return nullptr;
  if (expressionBox->GetValue() != expressionBox->GetString(static_cast<unsigned>(selected))) return nullptr;
  return &fileReader.equations[static_cast<std::size_t>(selected)];
}

void GraphFrame::showPlotted(int dataSetId, int kind, int traceMode) {
  if (curvix::showsByRepaint(kind)) {
    graphView->Refresh(true);
  } else {
    showCurve(dataSetId, traceMode);
  }
}

// The base is drawn first when no row shows it yet; with slow drawing the
// new curve then waits for the base's trace to end, and the slide for the
// new curve's (onCoordSysReady serves both).
void GraphFrame::plotWithBase(const EquationEntry& entry, int kind, int dataSetId) {
  const wxString base = uiText(entry.base);
  const long baseRow = findRow(base);
  if (baseRow < 0) {
    const int baseId = registerEquations(entry.base).result;
    // A base that is no equation is left out, and with it the slide.
    if (baseId <= 0) {
      showPlotted(dataSetId, kind, animationMethod);
      return;
    }
    dataSet baseCurve;
    baseCurve.penColour = nextColour();
    functionList.setDomain(baseId, domainMinText->GetValue().utf8_string(), domainMaxText->GetValue().utf8_string());
    sampleFunction(baseId, &baseCurve, PlotFunction);
    const int baseKind = functionList.kind(baseId);
    if (baseKind == Implicit) baseCurve.type = 3;
    GraphListItem baseRecord;
    baseRecord.functionId = baseId;
    baseRecord.dataSetId = graphView->addDataSet(baseCurve);
    GraphListItem* baseItem = insertRow(base, baseRecord, baseCurve.penColour);
    pendingCurveId = dataSetId;
    pendingAnimationId = baseRecord.dataSetId;
    offerToChoices(baseItem, base, curvix::baseChoiceOffer(baseKind));
    if (baseKind == Implicit) {
      pendingCurveId = 0;
      graphView->Refresh(true);
    } else if (!drawSlowly) {
      graphView->drawDataSetNow(baseRecord.dataSetId);
      graphView->drawDataSetNow(dataSetId);
    } else {
      graphView->traceDataSet(baseRecord.dataSetId, 0);
    }
  } else {
    showPlotted(dataSetId, kind, 0);
    pendingAnimationId = recordOfRow(baseRow)->dataSetId;
  }

  if (!entry.hasPoint) {
    pendingAnimationId = 0;
    return;
  }
  pendingMoveBase = entry.moveBase;
  if (!entry.moveBase) pendingAnimationId = dataSetId;
  pendingX = entry.x;
  pendingY = entry.y;
  // Nothing is traced that the slide could wait for.
  if ((kind == Implicit || !drawSlowly) && pendingAnimationId != 0) {
    graphView->animateCurve(std::exchange(pendingAnimationId, 0), nextColour(), pendingX, pendingY, pendingMoveBase);
  }
}
