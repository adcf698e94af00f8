// How a listed function is sampled for the view, which rows a change of view
// computes again, and the commands that wait while a long plot yields.

#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "curvix/samplingGate.h"
#include "curvix/samplingPlan.h"
#include "graphmodel/functionKind.h"

namespace {

using Engine = curvix::SamplingPlan::Engine;
using curvix::RowRefresh;
using enum FunctionKind;
using enum PlotType;

// The graph is 400 by 200 pixels. Along x that gives 10 / 400 = 0.025 per sample, along y 8 / 200
// = 0.04, and a relation gets a 400 by 200 grid of cells. Polar and parametric curves take one
// turn in 720 steps whatever the view, and slope fields a fixed 20 by 20 grid.
TEST(SamplingPlan, OneSamplePerPixelAlongTheCurvesVariable) {
  constexpr double pi = std::numbers::pi;
  const viewRect view{-5, 5, -2, 6};  // 10 wide, 8 high
  const struct {
    const char* what;
    FunctionKind kind;
    PlotType plotType;
    bool degrees;
    Engine engine;
    // Range and step of the sampled variable, all 0 for engines that sample a grid or nothing.
    double from, to, step;
    // Grid size, nonzero in these cases only for the implicit and slope field engines.
    int columns, rows;
  } cases[] = {
      {"y = f(x) along x", ExplicitY, PlotFunction, false, Engine::curve, -5, 5, 10.0 / 400, 0, 0},
      {"a derivative along x", ExplicitY, PlotSecondDerivative, false, Engine::curve, -5, 5, 10.0 / 400, 0, 0},
      {"an inverse along y", ExplicitY, PlotInverse, false, Engine::curve, -2, 6, 8.0 / 200, 0, 0},
      {"x = g(y) along y", ExplicitX, PlotFunction, false, Engine::curve, -2, 6, 8.0 / 200, 0, 0},
      {"a relation, one cell per pixel", Implicit, PlotFunction, false, Engine::implicit, 0, 0, 0, 400, 200},
      {"a relation has no derivative", Implicit, PlotFirstDerivative, false, Engine::none, 0, 0, 0, 0, 0},
      {"polar, one turn in radians", Polar, PlotFunction, false, Engine::curve, 0, 2 * pi, pi / 360, 0, 0},
      {"parametric, one turn in degrees", Parametric, PlotFunction, true, Engine::curve, 0, 360, 0.5, 0, 0},
      {"a slope field", DiffEq, PlotFunction, false, Engine::slopeField, 0, 0, 0, 20, 20},
      {"a system's direction field", DiffEqSystem, PlotFunction, false, Engine::slopeField, 0, 0, 0, 20, 20},
      {"an unknown function", functionKindOf(-1), PlotFunction, false, Engine::none, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // 400 and 200 are the pixel width and height; the last argument picks degrees for the angle
    // range of the turn.
    const curvix::SamplingPlan plan = curvix::samplingPlan(c.kind, c.plotType, view, 400, 200, c.degrees);
    EXPECT_EQ(plan.engine, c.engine);
    EXPECT_DOUBLE_EQ(plan.from, c.from);
    EXPECT_DOUBLE_EQ(plan.to, c.to);
    EXPECT_DOUBLE_EQ(plan.step, c.step);
    EXPECT_EQ(plan.columns, c.columns);
    EXPECT_EQ(plan.rows, c.rows);
  }
}

// Every curve sampled from its formula is sampled again on either change, except that a parametric
// curve keeps its points on a view change. Manual solution curves and integral bars also keep
// theirs on a view change but recompute on an angle mode change. Automatic solution curves
// integrate again on both.
TEST(SamplingPlan, AViewChangeComputesWhatDependsOnTheView) {
  // What a change of view does, then what a change of angle mode does.
  const struct {
    const char* what;
    PlotType plotType;
    FunctionKind kind;
    bool automatic;
    RowRefresh onView, onAngleMode;
  } cases[] = {
      {"a function", PlotFunction, ExplicitY, false, RowRefresh::resample, RowRefresh::resample},
      {"a relation", PlotFunction, Implicit, false, RowRefresh::resample, RowRefresh::resample},
      {"a polar curve, in the current angle mode", PlotFunction, Polar, false, RowRefresh::resample,
       RowRefresh::resample},
      {"a slope field", PlotFunction, DiffEq, false, RowRefresh::resample, RowRefresh::resample},
      {"a system's field", PlotFunction, DiffEqSystem, false, RowRefresh::resample, RowRefresh::resample},
      {"a parametric curve keeps its points in a new view only", PlotFunction, Parametric, false, RowRefresh::keep,
       RowRefresh::resample},
      {"a derivative", PlotFirstDerivative, ExplicitY, false, RowRefresh::resample, RowRefresh::resample},
      {"an inverse", PlotInverse, ExplicitY, false, RowRefresh::resample, RowRefresh::resample},
      {"an automatic solution curve", PlotSolutionCurve, DiffEq, true, RowRefresh::reintegrate,
       RowRefresh::reintegrate},
      {"a manual solution curve", PlotSolutionCurve, DiffEq, false, RowRefresh::keep, RowRefresh::reintegrate},
      {"an integral's bars", PlotDefiniteIntegral, ExplicitY, false, RowRefresh::keep, RowRefresh::recomputeBars},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(curvix::rowRefresh(c.plotType, c.kind, c.automatic, curvix::RefreshCause::viewChange), c.onView)
        << c.what;
    EXPECT_EQ(curvix::rowRefresh(c.plotType, c.kind, c.automatic, curvix::RefreshCause::angleMode), c.onAngleMode)
        << c.what;
  }
}

// Runs nest: each enter needs a leave, and only the outermost leave hands over what waited. A view
// change held any number of times comes out as one flag.
TEST(SamplingGate, CommandsWaitForTheOutermostRunInTheOrderTheyCame) {
  curvix::SamplingGate gate;
  std::vector<std::string> ran;
  // Each command records its name; ran is captured by reference, so it must outlive the commands.
  const auto command = [&ran](std::string name) { return [&ran, name] { ran.push_back(name); }; };

  EXPECT_FALSE(gate.holdBack(command("before"))) << "without a run a command goes ahead";
  gate.enter();
  EXPECT_TRUE(gate.holdBack(command("remove")));
  gate.enter();
  EXPECT_TRUE(gate.holdBack(command("plot")));
  EXPECT_TRUE(gate.holdBackViewChange());
  EXPECT_TRUE(gate.holdBackViewChange());
  EXPECT_TRUE(gate.leave().commands.empty()) << "an inner run releases nothing";
  EXPECT_TRUE(gate.running());

  curvix::SamplingGate::Released released = gate.leave();
  EXPECT_FALSE(gate.running());
  EXPECT_TRUE(released.viewChanged);
  // Commands come out in the order they were held, across both nesting levels.
  for (auto& c : released.commands) c();
  EXPECT_EQ(ran, (std::vector<std::string>{"remove", "plot"}));

  // The outermost leave empties the gate, so a later run starts with nothing held and no view
  // change.
  gate.enter();
  released = gate.leave();
  EXPECT_FALSE(released.viewChanged) << "what was released does not come again";
  EXPECT_TRUE(released.commands.empty());
}

// SamplingRun enters the gate when built. When it goes out of scope, it leaves the gate and passes
// what was held to its callback; with nothing held, the callback is not called.
TEST(SamplingGate, ARunHandsOverWhatWaitedWhenItEnds) {
  curvix::SamplingGate gate;
  int releases = 0;
  std::size_t commands = 0;
  {
    const curvix::SamplingRun run(gate, [&](curvix::SamplingGate::Released r) {
      ++releases;
      commands = r.commands.size();
    });
    // Held inside the run, so the callback sees it only at the closing brace.
    gate.holdBack([] {});
    EXPECT_EQ(releases, 0);
  }
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(commands, 1u);
  { const curvix::SamplingRun quiet(gate, [&](curvix::SamplingGate::Released) { ++releases; }); }
  EXPECT_EQ(releases, 1) << "a run without waiting commands hands over nothing";
}

}  // namespace
