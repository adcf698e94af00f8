// The Plot command: the typed equation or pair is registered, sampled for the
// view, drawn, listed and offered to the tools. An entry of a graph file may
// name a base equation, drawn first, and a vector by which a copy of one of
// the two curves then slides.

#include <optional>
#include <utility>

#include <wx/defs.h>

#include "curvix/graphSession.h"
#include "curvix/plotRules.h"
#include "curvix/samplingPlan.h"
#include "expression/angleMode.h"
#include "graphmodel/engineStatus.h"

namespace curvix {

Outcome GraphSession::plot(const PlotRequest& request) {
  Outcome outcome;
  const Registration registration = registerEquations(request.typed);
  const int id = registration.result;
  if (id <= 0) {
    outcome.add(step::Message{registrationMessage(id, registration.errorPosition), "Parse Error",
                              wxOK | wxICON_ERROR, true});
    return outcome;
  }
  stopForNewCurve();

  functionList.setDomain(id, request.domainMin, request.domainMax);
  const FunctionKind kind = functionKindOf(functionList.kind(id));
  const std::string minText = functionList.domainMinText(id);
  const std::string maxText = functionList.domainMaxText(id);
  if (dropsDomain(kind)) functionList.setDomain(id, "", "");
  const std::string label = request.typed + domainSuffix(kind, minText, maxText);
  if (findRow(label) >= 0) {
    outcome.add(step::Message{"Function has already been graphed.", "Expression Error", wxOK | wxICON_ERROR, true});
    functionList.remove(id);
    return outcome;
  }

  dataSet curve;
  sample(id, &curve, PlotType::PlotFunction);
  // A function with nothing to show is not kept: no row would ever lead to it.
  if (curve.runs.empty()) {
    const bool stopped = host_.samplingStopped();
    functionList.remove(id);
    outcome.add(step::Status{emptyPlotNote(label, stopped)});
    return outcome;
  }
  curve.penColour = nextColour();
  if (kind == FunctionKind::Implicit) curve.type = coordsys::code(coordsys::dataSetType::points);
  if (kind == FunctionKind::DiffEq || kind == FunctionKind::DiffEqSystem) curve.penWidth = 1;
  GraphListItem record;
  record.functionId = id;
  record.dataSetId = store_.addDataSet(curve);

  // Text typed over the chosen entry makes a plain equation.
  const EquationEntry* entry = chosenFileEntry();
  if (entry && entry->hasBase && entry->equation == request.typed) {
    plotWithBase(*entry, request, kind, record.dataSetId, outcome);
  } else {
    showPlotted(record.dataSetId, kind, animationMethod, outcome);
  }
  GraphListItem* row = insertRow(label, record, curve.penColour, outcome);
  offerToChoices(row, label, plotChoiceOffer(kind), outcome);
  dropStaleResults(outcome);
  return outcome;
}

GraphSession::Registration GraphSession::registerEquations(const std::string& text) {
  const std::vector<std::string> pieces = splitEquations(text);
  const int emptySideCodes[] = {engineStatus::parseError, engineStatus::secondParseError};
  for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
    if (const std::optional<int> position = emptySidePosition(pieces[piece])) {
      return {emptySideCodes[piece], *position};
    }
  }
  int result = 0;
  if (pieces.size() == 2) result = functionList.addPair(pieces[0], pieces[1]);
  if (pieces.size() == 1) result = functionList.add(pieces[0]);
  return {result, functionList.errorPosition()};
}

// Relations and slope fields appear with the whole graph's repaint.
void GraphSession::showPlotted(int dataSetId, FunctionKind kind, int traceMode, Outcome& outcome) const {
  if (showsByRepaint(kind)) {
    outcome.add(step::Repaint{});
  } else {
    showCurve(dataSetId, traceMode, outcome);
  }
}

// The base is drawn first when no row shows it yet; with slow drawing the
// new curve then waits for the base's trace to end, and the slide for the
// new curve's (traceEnded serves both).
void GraphSession::plotWithBase(const EquationEntry& entry, const PlotRequest& request, FunctionKind kind,
                                int dataSetId, Outcome& outcome) {
  const std::string& base = entry.base;
  const long baseRow = findRow(base);
  if (baseRow < 0) {
    const int baseId = registerEquations(entry.base).result;
    // A base that is no equation is left out, and with it the slide.
    if (baseId <= 0) {
      showPlotted(dataSetId, kind, animationMethod, outcome);
      return;
    }
    dataSet baseCurve;
    baseCurve.penColour = nextColour();
    functionList.setDomain(baseId, request.domainMin, request.domainMax);
    sample(baseId, &baseCurve, PlotType::PlotFunction);
    const FunctionKind baseKind = functionKindOf(functionList.kind(baseId));
    if (baseKind == FunctionKind::Implicit) baseCurve.type = coordsys::code(coordsys::dataSetType::points);
    GraphListItem baseRecord;
    baseRecord.functionId = baseId;
    baseRecord.dataSetId = store_.addDataSet(baseCurve);
    GraphListItem* baseItem = insertRow(base, baseRecord, baseCurve.penColour, outcome);
    pending.curveId = dataSetId;
    pending.animationId = baseRecord.dataSetId;
    offerToChoices(baseItem, base, baseChoiceOffer(baseKind), outcome);
    if (baseKind == FunctionKind::Implicit) {
      pending.curveId = 0;
      outcome.add(step::Repaint{});
    } else if (!drawSlowly) {
      outcome.add(step::ShowCurve{baseRecord.dataSetId, false, 0});
      outcome.add(step::ShowCurve{dataSetId, false, 0});
    } else {
      outcome.add(step::ShowCurve{baseRecord.dataSetId, true, 0});
    }
  } else {
    showPlotted(dataSetId, kind, 0, outcome);
    pending.animationId = recordOfRow(baseRow)->dataSetId;
  }

  if (!entry.hasPoint) {
    pending.animationId = 0;
    return;
  }
  pending.moveBase = entry.moveBase;
  if (!entry.moveBase) pending.animationId = dataSetId;
  pending.x = entry.x;
  pending.y = entry.y;
  // Nothing is traced that the slide could wait for.
  if ((kind == FunctionKind::Implicit || !drawSlowly) && pending.animationId != 0) {
    const int sliding = std::exchange(pending.animationId, 0);
    outcome.add(step::Slide{sliding, nextColour(), pending.x, pending.y, pending.moveBase});
  }
}

void GraphSession::sample(int id, dataSet* curve, PlotType plotType) {
  host_.samplingStarts();
  const GraphView shown = store_.view();
  const viewRect& view = shown.region;
  const FunctionKind kind = functionKindOf(functionList.kind(id));
  const SamplingPlan plan = samplingPlan(kind, plotType, view, shown.width, shown.height, angleMode == 1);
  const SamplingRun run(samplingGate, [this](SamplingGate::Released held) { host_.releaseHeld(std::move(held)); });
  switch (plan.engine) {
    case SamplingPlan::Engine::curve:
      functionList.computeCurve(id, plan.from, plan.to, plan.step, curve, plotTypeCode(plotType));
      break;
    case SamplingPlan::Engine::implicit:
      functionList.computeImplicit(id, view.xmin, view.xmax, view.ymin, view.ymax, plan.columns, plan.rows, curve,
                                   host_.startYielding());
      break;
    case SamplingPlan::Engine::slopeField:
      functionList.computeSlopeField(id, view.xmin, view.xmax, view.ymin, view.ymax, plan.columns, plan.rows, curve);
      break;
    case SamplingPlan::Engine::none:
      break;
  }
}

}  // namespace curvix
