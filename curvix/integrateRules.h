#pragma once

// The Integrate tool's options: taken from the view (automatic), or typed.

#include <optional>
#include <string>
#include <string_view>

namespace curvix {

// What the engine is asked for, in each direction from the initial point.
struct IntegrationSteps {
  double step;
  int steps;
  int method;  // 0 x-step, 1 arc-step
  bool operator==(const IntegrationSteps&) const = default;
};

// One x-step per pixel column, as many as the view has columns, so that a
// curve reaches a view's width to either side. Nothing for a view narrower
// than a pixel.
std::optional<IntegrationSteps> automaticSteps(double visibleXmin, double visibleXmax, int pixelColumns);

// The typed options: a finite step size, and a whole number of steps up to
// the engine's solver limit; nothing when either is refused.
std::optional<IntegrationSteps> manualSteps(std::string_view stepSize, std::string_view steps, int method);
inline constexpr std::string_view manualStepsMessage = "Step size and number of steps must be numbers.";
// Why manualSteps refused the typed options: a number of steps above the
// solver limit, beside a step size that is a number, is told the limit;
// anything else is no number.
std::string manualStepsRefusal(std::string_view stepSize, std::string_view steps);

// The initial point must be two finite numbers.
inline constexpr std::string_view initialPointMessage = "Initial values for x and y must be numbers";

}  // namespace curvix
