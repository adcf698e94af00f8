#pragma once

// How a listed function is sampled for the region the graph shows, one
// sample per pixel, and which rows a change of view computes again.

#include "coordsys/plotRecords.h"
#include "graphmodel/functionKind.h"

namespace curvix {

struct SamplingPlan {
  enum class Engine { none, curve, implicit, slopeField };
  Engine engine = Engine::none;
  // A sampled curve: samples at from, from + step, ... to.
  double from = 0;
  double to = 0;
  double step = 0;
  // An implicit plot (one cell per pixel) or a slope field.
  int columns = 0;
  int rows = 0;
};

// Slope fields have this many cells across and down, whatever the view.
constexpr int slopeFieldCells = 20;

// The engine call for a function of `kind` drawn as `plotType` in `view`,
// which covers width x height pixels. Polar and parametric curves take one
// full turn whatever the view, in degrees when `degrees`.
SamplingPlan samplingPlan(FunctionKind kind, PlotType plotType, const viewRect& view, int width, int height,
                          bool degrees);

enum class RowRefresh {
  keep,           // a picture the change leaves as it was
  resample,       // a function or a curve derived from one, for the new view
  reintegrate,    // a solution curve, from its initial point with its options
  recomputeBars,  // an integral's bars and their sum
};

// What changed: the view, or the angle mode, after which nothing drawn may
// still show the old mode.
enum class RefreshCause { viewChange, angleMode };

// A change of view leaves a parametric curve (one full turn whatever the
// view), an integral's bars and a solution curve with manual options as they
// are; a change of angle mode computes every row again.
RowRefresh rowRefresh(PlotType plotType, FunctionKind kind, bool automatic, RefreshCause cause);

}  // namespace curvix
