// The tools that find a point and mark it, as the window shows them: the
// marker on the graph, the result line, the fields and the error box.

#include "curvix/tests/foundMarker.h"
#include "curvix/tests/toolWindowFixture.h"

namespace {

class PointTools : public ToolWindow {
 protected:
  int dataSetOf(const wxString& label) { return frame->recordOfRow(frame->findRow(label))->dataSetId; }
};

// What each click finds or refuses is tested on the session; the window shows
// it: the marker on the graph and the result line, or the error box.
TEST_F(PointTools, AClickMarksThePointOrSaysWhyNot) {
  plot("y = x^2 - 4");
  clickGraph(curvix::XInterceptTool, 1.9, 3);
  EXPECT_EQ(frame->xInterceptResult->GetLabel(), "x-intercept at x = 2");
  EXPECT_TRUE(messages.messages().empty());
  expectMarker(markers(), 0, Found{2, 0, "x-intercept"}, dataSetOf("y = x^2 - 4"));
  plot("y = 2x + 1");
  clickGraph(curvix::OptimumTool, 1, 3);
  EXPECT_EQ(frame->optimumResult->GetLabel(), "Optimum at [x, y]");
  expectFailure("Could not find an optimum");
  EXPECT_EQ(markers().size(), 1u);
}

// The intersection's marker belongs to the first choice's function.
TEST_F(PointTools, MarkersGoWithTheCurveTheyBelongTo) {
  plot("y = x");
  plot("y = -x + 2");
  pick(frame->intersectChoice1, "y = x");
  pick(frame->intersectChoice2, "y = -x + 2");
  clickGraph(curvix::IntersectTool, 0.8, 1.3);
  ASSERT_EQ(markers().size(), 1u);
  frame->displayedList->SetItemState(frame->findRow("y = -x + 2"), wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  click(frame->removeButton);
  EXPECT_EQ(markers().size(), 1u);
  click(frame->removeButton);
  EXPECT_TRUE(markers().empty());
}

// The Solver's buttons read both fields, leave them as typed and show the
// point found; what each field takes is tested on the session.
TEST_F(PointTools, SolveYReadsTheFieldsAndShowsThePoint) {
  plot("x = y^2");
  frame->solverXText->ChangeValue(" 4");
  frame->solverYText->ChangeValue("-1abc");
  click(frame->solveYButton);
  EXPECT_EQ(frame->solverXText->GetValue(), " 4") << "the fields stay as typed";
  EXPECT_EQ(frame->solverYText->GetValue(), "-1abc");
  EXPECT_EQ(frame->solverResult->GetLabel(), "Solution at [4, -2]");
  EXPECT_TRUE(messages.messages().empty());
  ASSERT_EQ(markers().size(), 1u);
}

}  // namespace
