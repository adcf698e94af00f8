// Every button, menu command, graph-view notification, check box and close
// reaches its own handler; the catch-all menu handler gets only the tools,
// Clear, Graph Properties and Exit.

#include <string>
#include <vector>

#include "curvix/tests/mainWindowFixture.h"

namespace {

using Reached = std::vector<std::string>;

TEST_F(MainWindow, ButtonsReachTheirHandlers) {
  const std::pair<wxButton* GraphFrame::*, const char*> buttons[] = {
      {&GraphFrame::plotButton, "onPlot"},
      {&GraphFrame::removeButton, "onRemove"},
      {&GraphFrame::clearAllButton, "onClearAll"},
      {&GraphFrame::solveYButton, "onSolveY"},
      {&GraphFrame::solveXButton, "onSolveX"},
      {&GraphFrame::tangentButton, "onTangent"},
      {&GraphFrame::deriv1Button, "onFirstDerivative"},
      {&GraphFrame::deriv2Button, "onSecondDerivative"},
      {&GraphFrame::integrateButton, "onIntegrate"},
      {&GraphFrame::inverseButton, "onInverse"},
      {&GraphFrame::defIntAreaButton, "onDefIntegralArea"},
      {&GraphFrame::defIntIntegralButton, "onDefIntegral"},
  };
  for (const auto& [button, handler] : buttons) {
    SCOPED_TRACE(handler);
    frame->reachedStubs.clear();
    click(frame->*button);
    EXPECT_EQ(frame->reachedStubs, Reached{handler});
  }
}

// The Integral button shares id 12 with Graph Properties.
TEST_F(MainWindow, IntegralButtonNeverOpensTheGraphProperties) {
  click(frame->defIntIntegralButton);
  EXPECT_EQ(propertiesWindows(), 0);
  EXPECT_EQ(frame->shownToolSizer, frame->toolSizers[0]);
}

TEST_F(MainWindow, CommandsWithHandlersOfTheirOwnNeverReachTheCatchAll) {
  const std::pair<int, const char*> commands[] = {
      {13, "onRadianMode"},  {14, "onDegreeMode"}, {15, "onCopyToClipboard"}, {16, "onDrawSlowly"},
      {18, "onZoomRectangle"}, {19, "onZoomOut"}, {20, "onDefaultZoom"},
  };
  for (const auto& [id, handler] : commands) {
    SCOPED_TRACE(handler);
    frame->reachedStubs.clear();
    choose(id);
    EXPECT_EQ(frame->reachedStubs, Reached{handler});
    EXPECT_EQ(frame->shownToolSizer, frame->toolSizers[0]);
  }
  wxtest::MessageBoxRecorder recorder;
  frame->reachedStubs.clear();
  choose(wxID_ABOUT);
  EXPECT_EQ(recorder.messages().size(), 1u);
  EXPECT_TRUE(frame->reachedStubs.empty());
}

TEST_F(MainWindow, ClearAndGraphPropertiesGoThroughTheCatchAll) {
  frame->reachedStubs.clear();
  choose(11);
  EXPECT_EQ(frame->reachedStubs, Reached{"onClearAll"});
  choose(12);
  EXPECT_EQ(propertiesWindows(), 1);
  clickTool(12);
  EXPECT_EQ(propertiesWindows(), 2) << "every command opens another window";
}

TEST_F(MainWindow, UnknownCommandsAreIgnored) {
  frame->reachedStubs.clear();
  for (int id : {0, 17, 22, 999}) {
    wxCommandEvent event(wxEVT_MENU, id);
    frame->ProcessWindowEvent(event);
  }
  EXPECT_TRUE(frame->reachedStubs.empty());
  EXPECT_EQ(frame->shownToolSizer, frame->toolSizers[0]);
  EXPECT_EQ(propertiesWindows(), 0);
  EXPECT_FALSE(frame->IsBeingDeleted());
}

TEST_F(MainWindow, ExpressionBoxAndGraphViewReachTheirHandlers) {
  frame->reachedStubs.clear();
  wxCommandEvent picked(wxEVT_COMBOBOX, frame->expressionBox->GetId());
  picked.SetInt(2);
  frame->expressionBox->ProcessWindowEvent(picked);
  frame->graphView->sendTraceDoneEvent(0);
  frame->graphView->sendViewChangedEvent(0);
  frame->graphView->sendPropertiesChangedEvent();
  EXPECT_EQ(frame->reachedStubs, (Reached{"onExpressionSelected", "onCoordSysReady", "onCoordSysChanged",
                                          "onCoordSysPropertiesApplied"}));
}

TEST_F(MainWindow, AutomaticOptionsBoxSwitchesTheManualOptions) {
  wxWindow* manual[] = {frame->stepSizeText, frame->stepsText, frame->methodBox};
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
