// Sampled curves: a function evaluated at evenly spaced parameter values and
// cut into runs wherever it is undefined or jumps, so that a drawing never
// joins the two sides of a pole or a step.

#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "coordsys/plotRecords.h"
#include "expression/angleMode.h"
#include "graphmodel/derivativeSteps.h"
#include "graphmodel/derivatives.h"
#include "graphmodel/engineLimits.h"
#include "graphmodel/engineStatus.h"
#include "graphmodel/graphFunction.h"
#include "platform/angleUnits.h"

namespace {

// However small the step, a curve never asks for more samples than the
// engine's limit: a smaller step is widened to fit.
using graphmodel::maxSampleIntervals;
// Parameters this close to 0 become exactly 0: a sample meant to fall on the
// origin does so despite the rounding of from + k * step (sqrt(x) starts at 0).
constexpr double zeroSnap = 1e-10;
constexpr double straightness = 1e-7;
// Both bounds of a polar or parametric domain give exactly 721 samples.
constexpr int domainSampleIntervals = 720;

double fullTurn() { return angleMode == 1 ? 360 : 2 * std::numbers::pi; }

// The curve turns back further than it came in the last two steps.
bool reverses(double d1, double d2, double d3) {
  return std::signbit(d1) != std::signbit(d2) && std::fabs(d1) > std::fabs(d2) + std::fabs(d3);
}

// A straight stretch ends in a step or kink.
bool leavesStraightStretch(double d1, double d2, double d3) {
  return std::fabs(d2 - d3) < straightness && std::fabs(d1 - d2) > straightness;
}

// u0 is the new coordinate, u1 to u3 those of the run's last three points.
bool jumps(double u0, double u1, double u2, double u3, bool stepsToo) {
  const double d1 = u0 - u1;
  const double d2 = u1 - u2;
  const double d3 = u2 - u3;
  return reverses(d1, d2, d3) || (stepsToo && leavesStraightStretch(d1, d2, d3));
}

bool breaksBefore(FunctionKind kind, const plotPoint& next, const polyline& run) {
  const plotPoint& p1 = run[run.size() - 1];
  const plotPoint& p2 = run[run.size() - 2];
  const plotPoint& p3 = run[run.size() - 3];
  const bool yJumps = jumps(next.y, p1.y, p2.y, p3.y, true);
  switch (kind) {
    case FunctionKind::ExplicitY:
      return yJumps;
    case FunctionKind::ExplicitX:
      return jumps(next.x, p1.x, p2.x, p3.x, true);
    default:  // a closed curve turns back in x at every side, so x only counts a reversal
      return jumps(next.x, p1.x, p2.x, p3.x, false) || yJumps;
  }
}

char sampleLetter(FunctionKind kind) {
  switch (kind) {
    case FunctionKind::ExplicitY:
      return 'x';
    case FunctionKind::ExplicitX:
      return 'y';
    default:
      return 't';
  }
}

plotPoint pointFor(FunctionKind kind, double t, double v, double w) {
  switch (kind) {
    case FunctionKind::ExplicitY:
      return {t, v};
    case FunctionKind::ExplicitX:
      return {v, t};
    case FunctionKind::Polar: {
      const double angle = angleMode == 1 ? platform::radiansFromDegrees(t) : t;
      return {v * std::cos(angle), v * std::sin(angle)};
    }
    default:
      return {v, w};
  }
}

}  // namespace

int GraphFunction::computeCurve(double from, double to, double step, dataSet* curve, int mode) {
  using namespace engineStatus;
  if (!first.isValid()) return invalidExpression;
  const FunctionKind kind = functionKind();
  const PlotType type = plotTypeOf(mode);

  if (kind == FunctionKind::Polar || kind == FunctionKind::Parametric) {
    if (hasMin_ && hasMax_) {
      from = domainMin_;
      to = domainMax_;
      step = (domainMax_ - domainMin_) / domainSampleIntervals;
    } else if (hasMin_) {
      from = domainMin_;
      to = domainMin_ + fullTurn();
    } else if (hasMax_) {
      from = domainMax_ - fullTurn();
      to = domainMax_;
    }
  } else if (kind == FunctionKind::ExplicitY || kind == FunctionKind::ExplicitX) {
    if (hasMin_ && from < domainMin_) from = domainMin_;
    if (hasMax_ && to > domainMax_) to = domainMax_;
  }

  // Only finite ranges and steps give a count of samples.
  if (!(from < to) || !(step > 0) || !std::isfinite(to - from) || !std::isfinite(step))
    return badRange;
  if (type < PlotType::PlotFunction || type > PlotType::PlotInverse) return badRange;
  if (kind == FunctionKind::ExplicitX && type != PlotType::PlotFunction) return notForExplicitX;
  if (kind == FunctionKind::Implicit) return notForImplicit;
  if (kind == FunctionKind::Polar && type != PlotType::PlotFunction) return notForPolar;
  if (kind == FunctionKind::Parametric && type != PlotType::PlotFunction) return notForParametric;
  if (kind != FunctionKind::ExplicitY && kind != FunctionKind::ExplicitX && kind != FunctionKind::Polar &&
      kind != FunctionKind::Parametric)
    return wrongKind;  // slope-field kinds have no sample letter

  const double span = to - from;
  const double intervals = span / step + 0.5;
  int n = maxSampleIntervals;
  if (intervals > maxSampleIntervals) {
    step = span / maxSampleIntervals;
  } else {
    n = static_cast<int>(intervals);
  }

  const char letter = sampleLetter(kind);
  const std::size_t firstOwnRun = curve->runs.size();
  polyline run;
  auto closeRun = [&] {
    if (run.empty()) return;
    curve->runs.push_back(run);
    run.clear();
  };

  for (int k = 0; k <= n; ++k) {
    double t = from + k * step;
    if (t > -zeroSnap && t < zeroSnap) t = 0;

    double v = std::numeric_limits<double>::quiet_NaN();
    double w = std::numeric_limits<double>::quiet_NaN();
    int status = ok;
    if (type == PlotType::PlotFirstDerivative) {
      status = derivative1(first, 'x', t, &v);
    } else if (type == PlotType::PlotSecondDerivative) {
      status = derivative2(first, 'x', t, &v);
    } else {
      status = derivativeSteps::valueAt(first, letter, t, &v);
      if (kind == FunctionKind::Parametric) {
        const int secondStatus = derivativeSteps::valueAt(second, letter, t, &w);
        if (status == ok) status = secondStatus;
      }
    }

    if (status == infinite || status == notANumber) {
      closeRun();
      continue;
    }
    if (status != ok) return status;

    const plotPoint point = pointFor(kind, t, v, w);
    if (run.size() >= 4 && breaksBefore(kind, point, run)) closeRun();
    run.push_back(point);
  }
  closeRun();

  // Only this call's runs: the data set may hold runs from earlier calls.
  if (type == PlotType::PlotInverse) {
    for (std::size_t i = firstOwnRun; i < curve->runs.size(); ++i)
      for (plotPoint& p : curve->runs[i]) std::swap(p.x, p.y);
  }
  return ok;
}
