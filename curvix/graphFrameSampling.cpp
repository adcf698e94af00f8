// Sampling the listed functions for the region the graph shows, and sampling
// them again whenever that region or the angle mode changes.

#include <optional>
#include <utility>
#include <vector>

#include "curvix/graphFrame.h"
#include "curvix/integrateRules.h"
#include "curvix/samplingPlan.h"
#include "expression/angleMode.h"

void GraphFrame::onCoordSysChanged(wxCommandEvent&) {
  if (samplingGate.holdBackViewChange()) return;
  resampleRows(std::exchange(angleModeSwitched, false) ? curvix::RefreshCause::angleMode
                                                        : curvix::RefreshCause::viewChange);
}

void GraphFrame::resampleRows(curvix::RefreshCause cause) {
  // A slide shows pictures of the old view, and the window would keep its
  // last frame after the slide ends.
  graphView->stopAnimation();
  const std::optional<curvix::IntegrationSteps> automatic =
      curvix::automaticSteps(graphView->getVisibleXmin(), graphView->getVisibleXmax(), graphView->GetClientSize().x);
  std::vector<int> lost;  // bars that can no longer be computed
  for (long row = 0; row < displayedList->GetItemCount(); ++row) {
    const GraphListItem record = *recordOfRow(row);
    const int kind = functionList.kind(record.functionId);
    dataSet fresh;
    switch (curvix::rowRefresh(record.plotType, kind, record.automatic, cause)) {
      case curvix::RowRefresh::keep:
        continue;
      case curvix::RowRefresh::resample:
        sampleFunction(record.functionId, &fresh, record.plotType);
        break;
      case curvix::RowRefresh::reintegrate: {
        const std::optional<curvix::IntegrationSteps> steps = record.automatic ? automatic : record.options;
        // A view of no width has no step; the curve stays as it was.
        if (!steps) continue;
        functionList.integrate(record.functionId, record.x0, record.y0, &fresh, steps->step, steps->steps, true,
                               steps->method);
        break;
      }
      case curvix::RowRefresh::recomputeBars:
        if (!recomputeBars(record)) lost.push_back(record.dataSetId);
        continue;
    }
    replaceRuns(record.dataSetId, fresh);
  }
  for (int dataSetId : lost) {
    for (long row = 0; row < displayedList->GetItemCount(); ++row) {
      if (recordOfRow(row)->dataSetId != dataSetId) continue;
      removeRow(row);
      break;
    }
  }
  if (!lost.empty()) dropStaleResults();
  graphView->Refresh(true);
}

// A data set that went while the runs were computed is left alone.
void GraphFrame::replaceRuns(int dataSetId, dataSet& fresh) {
  if (dataSet* shown = graphView->getDataSet(dataSetId)) shown->runs = std::move(fresh.runs);
}
