#include "curvix/samplingPlan.h"

#include <numbers>

#include "graphmodel/functionKind.h"

namespace curvix {

namespace {

SamplingPlan curve(double from, double to, double step) {
  SamplingPlan plan;
  plan.engine = SamplingPlan::Engine::curve;
  plan.from = from;
  plan.to = to;
  plan.step = step;
  return plan;
}

SamplingPlan grid(SamplingPlan::Engine engine, int columns, int rows) {
  SamplingPlan plan;
  plan.engine = engine;
  plan.columns = columns;
  plan.rows = rows;
  return plan;
}

}  // namespace

SamplingPlan samplingPlan(int kind, int plotType, const viewRect& view, int width, int height, bool degrees) {
  const double alongX = (view.xmax - view.xmin) / width;
  const double alongY = (view.ymax - view.ymin) / height;
  switch (kind) {
    case ExplicitY:
      // The inverse has x and y of every point exchanged, so it runs along y.
      if (plotType == PlotInverse) return curve(view.ymin, view.ymax, alongY);
      return curve(view.xmin, view.xmax, alongX);
    case ExplicitX:
      return curve(view.ymin, view.ymax, alongY);
    case Implicit:
      if (plotType != PlotFunction) return {};
      return grid(SamplingPlan::Engine::implicit, width, height);
    case Polar:
    case Parametric:
      if (degrees) return curve(0, 360, 0.5);
      return curve(0, 2 * std::numbers::pi, std::numbers::pi / 360);
    case DiffEq:
    case DiffEqSystem:
      return grid(SamplingPlan::Engine::slopeField, slopeFieldCells, slopeFieldCells);
    default:
      return {};
  }
}

RowRefresh rowRefresh(int plotType, int kind, bool automatic, RefreshCause cause) {
  const bool angleMode = cause == RefreshCause::angleMode;
  switch (plotType) {
    case PlotFunction:
    case PlotFirstDerivative:
    case PlotSecondDerivative:
    case PlotInverse:
      return kind == Parametric && !angleMode ? RowRefresh::keep : RowRefresh::resample;
    case PlotSolutionCurve:
      return automatic || angleMode ? RowRefresh::reintegrate : RowRefresh::keep;
    case PlotDefiniteIntegral:
      return angleMode ? RowRefresh::recomputeBars : RowRefresh::keep;
    default:
      return RowRefresh::keep;
  }
}

}  // namespace curvix
