// The tools that add a curve: a tangent line, the derivatives, the inverse,
// the bars of a definite integral and a solution curve.

#include <cmath>
#include <optional>
#include <string_view>

#include <wx/defs.h>

#include "curvix/definiteIntegralRules.h"
#include "curvix/graphSession.h"
#include "curvix/integrateRules.h"
#include "curvix/tangentRules.h"
#include "curvix/toolFields.h"

namespace curvix {

namespace {

// A typed value the tool does not take; the box names the tool.
step::Message fieldMessage(std::string_view text, std::string_view toolCaption) {
  // Centred with only an OK button and no icon; the last field is false here, while failureMessage
  // sets it true.
  return {std::string(text), std::string(toolCaption), wxOK | wxCENTRE, false};
}

// A calculation that failed.
step::Message failureMessage(std::string_view text) {
  // Every failure box has the caption "Error" and the error icon, whichever tool fails.
  return {std::string(text), "Error", wxOK | wxICON_ERROR, true};
}

std::optional<double> finiteField(const std::string& text) {
  const std::optional<double> value = readNumberField(text);
  // A text that readNumberField reads as an infinite value or NaN is refused just like one it
  // cannot read.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

}  // namespace

Outcome GraphSession::tangent(const std::string& xText) {
  Outcome outcome;
  const GraphListItem* chosen = selectedRecord(ChoiceSlot::tangent);
  // With no function chosen in the tangent slot, the outcome is empty: no message and no change.
  if (!chosen) return outcome;
  const std::optional<double> x = readNumberField(xText);
  if (!x) {
    outcome.add(fieldMessage("X value must be a number.", "Tangent Tool"));
    return outcome;
  }
  // tangentAt may find no line. The label is then empty, the repeat check is skipped (listed is
  // -1), id stays 0, and the "Could not draw a tangent." box follows.
  const std::optional<TangentLine> line = tangentAt(functionList, chosen->functionId, *x);
  GraphListItem record;
  record.plotType = plotTypeCode(PlotType::PlotFunction);
  const std::string label = line ? tangentLabel(*line) : std::string();
  // The same line drawn again is the listed one.
  if (const long listed = line ? repeatedRow(label, record) : -1; listed >= 0) {
    outcome.add(step::SelectOnlyRow{listed});
    outcome.add(step::ResultText{ResultLine::tangent, slopeResult(*x, line->slope)});
    // The listed row's data set becomes the source of the tangent result line.
    noteResult(ResultLine::tangent, recordOfRow(listed)->dataSetId);
    return outcome;
  }
  // functionList.add gives a positive id on success, so any id of zero or less counts as a
  // failure.
  const int id = line ? functionList.add(tangentEquation(*line)) : 0;
  if (id <= 0) {
    // Unlike the other tools' failures, without an icon or a parent.
    outcome.add(step::Message{"Could not draw a tangent.", "Error", wxOK | wxCENTRE, false});
    return outcome;
  }
  dataSet curve;
  sample(id, &curve, PlotType::PlotFunction);
  // A tangent that samples to no runs is removed again, so functionList keeps no equation without
  // a row, and the result line shows the unknown slope.
  if (curve.runs.empty()) {
    functionList.remove(id);
    outcome.add(step::ResultText{ResultLine::tangent, std::string(unknownSlopeResult)});
    forgetResult(ResultLine::tangent);
    return outcome;
  }
  // The row records the new tangent equation's id, not the chosen function's id.
  record.functionId = id;
  GraphListItem* row = addCurve(curve, record, label, outcome);
  outcome.add(step::ResultText{ResultLine::tangent, slopeResult(*x, line->slope)});
  noteResult(ResultLine::tangent, row->dataSetId);
  // The new tangent row is offered to the tool choices under its label.
  offerToChoices(row, label, tangentChoiceOffer(), outcome);
  dropStaleResults(outcome);
  return outcome;
}

Outcome GraphSession::firstDerivative() {
  // All three derived curves go through derivedCurve and differ only in slot, plot type and label
  // prefix.
  return derivedCurve(ChoiceSlot::deriv1, PlotType::PlotFirstDerivative, "1st deriv (");
}

Outcome GraphSession::secondDerivative() {
  return derivedCurve(ChoiceSlot::deriv2, PlotType::PlotSecondDerivative, "2nd deriv (");
}

Outcome GraphSession::inverse() { return derivedCurve(ChoiceSlot::inverse, PlotType::PlotInverse, "Inverse ("); }

// The row is sampled again for every new view, as plotted functions are.
Outcome GraphSession::derivedCurve(ChoiceSlot slot, PlotType plotType, const std::string& prefix) {
  Outcome outcome;
  const GraphListItem* chosen = selectedRecord(slot);
  if (!chosen) return outcome;
  GraphListItem record;
  // The row keeps the source function's id, and only the plot type differs, so sample computes the
  // derivative or inverse from that function.
  record.functionId = chosen->functionId;
  record.plotType = plotTypeCode(plotType);
  // For example, with "y=x^2" chosen in the deriv1 slot, the label is "1st deriv (y=x^2)".
  const std::string label = prefix + selectedLabel(slot) + ")";
  if (const long listed = repeatedRow(label, record); listed >= 0) {
    outcome.add(step::SelectOnlyRow{listed});
    return outcome;
  }
  dataSet curve;
  sample(record.functionId, &curve, plotType);
  // A curve with no runs adds no row and shows no message.
  if (curve.runs.empty()) return outcome;
  addCurve(curve, record, label, outcome);
  return outcome;
}

// The bars keep the points they were computed with through every zoom, and
// appear at once, never traced.
Outcome GraphSession::definiteIntegral(const DefiniteIntegralRequest& request) {
  Outcome outcome;
  const GraphListItem* chosen = selectedRecord(ChoiceSlot::defInt);
  if (!chosen) return outcome;
  // The start, end and intervals fields are read together, and the same three texts are passed on
  // to word the refusal.
  const std::optional<IntegralRange> range = readIntegralRange(request.start, request.end, request.intervals);
  if (!range) {
    outcome.add(fieldMessage(integralFieldsRefusal(request.start, request.end, request.intervals),
                             "Definite Integral Tool"));
    return outcome;
  }
  // The sum type arrives as an int, is kept in the row as an int, and is cast to SumType only for
  // the calculation.
  const int type = request.type;
  IntegralSum sum = integralSum(functionList, chosen->functionId, *range, static_cast<SumType>(type), request.area);
  // Any non-zero status counts as a failure.
  if (sum.status != 0) {
    outcome.add(failureMessage("Could not calculate definite integral."));
    return outcome;
  }
  GraphListItem record;
  record.functionId = chosen->functionId;
  record.plotType = plotTypeCode(PlotType::PlotDefiniteIntegral);
  // recomputeBars rebuilds the range and sum type from these stored values, so the bars do not
  // depend on the view.
  record.sum = {range->start, range->end, range->intervals, type};
  const std::string label = "Def Integral (" + selectedLabel(ChoiceSlot::defInt) + ")";
  // The same bars again would only darken the listed ones.
  if (const long listed = repeatedRow(label, record); listed >= 0) {
    outcome.add(step::SelectOnlyRow{listed});
    outcome.add(step::ResultText{ResultLine::definiteIntegral, integralResult(sum.value, request.area)});
    // The area flag is stored with the source, and recomputeBars reads it back to decide how to
    // word this result after a view change.
    noteResult(ResultLine::definiteIntegral, recordOfRow(listed)->dataSetId, request.area);
    return outcome;
  }
  stopForNewCurve();
  // The bars come straight from the sum and are not sampled, and they take the row's data set as
  // they are.
  dataSet& bars = sum.bars;
  // Empty bars add no row and show no message, even though the calculation succeeded.
  if (bars.runs.empty()) return outcome;
  // The fill and pen share one colour.
  bars.penColour = nextColour();
  bars.fillColour = bars.penColour;
  record.dataSetId = store_.addDataSet(bars);
  outcome.add(step::Repaint{});
  insertRow(label, record, bars.penColour, outcome);
  outcome.add(step::ResultText{ResultLine::definiteIntegral, integralResult(sum.value, request.area)});
  noteResult(ResultLine::definiteIntegral, record.dataSetId, request.area);
  return outcome;
}

Outcome GraphSession::integrate(const std::string& x0Text, const std::string& y0Text,
                                const IntegrateRequest& request) {
  const std::optional<double> x0 = finiteField(x0Text);
  // The y field is read only when x was accepted, and one message covers a failure in either
  // field.
  const std::optional<double> y0 = x0 ? finiteField(y0Text) : std::nullopt;
  if (!y0) {
    Outcome outcome;
    outcome.add(fieldMessage(initialPointMessage, "Integrate Tool"));
    return outcome;
  }
  return integrate(*x0, *y0, request);
}

Outcome GraphSession::integrate(double x0, double y0, const IntegrateRequest& request) {
  Outcome outcome;
  const GraphListItem* chosen = selectedRecord(ChoiceSlot::integrate);
  if (!chosen) return outcome;
  GraphListItem record;
  record.functionId = chosen->functionId;
  record.plotType = plotTypeCode(PlotType::PlotSolutionCurve);
  // Only the typed point and the mode are copied from the request here; the step options are
  // settled below.
  record.automatic = request.automatic;
  // Automatic rows follow the view, and every row follows the angle mode,
  // so they start from the point again.
  record.x0 = x0;
  record.y0 = y0;
  std::optional<IntegrationSteps> steps;
  if (record.automatic) {
    const GraphView shown = store_.view();
    // For example, a view from -10 to 10 that is 400 pixels wide gives a step of 0.05, 400 steps
    // and method 0. A view of zero width gives nothing and returns silently.
    steps = automaticSteps(shown.region.xmin, shown.region.xmax, shown.width);
    if (!steps) return outcome;
  } else {
    steps = manualSteps(request.stepSize, request.steps, request.method);
    if (!steps) {
      outcome.add(fieldMessage(manualStepsRefusal(request.stepSize, request.steps), "Integrate Tool"));
      return outcome;
    }
  }
  // Only typed options are stored. An automatic row compares equal to another regardless of the
  // view, and viewChanged takes its steps from the current view.
  if (!record.automatic) record.options = *steps;
  const std::string label = "Integral (" + selectedLabel(ChoiceSlot::integrate) + ")";
  if (const long listed = repeatedRow(label, record); listed >= 0) {
    outcome.add(step::SelectOnlyRow{listed});
    return outcome;
  }
  dataSet curve;
  // The steps are taken from steps, which is set in both branches, and not from record.options,
  // which is set only for typed rows.
  functionList.integrate(record.functionId, x0, y0, &curve, steps->step, steps->steps, true, steps->method);
  if (curve.runs.empty()) return outcome;
  addCurve(curve, record, label, outcome);
  return outcome;
}

// A success ends the slide and whatever waited for a trace to end; a failure
// leaves both.
Outcome GraphSession::markPoint(const PointQuery& query, int owner, ResultLine line) {
  Outcome outcome;
  // The result texts, the failure text and the marker label all depend only on the kind of search.
  const PointToolTexts& texts = pointToolTexts(query.search);
  const std::optional<plotPoint> found = findPoint(functionList, query);
  if (!found) {
    outcome.add(step::ResultText{line, std::string(texts.noResult)});
    forgetResult(line);
    // On failure, the result line shows the no-result text and loses its source before the error
    // box.
    outcome.add(failureMessage(texts.failure));
    return outcome;
  }
  stopForNewCurve();
  markedPoint marker;
  marker.x = found->x;
  marker.y = found->y;
  // The length is passed explicitly, so the string_view needs no terminating NUL.
  marker.label = wxString::FromUTF8(texts.markerLabel.data(), texts.markerLabel.size());
  // The owner ties the marker to the chosen row's data set.
  marker.ownerDataSetId = owner;
  store_.addMarker(marker);
  outcome.add(step::ResultText{line, pointResult(query.search, *found)});
  // A point result is noted without a row, unlike the curve tools.
  noteResult(line);
  outcome.add(step::Repaint{});
  return outcome;
}

Outcome GraphSession::solveAt(double x, double y) {
  const GraphListItem* chosen = selectedRecord(ChoiceSlot::solver);
  if (!chosen) return {};
  // The second function id is 0 for searches that use one function.
  return markPoint({PointSearch::solveY, chosen->functionId, 0, x, y}, chosen->dataSetId, ResultLine::solver);
}

// The given value must be a number; the search starts from whatever number
// the other field starts with.
Outcome GraphSession::solveFromFields(PointSearch search, const std::string& xText, const std::string& yText) {
  const GraphListItem* chosen = selectedRecord(ChoiceSlot::solver);
  if (!chosen) return {};
  // For solveY the x field holds the given value and y is solved, so the y field gives only the
  // starting guess; any other search swaps the two roles.
  const bool givenX = search == PointSearch::solveY;
  const std::optional<double> given = readNumberField(givenX ? xText : yText);
  if (!given) {
    Outcome outcome;
    outcome.add(fieldMessage(givenX ? "Value of x must be a number" : "Value of y must be a number", "Solver Tool"));
    return outcome;
  }
  // The guess field is never refused; readGuessField turns any text into a number.
  const double guess = readGuessField(givenX ? yText : xText);
  const double x = givenX ? *given : guess;
  const double y = givenX ? guess : *given;
  return markPoint({search, chosen->functionId, 0, x, y}, chosen->dataSetId, ResultLine::solver);
}

Outcome GraphSession::xIntercept(double x) {
  const GraphListItem* chosen = selectedRecord(ChoiceSlot::xIntercept);
  if (!chosen) return {};
  // The x intercept search starts from the given x with y fixed at 0.
  return markPoint({PointSearch::xIntercept, chosen->functionId, 0, x, 0}, chosen->dataSetId, ResultLine::xIntercept);
}

Outcome GraphSession::yIntercept(double y) {
  const GraphListItem* chosen = selectedRecord(ChoiceSlot::yIntercept);
  if (!chosen) return {};
  // The y intercept search starts from the given y with x fixed at 0.
  return markPoint({PointSearch::yIntercept, chosen->functionId, 0, 0, y}, chosen->dataSetId, ResultLine::yIntercept);
}

// The marker belongs to the first function's curve.
Outcome GraphSession::intersection(double x, double y) {
  const GraphListItem* first = selectedRecord(ChoiceSlot::intersect1);
  const GraphListItem* second = selectedRecord(ChoiceSlot::intersect2);
  if (!first || !second) return {};
  // The same function in both slots is refused before any search, with the same result-line text
  // and forgetting as a failed search.
  if (first->functionId == second->functionId) {
    Outcome outcome;
    outcome.add(step::ResultText{ResultLine::intersection, std::string(pointToolTexts(PointSearch::intersection).noResult)});
    forgetResult(ResultLine::intersection);
    outcome.add(failureMessage(sameFunctionsMessage));
    return outcome;
  }
  return markPoint({PointSearch::intersection, first->functionId, second->functionId, x, y}, first->dataSetId,
                   ResultLine::intersection);
}

Outcome GraphSession::optimum(double x, double y) {
  const GraphListItem* chosen = selectedRecord(ChoiceSlot::optimum);
  if (!chosen) return {};
  return markPoint({PointSearch::optimum, chosen->functionId, 0, x, y}, chosen->dataSetId, ResultLine::optimum);
}

}  // namespace curvix
