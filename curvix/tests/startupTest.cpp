// Start-up: which paths name a graph file, what the window offers without
// one, its title, icon and colours, About, Exit, and the yield of a long plot.

#include <string>
#include <vector>

#include <wx/app.h>

#include "curvix/samplingYield.h"
#include "curvix/tests/mainWindowFixture.h"

namespace {

const std::vector<wxString> samples = {"y = sin(x)",    "x = y^2", "x^2 + y^2 = 9", "r = 3sin(5t)",
                                       "x = 2cos(t); y = 2sin(3t)", "dy/dx = x + y"};

struct PathCase {
  const char* what;
  wxString path;
  bool namesFile;
};

const PathCase paths[] = {
    {"no argument", "", false},
    {"four characters", "abcd", false},
    {"four characters in eight bytes", wxString::FromUTF8("\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f"), false},
    {"five characters", "a.xml", true},
    {"a missing file", "/no/such/folder/graph.xml", true},
};

TEST(Startup, ShortPathsCountAsNoneAndOfferTheSamples) {
  for (const PathCase& c : paths) {
    SCOPED_TRACE(c.what);
    GraphFrame* frame = openMainWindow(c.path);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->GetTitle(), "Curvix");
    EXPECT_FALSE(frame->fileMode) << "none of these files can be read";
    if (c.namesFile) {
      EXPECT_TRUE(frame->expressionBox->IsListEmpty());
      EXPECT_EQ(frame->expressionBox->GetSelection(), wxNOT_FOUND);
      EXPECT_EQ(frame->expressionBox->GetValue(), "");
    } else {
      EXPECT_EQ(entries(*frame->expressionBox), samples);
      EXPECT_EQ(frame->expressionBox->GetSelection(), 0);
      EXPECT_EQ(frame->expressionBox->GetValue(), "y = sin(x)");
    }
    EXPECT_EQ(frame->domainMinText->GetValue(), "");
    EXPECT_EQ(frame->domainMaxText->GetValue(), "");
    EXPECT_FALSE(frame->instructionsText->IsShown());
    EXPECT_FALSE(frame->instructionsLabel->IsShown());
    EXPECT_TRUE(frame->drawSlowly);
    closeMainWindow(frame);
  }
}

TEST_F(MainWindow, HasItsIconAndItsColours) {
  ASSERT_TRUE(frame->GetIcon().IsOk());
  EXPECT_EQ(frame->GetIcon().GetWidth(), 32);
  EXPECT_EQ(frame->GetIcon().GetHeight(), 32);
  EXPECT_EQ(*frame->colourPurple, wxColour(176, 0, 255));
  EXPECT_EQ(*frame->colourCoral, wxColour(255, 127, 0));
  EXPECT_EQ(*frame->colourNavy, wxColour(35, 35, 142));
  EXPECT_EQ(*frame->colourSeaGreen, wxColour(35, 142, 107));
  EXPECT_EQ(*frame->colourMagenta, wxColour(255, 0, 255));
  EXPECT_EQ(frame->graphView->GetBackgroundColour(), wxColour(255, 255, 255));
  EXPECT_EQ(frame->colourIndex, 0);
  EXPECT_EQ(frame->pendingCurveId, 0);
  EXPECT_EQ(frame->pendingAnimationId, 0);
  EXPECT_FALSE(frame->pendingMoveBase);
  EXPECT_EQ(frame->GetDefaultItem(), frame->plotButton);

  // The cycle starts blue and comes to the named colours after four;
  // sampling with a code that is no way of sampling a function adds nothing,
  // not even the slope field any way of sampling draws for dy/dx.
  EXPECT_EQ(*frame->nextColour(), wxColour(0, 0, 255));
  for (int i = 0; i < 2; ++i) frame->nextColour();
  EXPECT_EQ(*frame->nextColour(), *frame->colourPurple);
  dataSet curve;
  const int id = frame->functionList.add("dy/dx = x");
  for (const int code : {0, 5, 6}) frame->sampleFunction(id, &curve, code);
  EXPECT_TRUE(curve.runs.empty());
  frame->sampleFunction(id, &curve, 1);
  EXPECT_FALSE(curve.runs.empty());
}

wxMouseEvent mouseAt(wxEventType type, int x, int y) {
  wxMouseEvent event(type);
  event.m_x = x;
  event.m_y = y;
  return event;
}

