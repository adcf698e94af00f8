/*
 * Turns the visible view or the typed fields into the step options the solution-curve engine
 * takes, and words the refusal when typed options fail.
 */
#include "curvix/integrateRules.h"

#include <cmath>

#include "curvix/toolFields.h"
#include "graphmodel/engineLimits.h"

namespace curvix {

std::optional<IntegrationSteps> automaticSteps(double visibleXmin, double visibleXmax, int pixelColumns) {
  if (pixelColumns < 1) return std::nullopt;
  // For example, a view from 0 to 8 that is 4 columns wide gives a step of 2.
  const double step = (visibleXmax - visibleXmin) / pixelColumns;
  // Bounds that are infinite or NaN make the step non-finite, so no steps are given.
  if (!std::isfinite(step)) return std::nullopt;
  return IntegrationSteps{step, pixelColumns, 0};
}

std::optional<IntegrationSteps> manualSteps(std::string_view stepSize, std::string_view steps, int method) {
  const std::optional<double> step = readNumberField(stepSize);
  if (!step || !std::isfinite(*step)) return std::nullopt;
  const std::optional<int> count = readCountField(steps);
  // A count that readCountField refuses or that exceeds maxSolverSteps gives nothing; exactly the
  // limit is accepted.
  if (!count || *count > graphmodel::maxSolverSteps) return std::nullopt;
  return IntegrationSteps{*step, *count, method};
}

std::string manualStepsRefusal(std::string_view stepSize, std::string_view steps) {
  const std::optional<double> step = readNumberField(stepSize);
  // The limit message is chosen only when the step size passes manualSteps' own check.
  if (step && std::isfinite(*step) && countAbove(steps, graphmodel::maxSolverSteps))
    return countLimitMessage("steps", graphmodel::maxSolverSteps);
  return std::string(manualStepsMessage);
}

}  // namespace curvix
