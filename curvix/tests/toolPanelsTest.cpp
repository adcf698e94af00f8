// The controls' start values and fonts, the one tool panel shown, and how
// the window's room is shared when it is resized. Sizes are compared as
// relations, never as pixel counts, since fonts and themes set them.

#include <wx/settings.h>

#include "curvix/tests/mainWindowFixture.h"

namespace {

// The label of a static text or button, or the value of a text field.
wxString shownText(wxWindow* window) {
  // A text field's label is not what it shows, so its value is read; every other window falls back
  // to its label.
  if (auto* field = dynamic_cast<wxTextCtrl*>(window)) return field->GetValue();
  return window->GetLabel();
}

TEST_F(MainWindow, ControlsStartWithTheirTexts) {
  // An "&" in a button label marks its mnemonic letter, and each "\n" in a help text is a line
  // break as shown. Fields that start empty are compared with "".
  const std::pair<wxWindow*, const char*> texts[] = {
      {frame->expressionLabel, "Expression:"},
      {frame->plotButton, "&Plot"},
      {frame->domainMinLabel, "Domain - Min:"},
      {frame->domainMaxLabel, "Max:"},
      {frame->listLabel, " Displayed Functions:"},
      {frame->removeButton, "&Remove"},
      {frame->clearAllButton, "&Clear All"},
      {frame->instructionsLabel, "Instructions:"},
      {frame->instructionsText, ""},
      {frame->solverTitle, "Current Tool: Solver"},
      {frame->solverXText, ""},
      {frame->solverYText, ""},
      {frame->solveYButton, "Solve &Y"},
      {frame->solveXButton, "Solve &X"},
      {frame->solverResult, "Solution at [x, y]"},
      {frame->xInterceptTitle, "Current Tool: x - Intercepts"},
      {frame->xInterceptHelp,
       "Click near an x-intercept for \nthe selected function to\ncreate a marker on it and to\ndisplay its position "
       "below."},
      {frame->xInterceptResult, "x-intercept at x = ?"},
      {frame->yInterceptTitle, "Current Tool: y - Intercepts"},
      {frame->yInterceptResult, "y-intercept at y = ?"},
      {frame->intersectTitle, "Current Tool: Intersections"},
      {frame->intersectResult, "Intersect at [x, y]"},
      {frame->tangentTitle, "Current Tool: Tangent"},
      {frame->tangentButton, "&Display"},
      {frame->tangentResult, "Slope of tangent = ?"},
      {frame->deriv1Title, "Current Tool: First Derivative"},
      {frame->deriv2Title, "Current Tool: 2nd Derivative"},
      {frame->optimumTitle, "Current Tool: Optimum"},
      {frame->optimumResult, "Optimum at [x, y]"},
      {frame->defIntTitle, "Current Tool: Definite Integral"},
      {frame->defIntStartLabel, "Domain start:"},
      {frame->defIntStartText, "0"},
      {frame->defIntEndLabel, "Domain end:"},
      {frame->defIntEndText, "1"},
      {frame->defIntIntervalsLabel, "No. intervals:"},
      {frame->defIntIntervalsText, "100"},
      {frame->defIntAreaButton, "&Area"},
      {frame->defIntIntegralButton, "&Integral"},
      {frame->defIntResult, "Integral = ?"},
      {frame->integrateTitle, "Current Tool: Integrate"},
      {frame->autoOptionsCheck, "Use automatic options"},
      {frame->stepSizeText, "0.01"},
      {frame->stepsText, "1000"},
      {frame->initialLabel, "Initial Condition:"},
      {frame->initialXText, "0"},
      {frame->initialYText, "0"},
      {frame->integrateButton, "&Display"},
      {frame->inverseTitle, "Current Tool: Inverse"},
      {frame->inverseHelp, "Click the display button\nbelow to graph the inverse\nof the above selected\nfunction."},
  };
  for (const auto& [window, text] : texts) EXPECT_EQ(shownText(window), text) << text;
}

// No function is plotted at start, so every function choice is empty with no selection. The
// integration type starts at index 1, "Midpt", and the method at "x-step". Automatic options start
// checked, so step size, steps and method are disabled, while the initial condition stays
// editable.
TEST_F(MainWindow, ToolOptionsStartAtTheGraphFileDefaults) {
  for (wxChoice* choice : frame->functionChoices()) {
    EXPECT_TRUE(choice->IsEmpty());
    EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
  }
  ASSERT_EQ(frame->defIntTypeBox->GetCount(), 3u);
  EXPECT_EQ(frame->defIntTypeBox->GetString(0), " Left");
  EXPECT_EQ(frame->defIntTypeBox->GetString(1), "Midpt");
  EXPECT_EQ(frame->defIntTypeBox->GetString(2), "Right");
  EXPECT_EQ(frame->defIntTypeBox->GetSelection(), 1);
  EXPECT_EQ(frame->defIntTypeBox->GetLabel(), "Integration Type");
  ASSERT_EQ(frame->methodBox->GetCount(), 2u);
  EXPECT_EQ(frame->methodBox->GetString(0), "x-step");
  EXPECT_EQ(frame->methodBox->GetString(1), "arc-step");
  EXPECT_EQ(frame->methodBox->GetSelection(), 0);
  EXPECT_EQ(frame->methodBox->GetLabel(), "Integration method");
  EXPECT_TRUE(frame->autoOptionsCheck->IsChecked());
  EXPECT_FALSE(frame->stepSizeText->IsEnabled());
  EXPECT_FALSE(frame->stepsText->IsEnabled());
  EXPECT_FALSE(frame->methodBox->IsEnabled());
  EXPECT_TRUE(frame->initialXText->IsEnabled());
  // The instructions area is multi-line and read-only.
  EXPECT_TRUE(frame->instructionsText->HasFlag(wxTE_MULTILINE));
  EXPECT_FALSE(frame->instructionsText->IsEditable());
}

// With wxLC_SINGLE_SEL absent, the report list allows several rows to be selected. lastItem starts
// at -1 while the list is empty.
TEST_F(MainWindow, DisplayedListIsAnEmptyReportWithOneColumn) {
  ListCtrlWithTips* list = frame->displayedList;
  EXPECT_EQ(list->GetName(), "listCtrlWithTips");
  EXPECT_TRUE(list->HasFlag(wxLC_REPORT));
  EXPECT_TRUE(list->HasFlag(wxLC_NO_HEADER));
  EXPECT_FALSE(list->HasFlag(wxLC_SINGLE_SEL));
  EXPECT_EQ(list->GetColumnCount(), 1);
  // The one column spans the list's client width, so no horizontal scroll bar appears.
  EXPECT_EQ(list->GetColumnWidth(0), list->GetClientSize().x) << "the column fills the list";
  EXPECT_EQ(list->GetItemCount(), 0);
  EXPECT_EQ(list->lastItem, -1);
}

TEST_F(MainWindow, TitlesCaptionsButtonsAndResultsAreBoldHelpIsTenPoints) {
  // The normal weight is read from the system's default GUI font, so the plain-control check holds
  // under any theme.
  const int normal = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetWeight();
  for (wxWindow* window : {static_cast<wxWindow*>(frame->expressionLabel), static_cast<wxWindow*>(frame->plotButton),
                           static_cast<wxWindow*>(frame->listLabel), static_cast<wxWindow*>(frame->solverTitle),
                           static_cast<wxWindow*>(frame->solverXLabel), static_cast<wxWindow*>(frame->solveYButton),
                           static_cast<wxWindow*>(frame->solverResult), static_cast<wxWindow*>(frame->autoOptionsCheck),
                           static_cast<wxWindow*>(frame->defIntIntervalsLabel),
                           static_cast<wxWindow*>(frame->inverseButton)}) {
    EXPECT_EQ(window->GetFont().GetWeight(), wxFONTWEIGHT_BOLD) << shownText(window);
  }
  // Every help text is fixed at 10 points in normal weight, whatever the system font.
  for (wxWindow* help : {frame->xInterceptHelp, frame->yInterceptHelp, frame->intersectHelp, frame->tangentHelp,
                         frame->deriv1Help, frame->deriv2Help, frame->optimumHelp, frame->inverseHelp}) {
    EXPECT_EQ(help->GetFont().GetPointSize(), 10);
    EXPECT_EQ(help->GetFont().GetWeight(), wxFONTWEIGHT_NORMAL);
  }
  for (wxWindow* plain : {static_cast<wxWindow*>(frame->expressionBox), static_cast<wxWindow*>(frame->solverChoice),
                          static_cast<wxWindow*>(frame->solverXText), static_cast<wxWindow*>(frame->defIntTypeBox),
                          static_cast<wxWindow*>(frame->displayedList)}) {
    EXPECT_EQ(plain->GetFont().GetWeight(), normal) << plain->GetName();
  }
}

// The solver's sizer is index 0 in toolSizers and is the one shownToolSizer names. Each of the
// others is hidden in sideSizer.
TEST_F(MainWindow, OnlyTheSolverPanelIsShown) {
  EXPECT_EQ(frame->shownToolSizer, frame->toolSizers[0]);
  for (std::size_t i = 0; i < frame->toolSizers.size(); ++i) {
    EXPECT_EQ(frame->sideSizer->IsShown(frame->toolSizers[i]), i == 0) << "panel " << i;
  }
  EXPECT_TRUE(frame->solverTitle->IsShown());
  EXPECT_TRUE(frame->solverResult->IsShown());
  for (wxWindow* hidden : {static_cast<wxWindow*>(frame->xInterceptTitle), static_cast<wxWindow*>(frame->tangentXText),
                           static_cast<wxWindow*>(frame->defIntTypeBox), static_cast<wxWindow*>(frame->integrateButton),
                           static_cast<wxWindow*>(frame->inverseChoice)}) {
    // IsShownOnScreen is false when the window or any of its parents is hidden, so a control
    // inside a hidden panel fails it.
    EXPECT_FALSE(hidden->IsShownOnScreen()) << shownText(hidden);
  }
}

// Screen coordinates let controls with different parents be compared directly.
wxRect rectOf(wxWindow* window) { return window->GetScreenRect(); }

// A new frame size may not take effect at once, for example under a window manager. The loop waits
// up to five seconds for the frame to report it, then flushes events so the sizers lay out again.
void resize(GraphFrame* frame, wxSize size) {
  frame->SetSize(size);
  wxtest::runEventLoopUntil([&] { return frame->GetSize() == size; }, std::chrono::seconds(5));
  wxtest::flushEvents();
}

// The frame grows by 200 x 120. The graph view takes all of both, and the expression box widens by
// the same 200. The side column keeps its width and moves right by 200, and the list takes all 120
// of the added height.
TEST_F(MainWindow, ResizingGivesTheExtraRoomToTheGraphColumnOnly) {
  const wxSize start = frame->GetSize();
  const wxRect view = rectOf(frame->graphView);
  const wxRect box = rectOf(frame->expressionBox);
  const wxRect list = rectOf(frame->displayedList);
  const wxRect clear = rectOf(frame->clearAllButton);
  resize(frame, start + wxSize(200, 120));
  ASSERT_EQ(frame->GetSize(), start + wxSize(200, 120));

  EXPECT_EQ(rectOf(frame->graphView).GetWidth(), view.GetWidth() + 200);
  EXPECT_EQ(rectOf(frame->graphView).GetHeight(), view.GetHeight() + 120);
  EXPECT_EQ(rectOf(frame->expressionBox).GetWidth(), box.GetWidth() + 200);
  EXPECT_EQ(rectOf(frame->displayedList).GetWidth(), list.GetWidth()) << "the side column keeps its width";
  EXPECT_EQ(rectOf(frame->clearAllButton).GetWidth(), clear.GetWidth());
  EXPECT_EQ(rectOf(frame->displayedList).GetX(), list.GetX() + 200);
  EXPECT_EQ(rectOf(frame->displayedList).GetHeight(), list.GetHeight() + 120)
      << "the list is the side column's one stretching item";
}

// GetMinSize is the fitted minimum. The frame must start at least that big, at least as wide as
// the tool bar, and with a graph view of at least 556 x 433.
TEST_F(MainWindow, NeverSmallerThanFittedWhateverPanelIsShown) {
  const wxSize fitted = frame->GetMinSize();
  const wxSize start = frame->GetSize();
  EXPECT_GE(start.x, fitted.x);
  EXPECT_GE(start.y, fitted.y);
  EXPECT_LE(fitted.y, 680) << "short enough for a 1366 x 768 screen under a desktop's top bar";
  EXPECT_GE(start.x, frame->toolBar->GetBestSize().x) << "every tool shows";
  EXPECT_GE(frame->graphView->GetSize().x, 556);
  EXPECT_GE(frame->graphView->GetSize().y, 433);
  const int sideWidth = rectOf(frame->clearAllButton).GetWidth();
  // Switching among these tools must change neither the minimum, the size nor the side column's
  // width.
  for (int tool : {8, 9, 21, 2, 1}) {
    choose(tool);
    wxtest::flushEvents();
    EXPECT_EQ(frame->GetMinSize(), fitted) << "tool " << tool;
    EXPECT_EQ(frame->GetSize(), start) << "tool " << tool;
    EXPECT_EQ(rectOf(frame->clearAllButton).GetWidth(), sideWidth) << "tool " << tool;
  }
  // A request 150 pixels below the fitted size in each direction must be refused, leaving the
  // frame at least fitted.
  frame->SetSize(fitted - wxSize(150, 150));
  wxtest::flushEvents();
  EXPECT_GE(frame->GetSize().x, fitted.x);
  EXPECT_GE(frame->GetSize().y, fitted.y);
}

// Every labelled control gets at least the room its label needs in its own
// font, in whichever panel it lies: no label is cut off. Text fields keep
// the narrower widths they are made with.
TEST_F(MainWindow, NoPanelCutsOffItsControls) {
  // Each tool is chosen in turn, and its shown windows are gathered on two levels: those in the
  // shown tool sizer, then those inside any window that has its own sizer.
  for (int tool : {1, 2, 3, 4, 21, 5, 6, 7, 8, 9, 10}) {
    choose(tool);
    wxtest::flushEvents();
    // The panel's heading, and what its scrolling area holds.
    std::vector<wxWindow*> windows;
    collectShownWindows(*frame->shownToolSizer, windows);
    // The loop walks a copy, because collectShownWindows appends to windows, which would
    // invalidate a loop over the vector itself.
    for (wxWindow* area : std::vector<wxWindow*>(windows)) {
      if (area->GetSizer()) collectShownWindows(*area->GetSizer(), windows);
    }
    for (wxWindow* window : windows) {
      // Text fields keep their narrower widths, and windows with sizers only hold other windows,
      // so both are skipped.
      if (dynamic_cast<wxTextCtrl*>(window) || window->GetSizer()) continue;
      // Dropping the cached best size makes GetBestSize measure the label again in the window's
      // current font.
      window->InvalidateBestSize();
      EXPECT_GE(window->GetSize().x, window->GetBestSize().x) << "tool " << tool << ": " << shownText(window);
      EXPECT_GE(window->GetSize().y, window->GetBestSize().y) << "tool " << tool << ": " << shownText(window);
    }
  }
}

}  // namespace