// The view tells the frame that made it where the mouse is and where it was
// released; a view made without a listener tells no one.
TEST_F(MainWindow, TheGraphViewReportsToItsFrame) {
  GraphCoordSys& view = *frame->graphView;
  frame->showCursorPosition(view.toWorldX(40), view.toWorldY(30));
  const wxString expected = frame->GetStatusBar()->GetStatusText(0);
  frame->GetStatusBar()->SetStatusText(wxEmptyString, 0);
  wxMouseEvent motion = mouseAt(wxEVT_MOTION, 40, 30);
  view.GetEventHandler()->ProcessEvent(motion);
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), expected);

  auto* alone = new GraphCoordSys(frame->mainPanel, wxID_ANY, wxDefaultPosition, wxSize(50, 50), 0, nullptr);
  frame->GetStatusBar()->SetStatusText(wxEmptyString, 0);
  for (wxEventType type : {wxEVT_MOTION, wxEVT_LEFT_UP}) {
    wxMouseEvent event = mouseAt(type, 10, 10);
    alone->GetEventHandler()->ProcessEvent(event);
  }
  alone->sendTraceDoneEvent(0);
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), wxEmptyString);
  alone->Destroy();
  wxtest::flushEvents();

  EXPECT_EQ(frame->graphView->GetId(), 11);
  EXPECT_TRUE(frame->graphView->HasFlag(wxSUNKEN_BORDER));
  EXPECT_TRUE(frame->graphView->HasFlag(wxFULL_REPAINT_ON_RESIZE));
  EXPECT_FALSE(frame->graphView->animating);
}

TEST_F(MainWindow, AboutNamesTheProgramAndItsVersion) {
  wxtest::MessageBoxRecorder recorder;
  choose(wxID_ABOUT);
  ASSERT_EQ(recorder.messages().size(), 1u);
  EXPECT_EQ(recorder.messages()[0].caption, "About Curvix");
  EXPECT_EQ(recorder.messages()[0].text, "Curvix\n\nVersion 1.0.9");
  EXPECT_EQ(recorder.messages()[0].style, wxOK | wxICON_INFORMATION);
}

// Closing empties everything first, and every row's record goes with it.
TEST_F(MainWindow, ExitGoesThroughTheCloseHandlerAndEndsTheWindow) {
  frame->drawSlowly = false;
  plot("y = x");
  ASSERT_EQ(frame->listRecords.size(), 1u);
  choose(wxID_EXIT);
  EXPECT_EQ(frame->displayedList->GetItemCount(), 0);
  EXPECT_EQ(frame->listRecords.size(), 0u);
  EXPECT_EQ(frame->graphView->getDataSetCount(), 0);
  EXPECT_TRUE(wxPendingDelete.Member(frame)) << "the toolkit destroys the window next";
}

// A frame that records what start-up asks of it, in order: a window manager
// that honours the request is not there under Xvfb.
class RecordingFrame : public wxFrame {
 public:
  RecordingFrame() : wxFrame(nullptr, wxID_ANY, "recording") {}
  void Maximize(bool maximize) override {
    calls.push_back(maximize ? "maximize" : "restore");
    wxFrame::Maximize(maximize);
  }
  bool Show(bool show) override {
    calls.push_back(show ? "show" : "hide");
    return wxFrame::Show(show);
  }
  std::vector<std::string> calls;
};

TEST(Startup, AMaximizeRequestIsMadeBeforeTheWindowShows) {
  const struct {
    bool requested;
    std::vector<std::string> calls;
  } cases[] = {{false, {"show"}}, {true, {"maximize", "show"}}};
  for (const auto& c : cases) {
    auto* window = new RecordingFrame;
    showMainWindow(*window, c.requested);
    EXPECT_EQ(window->calls, c.calls) << "requested " << c.requested;
    window->Destroy();
    wxtest::flushEvents();
  }
}

// The yield of a long plot handles what is waiting and says whether to go on;
// called from inside a yield it returns at once, without a toolkit assertion.
TEST(SamplingYield, HandlesPendingEventsAndAnswersTheCancelFlag) {
  bool handled = false;
  bool nestedAnswer = false;
  wxTheApp->CallAfter([&] {
    handled = true;
    nestedAnswer = samplingYield(0);
  });
  samplingCancelled = false;
  restartSamplingYield();
  EXPECT_TRUE(samplingYield(0));
  EXPECT_TRUE(handled);
  EXPECT_TRUE(nestedAnswer);

  // Right after a turn of the toolkit the next one waits, but the answer
  // follows the flag at once.
  bool handledAgain = false;
  wxTheApp->CallAfter([&] { handledAgain = true; });
  samplingCancelled = true;
  EXPECT_FALSE(samplingYield(0));
  EXPECT_FALSE(handledAgain);
  samplingCancelled = false;
  restartSamplingYield();
  EXPECT_TRUE(samplingYield(0));
  EXPECT_TRUE(handledAgain);
}

}  // namespace
