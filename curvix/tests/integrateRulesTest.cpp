// The Integrate tool's options: from the view, or as typed.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "curvix/integrateRules.h"
#include "graphmodel/engineLimits.h"

namespace {

TEST(IntegrateRules, AutomaticOptionsTakeOnePixelColumnPerStep) {
  const std::optional<curvix::IntegrationSteps> steps = curvix::automaticSteps(-5, 5, 600);
  ASSERT_TRUE(steps);
  EXPECT_DOUBLE_EQ(steps->step, 1.0 / 60);
  EXPECT_EQ(steps->steps, 600);
  EXPECT_EQ(steps->method, 0);
  // A view narrower than a pixel has no step.
  EXPECT_FALSE(curvix::automaticSteps(-5, 5, 0));
  EXPECT_FALSE(curvix::automaticSteps(-5, 5, -1));
}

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
    EXPECT_EQ(steps->step, *c.takenStep);
    EXPECT_EQ(steps->steps, c.takenCount);
    EXPECT_EQ(steps->method, 1);
  }
}

}  // namespace
