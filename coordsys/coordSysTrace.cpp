// The trace animation: a polyline data set drawn bit by bit on a timer, line
// by line or as ever denser dots. The trace holds positions in the data set's
// runs and looks the data set up by id at every step, because its owner may
// refill the runs in place while the trace runs; a trace whose data set has
// changed shape ends.

#include <vector>

#include <wx/dcclient.h>

#include "coordsys/coordSys.h"
#include "coordsys/traceSteps.h"
#include "platform/gui/messageBox.h"
#include "platform/gui/rasterMode.h"
#include "platform/gui/releaseDrawingTools.h"

namespace {

constexpr int lineTraceInterval = 50;
constexpr int pointTraceInterval = 1500;

}  // namespace

void coordSys::traceDataSet(int id, int mode) {
  if (isTracing()) stopTrace();
  traceMode = mode;
  if (mode == 1) {
    traceInterval = pointTraceInterval;
    tracePointStep(id);
  } else {
    traceInterval = lineTraceInterval;
    traceStep(id);
  }
}

bool coordSys::isTracing() const { return traceTimer->IsRunning(); }

void coordSys::stopTrace() {
  traceTimer->Stop();
  sendTraceDoneEvent(tracedDataSetId);
}

void coordSys::resumeTrace() {
  // A trace that was stopped by a change of its data set has nothing left to
  // continue from.
  const dataSet* set = getDataSet(tracedDataSetId);
  if (!set || tracedDataChanged(*set)) return;
  traceTimer->Start(-1);
}

void coordSys::onTimer(wxTimerEvent&) {
  if (traceMode == 1) {
    tracePointStep(tracedDataSetId);
  } else {
    traceStep(tracedDataSetId);
  }
}

bool coordSys::tracedDataChanged(const dataSet& set) const {
  return set.runs.size() != tracedRunCount || set.getPointCount() != tracedPointCount ||
         traceRun > set.runs.size() ||
         (traceRun < set.runs.size() && tracePoint > set.runs[traceRun].size());
}

void coordSys::stopTraceForViewChange() {
  if (isTracing()) stopTrace();
}

// Starts the timer and finds the first point in view; false (after the done
// notification and the message) when there is none.
bool coordSys::startTraceAt(const dataSet& set, int id) {
  tracedDataSetId = id;
  traceRun = 0;
  tracePoint = 0;
  tracedRunCount = set.runs.size();
  tracedPointCount = set.getPointCount();
  traceTimer->Start(traceInterval);
  for (; traceRun < set.runs.size(); ++traceRun) {
    const polyline& run = set.runs[traceRun];
    for (tracePoint = 0; tracePoint < run.size(); ++tracePoint) {
      if (isInView(run[tracePoint].x, run[tracePoint].y)) return true;
    }
  }
  stopTrace();
  platform::showMessageBox("This data does not show in the current window.", "Message", wxOK | wxCENTRE, nullptr);
  return false;
}

const dataSet* coordSys::traceStepTarget(wxDC& dc, int id, bool& started) {
  started = false;
  const int index = findDataSet(id);
  if (index < 0) {
    if (isTracing() && id == tracedDataSetId) stopTrace();
    return nullptr;
  }
  const dataSet& set = dataSets[static_cast<std::size_t>(index)];
  dc.SetLogicalFunction(platform::drawableRasterMode(logicalFunction));
  if (set.type != coordsys::code(coordsys::dataSetType::polyline)) {
    drawDataSet(dc, set);
    return nullptr;
  }
  if (!isTracing()) {
    if (!startTraceAt(set, id)) return nullptr;
    started = true;
  } else if (tracedDataChanged(set)) {
    stopTrace();
    return nullptr;
  }
  return &set;
}

void coordSys::traceStep(int id) {
  wxClientDC dc(this);
  bool started = false;
  const dataSet* set = traceStepTarget(dc, id, started);
  if (!set) return;
  // The first segment comes in from outside the view.
  if (started && tracePoint > 0) --tracePoint;
  if (traceRun >= set->runs.size()) {
    stopTrace();
    return;
  }
  selectDataSetTools(dc, *set);
  drawTracePiece(dc, *set, linePointsPerStep(set->getPointCount(), drawingTime, traceInterval));
  platform::releasePen(dc);
  platform::releaseBrush(dc);
}

void coordSys::drawTracePiece(wxDC& dc, const dataSet& set, int pointsPerStep) {
  const auto p = static_cast<std::size_t>(pointsPerStep);
  std::vector<wxPoint> pixels;
  std::size_t drawn = 0;
  while (drawn < p) {
    const polyline& run = set.runs[traceRun];
    const std::size_t k = std::min(run.size() - tracePoint, p - drawn);
    pixels.clear();
    for (std::size_t i = 0; i < k; ++i) pixels.push_back(toPixel(run[tracePoint + i]));
    if (pixels.size() >= 2) dc.DrawLines(static_cast<int>(pixels.size()), pixels.data());
    tracePoint += k;
    drawn += k;
    if (drawn >= p) {
      // The next step begins with the last point drawn, so the line stays whole.
      --tracePoint;
      return;
    }
    ++traceRun;
    if (traceRun >= set.runs.size()) return;
    tracePoint = 0;
  }
}

void coordSys::tracePointStep(int id) {
  wxClientDC dc(this);
  bool started = false;
  const dataSet* set = traceStepTarget(dc, id, started);
  if (!set) return;
  if (started) tracePointSpacing = 1.0;
  selectDataSetTools(dc, *set);
  drawTraceDots(dc, *set);
  platform::releasePen(dc);
  platform::releaseBrush(dc);
  const bool finished = tracePointSpacing < 0.5 * toWorldLengthX(1);
  // Halved before the done notification, so that a trace its handler starts
  // keeps its own spacing.
  tracePointSpacing *= 0.5;
  if (finished) {
    stopTrace();
    drawDataSetNow(id);
  }
}

void coordSys::drawTraceDots(wxDC& dc, const dataSet& set) {
  const coordsys::viewTransform view = transform();
  const int half = static_cast<int>(set.penWidth * 0.5);
  const double worldPerPixel = view.toWorldLengthX(1);
  for (traceRun = 0; traceRun < set.runs.size(); ++traceRun) {
    const polyline& run = set.runs[traceRun];
    forEachDotIndex(
        static_cast<int>(run.size()), tracePointSpacing, worldPerPixel,
        [&view](double len) { return view.toPixelLengthX(len); },
        [&](int k) {
          tracePoint = static_cast<std::size_t>(k);
          const wxPoint px = view.toPixel(run[tracePoint].x, run[tracePoint].y);
          if (set.penWidth <= 1 || half < 1) {
            dc.DrawPoint(px);
          } else {
            dc.DrawEllipse(px.x - half, px.y - half, 2 * half, 2 * half);
          }
        });
  }
}
