// A long random session against a real main window: plots of good and bad
// texts, tool switches, typed fields, choices, buttons and clicks, zooms,
// mode switches, removals, Clear All, applied properties, resizes and slow
// drawing switched on and off, some of the commands queued so that they land
// inside a long plot's turn of the toolkit. Nothing may crash, assert in the
// toolkit or leak (the sanitizer build checks the last), and the window's
// records must stay consistent throughout.
//
// CURVIX_SOAK_SEED and CURVIX_SOAK_ACTIONS set the seed and the number of
// actions, for a longer run by hand.

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "coordsys/coordSysProperties.h"
#include "curvix/commandIds.h"
#include "curvix/tests/mainWindowFixture.h"
#include "curvix/toolTable.h"

namespace {

using curvix::GraphListItem;

// Measured to stay within about two minutes in the sanitizer build on two
// slow cores, with the other tests running beside it.
constexpr unsigned defaultActions = 2000;
constexpr std::uint32_t defaultSeed = 2024;

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  return std::strtoull(text, nullptr, 10);
}

const std::vector<const char*> equations = {
    "y = x^2 - 3",   "y = sin(x)",  "y = x",     "y = -x + 2",     "y = 1/x",       "y = sqrt(x)",
    "y = exp(x/2)",  "y = tan(x)",  "x = y^2",   "x = sin(y)",     "x^2 + y^2 = 9", "x^2/16 + y^2/4 = 1",
    "x*y = 1",       "r = 2 + cos(t)", "x = cos(t); y = sin(2t)", "dy/dx = x - y", "dx/dt = y; dy/dt = -x",
    // Texts that are refused, or plot nothing in most views.
    "", "y = ", "y = x = 2", "abc", "y = sin(", "x = t; y = t )", ";;", "dy/dx = ", "y = sqrt(-1 - x^2)"};
const std::vector<const char*> domainTexts = {"", "", "", "0", "-2", "3", "abc", "1e400"};
const std::vector<const char*> fieldTexts = {"0",     "1",    "-2.5", " 3",   "4 ",   "",    "abc",
                                             "1e400", "-1e9", "1e3",  "1000", "0.01", "1000001", "7",
                                             "inf",   "1,5",  "1e-4", "100",  "-3",   "2"};

class Soak : public MainWindow {
 protected:
  Soak() : seed(static_cast<std::uint32_t>(fromEnvironment("CURVIX_SOAK_SEED", defaultSeed))) {
    random.seed(seed);
    frame->SetSize(1000, 750);
    wxtest::flushEvents();
  }

  int below(int count) { return count <= 0 ? 0 : static_cast<int>(random() % static_cast<unsigned>(count)); }
  template <class T>
  const T& any(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
  }
  bool oneIn(int n) { return below(n) == 0; }

  // Sent now, or queued to run at the toolkit's next turn, which may come
  // inside a long plot.
  void command(wxEventType type, int id) {
    if (oneIn(4)) {
      frame->GetEventHandler()->QueueEvent(new wxCommandEvent(type, id));
    } else {
      wxCommandEvent event(type, id);
      frame->ProcessWindowEvent(event);
    }
  }

  wxPoint anyPixel() {
    const wxSize size = frame->graphView->GetClientSize();
    return {below(size.x + 20) - 10, below(size.y + 20) - 10};
  }

  void mouse(wxEventType type, wxPoint at) {
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.SetEventObject(frame->graphView);
    frame->graphView->ProcessWindowEvent(event);
  }

  void plotAny() {
    frame->expressionBox->ChangeValue(any(equations));
    frame->domainMinText->ChangeValue(any(domainTexts));
    frame->domainMaxText->ChangeValue(oneIn(3) ? any(domainTexts) : "");
    command(wxEVT_BUTTON, curvix::PlotButtonId);
  }

