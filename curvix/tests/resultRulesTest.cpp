// When a tool's result line goes back to its first text, and when a tool's
// new row would repeat a listed one.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "curvix/resultRules.h"

namespace {

using curvix::GraphListItem;
using curvix::ResultSource;
using enum PlotType;

// Each case gives the choices when the result was shown, the row it made, and the current choices
// and listed rows. A result is expected to hold only when three things are true: the choices are
// unchanged slot by slot, each chosen row is still listed, and any row the result made is listed
// too.
TEST(ResultRules, AResultHoldsWhileItsRowsAreListedAndItsChoicesStay) {
  // Rows are named by their data sets' ids; 0 is no selection.
  struct Case {
    const char* what;
    std::vector<int> chosenThen;
    // The row the result added, or 0 when it added none. The cases with 3 check that row's listing
    // separately from the choices.
    int madeRow;
    std::vector<int> chosenNow;
    std::vector<int> listed;
    bool holds;
  };
  // Listing order does not matter. With choices {1}, made row 3 and listed {3, 1}, the result
  // holds; listed {1} drops row 3 and ends it. Clear All appears here as choices {0} and an empty
  // list.
  const std::vector<Case> cases = {
      {"nothing changed", {1}, 0, {1}, {1, 2}, true},
      {"another row went", {1}, 0, {1}, {1}, true},
      {"a tool switched away and back", {1, 2}, 0, {1, 2}, {1, 2}, true},
      {"the chosen function's row went", {1}, 0, {2}, {2}, false},
      {"Clear All", {1}, 3, {0}, {}, false},
      {"the choice moved to another function", {1}, 0, {2}, {1, 2}, false},
      {"the second of two choices moved", {1, 2}, 0, {1, 3}, {1, 2, 3}, false},
      {"the row the result made went", {1}, 3, {1}, {1}, false},
      {"the row the result made is still listed", {1}, 3, {1}, {3, 1}, true},
      {"a chosen row no longer listed", {1}, 0, {1}, {2}, false},
  };
  for (const Case& c : cases) {
    // Only the source carries the old state; the current choices and rows are passed separately on
    // each call.
    const ResultSource source{c.chosenThen, c.madeRow};
    EXPECT_EQ(curvix::resultHolds(source, c.chosenNow, c.listed), c.holds) << c.what;
  }
}

TEST(ResultRules, EachResultLineReadsItsToolsChoices) {
  using curvix::ChoiceSlot;
  using curvix::ResultLine;
  // Intersection is the one line that reads from two slots; each other line reads the single slot
  // of its own tool.
  EXPECT_EQ(curvix::resultChoices(ResultLine::intersection),
            (std::vector<ChoiceSlot>{ChoiceSlot::intersect1, ChoiceSlot::intersect2}));
  EXPECT_EQ(curvix::resultChoices(ResultLine::tangent), std::vector<ChoiceSlot>{ChoiceSlot::tangent});
  EXPECT_EQ(curvix::resultChoices(ResultLine::definiteIntegral), std::vector<ChoiceSlot>{ChoiceSlot::defInt});
  EXPECT_EQ(curvix::resultChoices(ResultLine::optimum), std::vector<ChoiceSlot>{ChoiceSlot::optimum});
}

// Only the plot type is set, as the code plotTypeCode gives for it. Every other field keeps its
// default, so the cases differ in nothing else.
GraphListItem row(PlotType plotType) {
  GraphListItem record;
  record.plotType = plotTypeCode(plotType);
  return record;
}

GraphListItem bars(double start, double end, int intervals, int type) {
  GraphListItem record = row(PlotDefiniteIntegral);
  // The sum holds start, end, interval count and sum type, in that order.
  record.sum = {start, end, intervals, type};
  return record;
}

GraphListItem solution(bool automatic, double x0, double y0, curvix::IntegrationSteps options) {
  GraphListItem record = row(PlotSolutionCurve);
  record.automatic = automatic;
  record.x0 = x0;
  record.y0 = y0;
  record.options = options;
  return record;
}

// A candidate repeats a listed row only with the same plot type and a label that is equal apart
// from letter case. Bars must also match in all four sum fields. Solution curves must match in the
// automatic flag, the start point and, unless both are automatic, the step options.
TEST(ResultRules, ANewRowRepeatsAListedOneOnlyWhenItWouldDrawTheSame) {
  // Manual steps. The cases change the second member to 999 and the third to 1, and either change
  // is enough to make a new row.
  const curvix::IntegrationSteps manual{0.01, 1000, 0};
  struct Case {
    const char* what;
    std::string listedLabel;
    GraphListItem listed;
    std::string label;
    GraphListItem candidate;
    bool repeats;
  };
  // For example, two automatic rows still repeat even though one has steps manual and the other
  // {}, since steps are not compared then. One automatic row with {} against a manual one with
  // manual does not repeat.
  const std::vector<Case> cases = {
      {"a derivative again", "1st deriv (y = x^2)", row(PlotFirstDerivative), "1st deriv (y = x^2)",
       row(PlotFirstDerivative), true},
      {"letter case aside", "Inverse (y = x^2)", row(PlotInverse), "inverse (Y = X^2)", row(PlotInverse), true},
      {"another function's derivative", "1st deriv (y = x^2)", row(PlotFirstDerivative), "1st deriv (y = x^3)",
       row(PlotFirstDerivative), false},
      {"a tangent line equal to a listed function", "y = 2x - 1", row(PlotFunction), "y = 2x - 1",
       row(PlotFunction), true},
      {"the same bars", "Def Integral (y = x)", bars(0, 1, 4, 0), "Def Integral (y = x)", bars(0, 1, 4, 0), true},
      {"bars of another end", "Def Integral (y = x)", bars(0, 1, 4, 0), "Def Integral (y = x)", bars(0, 2, 4, 0),
       false},
      {"bars of another start", "Def Integral (y = x)", bars(0, 1, 4, 0), "Def Integral (y = x)",
       bars(-1, 1, 4, 0), false},
      {"more bars", "Def Integral (y = x)", bars(0, 1, 4, 0), "Def Integral (y = x)", bars(0, 1, 5, 0), false},
      {"bars of another sum type", "Def Integral (y = x)", bars(0, 1, 4, 0), "Def Integral (y = x)",
       bars(0, 1, 4, 2), false},
      {"a solution curve from the same point", "Integral (y = x)", solution(false, 0, 1, manual),
       "Integral (y = x)", solution(false, 0, 1, manual), true},
      {"from another point", "Integral (y = x)", solution(false, 0, 1, manual), "Integral (y = x)",
       solution(false, 0, 2, manual), false},
      {"from another x", "Integral (y = x)", solution(false, 0, 1, manual), "Integral (y = x)",
       solution(false, 1, 1, manual), false},
      {"with other steps", "Integral (y = x)", solution(false, 0, 1, manual), "Integral (y = x)",
       solution(false, 0, 1, {0.01, 999, 0}), false},
      {"by the other method", "Integral (y = x)", solution(false, 0, 1, manual), "Integral (y = x)",
       solution(false, 0, 1, {0.01, 1000, 1}), false},
      {"automatic against manual", "Integral (y = x)", solution(true, 0, 1, {}), "Integral (y = x)",
       solution(false, 0, 1, manual), false},
      {"automatic twice: the view sets the steps", "Integral (y = x)", solution(true, 0, 1, manual),
       "Integral (y = x)", solution(true, 0, 1, {}), true},
      {"the same label on another kind of row", "1st deriv (y = x)", row(PlotFunction), "1st deriv (y = x)",
       row(PlotFirstDerivative), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(curvix::repeatsRow(c.listedLabel, c.listed, c.label, c.candidate), c.repeats) << c.what;
  }
}

}  // namespace
