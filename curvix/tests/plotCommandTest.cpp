// The Plot command in the window: the row, its colour and the choices' entries
// as the window shows them, how the curve is drawn, and the status bar. What
// each kind of equation becomes is tested on the session.

#include <string>
#include <vector>

#include "curvix/tests/mainWindowFixture.h"

namespace {

TEST_F(QuickWindow, ASlopeFieldHasTwentyByTwentyCells) {
  plot("dy/dx = 1");
  // Both axes cross the view -5..5: four quadrants of 11 x 11 grid points.
  EXPECT_EQ(curveOfRow(0)->runs.size(), 484u);
}

TEST_F(QuickWindow, NewRowsGoOnTopAndTheIntersectionChoicesStartApart) {
  plot("y = x");
  plot("y = 2x");
  EXPECT_EQ(rowLabels(*frame), (std::vector<wxString>{"y = 2x", "y = x"}));
  EXPECT_EQ(frame->displayedList->GetItemTextColour(0), wxColour(255, 0, 0));
  EXPECT_EQ(frame->solverChoice->GetSelection(), 1);
  EXPECT_EQ(frame->intersectChoice1->GetSelection(), 1);
  EXPECT_EQ(frame->intersectChoice2->GetSelection(), 0);
}

// A Plot that draws nothing says why in the status bar, without a box.
TEST_F(QuickWindow, APlotThatDrawsNothingSaysWhyInTheStatusBar) {
  wxtest::MessageBoxRecorder recorder;
  plot("y = ln(x - 20)");
  EXPECT_TRUE(recorder.messages().empty());
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), "Nothing of y = ln(x - 20) lies in this view");
  EXPECT_EQ(frame->displayedList->GetItemCount(), 0);
}

// Drawing slowly traces sampled curves; relations and fields appear at once.
TEST_F(MainWindow, DrawingSlowlyTracesOnlySampledCurves) {
  ASSERT_TRUE(frame->drawSlowly);
  plot("y = x");
  EXPECT_TRUE(frame->graphView->isTracing());
  frame->graphView->stopTrace();
  plot("x^2 + y^2 = 9");
  EXPECT_FALSE(frame->graphView->isTracing());
  plot("dy/dx = x");
  EXPECT_FALSE(frame->graphView->isTracing());

  choose(16);
  EXPECT_FALSE(frame->drawSlowly);
  plot("y = 2x");
  EXPECT_FALSE(frame->graphView->isTracing()) << "drawn at once";
}

TEST_F(MainWindow, ACurveOutsideTheViewIsListedAndTheTraceSaysSo) {
  wxtest::MessageBoxRecorder recorder;
  plot("y = x + 100");
  ASSERT_EQ(recorder.messages().size(), 1u);
  EXPECT_EQ(recorder.messages()[0].text, "This data does not show in the current window.");
  EXPECT_EQ(rowLabels(*frame), std::vector<wxString>{"y = x + 100"});
  EXPECT_EQ(frame->solverChoice->GetCount(), 1u);
}

}  // namespace
