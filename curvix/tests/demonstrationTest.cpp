// The demonstration file the launcher opens: it loads, and every one of its
// equations plots. The run ends with a picture of the window with some of
// them plotted, for a person to look at.

#include "curvix/commandIds.h"
#include "curvix/tests/mainWindowFixture.h"

namespace {

class Demonstration : public testing::Test {
 protected:
  ~Demonstration() override {
    if (frame) closeMainWindow(frame);
  }

  wxtest::AngleModeGuard radians{0};
  GraphFrame* frame = openMainWindow(CURVIX_DEMODATA_DIR "/231.xml");
};

TEST_F(Demonstration, LoadsWithItsToolViewAndInstructions) {
  EXPECT_TRUE(frame->fileMode);
  EXPECT_EQ(frame->expressionBox->GetCount(), 12u);
  EXPECT_EQ(frame->expressionBox->GetValue(), "y = (x^3 - 12x)/8");
  EXPECT_EQ(frame->shownToolSizer, frame->toolSizers[4]) << "the Tangent tool";
  EXPECT_TRUE(frame->toolBar->GetToolState(curvix::TangentTool));
  EXPECT_EQ(frame->graphView->getXmin(), -8);
  EXPECT_EQ(frame->graphView->getXmax(), 8);
  EXPECT_EQ(frame->graphView->getYmin(), -6);
  EXPECT_EQ(frame->graphView->getYmax(), 6);
  EXPECT_TRUE(frame->instructionsText->IsShown());
  EXPECT_TRUE(frame->drawSlowly);
  EXPECT_EQ(frame->animationMethod, 0);
  EXPECT_EQ(frame->defIntEndText->GetValue(), "3.142");
  EXPECT_TRUE(frame->autoOptionsCheck->GetValue());
}

// Each entry gets its row on top, the last one after its base's row; the
// tools each have a function to offer.
TEST_F(Demonstration, EveryEntryPlotsWithoutAMessage) {
  frame->drawSlowly = false;
  wxtest::MessageBoxRecorder recorder;
  for (unsigned entry = 0; entry < frame->expressionBox->GetCount(); ++entry) {
    const wxString text = frame->expressionBox->GetString(entry);
    plotEntry(*frame, entry);
    ASSERT_GT(frame->displayedList->GetItemCount(), 0);
    EXPECT_TRUE(frame->displayedList->GetItemText(0).StartsWith(text)) << text;
  }
  EXPECT_TRUE(recorder.messages().empty());
  EXPECT_EQ(frame->displayedList->GetItemCount(), 13) << "twelve entries and one base";
  for (wxChoice* choice : frame->functionChoices()) EXPECT_GT(choice->GetCount(), 0u) << choice->GetName();
  EXPECT_EQ(frame->findRow("y = sqrt(x) {x>0}"), 9);
  EXPECT_EQ(frame->findRow("x = y^2 - 4 {-2.5<y<2.5}"), 7);
  EXPECT_EQ(frame->findRow("r = 2 + 2cos(t) {0<t<2pi}"), 5);
  EXPECT_TRUE(frame->graphView->animating) << "the last entry's slide";
}

// A whole session on the demonstration file: every entry plotted, every tool
// run once by a click on the graph and once by its buttons, then rows
// removed, everything cleared and the window closed. Run under the
// sanitizers, it shows that nothing leaks or is touched after it went.
TEST_F(Demonstration, EveryToolWorksByClickAndByButton) {
  frame->drawSlowly = false;
  wxtest::MessageBoxRecorder recorder;
  for (unsigned entry = 0; entry < frame->expressionBox->GetCount(); ++entry) plotEntry(*frame, entry);
  frame->graphView->stopAnimation();
  const wxString cubic = "y = (x^3 - 12x)/8";
  const wxString line = "y = 0.5x + 1";
  const wxString sine = "y = sin(x)";

  const auto pick = [](wxChoice* choice, const wxString& label) {
    const int entry = choice->FindString(label, true);
    ASSERT_NE(entry, wxNOT_FOUND) << label.utf8_string();
    choice->SetSelection(entry);
  };
  const auto command = [this](wxEventType type, int id) {
    wxCommandEvent event(type, id);
    frame->ProcessWindowEvent(event);
  };
  // A left-button release on the graph, where the mouse would be.
  const auto clickGraph = [this, &command](int tool, double x, double y) {
    command(wxEVT_MENU, tool);
    wxMouseEvent release(wxEVT_LEFT_UP);
    release.SetPosition(wxPoint(frame->graphView->toPixelX(x), frame->graphView->toPixelY(y)));
    frame->graphView->ProcessWindowEvent(release);
  };
  const auto rows = [this] { return frame->displayedList->GetItemCount(); };
  const auto markers = [this] { return frame->graphView->markers().size(); };
  const auto topRow = [this] { return frame->displayedList->GetItemText(0); };

  pick(frame->solverChoice, cubic);
  clickGraph(curvix::SolverTool, 1, 3);
  // The click lands on the pixel nearest x = 1, on one side of it or the other.
  const wxString nearOne = frame->solverResult->GetLabel();
  EXPECT_TRUE(nearOne.StartsWith("Solution at [1.0") || nearOne.StartsWith("Solution at [0.99")) << nearOne;
  frame->solverXText->ChangeValue("2");
  command(wxEVT_BUTTON, curvix::SolveYButtonId);
  EXPECT_EQ(frame->solverResult->GetLabel(), "Solution at [2, -2]");
  frame->solverYText->ChangeValue("0");
  frame->solverXText->ChangeValue("3.5");
  command(wxEVT_BUTTON, curvix::SolveXButtonId);
  EXPECT_EQ(frame->solverResult->GetLabel(), "Solution at [3.464, 0]");

  pick(frame->xInterceptChoice, cubic);
  clickGraph(curvix::XInterceptTool, 3.3, 0.2);
  EXPECT_EQ(frame->xInterceptResult->GetLabel(), "x-intercept at x = 3.464");
  pick(frame->yInterceptChoice, line);
  clickGraph(curvix::YInterceptTool, 0.2, 0.7);
  EXPECT_EQ(frame->yInterceptResult->GetLabel(), "y-intercept at y = 1");
  pick(frame->intersectChoice1, cubic);
  pick(frame->intersectChoice2, line);
  clickGraph(curvix::IntersectTool, -0.5, 0.7);
  EXPECT_TRUE(frame->intersectResult->GetLabel().StartsWith("Intersect at [-0.508")) << frame->intersectResult->GetLabel();
  pick(frame->optimumChoice, cubic);
  clickGraph(curvix::OptimumTool, 1.8, -2);
  EXPECT_EQ(frame->optimumResult->GetLabel(), "Optimum at [2, -2]");
  EXPECT_EQ(markers(), 7u);

  pick(frame->tangentChoice, sine);
  clickGraph(curvix::TangentTool, 0, 0.5);
  // The tangent at the pixel nearest x = 0: the line y = x, or all but.
  const wxString nearOrigin = topRow();
  EXPECT_TRUE(nearOrigin == "y = x" || nearOrigin.StartsWith("y = 0.9999")) << nearOrigin;
  frame->tangentXText->ChangeValue("3.14159265");
  command(wxEVT_BUTTON, curvix::TangentButtonId);
  EXPECT_EQ(topRow(), "y = -x + 3.1416");
  pick(frame->deriv1Choice, sine);
  clickGraph(curvix::Deriv1Tool, 4, 4);
  command(wxEVT_BUTTON, curvix::Deriv1ButtonId);
  EXPECT_EQ(topRow(), "1st deriv (y = sin(x))");
  pick(frame->deriv2Choice, cubic);
  clickGraph(curvix::Deriv2Tool, 4, 4);
  command(wxEVT_BUTTON, curvix::Deriv2ButtonId);
  EXPECT_EQ(topRow(), "2nd deriv (y = (x^3 - 12x)/8)");
  pick(frame->defIntChoice, sine);
  const int beforeIntegral = rows();
  clickGraph(curvix::DefIntTool, 1, 1);
  EXPECT_EQ(rows(), beforeIntegral) << "the Definite Integral takes no clicks";
  command(wxEVT_BUTTON, curvix::DefIntAreaButtonId);
  EXPECT_EQ(frame->defIntResult->GetLabel(), "Area = 2.002058");
  command(wxEVT_BUTTON, curvix::DefIntIntegralButtonId);
  EXPECT_EQ(frame->defIntResult->GetLabel(), "Integral = 2.002058");
  pick(frame->integrateChoice, "dy/dx = x - y");
  clickGraph(curvix::IntegrateTool, 0, 1);
  EXPECT_EQ(topRow(), "Integral (dy/dx = x - y)");
  command(wxEVT_BUTTON, curvix::IntegrateButtonId);
  pick(frame->inverseChoice, "y = 2^x");
  clickGraph(curvix::InverseTool, -3, -3);
  command(wxEVT_BUTTON, curvix::InverseButtonId);
  EXPECT_EQ(topRow(), "Inverse (y = 2^x)");
  // The buttons after the clicks repeat the derivatives, the inverse and the
  // bars: those rows are not added again, and the last one is selected.
  EXPECT_EQ(rows(), 13 + 8);
  EXPECT_EQ(frame->displayedList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 0);
  EXPECT_EQ(frame->displayedList->GetSelectedItemCount(), 1);
  EXPECT_TRUE(recorder.messages().empty());

  // Remove a few rows, the cubic's among them, which takes its markers.
  frame->displayedList->SetItemState(0, 0, wxLIST_STATE_SELECTED);
  for (const wxString& label : {cubic, sine, nearOrigin}) {
    frame->displayedList->SetItemState(frame->findRow(label), wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  }
  command(wxEVT_BUTTON, curvix::RemoveButtonId);
  EXPECT_EQ(rows(), 13 + 8 - 3);
  EXPECT_EQ(markers(), 1u) << "only the line's y-intercept is left";
  for (wxChoice* choice : frame->functionChoices()) EXPECT_EQ(choice->FindString(cubic, true), wxNOT_FOUND);
  command(wxEVT_BUTTON, curvix::ClearAllButtonId);
  EXPECT_EQ(rows(), 0);
  EXPECT_EQ(markers(), 0u);
  EXPECT_EQ(frame->graphView->getDataSetCount(), 0);
  EXPECT_EQ(frame->functionList.count(), 0);
  frame->Close(true);
  ASSERT_TRUE(wxtest::runEventLoopUntil([this] { return !wxTopLevelWindows.Find(frame); }));
  frame = nullptr;
  EXPECT_TRUE(recorder.messages().empty());
}

class DemonstrationPicture : public Demonstration {};

TEST_F(DemonstrationPicture, WritesAPictureOfTheWindow) {
  frame->drawSlowly = false;
  for (unsigned entry : {0u, 1u, 2u, 6u, 9u}) plotEntry(*frame, entry);
  writeWindowPicture(*frame, CURVIX_PICTURE_DIR, "curvix-main-window.png");
}

}  // namespace
