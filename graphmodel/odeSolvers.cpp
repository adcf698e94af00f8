/*
 * Traces solution curves of first-order differential equations step by step and appends each
 * traced run to the data set as a polyline. The fixed-step Euler and RK4 solvers share fixedSteps,
 * which records a point before each advance and stops at the first non-finite state. The arc-step
 * solver keeps a running slope and two direction signs, which trackSlope flips as the curve turns
 * through level or vertical tangents. The system solver advances x and y together and echoes its
 * stages to a stream.
 */
#include "graphmodel/odeSolvers.h"

#include <cmath>
#include <limits>
#include <ostream>

#include "coordsys/plotRecords.h"
#include "expression/expression.h"
#include "graphmodel/engineStatus.h"
#include "platform/numberText.h"

namespace {

using namespace engineStatus;

// A vertical slope, for the tracking of its sign.
constexpr double verticalSlope = 1e99;
// A start on a level or vertical slope says nothing of the direction; the
// slope just beside it does.
constexpr double startNudge = 1e-12;
// The system solver prints stage values only for steps 0 to 19; later steps are computed silently.
constexpr int tracedSystemSteps = 20;

// The value of e at (x, y); a value that is not stored counts as NaN.
int evaluateAt(Expression& e, char xv, char yv, double x, double y, double* value) {
  e.setVariable(xv, x);
  e.setVariable(yv, y);
  *value = std::numeric_limits<double>::quiet_NaN();
  // The status is returned so that arcStepSolve and trackSlope can tell an infinite slope from a
  // finite one.
  return e.evaluate(value);
}

double valueAt(Expression& e, char xv, char yv, double x, double y) {
  double value;
  // The status is dropped; a failed evaluation leaves NaN, which spreads into the step and ends
  // the run at the finiteness check.
  evaluateAt(e, xv, yv, x, y, &value);
  return value;
}

// A negative count passes through unchanged, so the loops below take no step.
int boundedSteps(int steps) { return steps > graphmodel::maxSolverSteps ? graphmodel::maxSolverSteps : steps; }

bool finitePoint(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

// Steps x and y by `advance` until the state is no longer finite.
template <class Advance>
void fixedSteps(double x, double y, int steps, dataSet* curve, Advance advance) {
  polyline run;
  // The loop runs steps + 1 times and records before advancing, so steps = 10 stores the start and
  // ten further points; the eleventh advance is computed but never stored.
  for (int i = 0; i <= boundedSteps(steps); ++i) {
    run.push_back({x, y});
    advance(x, y);
    if (!finitePoint(x, y)) break;
  }
  // The run is empty only for a negative step count, and then no run is added.
  if (!run.empty()) curve->runs.push_back(std::move(run));
}

}  // namespace

int rk4Solve(Expression& e, char xv, char yv, double x0, double y0, double h, int steps,
             dataSet* curve) {
  // k1 to k4 are y-increments at the start, twice at the midpoint and at the end, weighted 1, 2,
  // 2, 1.
  fixedSteps(x0, y0, steps, curve, [&](double& x, double& y) {
    const double k1 = h * valueAt(e, xv, yv, x, y);
    const double k2 = h * valueAt(e, xv, yv, x + h / 2, y + k1 / 2);
    const double k3 = h * valueAt(e, xv, yv, x + h / 2, y + k2 / 2);
    const double k4 = h * valueAt(e, xv, yv, x + h, y + k3);
    x += h;
    y += (k1 + 2 * (k2 + k3) + k4) / 6;
  });
  return ok;
}

int eulerSolve(Expression& e, char xv, char yv, double x0, double y0, double h, int steps,
               dataSet* curve) {
  fixedSteps(x0, y0, steps, curve, [&](double& x, double& y) {
    // y is advanced before x so the slope is taken at the step's left end; swapping the lines
    // would use x + h.
    y += h * valueAt(e, xv, yv, x, y);
    x += h;
  });
  return ok;
}

double slopeSine(Expression& e, double x, double y, char xv, char yv) {
  const double s = valueAt(e, xv, yv, x, y);
  // Infinity over hypot(1, infinity) would be NaN, so an infinite slope returns 1 directly.
  if (std::isinf(s)) return 1;
  // hypot does not overflow where 1 + s * s would.
  return std::fabs(s) / std::hypot(1.0, s);
}

void trackSlope(Expression& e, double x, double y, char xv, char yv, double* m, int* xDirection,
                int* yDirection) {
  double s;
  // An infinite evaluation counts as a large positive slope, so its sign is compared like any
  // other.
  if (evaluateAt(e, xv, yv, x, y, &s) == infinite) s = verticalSlope;
  // For m = 0.2 followed by s = -0.3 the y direction flips; for m = 5 followed by s = -5, as
  // across a vertical tangent, x flips instead.
  if (std::signbit(s) != std::signbit(*m)) {
    if (std::fabs(*m) < 1)
      *yDirection = -*yDirection;
    else
      *xDirection = -*xDirection;
  }
  *m = s;
}

int arcStepSolve(Expression& e, char xv, char yv, double x0, double y0, double h, int steps,
                 dataSet* curve) {
  double m;
  const int status = evaluateAt(e, xv, yv, x0, y0, &m);
  if (status == infinite || m == 0) m = valueAt(e, xv, yv, x0 + startNudge, y0 + startNudge);
  if (h == 0) return badArgument;

  // dy also carries the sign of h, so a negative h reverses both components: on a rising slope, x
  // and y both decrease.
  int xDirection = h > 0 ? 1 : -1;
  int yDirection = m < 0 ? -1 : 1;
  // Every stage moves by |h| along the local slope.
  auto stage = [&](double px, double py, double* dx, double* dy) {
    // g lies in [0, 1], so |dy| <= |h| and the square root stays real; for h = 0.1 and slope 1, g
    // is about 0.707 and dx = dy is about 0.0707.
    const double g = slopeSine(e, px, py, xv, yv);
    *dy = yDirection * h * g;
    *dx = xDirection * std::sqrt(h * h - *dy * *dy);
  };

  double x = x0, y = y0;
  // The start point is stored before the loop, so even a negative step count yields a one-point
  // run.
  polyline run{{x0, y0}};
  for (int i = 0; i <= boundedSteps(steps); ++i) {
    double dx1, dy1, dx2, dy2, dx3, dy3, dx4, dy4;
    stage(x, y, &dx1, &dy1);
    // Each midpoint updates the directions before the next stage uses them, so a turn met within a
    // step already bends the later stages.
    trackSlope(e, x + dx1 / 2, y + dy1 / 2, xv, yv, &m, &xDirection, &yDirection);
    stage(x + dx1 / 2, y + dy1 / 2, &dx2, &dy2);
    trackSlope(e, x + dx2 / 2, y + dy2 / 2, xv, yv, &m, &xDirection, &yDirection);
    stage(x + dx2 / 2, y + dy2 / 2, &dx3, &dy3);
    trackSlope(e, x + dx3 / 2, y + dy3 / 2, xv, yv, &m, &xDirection, &yDirection);
    stage(x + dx3, y + dy3, &dx4, &dy4);
    x += (dx1 + 2 * dx2 + 2 * dx3 + dx4) / 6;
    y += (dy1 + 2 * dy2 + 2 * dy3 + dy4) / 6;
    // The slope is tracked before the finiteness check, so the next step starts from the slope at
    // the point just reached.
    trackSlope(e, x, y, xv, yv, &m, &xDirection, &yDirection);
    if (!finitePoint(x, y)) break;
    run.push_back({x, y});
  }
  // The run always holds at least the start point, so it is pushed without a check.
  curve->runs.push_back(std::move(run));
  return ok;
}

int rk4SolveSystem(Expression& eF, Expression& eG, char xv, char yv, double x0, double y0, double h,
                   int steps, dataSet* curve, std::ostream& console) {
  using platform::formatGeneral;
  console << eF.text() << ", " << eG.text() << ", " << formatGeneral(x0) << ", "
          << formatGeneral(y0) << std::endl;

  double x = x0, y = y0;
  polyline run;
  for (int i = 0; i <= boundedSteps(steps); ++i) {
    run.push_back({x, y});
    // traced is fixed for the whole step, so each of the first 20 steps prints all eight stage
    // values or none.
    const bool traced = i < tracedSystemSteps;
    auto trace = [&](const char* label, double value) {
      if (traced) console << label << formatGeneral(value) << std::endl;
    };
    // The k values advance y from eG and the l values advance x from eF; each stage point offsets
    // x by an l and y by the matching k.
    const double k1 = h * valueAt(eG, xv, yv, x, y);
    trace("K1= ", k1);
    const double l1 = h * valueAt(eF, xv, yv, x, y);
    trace("L1= ", l1);
    const double k2 = h * valueAt(eG, xv, yv, x + l1 / 2, y + k1 / 2);
    trace("K2= ", k2);
    const double l2 = h * valueAt(eF, xv, yv, x + l1 / 2, y + k1 / 2);
    trace("L2= ", l2);
    const double k3 = h * valueAt(eG, xv, yv, x + l2 / 2, y + k2 / 2);
    trace("K3= ", k3);
    const double l3 = h * valueAt(eF, xv, yv, x + l2 / 2, y + k2 / 2);
    trace("L3= ", l3);
    const double k4 = h * valueAt(eG, xv, yv, x + l3, y + k3);
    trace("K4= ", k4);
    const double l4 = h * valueAt(eF, xv, yv, x + l3, y + k3);
    trace("L4= ", l4);
    // Both coordinates are updated only after all eight stages, so every stage sees the state at
    // the step's start.
    x += (l1 + 2 * (l2 + l3) + l4) / 6;
    y += (k1 + 2 * (k2 + k3) + k4) / 6;
    if (!finitePoint(x, y)) break;
  }
  // The first pass always pushes the start point, so the run is empty only for a negative step
  // count.
  if (!run.empty()) curve->runs.push_back(std::move(run));
  return ok;
}
