// What the tools leave behind, as the window shows it: a curve a tool would
// add a second time is the listed row, selected in the list; a result line
// outlives a switch of tools and goes when its tool's choice moves.

#include <functional>
#include <string>
#include <vector>

#include "curvix/tests/toolWindowFixture.h"

namespace {

using Labels = std::vector<wxString>;

// Helpers that fill a tool's fields and press its button, and read back what the list and the
// choices show.
class ToolRows : public ToolWindow {
 protected:
  // ChangeValue sets the text without sending a text event, so only the click acts on the typed x.
  void tangentAt(const wxString& x) {
    frame->tangentXText->ChangeValue(x);
    click(frame->tangentButton);
  }
  // The same three fields serve both the Area and the Integral button, so the caller names the
  // button to press.
  void integral(const wxString& start, const wxString& end, const wxString& intervals, wxButton* button) {
    frame->defIntStartText->ChangeValue(start);
    frame->defIntEndText->ChangeValue(end);
    frame->defIntIntervalsText->ChangeValue(intervals);
    click(button);
  }
  std::vector<long> selectedRows() const {
    std::vector<long> rows;
    // GetNextItem from -1 returns the first selected row, then each later one, and -1 when none is
    // left, which ends the loop.
    for (long row = -1; (row = frame->displayedList->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) >= 0;) {
      rows.push_back(row);
    }
    return rows;
  }
  // An entry picked as a user picks it: the choice tells its window.
  void pickAsUser(wxChoice* choice, const wxString& label) {
    pick(choice, label);
    // Setting a selection from code sends no event, so the frame's choice handler would never run;
    // this event carries the new selection as a user's pick would.
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetEventObject(choice);
    event.SetInt(choice->GetSelection());
    choice->ProcessWindowEvent(event);
  }
  // Entry counts of every function choice, compared before and after to show that no function was
  // added to any of them.
  std::vector<unsigned> choiceCounts() const {
    std::vector<unsigned> counts;
    for (const wxChoice* choice : frame->functionChoices()) counts.push_back(choice->GetCount());
    return counts;
  }
};

TEST_F(ToolRows, ATangentClickedAgainSelectsTheListedRow) {
  plot("y = x^2");
  // At x = 1 on y = x^2 the slope is 2 through (1, 1), so the tangent row reads "y = 2x - 1".
  tangentAt("1");
  const int functions = frame->functionList.count();
  const int dataSets = frame->graphView->getDataSetCount();
  const std::vector<unsigned> counts = choiceCounts();
  // The click at x = 1 asks for that same tangent again; nothing may be added, and the existing
  // row is selected instead.
  clickGraph(curvix::TangentTool, 1, 4);
  EXPECT_TRUE(messages.messages().empty());
  EXPECT_EQ(rowLabels(*frame), (Labels{"y = 2x - 1", "y = x^2"}));
  EXPECT_EQ(selectedRows(), std::vector<long>{0}) << "the listed row is selected";
  EXPECT_EQ(frame->functionList.count(), functions);
  EXPECT_EQ(frame->graphView->getDataSetCount(), dataSets);
  EXPECT_EQ(choiceCounts(), counts);
}

// Each result line, made on y = x^2 - 4 beside y = x, outlives a switch of
// tools; picking another function in the Solver's choice takes its result.
TEST_F(ToolRows, AResultOutlivesASwitchOfToolsAndGoesWhenItsChoiceMoves) {
  const wxString parabola = "y = x^2 - 4";
  const struct {
    const char* what;
    int tool;
    wxStaticText* line;
    const char* firstText;
    std::function<void()> make;
  } kinds[] = {
      {"Solver", curvix::SolverTool, frame->solverResult, "Solution at [x, y]",
       [&] { clickGraph(curvix::SolverTool, 1, 0); }},
      {"x-intercept", curvix::XInterceptTool, frame->xInterceptResult, "x-intercept at x = ?",
       [&] { clickGraph(curvix::XInterceptTool, 1.9, 0); }},
      {"y-intercept", curvix::YInterceptTool, frame->yInterceptResult, "y-intercept at y = ?",
       [&] { clickGraph(curvix::YInterceptTool, 0, 1); }},
      {"Intersections", curvix::IntersectTool, frame->intersectResult, "Intersect at [x, y]",
       [&] {
         // With y = x as the second function, x^2 - 4 = x meets it near x = 2.56, close to the
         // click at 2.5.
         pick(frame->intersectChoice2, "y = x");
         clickGraph(curvix::IntersectTool, 2.5, 2.5);
       }},
      {"Tangent", curvix::TangentTool, frame->tangentResult, "Slope of tangent = ?",
       [&] { clickGraph(curvix::TangentTool, 1, 0); }},
      {"Optimum", curvix::OptimumTool, frame->optimumResult, "Optimum at [x, y]",
       [&] { clickGraph(curvix::OptimumTool, 0.5, 0); }},
      {"Definite Integral", curvix::DefIntTool, frame->defIntResult, "Integral = ?",
       [&] { integral("0", "1", "4", frame->defIntIntegralButton); }},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.what);
    // Each kind starts from the same three functions, whatever the previous kind left behind.
    click(frame->clearAllButton);
    plot("y = x");
    plot("y = 2");
    plot(parabola);
    for (wxChoice* choice : frame->functionChoices()) {
      if (choice->FindString(parabola) != wxNOT_FOUND) pick(choice, parabola);
    }
    kind.make();
    const wxString result = kind.line->GetLabel();
    // Without a changed label, the survival check below would pass on the starting text alone.
    ASSERT_NE(result, kind.firstText);
    messages.clear();
    // Choosing Solver while Solver is shown would be no switch, so Solver's own case leaves for
    // Optimum.
    choose(kind.tool == curvix::SolverTool ? curvix::OptimumTool : curvix::SolverTool);
    choose(kind.tool);
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(kind.line->GetLabel(), result);
  }
  // The last setup still stands, with the parabola picked in the Solver's choice.
  clickGraph(curvix::SolverTool, 1, 0);
  ASSERT_NE(frame->solverResult->GetLabel(), "Solution at [x, y]");
  pickAsUser(frame->solverChoice, "y = 2");
  EXPECT_TRUE(messages.messages().empty());
  EXPECT_EQ(frame->solverResult->GetLabel(), "Solution at [x, y]");
}

}  // namespace