  void typeIntoAField() {
    wxTextCtrl* fields[] = {frame->solverXText,    frame->solverYText,         frame->tangentXText,
                            frame->defIntStartText, frame->defIntEndText,       frame->defIntIntervalsText,
                            frame->stepSizeText,    frame->stepsText,           frame->initialXText,
                            frame->initialYText};
    fields[below(static_cast<int>(std::size(fields)))]->ChangeValue(any(fieldTexts));
  }

  void chooseInAChoice() {
    wxChoice* choice = frame->functionChoices()[static_cast<std::size_t>(below(12))];
    choice->SetSelection(below(static_cast<int>(choice->GetCount()) + 1) - 1);
  }

  void pressAToolButton() {
    const int buttons[] = {curvix::SolveYButtonId,    curvix::SolveXButtonId,         curvix::TangentButtonId,
                           curvix::Deriv1ButtonId,    curvix::Deriv2ButtonId,         curvix::IntegrateButtonId,
                           curvix::InverseButtonId,   curvix::DefIntAreaButtonId,     curvix::DefIntIntegralButtonId};
    command(wxEVT_BUTTON, buttons[below(static_cast<int>(std::size(buttons)))]);
  }

  void setAnOption() {
    switch (below(3)) {
      case 0: {
        const bool automatic = oneIn(2);
        frame->autoOptionsCheck->SetValue(automatic);
        wxCommandEvent event(wxEVT_CHECKBOX, curvix::AutoOptionsCheckId);
        event.SetInt(automatic ? 1 : 0);
        frame->ProcessWindowEvent(event);
        break;
      }
      case 1:
        frame->defIntTypeBox->SetSelection(below(3));
        break;
      default:
        frame->methodBox->SetSelection(below(2));
        break;
    }
  }

  void switchTool() { command(wxEVT_MENU, curvix::tools[static_cast<std::size_t>(below(11))].id); }

  void clickTheGraph() {
    const wxPoint at = anyPixel();
    mouse(wxEVT_MOTION, at);
    mouse(wxEVT_LEFT_UP, at);
  }

  void zoom() {
    switch (below(4)) {
      case 0:
        command(wxEVT_MENU, curvix::ZoomOutCommand);
        break;
      case 1:
        command(wxEVT_MENU, curvix::DefaultZoomCommand);
        break;
      default: {
        // A rectangle dragged with the mouse, or a click that zooms in.
        wxCommandEvent start(wxEVT_MENU, curvix::ZoomRectangleCommand);
        frame->ProcessWindowEvent(start);
        const wxPoint from = anyPixel();
        const wxPoint to = oneIn(3) ? from : anyPixel();
        mouse(wxEVT_LEFT_DOWN, from);
        mouse(wxEVT_MOTION, to);
        mouse(wxEVT_LEFT_UP, to);
        break;
      }
    }
  }

  void switchMode() { command(wxEVT_MENU, oneIn(2) ? curvix::DegreeModeCommand : curvix::RadianModeCommand); }

