// The tools that find a point and mark it: the Solver, the x- and
// y-intercepts, Intersections and Optimum.

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "curvix/tests/toolWindowFixture.h"

namespace {

struct Found {
  double x;
  double y;
  const char* label;
};

class PointTools : public ToolWindow {
 protected:
  // The one marker made since `before` markers were there.
  void expectMarker(std::size_t before, const Found& found, int owner) {
    ASSERT_EQ(markers().size(), before + 1);
    const markedPoint& marker = markers().back();
    EXPECT_NEAR(marker.x, found.x, 1e-6);
    EXPECT_NEAR(marker.y, found.y, 1e-6);
    if (found.x == 0) {
      EXPECT_EQ(marker.x, 0);
    }
    if (found.y == 0) {
      EXPECT_EQ(marker.y, 0);
    }
    EXPECT_EQ(marker.label, found.label);
    EXPECT_EQ(marker.ownerDataSetId, owner);
    EXPECT_EQ(marker.style, 2);
    EXPECT_EQ(marker.size, 4);
    EXPECT_EQ(marker.colour, markedPoint().colour) << "the library's own";
  }

  int dataSetOf(const wxString& label) { return frame->recordOfRow(frame->findRow(label))->dataSetId; }
};

// Each case: the functions, the choices' picks, the tool and the click; the
// result line, and the marker or the failure message.
TEST_F(PointTools, AClickSearchesFromWhereItFalls) {
  const struct {
    std::vector<const char*> functions;
    std::vector<std::pair<wxChoice* GraphFrame::*, const char*>> picks;
    int tool;
    double x;
    double y;
    const char* result;
    std::optional<Found> found;  // or the failure
    const char* failure = nullptr;
  } cases[] = {
      {{"y = x^2 - 4"}, {}, curvix::XInterceptTool, 1.9, 3, "x-intercept at x = 2", Found{2, 0, "x-intercept"}},
      {{"y = x^2 - 4"}, {}, curvix::XInterceptTool, -2.2, 0, "x-intercept at x = -2", Found{-2, 0, "x-intercept"}},
      {{"y = sin(x)"}, {}, curvix::XInterceptTool, 3, 0, "x-intercept at x = 3.142", Found{M_PI, 0, "x-intercept"}},
      {{"y = sin(x)"}, {}, curvix::XInterceptTool, 0.2, 1, "x-intercept at x = 0", Found{0, 0, "x-intercept"}},
      {{"y = x^2 + 1"}, {}, curvix::XInterceptTool, 1, 1, "x-intercept at x = ?", std::nullopt,
       "Could not find an x-intercept."},
      {{"y = x^2 - 4"}, {}, curvix::YInterceptTool, 3, 2, "y-intercept at y = -4", Found{0, -4, "y-intercept"}},
      {{"x = y^2 - 1"}, {}, curvix::YInterceptTool, 0, 0.8, "y-intercept at y = 1", Found{0, 1, "y-intercept"}},
      {{"x = y^2 - 1"}, {}, curvix::YInterceptTool, 0.9, -0.8, "y-intercept at y = -1", Found{0, -1, "y-intercept"}},
      {{"y = sqrt(x - 1)"}, {}, curvix::YInterceptTool, 2, 1, "y-intercept at y = ?", std::nullopt,
       "Could not find an y-intercept."},
      {{"y = x^2 - 4"}, {}, curvix::OptimumTool, 0.5, 0, "Optimum at [0, -4]", Found{0, -4, "optimum"}},
      {{"x = sin(y)"}, {}, curvix::OptimumTool, -1, 4.7, "Optimum at [-1, 4.712]",
       Found{-1, 3 * M_PI / 2, "optimum"}},
      {{"y = 2x + 1"}, {}, curvix::OptimumTool, 1, 3, "Optimum at [x, y]", std::nullopt, "Could not find an optimum"},
      {{"y = x", "y = -x + 2"},
       {{&GraphFrame::intersectChoice1, "y = x"}, {&GraphFrame::intersectChoice2, "y = -x + 2"}},
       curvix::IntersectTool, 0.8, 1.3, "Intersect at [1, 1]", Found{1, 1, "intersection"}},
      {{"y = x^2", "x^2 + y^2 = 2"},
       {{&GraphFrame::intersectChoice1, "x^2 + y^2 = 2"}, {&GraphFrame::intersectChoice2, "y = x^2"}},
       curvix::IntersectTool, 1.2, 0.8, "Intersect at [1, 1]", Found{1, 1, "intersection"}},
      {{"y = x", "y = x + 1"}, {}, curvix::IntersectTool, 0, 0, "Intersect at [x, y]", std::nullopt,
       "Could not find an intersection"},
      {{"y = x^2", "y = x"}, {{&GraphFrame::intersectChoice2, "y = x"}}, curvix::IntersectTool, 1, 1,
       "Intersect at [x, y]", std::nullopt, "Equations must be different to find intersections."},
      {{"y = x^2"}, {}, curvix::SolverTool, 2, 7, "Solution at [2, 4]", Found{2, 4, "solution"}},
      {{"x = y^2"}, {}, curvix::SolverTool, 4, -1, "Solution at [4, -2]", Found{4, -2, "solution"}},
      {{"y = sqrt(x)"}, {}, curvix::SolverTool, -1, 1, "Solution at [x, y]", std::nullopt,
       "Could not find a solution"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.functions[0] << ", tool " << c.tool << " at " << c.x << ", " << c.y);
    click(frame->clearAllButton);
    for (const char* function : c.functions) plot(function);
    for (const auto& [choice, label] : c.picks) pick(frame->*choice, label);
    messages.clear();
    frame->pendingCurveId = 99;
    clickGraph(c.tool, c.x, c.y);
    const wxStaticText* result = c.tool == curvix::SolverTool        ? frame->solverResult
                                 : c.tool == curvix::XInterceptTool  ? frame->xInterceptResult
                                 : c.tool == curvix::YInterceptTool  ? frame->yInterceptResult
                                 : c.tool == curvix::IntersectTool   ? frame->intersectResult
                                                                     : frame->optimumResult;
    EXPECT_EQ(result->GetLabel(), c.result);
    if (c.found) {
      EXPECT_TRUE(messages.messages().empty());
      const wxChoice* owner = c.tool == curvix::IntersectTool ? frame->intersectChoice1 : nullptr;
      const wxString ownerLabel = owner ? owner->GetStringSelection() : wxString(c.functions.back());
      expectMarker(0, *c.found, dataSetOf(ownerLabel));
      EXPECT_EQ(frame->pendingCurveId, 0) << "a success ends what waited for a trace";
    } else {
      expectFailure(c.failure);
      EXPECT_TRUE(markers().empty());
      EXPECT_EQ(frame->pendingCurveId, 99) << "a failure leaves what waits for a trace";
    }
  }
}

TEST_F(PointTools, AFailureTakesTheLastResultAwayASuccessKeepsTheMarkersBefore) {
  plot("y = x^2 - 4");
  clickGraph(curvix::XInterceptTool, 1.9, 0);
  clickGraph(curvix::XInterceptTool, -1.9, 0);
  EXPECT_EQ(markers().size(), 2u);
  EXPECT_EQ(frame->xInterceptResult->GetLabel(), "x-intercept at x = -2");
  plot("y = x^2 + 4");
  clickGraph(curvix::XInterceptTool, 1, 0);
  EXPECT_EQ(frame->xInterceptResult->GetLabel(), "x-intercept at x = ?");
  EXPECT_EQ(markers().size(), 2u);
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

// Entries appended without a selection, as a system's are, are no choice:
// nothing happens, not even a message.
TEST_F(PointTools, ChoicesHoldingOnlyUnselectedSystemsDoNothing) {
  plot("dx/dt = y; dy/dt = -x");
  plot("dx/dt = x; dy/dt = y");
  ASSERT_EQ(frame->solverChoice->GetCount(), 2u);
  frame->solverXText->ChangeValue("abc");
  frame->solverYText->ChangeValue("abc");
  click(frame->solveYButton);
  click(frame->solveXButton);
  for (int tool : {curvix::SolverTool, curvix::XInterceptTool, curvix::YInterceptTool, curvix::IntersectTool,
                   curvix::OptimumTool}) {
    clickGraph(tool, 1, 1);
  }
  EXPECT_TRUE(messages.messages().empty());
  EXPECT_TRUE(markers().empty());
  EXPECT_EQ(frame->solverResult->GetLabel(), "Solution at [x, y]");
  EXPECT_EQ(frame->xInterceptResult->GetLabel(), "x-intercept at x = ?");
  EXPECT_EQ(frame->intersectResult->GetLabel(), "Intersect at [x, y]");
  EXPECT_EQ(frame->optimumResult->GetLabel(), "Optimum at [x, y]");
  // Picked, a system is searched, and has no points to find.
  pick(frame->optimumChoice, "dx/dt = y; dy/dt = -x");
  clickGraph(curvix::OptimumTool, 1, 1);
  expectFailure("Could not find an optimum");
}

}  // namespace
