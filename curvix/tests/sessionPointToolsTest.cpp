// The session's tools that find a point and mark it: the Solver, the x- and
// y-intercepts, Intersections and Optimum, each from a point on the graph.

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/defs.h>

#include "curvix/tests/foundMarker.h"
#include "curvix/tests/sessionFixture.h"

namespace {

using curvix::ChoiceSlot;
using curvix::Outcome;
using curvix::ResultLine;
namespace step = curvix::step;

// Each value stands for one point tool; click maps it to its session call and lineOf maps it to
// the result line that tool writes.
enum class Tool { solver, xIntercept, yIntercept, intersection, optimum };

class PointTools : public Session {
 protected:
  // Solver, Intersections and Optimum take both coordinates, the x-intercept takes only x and the
  // y-intercept only y, so the other coordinate is dropped. Each outcome passes through show so
  // its result lines are recorded in the fixture.
  Outcome click(Tool tool, double x, double y) {
    switch (tool) {
      case Tool::solver: return show(session.solveAt(x, y));
      case Tool::xIntercept: return show(session.xIntercept(x));
      case Tool::yIntercept: return show(session.yIntercept(y));
      case Tool::intersection: return show(session.intersection(x, y));
      case Tool::optimum: return show(session.optimum(x, y));
    }
    // This is reached only for a value outside the enum, which yields an empty outcome.
    return {};
  }

  static ResultLine lineOf(Tool tool) {
    switch (tool) {
      case Tool::solver: return ResultLine::solver;
      case Tool::xIntercept: return ResultLine::xIntercept;
      case Tool::yIntercept: return ResultLine::yIntercept;
      case Tool::intersection: return ResultLine::intersection;
      case Tool::optimum: return ResultLine::optimum;
    }
    return ResultLine::solver;
  }

  // A failed search: an error owned by the window.
  static void expectFailure(const Outcome &outcome, const std::string &text) {
    // The ASSERT stops only this helper when the count is not one; the caller's own checks after
    // it still run.
    const std::vector<step::Message> messages = outcome.all<step::Message>();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, text);
    EXPECT_EQ(messages[0].caption, "Error");
    EXPECT_EQ(messages[0].style, wxOK | wxICON_ERROR);
    EXPECT_TRUE(messages[0].ownedByWindow);
  }

};

// Each case: the functions, the choices' picks, the tool and the point; the
// result line, and the marker or the failure message.
TEST_F(PointTools, AClickSearchesFromWhereItFalls) {
  // Cases with a found point leave failure null. Cases with std::nullopt in found give the failure
  // text instead.
  const struct {
    std::vector<const char *> functions;
    std::vector<std::pair<ChoiceSlot, const char *>> picks;
    Tool tool;
    double x;
    double y;
    const char *result;
    std::optional<Found> found;  // or the failure
    const char *failure = nullptr;
  } cases[] = {
      {{"y = x^2 - 4"}, {}, Tool::xIntercept, 1.9, 3, "x-intercept at x = 2", Found{2, 0, "x-intercept"}},
      {{"y = x^2 - 4"}, {}, Tool::xIntercept, -2.2, 0, "x-intercept at x = -2", Found{-2, 0, "x-intercept"}},
      {{"y = sin(x)"}, {}, Tool::xIntercept, 3, 0, "x-intercept at x = 3.142", Found{M_PI, 0, "x-intercept"}},
      {{"y = sin(x)"}, {}, Tool::xIntercept, 0.2, 1, "x-intercept at x = 0", Found{0, 0, "x-intercept"}},
      {{"y = x^2 + 1"}, {}, Tool::xIntercept, 1, 1, "x-intercept at x = ?", std::nullopt,
       "Could not find an x-intercept."},
      {{"y = x^2 - 4"}, {}, Tool::yIntercept, 3, 2, "y-intercept at y = -4", Found{0, -4, "y-intercept"}},
      {{"x = y^2 - 1"}, {}, Tool::yIntercept, 0, 0.8, "y-intercept at y = 1", Found{0, 1, "y-intercept"}},
      {{"x = y^2 - 1"}, {}, Tool::yIntercept, 0.9, -0.8, "y-intercept at y = -1", Found{0, -1, "y-intercept"}},
      {{"y = sqrt(x - 1)"}, {}, Tool::yIntercept, 2, 1, "y-intercept at y = ?", std::nullopt,
       "Could not find an y-intercept."},
      {{"y = x^2 - 4"}, {}, Tool::optimum, 0.5, 0, "Optimum at [0, -4]", Found{0, -4, "optimum"}},
      {{"x = sin(y)"}, {}, Tool::optimum, -1, 4.7, "Optimum at [-1, 4.712]", Found{-1, 3 * M_PI / 2, "optimum"}},
      {{"y = 2x + 1"}, {}, Tool::optimum, 1, 3, "Optimum at [x, y]", std::nullopt, "Could not find an optimum"},
      {{"y = x", "y = -x + 2"},
       {{ChoiceSlot::intersect1, "y = x"}, {ChoiceSlot::intersect2, "y = -x + 2"}},
       Tool::intersection, 0.8, 1.3, "Intersect at [1, 1]", Found{1, 1, "intersection"}},
      {{"y = x^2", "x^2 + y^2 = 2"},
       {{ChoiceSlot::intersect1, "x^2 + y^2 = 2"}, {ChoiceSlot::intersect2, "y = x^2"}},
       Tool::intersection, 1.2, 0.8, "Intersect at [1, 1]", Found{1, 1, "intersection"}},
      {{"y = x", "y = x + 1"}, {}, Tool::intersection, 0, 0, "Intersect at [x, y]", std::nullopt,
       "Could not find an intersection"},
      {{"y = x^2", "y = x"}, {{ChoiceSlot::intersect2, "y = x"}}, Tool::intersection, 1, 1, "Intersect at [x, y]",
       std::nullopt, "Equations must be different to find intersections."},
      {{"y = x^2"}, {}, Tool::solver, 2, 7, "Solution at [2, 4]", Found{2, 4, "solution"}},
      {{"x = y^2"}, {}, Tool::solver, 4, -1, "Solution at [4, -2]", Found{4, -2, "solution"}},
      {{"y = sqrt(x)"}, {}, Tool::solver, -1, 1, "Solution at [x, y]", std::nullopt, "Could not find a solution"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.functions[0] << ", tool " << static_cast<int>(c.tool) << " at " << c.x
                                    << ", " << c.y);
    show(session.clearAll());
    graph.markers.clear();  // the graph's own markers go with its curves
    for (const char *function : c.functions) plot(function);
    // Picks are applied before the click. Cases without picks search the function each choice
    // selects after plotting, which is the last one plotted, as the owner below assumes.
    for (const auto &[slot, label] : c.picks) pick(slot, label);
    // 99 marks a pending trace so the click's effect on it can be seen. A success sets curveId to
    // 0 and a failure leaves it at 99.
    session.pending.curveId = 99;
    const Outcome outcome = click(c.tool, c.x, c.y);
    EXPECT_EQ(result(lineOf(c.tool)), c.result);
    if (c.found) {
      EXPECT_TRUE(said(outcome).empty());
      // The marker belongs to the function selected in intersect1 for Intersections, otherwise to
      // the last function plotted. In the circle case intersect1 is "x^2 + y^2 = 2", so the marker
      // carries the circle's data set id, not the parabola's.
      const std::string owner =
          c.tool == Tool::intersection ? session.selectedLabel(ChoiceSlot::intersect1) : c.functions.back();
      // Marker 0 is checked, since each case starts with no markers and a success adds one.
      expectMarker(graph.markers, 0, *c.found, recordOf(owner)->dataSetId);
      EXPECT_EQ(session.pending.curveId, 0) << "a success ends what waited for a trace";
    } else {
      expectFailure(outcome, c.failure);
      EXPECT_TRUE(graph.markers.empty());
      EXPECT_EQ(session.pending.curveId, 99) << "a failure leaves what waits for a trace";
    }
  }
}

