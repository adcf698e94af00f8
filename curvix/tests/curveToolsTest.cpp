// The tools that add a curve of a function, as the window shows them: each
// new curve traced when drawing slowly, derived curves following a zoom.
// What each tool adds or refuses is tested on the session.

#include <algorithm>
#include <utility>

#include "curvix/tests/toolWindowFixture.h"

namespace {

using CurveTools = ToolWindow;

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

// The zoom command reaches the session: the derived rows span the view the
// graph shows now.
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

}  // namespace