  void removeSomeRows() {
    const long rows = frame->displayedList->GetItemCount();
    for (long row = 0; row < rows; ++row) {
      const bool selected = oneIn(3);
      frame->displayedList->SetItemState(row, selected ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
    }
    command(wxEVT_BUTTON, curvix::RemoveButtonId);
  }

  // The properties window opened, a new range typed and applied, and closed.
  void applyProperties() {
    wxCommandEvent open(wxEVT_MENU, curvix::GraphPropertiesCommand);
    frame->ProcessWindowEvent(open);
    // The one just opened; those closed before wait to be deleted.
    coordSysProperties* properties = nullptr;
    for (wxWindow* child : frame->graphView->GetChildren()) {
      auto* window = dynamic_cast<coordSysProperties*>(child);
      if (window && !wxPendingDelete.Member(window)) properties = window;
    }
    ASSERT_NE(properties, nullptr);
    const double low = below(21) - 15;
    properties->setXmin(low);
    properties->setXmax(oneIn(8) ? low : low + 1 + below(30));
    properties->setEqualScaling(oneIn(4));
    wxCommandEvent apply(wxEVT_BUTTON, wxID_APPLY);
    properties->ProcessWindowEvent(apply);
    wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
    properties->ProcessWindowEvent(cancel);
  }

  void resize() {
    frame->SetSize(700 + below(800), 520 + below(500));
    wxtest::runEventLoopUntil([] { return false; }, std::chrono::milliseconds(below(3) * 10));
  }

  void toggleSlowDrawing() { command(wxEVT_MENU, curvix::DrawSlowlyCommand); }

  // Lets timers run: traces step on, slides move.
  void wait() { wxtest::runEventLoopUntil([] { return false; }, std::chrono::milliseconds(below(60))); }

  // Every row has its record and data set; every choice entry points to a
  // row's record; every marker belongs to a data set that is there, or to
  // none.
  void expectConsistent() {
    const long rows = frame->displayedList->GetItemCount();
    ASSERT_EQ(static_cast<std::size_t>(rows), frame->listRecords.size());
    for (long row = 0; row < rows; ++row) {
      const GraphListItem* record = frame->recordOfRow(row);
      ASSERT_TRUE(frame->listRecords.holds(record)) << "row " << row;
      ASSERT_NE(frame->graphView->getDataSet(record->dataSetId), nullptr) << "row " << row;
    }
    ASSERT_EQ(frame->intersectChoice1->GetCount(), frame->intersectChoice2->GetCount());
    for (const wxChoice* choice : frame->functionChoices()) {
      for (unsigned entry = 0; entry < choice->GetCount(); ++entry) {
        ASSERT_TRUE(frame->listRecords.holds(static_cast<const GraphListItem*>(choice->GetClientData(entry))));
      }
    }
    for (const markedPoint& marker : frame->graphView->markers()) {
      if (marker.ownerDataSetId < 0) continue;
      ASSERT_NE(frame->graphView->getDataSet(marker.ownerDataSetId), nullptr);
    }
  }

  const std::uint32_t seed;
  std::mt19937 random;
  wxtest::MessageBoxRecorder messages;
};

TEST_F(Soak, ARandomSessionNeverBreaksTheWindow) {
  const auto actions = static_cast<unsigned>(fromEnvironment("CURVIX_SOAK_ACTIONS", defaultActions));
  std::cout << "soak: seed " << seed << ", " << actions << " actions" << std::endl;
  SCOPED_TRACE(testing::Message() << "seed " << seed << " (CURVIX_SOAK_SEED)");
  const std::vector<std::pair<int, std::function<void()>>> weighted = {
      {14, [this] { plotAny(); }},
      {6, [this] { switchTool(); }},
      {10, [this] { typeIntoAField(); }},
      {8, [this] { chooseInAChoice(); }},
      {12, [this] { pressAToolButton(); }},
      {3, [this] { setAnOption(); }},
      {14, [this] { clickTheGraph(); }},
      {5, [this] { zoom(); }},
      {2, [this] { switchMode(); }},
      {4, [this] { removeSomeRows(); }},
      {2, [this] { command(wxEVT_BUTTON, curvix::ClearAllButtonId); }},
      {1, [this] { applyProperties(); }},
      {2, [this] { resize(); }},
      {2, [this] { toggleSlowDrawing(); }},
      {4, [this] { wait(); }},
  };
  int total = 0;
  for (const auto& [weight, action] : weighted) total += weight;
  for (unsigned step = 0; step < actions; ++step) {
    SCOPED_TRACE(testing::Message() << "action " << step);
    int pick = below(total);
    for (const auto& [weight, action] : weighted) {
      if ((pick -= weight) < 0) {
        action();
        break;
      }
    }
    // Left pending now and then, queued commands meet the next long plot.
    if (!oneIn(3)) wxtest::flushEvents();
    if (step % 50 == 49) {
      expectConsistent();
      if (HasFatalFailure()) return;
    }
  }
  frame->drawSlowly = false;
  wxtest::flushEvents();
  expectConsistent();
}

}  // namespace
