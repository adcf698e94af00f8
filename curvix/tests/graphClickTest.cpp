// A click on the graph runs the tool whose panel is shown, as that tool's
// button would; the mouse position shows in the status bar.

#include <functional>
#include <vector>

#include "curvix/tests/toolWindowFixture.h"
#include "curvix/toolTable.h"
#include "testing/commaDecimalLocale.h"

namespace {

using Labels = std::vector<wxString>;

// Extends the tool-window fixture with a snapshot of everything a click can alter, so each case
// can compare the whole state before and after.
class GraphClick : public ToolWindow {
 protected:
  // Everything a tool can change, to tell what one click did.
  struct State {
    Labels rows;
    std::size_t markers;
    std::vector<wxString> results;
    std::vector<wxString> fields;
    // Defaulted equality compares every member, which lets the DefInt case assert that a click
    // changed nothing at all.
    bool operator==(const State&) const = default;
  };
  // Cases index the snapshot by position: results[4] is the tangent label and results[5] the
  // optimum; fields[2] is the tangent x, and fields[3] and fields[4] are the initial point.
  State state() const {
    return {rowLabels(*frame),
            markers().size(),
            {frame->solverResult->GetLabel(), frame->xInterceptResult->GetLabel(), frame->yInterceptResult->GetLabel(),
             frame->intersectResult->GetLabel(), frame->tangentResult->GetLabel(), frame->optimumResult->GetLabel(),
             frame->defIntResult->GetLabel()},
            {frame->solverXText->GetValue(), frame->solverYText->GetValue(), frame->tangentXText->GetValue(),
             frame->initialXText->GetValue(), frame->initialYText->GetValue()}};
  }
};

TEST_F(GraphClick, EachToolDoesWhatItsClickAsksFor) {
  const struct {
    int tool;
    std::function<void(const State& before, const State& after)> check;
  } cases[] = {
      {curvix::SolverTool,
       [](const State& before, const State& after) {
         // A click at x = 1.5 on y = x^2 gives y = 2.25 and marks the point, while the solver's
         // own input fields keep their text.
         EXPECT_EQ(after.results[0], "Solution at [1.5, 2.25]");
         EXPECT_EQ(after.markers, before.markers + 1);
         EXPECT_EQ(after.fields, before.fields) << "a click leaves the solver's fields";
       }},
      {curvix::XInterceptTool, [](const State&, const State& after) { EXPECT_EQ(after.results[1], "x-intercept at x = 0"); }},
      {curvix::YInterceptTool, [](const State&, const State& after) { EXPECT_EQ(after.results[2], "y-intercept at y = 0"); }},
      {curvix::IntersectTool, [](const State&, const State& after) { EXPECT_EQ(after.results[3], "Intersect at [1, 1]"); }},
      {curvix::TangentTool,
       [](const State&, const State& after) {
         // The tangent is built from the rounded field value, not the exact click: slope 2 ×
         // 1.2346 = 2.4692, where 1.23456 would give 2.4691.
         EXPECT_EQ(after.fields[2], "1.2346");
         EXPECT_EQ(after.rows[0], "y = 2.4692x - 1.5242");
         EXPECT_EQ(after.results[4], "Slope at x = 1.2346 is 2.4692");
       }},
      {curvix::Deriv1Tool, [](const State&, const State& after) { EXPECT_EQ(after.rows[0], "1st deriv (y = x^2)"); }},
      {curvix::Deriv2Tool, [](const State&, const State& after) { EXPECT_EQ(after.rows[0], "2nd deriv (y = x^2)"); }},
      {curvix::OptimumTool, [](const State&, const State& after) { EXPECT_EQ(after.results[5], "Optimum at [0, 0]"); }},
      {curvix::DefIntTool, [](const State& before, const State& after) { EXPECT_EQ(after, before); }},
      {curvix::IntegrateTool,
       [](const State&, const State& after) {
         // The initial x field shows 1.235, with fewer digits than the tangent field, and the
         // initial y field shows the 2.25 of the click.
         EXPECT_EQ(after.fields[3], "1.235");
         EXPECT_EQ(after.fields[4], "2.25");
         EXPECT_EQ(after.rows[0], "Integral (y = x^2)");
       }},
      {curvix::InverseTool, [](const State&, const State& after) { EXPECT_EQ(after.rows[0], "Inverse (y = x^2)"); }},
  };
  // y = x is plotted first and y = x^2 last, so y = x^2 is the function each tool works on, and y
  // = x is there to meet it at [1, 1].
  plot("y = x");
  plot("y = x^2");
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "tool " << c.tool);
    choose(c.tool);
    const State before = state();
    // The solver gets x = 1.5 so its result has short exact digits; every other tool gets 1.23456,
    // so rounding shows.
    frame->onGraphClick(c.tool == curvix::SolverTool ? 1.5 : 1.23456, 2.25);
    // No tool may report an error for a click on a plotted curve.
    EXPECT_TRUE(messages.messages().empty());
    c.check(before, state());
  }
  // The exact click, not its rounded text, is the initial point.
  EXPECT_EQ(frame->recordOfRow(1)->x0, 1.23456);
}