// The two clicks on y = x^2 - 4 reach its roots 2 and -2, adding two markers, and the line shows
// the later root. After y = x^2 + 4 is plotted, the tools search that function, and it has no
// root. The failed click writes "?" but removes neither earlier marker.
TEST_F(PointTools, AFailureTakesTheLastResultAwayASuccessKeepsTheMarkersBefore) {
  plot("y = x^2 - 4");
  click(Tool::xIntercept, 1.9, 0);
  click(Tool::xIntercept, -1.9, 0);
  EXPECT_EQ(graph.markers.size(), 2u);
  EXPECT_EQ(result(ResultLine::xIntercept), "x-intercept at x = -2");
  plot("y = x^2 + 4");
  click(Tool::xIntercept, 1, 0);
  EXPECT_EQ(result(ResultLine::xIntercept), "x-intercept at x = ?");
  EXPECT_EQ(graph.markers.size(), 2u);
}

// Entries appended without a selection, as a system's are, are no choice:
// nothing happens, not even a message.
TEST_F(PointTools, ChoicesHoldingOnlyUnselectedSystemsDoNothing) {
  // Both systems are appended to the solver choice, making two entries, with neither selected.
  plot("dx/dt = y; dy/dt = -x");
  plot("dx/dt = x; dy/dt = y");
  ASSERT_EQ(session.choice(ChoiceSlot::solver).entries.size(), 2u);
  // Even text that is no number in the Solver fields brings no field message, because nothing is
  // selected to solve.
  std::vector<Outcome> outcomes = {show(session.solveY("abc", "abc")), show(session.solveX("abc", "abc"))};
  for (Tool tool : {Tool::solver, Tool::xIntercept, Tool::yIntercept, Tool::intersection, Tool::optimum}) {
    outcomes.push_back(click(tool, 1, 1));
  }
  // Every outcome is empty: no message, no result text and no reset.
  for (const Outcome &outcome : outcomes) EXPECT_TRUE(outcome.steps.empty());
  EXPECT_TRUE(graph.markers.empty());
  for (const std::optional<std::string> &line : results) EXPECT_EQ(line, std::nullopt);
  // Picked, a system is searched, and has no points to find.
  pick(ChoiceSlot::optimum, "dx/dt = y; dy/dt = -x");
  // Once a system is picked in the optimum choice, the tool runs and fails with its usual error.
  expectFailure(click(Tool::optimum, 1, 1), "Could not find an optimum");
}

}  // namespace
