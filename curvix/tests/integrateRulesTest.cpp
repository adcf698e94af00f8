// The Integrate tool's options: from the view, or as typed.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "curvix/integrateRules.h"
#include "graphmodel/engineLimits.h"

namespace {

// Each case spans [-5, 5], ten units, over the given columns. 600 columns give a step of 10 / 600
// = 1/60 and 600 steps. One column gives one step of 10. Zero or negative columns give no options
// at all.
TEST(IntegrateRules, AutomaticOptionsTakeOnePixelColumnPerStep) {
  const struct {
    int columns;
    std::optional<double> step;
    int steps;
  } cases[] = {
      {600, 1.0 / 60, 600},
      {1, 10, 1},  // a view of exactly one pixel column
      // A view narrower than a pixel has no step.
      {0, std::nullopt, 0},
      {-1, std::nullopt, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "[-5, 5] over " << c.columns << " columns");
    const std::optional<curvix::IntegrationSteps> steps = curvix::automaticSteps(-5, 5, c.columns);
    ASSERT_EQ(steps.has_value(), c.step.has_value());
    if (!steps) continue;
    EXPECT_DOUBLE_EQ(steps->step, *c.step);
    EXPECT_EQ(steps->steps, c.steps);
    // Automatic options always pick method 0.
    EXPECT_EQ(steps->method, 0);
  }
}

// The accepted inputs are a plain decimal, exponent form, a leading space, exactly the solver
// limit, and zero. The rejected ones are one past the limit, a count overflowing int, a count in
// exponent form or empty, and a step that is non-numeric, empty, overflowing or infinite.
TEST(IntegrateRules, TypedOptionsTakeAFiniteStepAndAWholeCountUpToTheSolverLimit) {
  const std::string limit = std::to_string(graphmodel::maxSolverSteps);
  const std::string beyond = std::to_string(graphmodel::maxSolverSteps + 1);
  const struct {
    const char* step;
    std::string count;
    std::optional<double> takenStep;
    int takenCount;
  } cases[] = {
      {"0.01", "1000", 0.01, 1000},
      {"1e-2", "1000", 0.01, 1000},
      {" -0.5", limit, -0.5, graphmodel::maxSolverSteps},
      {"0", "0", 0, 0},  // the engine is asked as typed
      {"0.01", beyond, std::nullopt, 0},
      {"0.01", "99999999999", std::nullopt, 0},
      {"0.01", "1e3", std::nullopt, 0},
      {"0.01", "", std::nullopt, 0},
      {"abc", "1000", std::nullopt, 0},
      {"", "1000", std::nullopt, 0},
      {"1e400", "1000", std::nullopt, 0},
      {"inf", "1000", std::nullopt, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.step << "\", \"" << c.count << '"');
    const std::optional<curvix::IntegrationSteps> steps = curvix::manualSteps(c.step, c.count, 1);
    ASSERT_EQ(steps.has_value(), c.takenStep.has_value());
    if (!steps) continue;
    // Exact equality is used because "0.01" and "1e-2" must parse to the same double.
    EXPECT_EQ(steps->step, *c.takenStep);
    EXPECT_EQ(steps->steps, c.takenCount);
    // The method given to manualSteps, here 1, comes back unchanged.
    EXPECT_EQ(steps->method, 1);
  }
}

}  // namespace
