// Every button, menu command, graph-view notification, check box and close
// reaches its own handler; the catch-all menu handler gets only the tools,
// Clear, Graph Properties and Exit.

#include <functional>
#include <vector>

#include <wx/clipbrd.h>

#include "curvix/tests/mainWindowFixture.h"

namespace {

// Each tool button runs its own tool: the row, result or message only that
// tool makes.
TEST_F(QuickWindow, ToolButtonsReachTheirHandlers) {
  // Plotting y = x^2 gives every tool a function to act on, and the fields are set so each result
  // can be worked by hand: y at x = 3 is 9, the x where y = 4 is 2, and the tangent at x = 1 has
  // slope 2, which gives y = 2x - 1.
  plot("y = x^2");
  frame->solverXText->ChangeValue("3");
  frame->solverYText->ChangeValue("4");
  frame->tangentXText->ChangeValue("1");
  // Tools that add a curve are checked through the top row, because a new row goes to the top of
  // the displayed list.
  const auto topRow = [this] { return frame->displayedList->GetItemText(0); };
  const struct {
    // A pointer to member lets the table name each button before any frame exists; it is applied
    // to the live frame only when clicked.
    wxButton* GraphFrame::*button;
    std::function<wxString()> effect;
    wxString expected;
  } buttons[] = {
      {&GraphFrame::solveYButton, [this] { return frame->solverResult->GetLabel(); }, "Solution at [3, 9]"},
      {&GraphFrame::solveXButton, [this] { return frame->solverResult->GetLabel(); }, "Solution at [2, 4]"},
      {&GraphFrame::tangentButton, topRow, "y = 2x - 1"},
      {&GraphFrame::deriv1Button, topRow, "1st deriv (y = x^2)"},
      {&GraphFrame::deriv2Button, topRow, "2nd deriv (y = x^2)"},
      {&GraphFrame::integrateButton, topRow, "Integral (y = x^2)"},
      {&GraphFrame::inverseButton, topRow, "Inverse (y = x^2)"},
      {&GraphFrame::defIntAreaButton, [this] { return frame->defIntResult->GetLabel(); }, "Area = 0.333325"},
      {&GraphFrame::defIntIntegralButton, [this] { return frame->defIntResult->GetLabel(); }, "Integral = 0.333325"},
  };
  for (const auto& b : buttons) {
    // All cases share one EXPECT line, so tracing the expected text tells which button failed.
    SCOPED_TRACE(b.expected.utf8_string());
    click(frame->*b.button);
    EXPECT_EQ(b.effect(), b.expected);
  }
}

TEST_F(QuickWindow, PlotRemoveAndClearAllButtonsReachTheirHandlers) {
  plot("y = x");
  plot("y = 2x");
  EXPECT_EQ(frame->displayedList->GetItemCount(), 2);
  // With no row selected, Remove takes the top row, which is the newer y = 2x, so y = x is left.
  click(frame->removeButton);
  EXPECT_EQ(rowLabels(*frame), std::vector<wxString>{"y = x"});
  click(frame->clearAllButton);
  EXPECT_EQ(frame->displayedList->GetItemCount(), 0);
}

// The Integral button shares id 12 with Graph Properties.
TEST_F(MainWindow, IntegralButtonNeverOpensTheGraphProperties) {
  // Id 12 sent as a menu command opens a properties window, as a later test shows, so these checks
  // show the button's event stayed with its own handler.
  click(frame->defIntIntegralButton);
  EXPECT_EQ(propertiesWindows(), 0);
  EXPECT_EQ(frame->shownToolSizer, frame->toolSizers[0]);
}

TEST_F(MainWindow, CommandsWithHandlersOfTheirOwnNeverReachTheCatchAll) {
  // The view is taken before any command runs: zoom out is then expected to double xmax, and
  // default zoom, which runs after it, to bring xmax back to this value.
  const viewRect start = frame->graphView->getView();
  // The clipboard is emptied first, so the copy check can find a bitmap only if command 15 put one
  // there.
  wxTheClipboard->Open();
  wxTheClipboard->Clear();
  wxTheClipboard->Close();
  // Degree mode runs before radian mode and both read the global angleMode, so each command must
  // set its own value; a value that was already right cannot pass both.
  const struct {
    int id;
    const char* what;
    std::function<bool()> done;
  } commands[] = {
      {14, "degree mode", [] { return angleMode == 1; }},
      {13, "radian mode", [] { return angleMode == 0; }},
      {15, "copy to clipboard",
       [] {
         // The clipboard is closed only if it opened, so a failed open has nothing to release and
         // the check simply fails.
         const bool open = wxTheClipboard->Open();
         const bool copied = open && wxTheClipboard->IsSupported(wxDF_BITMAP);
         if (open) wxTheClipboard->Close();
         return copied;
       }},
      {16, "draw slowly", [this] { return !frame->drawSlowly; }},
      {18, "zoom to rectangle", [this] { return frame->graphView->isZoomBoxMode(); }},
      {19, "zoom out", [this, start] { return frame->graphView->getView().xmax == 2 * start.xmax; }},
      {20, "default zoom", [this, start] { return frame->graphView->getView().xmax == start.xmax; }},
  };
  for (const auto& c : commands) {
    SCOPED_TRACE(c.what);
    choose(c.id);
    EXPECT_TRUE(c.done());
    // A switch of the tool panel here would mean the command also reached the catch-all, which
    // handles the tools.
    EXPECT_EQ(frame->shownToolSizer, frame->toolSizers[0]);
  }
  // The recorder counts the message boxes shown while it lives; About must show exactly one.
  wxtest::MessageBoxRecorder recorder;
  choose(wxID_ABOUT);
  EXPECT_EQ(recorder.messages().size(), 1u);
  EXPECT_EQ(frame->shownToolSizer, frame->toolSizers[0]);
}

TEST_F(QuickWindow, ClearAndGraphPropertiesGoThroughTheCatchAll) {
  plot("y = x");
  // Command 11 empties the displayed list, which is what Clear does.
  choose(11);
  EXPECT_EQ(frame->displayedList->GetItemCount(), 0);
  choose(12);
  EXPECT_EQ(propertiesWindows(), 1);
  // clickTool(12) reaches the same command by a second route and opens a second window, so the
  // window from the first command is not reused.
  clickTool(12);
  EXPECT_EQ(propertiesWindows(), 2) << "every command opens another window";
}

TEST_F(MainWindow, UnknownCommandsAreIgnored) {
  // Id 0 and ids beside the handled ones must change nothing: the panel stays, no properties
  // window opens, and the frame is not closed.
  for (int id : {0, 17, 22, 999}) {
    wxCommandEvent event(wxEVT_MENU, id);
    frame->ProcessWindowEvent(event);
  }
  EXPECT_EQ(frame->shownToolSizer, frame->toolSizers[0]);
  EXPECT_EQ(propertiesWindows(), 0);
  EXPECT_FALSE(frame->IsBeingDeleted());
}

// The three notifications the view sends reach the frame: the end of a trace
// shows the waiting curve, a view change samples the rows again, applied
// properties end the zoom history.
TEST_F(QuickWindow, GraphViewNotificationsReachTheirHandlers) {
  plot("y = x");
  dataSet waiting;
  const int waitingId = frame->graphView->addDataSet(waiting);
  frame->pendingCurveId = waitingId;
  // The notification carries id 0, which matches no data set, yet the pending id is still expected
  // to clear, which shows the frame's handler ran.
  frame->graphView->sendTraceDoneEvent(0);
  EXPECT_EQ(frame->pendingCurveId, 0);

  // Narrowing the range to [-1, 1] makes the resample visible: the point count stays the same,
  // while the first sample moves to x = -1.
  frame->graphView->setXRange(-1, 1);
  frame->graphView->updateView();
  const int before = curveOfRow(0)->getPointCount();
  frame->graphView->sendViewChangedEvent(0);
  EXPECT_EQ(curveOfRow(0)->getPointCount(), before) << "one sample per pixel, whatever the range";
  EXPECT_DOUBLE_EQ(curveOfRow(0)->runs.front().front().x, -1);

  // pushView puts one entry in the zoom history, so its absence afterwards can only come from the
  // properties notification.
  frame->graphView->pushView();
  frame->graphView->sendPropertiesChangedEvent();
  EXPECT_FALSE(frame->graphView->hasZoomHistory());
}

TEST_F(MainWindow, AutomaticOptionsBoxSwitchesTheManualOptions) {
  wxWindow* manual[] = {frame->stepSizeText, frame->stepsText, frame->methodBox};
  // SetValue alone sends no event, so clickBox also sends the wxEVT_CHECKBOX event a real click
  // would, with its int and event object set.
  const auto clickBox = [&](bool tick) {
    frame->autoOptionsCheck->SetValue(tick);
    wxCommandEvent event(wxEVT_CHECKBOX, frame->autoOptionsCheck->GetId());
    event.SetInt(tick ? 1 : 0);
    event.SetEventObject(frame->autoOptionsCheck);
    frame->autoOptionsCheck->ProcessWindowEvent(event);
  };
  clickBox(false);
  for (wxWindow* window : manual) EXPECT_TRUE(window->IsEnabled()) << window->GetName();
  clickBox(true);
  for (wxWindow* window : manual) EXPECT_FALSE(window->IsEnabled()) << window->GetName();
}

}  // namespace
