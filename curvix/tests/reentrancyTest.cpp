// Commands that arrive while an implicit plot yields to the toolkit. They are
// queued before the plot starts, so that its first yield handles them: each
// must wait until the plot has returned, and then do what it would have done
// after it.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "curvix/commandIds.h"
#include "curvix/tests/mainWindowFixture.h"

namespace {

using Labels = std::vector<wxString>;

// Partly outside the view -5..5: a zoom out shows more of it.
const wxString circle = "x^2 + y^2 = 49";

double largestX(const dataSet& curve) {
  double largest = -1e300;
  for (const polyline& run : curve.runs) {
    for (const plotPoint& p : run) largest = std::max(largest, p.x);
  }
  return largest;
}

void queueCommand(GraphFrame& frame, wxEventType type, int id) {
  frame.GetEventHandler()->QueueEvent(new wxCommandEvent(type, id));
}

using Reentrancy = QuickWindow;

TEST_F(Reentrancy, CommandsInAPlotsYieldWaitForIt) {
  const struct {
    const char* what;
    std::function<void(GraphFrame&)> queue;
    std::function<void(GraphFrame&)> check;
  } cases[] = {
      {"Remove takes the new row, not the one on top while the plot runs",
       [](GraphFrame& f) { queueCommand(f, wxEVT_BUTTON, curvix::RemoveButtonId); },
       [](GraphFrame& f) { EXPECT_EQ(rowLabels(f), Labels{"y = x"}); }},
      {"Clear All takes everything, the new row too",
       [](GraphFrame& f) { queueCommand(f, wxEVT_BUTTON, curvix::ClearAllButtonId); },
       [](GraphFrame& f) {
         EXPECT_EQ(f.displayedList->GetItemCount(), 0);
         EXPECT_EQ(f.graphView->getDataSetCount(), 0);
         EXPECT_EQ(f.functionList.count(), 0);
       }},
      {"Zoom out samples the new curve for the larger view",
       [](GraphFrame& f) { queueCommand(f, wxEVT_MENU, curvix::ZoomOutCommand); },
       [](GraphFrame& f) {
         EXPECT_EQ(f.graphView->getView().xmax, 10);
         EXPECT_NEAR(largestX(*f.graphView->getDataSet(f.recordOfRow(0)->dataSetId)), 7, 0.05);
       }},
      {"degree mode",
       [](GraphFrame& f) { queueCommand(f, wxEVT_MENU, curvix::DegreeModeCommand); },
       [](GraphFrame& f) {
         EXPECT_EQ(angleMode, 1);
         EXPECT_EQ(f.displayedList->GetItemCount(), 2);
       }},
      {"a view change of the graph itself is sampled once afterwards",
       [](GraphFrame& f) {
         f.graphView->CallAfter([&f] {
           f.graphView->setXRange(-10, 10);
           f.graphView->updateView();
           f.graphView->sendViewChangedEvent(-1);
         });
       },
       [](GraphFrame& f) {
         EXPECT_NEAR(largestX(*f.graphView->getDataSet(f.recordOfRow(0)->dataSetId)), 7, 0.05);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    click(frame->clearAllButton);
    choose(curvix::DefaultZoomCommand);
    choose(curvix::RadianModeCommand);
    plot("y = x");
    c.queue(*frame);
    plot(circle);
    wxtest::flushEvents();
    c.check(*frame);
  }
}

// A second Plot stops the first one's computation, then plots what the box
// then holds.
TEST_F(Reentrancy, ASecondPlotStopsTheFirstAndRunsAfterIt) {
  plot("y^2 + x^2 = 49");
  const int whole = curveOfRow(0)->getPointCount();
  frame->CallAfter([this] {
    frame->expressionBox->ChangeValue("y = 3x");
    click(frame->plotButton);
  });
  plot(circle);
  wxtest::flushEvents();
  EXPECT_EQ(rowLabels(*frame)[0], "y = 3x");
  const long circleRow = frame->findRow(circle);
  if (circleRow >= 0) {
    EXPECT_LT(curveOfRow(circleRow)->getPointCount(), whole) << "the first plot stopped early";
  }
}

// The window never goes while a plot runs in its handlers; it goes after.
TEST(ReentrantClose, ClosingDuringAPlotClosesAfterIt) {
  GraphFrame* frame = openMainWindow("");
  frame->drawSlowly = false;
  frame->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, wxID_EXIT));
  frame->expressionBox->ChangeValue(circle);
  wxCommandEvent press(wxEVT_BUTTON, frame->plotButton->GetId());
  frame->plotButton->ProcessWindowEvent(press);
  EXPECT_FALSE(frame->IsBeingDeleted()) << "not while the plot ran";
  EXPECT_FALSE(wxPendingDelete.Member(frame));
  ASSERT_TRUE(wxtest::runEventLoopUntil([frame] { return !wxTopLevelWindows.Find(frame); }));
}

}  // namespace
