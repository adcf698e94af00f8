// Sampling the listed rows again whenever the region the graph shows or the
// angle mode changes.

#include <optional>
#include <utility>
#include <vector>

#include "curvix/definiteIntegralRules.h"
#include "curvix/graphSession.h"
#include "curvix/integrateRules.h"
#include "curvix/samplingPlan.h"
#include "expression/angleMode.h"

namespace curvix {

// The markers' values were found in the old mode, so they go; every listed
// row is computed again in the new one, also those a new view leaves alone.
void GraphSession::switchAngleMode(int mode) {
  angleMode = mode;
  store_.clearMarkers();
  angleModeSwitched_ = true;
}

Outcome GraphSession::viewChanged() {
  const RefreshCause cause =
      std::exchange(angleModeSwitched_, false) ? RefreshCause::angleMode : RefreshCause::viewChange;
  Outcome outcome;
  // A slide shows pictures of the old view, and the window would keep its
  // last frame after the slide ends.
  store_.stopAnimation();
  const GraphView shown = store_.view();
  const std::optional<IntegrationSteps> automatic =
      automaticSteps(shown.region.xmin, shown.region.xmax, shown.width);
  std::vector<int> lost;  // bars that can no longer be computed
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    const GraphListItem record = *rows_[row].record;
    const FunctionKind kind = functionKindOf(functionList.kind(record.functionId));
    const PlotType plotType = plotTypeOf(record.plotType);
    dataSet fresh;
    switch (rowRefresh(plotType, kind, record.automatic, cause)) {
      case RowRefresh::keep:
        continue;
      case RowRefresh::resample:
        sample(record.functionId, &fresh, plotType);
        break;
      case RowRefresh::reintegrate: {
        const std::optional<IntegrationSteps> steps = record.automatic ? automatic : record.options;
        // A view of no width has no step; the curve stays as it was.
        if (!steps) continue;
        functionList.integrate(record.functionId, record.x0, record.y0, &fresh, steps->step, steps->steps, true,
                               steps->method);
        break;
      }
      case RowRefresh::recomputeBars:
        if (!recomputeBars(record, outcome)) lost.push_back(record.dataSetId);
        continue;
    }
    replaceRuns(record.dataSetId, fresh);
  }
  for (int dataSetId : lost) {
    for (std::size_t row = 0; row < rows_.size(); ++row) {
      if (rows_[row].record->dataSetId != dataSetId) continue;
      removeRow(static_cast<long>(row), outcome);
      break;
    }
  }
  if (!lost.empty()) dropStaleResults(outcome);
  outcome.add(step::Repaint{});
  return outcome;
}

bool GraphSession::recomputeBars(const GraphListItem& record, Outcome& outcome) {
  const IntegralRange range{record.sum.start, record.sum.end, record.sum.intervals};
  const std::optional<ResultSource>& source = resultSource(ResultLine::definiteIntegral);
  // The result line shows this row's sum only when it came from this row.
  const bool shown = source && source->madeRow == record.dataSetId;
  const bool area = shown && source->area;
  IntegralSum sum = integralSum(functionList, record.functionId, range, static_cast<SumType>(record.sum.type), area);
  if (sum.status != 0 || sum.bars.runs.empty()) return false;
  replaceRuns(record.dataSetId, sum.bars);
  if (shown) outcome.add(step::ResultText{ResultLine::definiteIntegral, integralResult(sum.value, area)});
  return true;
}

// A data set that went while the runs were computed is left alone.
void GraphSession::replaceRuns(int dataSetId, dataSet& fresh) {
  if (dataSet* shown = store_.findDataSet(dataSetId)) shown->runs = std::move(fresh.runs);
}

}  // namespace curvix