// Whatever the tool, a click leaves the keyboard in the expression box, ready
// for the next equation.
TEST_F(GraphClick, AClickGivesTheExpressionBoxTheFocus) {
  plot("y = x^2");
  for (const curvix::ToolInfo& tool : curvix::tools) {
    SCOPED_TRACE(tool.toolLabel);
    choose(tool.id);
    frame->solverXText->SetFocus();
    // Focus is moved to another field first, and the loop waits until the toolkit reports it
    // there, so the later check can pass only if the click moved the focus.
    ASSERT_TRUE(wxtest::runEventLoopUntil([&] { return wxWindow::FindFocus() == frame->solverXText; }));
    frame->onGraphClick(0.5, 0.25);
    EXPECT_TRUE(wxtest::runEventLoopUntil([&] { return wxWindow::FindFocus() == frame->expressionBox; }));
  }
}

// Without a function to work on, only the fields that take the click show it.
TEST_F(GraphClick, WithNothingPlottedOnlyTheFieldsTakingTheClickChange) {
  for (const curvix::ToolInfo& tool : curvix::tools) {
    SCOPED_TRACE(tool.toolLabel);
    choose(tool.id);
    const State before = state();
    frame->onGraphClick(1.23456, -7.5);
    // The expected state is the snapshot with only the click-taking fields changed, so any other
    // change fails the comparison.
    State expected = before;
    if (tool.id == curvix::TangentTool) expected.fields[2] = "1.2346";
    // The comma operator sets both initial-point fields under the one condition; -7.5 is shown
    // just as it was given.
    if (tool.id == curvix::IntegrateTool) expected.fields[3] = "1.235", expected.fields[4] = "-7.5";
    EXPECT_EQ(state(), expected);
  }
  EXPECT_TRUE(messages.messages().empty());
}

TEST_F(GraphClick, TheStatusBarShowsWhereTheMouseIs) {
  // Coordinates show with about five significant digits: 3.14159 shows as 3.1416, and very large
  // or very small values switch to exponent form, so -1234567 shows as -1.2346e+06.
  frame->showCursorPosition(3.14159, 0.5);
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), "3.1416, 0.5");
  frame->showCursorPosition(-1234567, 1e-9);
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), "-1.2346e+06, 1e-09");
}

// Whatever locale the toolkit took from the environment, the tools read and
// write numbers with a point.
TEST_F(GraphClick, ToolsReadAndWriteNumbersWithAPointUnderACommaLocale) {
  wxtest::commaDecimalLocale comma;
  // The locale lasts only for this scope; without a comma locale on the system the test skips
  // rather than passing without checking anything.
  if (!comma.installed()) GTEST_SKIP() << "no comma-decimal locale installed";
  plot("y = x^2");
  frame->tangentXText->ChangeValue("0.5");
  click(frame->tangentButton);
  // The tangent to y = x^2 at 0.5 has slope 1 and intercept -0.25, and the labels must use a
  // point.
  EXPECT_EQ(rowLabels(*frame)[0], "y = x - 0.25");
  EXPECT_EQ(frame->tangentResult->GetLabel(), "Slope at x = 0.5 is 1");
  frame->solverXText->ChangeValue("1,5");
  click(frame->solveYButton);
  // Only one error is expected, for the "1,5" typed into the solver field.
  EXPECT_EQ(messages.messages().size(), 1u) << "a comma is no decimal point";
  // The tangent line was read back as written: it passes through (3, 2.75).
  pick(frame->solverChoice, "y = x - 0.25");
  // At x = 3 the stored tangent gives 3 - 0.25 = 2.75, which is reached only if its 0.25 is read
  // with a point.
  frame->solverXText->ChangeValue("3");
  click(frame->solveYButton);
  EXPECT_EQ(frame->solverResult->GetLabel(), "Solution at [3, 2.75]");
  frame->defIntTypeBox->SetSelection(0);
  frame->defIntIntervalsText->ChangeValue("4");
  click(frame->defIntIntegralButton);
  // 0.21875 is the left sum of x^2 over [0, 1] with four intervals: (0 + 1/16 + 4/16 + 9/16) / 4 =
  // 14/64.
  EXPECT_EQ(frame->defIntResult->GetLabel(), "Integral = 0.21875");
  choose(curvix::IntegrateTool);
  frame->onGraphClick(0.125, -1.5);
  // A click fills the initial point with a point as its decimal sign, not a comma.
  EXPECT_EQ(frame->initialXText->GetValue(), "0.125");
  frame->showCursorPosition(2.5, -0.5);
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), "2.5, -0.5");
}

}  // namespace
