// Solution curves through an initial point, by the method the caller picks.

#include <cmath>
#include <iostream>

#include "graphmodel/engineStatus.h"
#include "graphmodel/graphFunction.h"
#include "graphmodel/odeSolvers.h"

namespace {

// Steps that fit between x0 and a domain bound, for a count that would leave
// the domain; a count beyond the solvers' limit needs no exact value.
int stepsWithin(double distance, double step) {
  const double count = distance / step;
  if (!(count < graphmodel::maxSolverSteps)) return std::isnan(count) ? 0 : graphmodel::maxSolverSteps;
  return count <= -1 ? -1 : static_cast<int>(count);
}

}  // namespace

int GraphFunction::integrate(double x0, double y0, dataSet* curve, double step, int steps,
                             bool bothDirections, int method) {
  using namespace engineStatus;
  switch (functionKind()) {
    case FunctionKind::Implicit:
      return notForImplicit;
    case FunctionKind::ExplicitX:
      return notForExplicitX;
    case FunctionKind::Polar:
      return notForPolar;
    case FunctionKind::Parametric:
      return notForParametric;
    case FunctionKind::ExplicitY:
    case FunctionKind::DiffEq:
      break;
    case FunctionKind::DiffEqSystem:
      // The arc-step and Euler solvers follow dy/dx; a system's dx/dt side
      // is no such slope.
      if (method == 1 || method == 2) return wrongKind;
      break;
    default:
      return wrongKind;
  }
  if (!first.isValid() || (functionKind() == FunctionKind::DiffEqSystem && !second.isValid())) return invalidExpression;
  if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(step)) return badArgument;
  if (!inDomain(x0)) return outsideDomain;

  int forward = steps;
  int backward = steps;
  if (method == 0 || method == 2) {
    if (hasMax_ && !inDomain(x0 + steps * step)) forward = stepsWithin(domainMax_ - x0, step);
    if (hasMin_ && bothDirections && !inDomain(x0 - steps * step))
      backward = stepsWithin(x0 - domainMin_, step);
  }

  int status = ok;
  if (method == 1) {
    status = arcStepSolve(first, 'x', 'y', x0, y0, step, steps, curve);
    if (bothDirections) status = arcStepSolve(first, 'x', 'y', x0, y0, -step, steps, curve);
  } else if (method == 2) {
    status = eulerSolve(first, 'x', 'y', x0, y0, step, forward, curve);
    if (bothDirections) status = eulerSolve(first, 'x', 'y', x0, y0, -step, backward, curve);
  } else if (functionKind() == FunctionKind::DiffEqSystem) {
    // The system solver's stage trace is this program's one console output.
    status = rk4SolveSystem(first, second, 'x', 'y', x0, y0, step, steps, curve, std::cout);
  } else {
    status = rk4Solve(first, 'x', 'y', x0, y0, step, forward, curve);
    if (bothDirections) status = rk4Solve(first, 'x', 'y', x0, y0, -step, backward, curve);
  }
  return status;
}
