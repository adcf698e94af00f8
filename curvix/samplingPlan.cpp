/*
 * Chooses the engine and range for sampling a function over the view, and which rows a view or
 * angle-mode change recomputes. A curve steps by one pixel's worth of units: a view from -5 to 5
 * over 500 pixels gives a step of 0.02.
 */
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

SamplingPlan samplingPlan(FunctionKind kind, PlotType plotType, const viewRect& view, int width, int height,
                          bool degrees) {
  // Units per pixel along each axis, used as the curve steps below.
  const double alongX = (view.xmax - view.xmin) / width;
  const double alongY = (view.ymax - view.ymin) / height;
  switch (kind) {
    case FunctionKind::ExplicitY:
      // The inverse has x and y of every point exchanged, so it runs along y.
      if (plotType == PlotType::PlotInverse) return curve(view.ymin, view.ymax, alongY);
      return curve(view.xmin, view.xmax, alongX);
    case FunctionKind::ExplicitX:
      return curve(view.ymin, view.ymax, alongY);
    case FunctionKind::Implicit:
      // Only a plain function is drawn for an implicit relation; derivatives, inverses and other
      // plot types get Engine::none.
      if (plotType != PlotType::PlotFunction) return {};
      return grid(SamplingPlan::Engine::implicit, width, height);
    case FunctionKind::Polar:
    case FunctionKind::Parametric:
      // 0.5 degrees and pi/360 radians are the same angle, giving 720 steps over one turn.
      if (degrees) return curve(0, 360, 0.5);
      return curve(0, 2 * std::numbers::pi, std::numbers::pi / 360);
    case FunctionKind::DiffEq:
    case FunctionKind::DiffEqSystem:
      // A fixed 20 by 20 grid, whatever the width and height.
      return grid(SamplingPlan::Engine::slopeField, slopeFieldCells, slopeFieldCells);
    default:
      return {};
  }
}

RowRefresh rowRefresh(PlotType plotType, FunctionKind kind, bool automatic, RefreshCause cause) {
  const bool angleMode = cause == RefreshCause::angleMode;
  switch (plotType) {
    case PlotType::PlotFunction:
    case PlotType::PlotFirstDerivative:
    case PlotType::PlotSecondDerivative:
    case PlotType::PlotInverse:
      // A parametric curve spans a fixed turn, so a new view leaves it as it is. An angle-mode
      // change resamples it, since the turn's units change.
      return kind == FunctionKind::Parametric && !angleMode ? RowRefresh::keep : RowRefresh::resample;
    case PlotType::PlotSolutionCurve:
      // An automatic solution curve is integrated again for a new view; a manual one only on an
      // angle-mode change.
      return automatic || angleMode ? RowRefresh::reintegrate : RowRefresh::keep;
    case PlotType::PlotDefiniteIntegral:
      return angleMode ? RowRefresh::recomputeBars : RowRefresh::keep;
    default:
      return RowRefresh::keep;
  }
}

}  // namespace curvix
