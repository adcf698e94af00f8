// The tools that add a curve of a function: the tangent line, the first and
// second derivative and the inverse.

#include <cmath>
#include <string>
#include <vector>

#include "curvix/tests/toolWindowFixture.h"

namespace {

using curvix::GraphListItem;
using Labels = std::vector<wxString>;

class CurveTools : public ToolWindow {
 protected:
  void tangentAt(const wxString& x) {
    frame->tangentXText->ChangeValue(x);
    click(frame->tangentButton);
  }
};

// The line is a function of its own, for every tool to work on: the
// Intersections tool has it selected at once beside the function.
TEST_F(CurveTools, ATangentLineJoinsEveryChoiceAndOnlyTheSecondIntersectionSelectsIt) {
  plot("y = x^2");
  plot("y = x");
  pick(frame->tangentChoice, "y = x^2");
  const std::vector<int> before = selections();
  frame->pendingCurveId = 99;
  frame->pendingAnimationId = 98;
  tangentAt("1");
  EXPECT_EQ(frame->pendingCurveId, 0);
  EXPECT_EQ(frame->pendingAnimationId, 0);
  const GraphListItem* line = frame->recordOfRow(0);
  std::vector<int> expected = selections();
  for (std::size_t slot = 0; slot < 12; ++slot) {
    const wxChoice* choice = frame->functionChoices()[slot];
    SCOPED_TRACE(slot);
    ASSERT_EQ(choice->GetCount(), 3u);
    EXPECT_EQ(choice->GetString(2), "y = 2x - 1");
    EXPECT_EQ(choice->GetClientData(2), line);
    expected[slot] = slot == static_cast<std::size_t>(curvix::ChoiceSlot::intersect2) ? 2 : before[slot];
  }
  EXPECT_EQ(selections(), expected);

  // The line as a function: its own derivative, its intersection with y = x.
  click(frame->deriv1Button);
  EXPECT_EQ(rowLabels(*frame)[0], "1st deriv (y = x)");
  pick(frame->deriv1Choice, "y = 2x - 1");
  click(frame->deriv1Button);
  EXPECT_EQ(rowLabels(*frame)[0], "1st deriv (y = 2x - 1)");
  for (const plotPoint& p : curveOfRow(0)->runs.front()) EXPECT_NEAR(p.y, 2, 1e-6);
  pick(frame->intersectChoice1, "y = x");
  clickGraph(curvix::IntersectTool, 0.5, 0.5);
  EXPECT_EQ(frame->intersectResult->GetLabel(), "Intersect at [1, 1]");
}

// Drawing slowly traces every new curve line by line, whatever a graph file
// set for plotted ones.
TEST_F(CurveTools, NewCurvesAreTracedWhenDrawingSlowly) {
  plot("y = x^2");
  frame->drawSlowly = true;
  frame->animationMethod = 1;
  frame->graphView->drawingTime = 100000;
  const std::pair<wxButton* GraphFrame::*, const char*> tools[] = {
      {&GraphFrame::tangentButton, "y = 2x - 1"},
      {&GraphFrame::deriv1Button, "1st deriv (y = x^2)"},
      {&GraphFrame::deriv2Button, "2nd deriv (y = x^2)"},
      {&GraphFrame::inverseButton, "Inverse (y = x^2)"},
  };
  frame->tangentXText->ChangeValue("1");
  for (const auto& [button, label] : tools) {
    SCOPED_TRACE(label);
    click(frame->*button);
    EXPECT_EQ(rowLabels(*frame)[0], label);
    EXPECT_TRUE(frame->graphView->isTracing());
    frame->graphView->stopTrace();
  }
}

// Derived rows are drawn from the chosen function; they offer nothing to
// the tools.
TEST_F(CurveTools, DerivativesAndTheInverseAreCurvesOfTheChosenFunction) {
  const struct {
    const char* function;
    const char* min;
    wxButton* GraphFrame::*button;
    PlotType plotType;
    const char* label;
    bool (*onCurve)(plotPoint);
  } cases[] = {
      {"y = x^3", "", &GraphFrame::deriv1Button, PlotType::PlotFirstDerivative, "1st deriv (y = x^3)",
       [](plotPoint p) { return std::fabs(p.y - 3 * p.x * p.x) < 1e-4; }},
      {"y = x^3", "", &GraphFrame::deriv2Button, PlotType::PlotSecondDerivative, "2nd deriv (y = x^3)",
       [](plotPoint p) { return std::fabs(p.y - 6 * p.x) < 1e-2; }},
      {"y = x^3", "", &GraphFrame::inverseButton, PlotType::PlotInverse, "Inverse (y = x^3)",
       [](plotPoint p) { return std::fabs(p.x - p.y * p.y * p.y) < 1e-9 && std::fabs(p.y) <= 5 + 1e-9; }},
      {"y = x^2", "", &GraphFrame::inverseButton, PlotType::PlotInverse, "Inverse (y = x^2)",
       [](plotPoint p) { return std::fabs(p.x - p.y * p.y) < 1e-9; }},
      {"y = x^2", "0", &GraphFrame::inverseButton, PlotType::PlotInverse, "Inverse (y = x^2 {x>0})",
       [](plotPoint p) { return std::fabs(p.x - p.y * p.y) < 1e-9 && p.y >= 0; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    click(frame->clearAllButton);
    plot(c.function, c.min);
    const GraphListItem function = *frame->recordOfRow(0);
    click(frame->*c.button);
    ASSERT_EQ(frame->displayedList->GetItemCount(), 2);
    EXPECT_EQ(frame->displayedList->GetItemText(0), c.label);
    const GraphListItem* row = frame->recordOfRow(0);
    EXPECT_EQ(row->plotType, plotTypeCode(c.plotType));
    EXPECT_EQ(row->functionId, function.functionId);
    EXPECT_NE(row->dataSetId, function.dataSetId);
    EXPECT_EQ(frame->displayedList->GetItemTextColour(0), curveOfRow(0)->penColour);
    int points = 0;
    for (const polyline& run : curveOfRow(0)->runs) {
      for (const plotPoint& p : run) {
        ++points;
        EXPECT_TRUE(c.onCurve(p)) << p.x << ", " << p.y;
      }
    }
    EXPECT_GT(points, 100);
    for (const wxChoice* choice : frame->functionChoices()) EXPECT_LE(choice->GetCount(), 1u);
  }
  EXPECT_TRUE(messages.messages().empty());
}

// The inverse runs along the view's y range: a function without a value
// there has no inverse to show, and nothing is added.
TEST_F(CurveTools, AnInverseWithoutPointsAddsNothing) {
  frame->graphView->setView(-5, 5, 10, 20);
  plot("y = sqrt(-x)");
  click(frame->inverseButton);
  EXPECT_EQ(frame->displayedList->GetItemCount(), 1);
  EXPECT_EQ(frame->graphView->getDataSetCount(), 1);
  EXPECT_TRUE(messages.messages().empty());
}

// A function defined at one point has no slope anywhere: neither
// derivative has a point to show, and nothing is added.
TEST_F(CurveTools, ADerivativeWithoutPointsAddsNothing) {
  // A domain that starts at 0 samples the curve's one point, whatever the
  // view's size makes of the sampling step.
  plot("y = sqrt(-x^2)", "0", "1");
  for (wxButton* button : {frame->deriv1Button, frame->deriv2Button}) click(button);
  EXPECT_EQ(frame->displayedList->GetItemCount(), 1);
  EXPECT_EQ(frame->graphView->getDataSetCount(), 1);
  EXPECT_TRUE(messages.messages().empty());
}

TEST_F(CurveTools, DerivedCurvesFollowTheView) {
  plot("y = x^2");
  click(frame->inverseButton);
  click(frame->deriv1Button);
  choose(curvix::ZoomOutCommand);
  const auto extent = [this](long row, bool alongY) {
    double low = 1e300, high = -1e300;
    for (const polyline& run : curveOfRow(row)->runs) {
      for (const plotPoint& p : run) {
        low = std::min(low, alongY ? p.y : p.x);
        high = std::max(high, alongY ? p.y : p.x);
      }
    }
    return std::make_pair(low, high);
  };
  const GraphCoordSys& view = *frame->graphView;
  ASSERT_EQ(view.getVisibleXmax(), 10);
  EXPECT_NEAR(extent(0, false).first, view.getVisibleXmin(), 1e-9);
  EXPECT_NEAR(extent(0, false).second, view.getVisibleXmax(), 1e-9);
  EXPECT_NEAR(extent(1, true).first, view.getVisibleYmin(), 0.05) << "the inverse runs along the y range";
  EXPECT_NEAR(extent(1, true).second, view.getVisibleYmax(), 0.05);
}

// No function chosen: the tools do nothing at all. Only Integrate judges its
// initial point before it looks at its choice.
TEST_F(CurveTools, ToolsWithoutAChosenFunctionDoNothing) {
  for (wxTextCtrl* field : {frame->tangentXText, frame->defIntStartText}) field->ChangeValue("abc");
  const std::vector<wxButton*> buttons = {frame->tangentButton,        frame->deriv1Button,  frame->deriv2Button,
                                          frame->inverseButton,        frame->defIntAreaButton, frame->defIntIntegralButton,
                                          frame->integrateButton};
  const wxString noResult = frame->defIntResult->GetLabel();
  for (wxButton* button : buttons) click(button);
  plot("r = 2");  // offered to no tool
  plot("y = x");
  plot("dy/dx = x");
  for (wxChoice* choice : {frame->tangentChoice, frame->deriv1Choice, frame->deriv2Choice, frame->inverseChoice,
                           frame->defIntChoice, frame->integrateChoice}) {
    choice->SetSelection(wxNOT_FOUND);
  }
  for (wxButton* button : buttons) click(button);
  EXPECT_EQ(frame->displayedList->GetItemCount(), 3);
  EXPECT_EQ(frame->defIntResult->GetLabel(), noResult);
  EXPECT_TRUE(messages.messages().empty());
}

}  // namespace
