/*
 * Keeps tool results and added rows consistent with the window. It maps each result line to the
 * choice slots its tool reads. It decides whether a shown result still matches the current choices
 * and the listed rows. It also decides whether a new row repeats a listed one, by label, plot type
 * and the data that fixes its points.
 */
#include "curvix/resultRules.h"

#include <algorithm>

#include "platform/asciiText.h"

namespace curvix {

std::vector<ChoiceSlot> resultChoices(ResultLine line) {
  switch (line) {
    case ResultLine::solver:
      return {ChoiceSlot::solver};
    case ResultLine::xIntercept:
      return {ChoiceSlot::xIntercept};
    case ResultLine::yIntercept:
      return {ChoiceSlot::yIntercept};
    case ResultLine::intersection:
      // An intersection reads two choices, so its chosenRows hold two ids, compared in this order.
      return {ChoiceSlot::intersect1, ChoiceSlot::intersect2};
    case ResultLine::tangent:
      return {ChoiceSlot::tangent};
    case ResultLine::optimum:
      return {ChoiceSlot::optimum};
    case ResultLine::definiteIntegral:
      return {ChoiceSlot::defInt};
  }
  return {};
}

bool resultHolds(const ResultSource& source, const std::vector<int>& chosenNow, const std::vector<int>& listedRows) {
  // The whole vectors are compared, so the same rows must appear in the same order. A choice now
  // selecting another row makes the result stale.
  if (chosenNow != source.chosenRows) return false;
  const auto listed = [&listedRows](int row) { return std::ranges::find(listedRows, row) != listedRows.end(); };
  if (!std::ranges::all_of(source.chosenRows, listed)) return false;
  // A madeRow of 0 means no row was made or found, so only the chosen rows need to be listed.
  return source.madeRow == 0 || listed(source.madeRow);
}

namespace {

std::string folded(std::string text) {
  platform::toAsciiLower(text);
  return text;
}

}  // namespace

bool repeatsRow(const std::string& listedLabel, const GraphListItem& listed, const std::string& label,
                const GraphListItem& candidate) {
  // Labels differing only in ASCII case count as equal, e.g. "Sin(x)" and "sin(x)". The raw
  // plotType is compared before plotTypeOf selects the case.
  if (listed.plotType != candidate.plotType || folded(listedLabel) != folded(label)) return false;
  switch (plotTypeOf(candidate.plotType)) {
    case PlotType::PlotDefiniteIntegral:
      return listed.sum == candidate.sum;
    case PlotType::PlotSolutionCurve:
      // The options are compared only for a manual curve; automatic curves compare only their
      // start and mode.
      return listed.automatic == candidate.automatic && listed.x0 == candidate.x0 && listed.y0 == candidate.y0 &&
             (candidate.automatic || listed.options == candidate.options);
    default:
      return true;
  }
}

}  // namespace curvix
