// Real key presses and clicks, as a user makes them (X events through
// wxUIActionSimulator), on the main window at the size it opens with: where
// typing goes after start-up, that each zoom key acts once wherever the focus
// is, and that a click on the graph reaches the tool; and at a size a small
// laptop screen holds, that every tool panel's controls can be reached. The
// program has a display of its own: keys go to the window with the input
// focus and clicks to the window on top, which another program's windows
// would otherwise be.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <wx/log.h>
#include <wx/uiaction.h>

#include "curvix/commandIds.h"
#include "curvix/tests/gtkProbe.h"
#include "curvix/tests/mainWindowFixture.h"
#include "curvix/toolTable.h"

namespace {

// What a person's hands do, and a wait until the window has taken it in.
class RealInput : public testing::Test {
 protected:
  RealInput() {
    folder = std::filesystem::path(testing::TempDir()) /
             ("curvix-input-" + std::to_string(getpid()) + "-" +
              testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
  }
  ~RealInput() override {
    if (frame) closeMainWindow(frame);
    std::filesystem::remove_all(folder);
  }

  std::string write(const std::string& name, const std::string& content) {
    const std::filesystem::path path = folder / name;
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
  }

  // The window as start-up makes it, at its own start size, with the input
  // focus: there is no window manager to give it the focus on a click.
  void startUp(const wxString& path) {
    if (frame) closeMainWindow(frame);
    {
      wxLogNull quiet;  // a file that fails says why in the log
      frame = openMainWindow(path);
    }
    frame->Raise();
    ASSERT_TRUE(wxtest::runEventLoopUntil([this] { return frame->IsActive(); })) << "the window has no input focus";
    wxtest::flushEvents();
  }

  // The focus put into `window`; it arrives at once in an active window.
  void focus(wxWindow* window) {
    window->SetFocus();
    wxtest::flushEvents();
    ASSERT_EQ(wxWindow::FindFocus(), window);
  }

  // A key pressed and released; the events reach the window through the
  // display, so the press is done once `done` holds. What else the same press
  // sets off runs in the same dispatch.
  void press(int key, const std::function<bool()>& done) {
    input.Char(key);
    EXPECT_TRUE(wxtest::runEventLoopUntil(done)) << "key " << key << " had no effect";
    wxtest::flushEvents();
  }

  // A left click at graph point (x, y).
  void clickGraphAt(double x, double y) {
    const wxPoint pixel(frame->graphView->toPixelX(x), frame->graphView->toPixelY(y));
    input.MouseMove(frame->graphView->ClientToScreen(pixel));
    wxtest::flushEvents();
    input.MouseClick();
    wxtest::flushEvents();
  }

  wxUIActionSimulator input;
  wxtest::AngleModeGuard radians{0};
  wxtest::MessageBoxRecorder messages;
  std::filesystem::path folder;
  GraphFrame* frame = nullptr;
};

TEST_F(RealInput, TypingAfterStartUpReplacesTheShownEntry) {
  const struct {
    const char* what;
    std::string path;
    const char* shown;  // the entry the expression box shows
  } cases[] = {
      {"no file", "", "y = sin(x)"},
      {"a good file", write("good.xml", "<graph><equation>y = 2x + 1</equation><equation>y = x</equation></graph>"),
       "y = 2x + 1"},
      {"a missing file", (folder / "missing.xml").string(), ""},
      {"a file that is not well-formed", write("broken.xml", "<graph><equation>y = x</equation><equation>"), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    startUp(c.path);
    EXPECT_EQ(wxWindow::FindFocus(), frame->expressionBox);
    EXPECT_EQ(frame->expressionBox->GetValue().utf8_string(), c.shown);
    EXPECT_EQ(frame->expressionBox->GetStringSelection().utf8_string(), c.shown) << "the whole entry is selected";

    input.Text("y = x^2");
    input.Char(WXK_RETURN);
    ASSERT_TRUE(wxtest::runEventLoopUntil(
        [this] { return frame->displayedList->GetItemCount() > 0 || !messages.messages().empty(); }));
    EXPECT_TRUE(messages.messages().empty()) << messages.messages()[0].text.utf8_string();
    EXPECT_EQ(frame->expressionBox->GetValue().utf8_string(), "y = x^2");
    ASSERT_EQ(frame->displayedList->GetItemCount(), 1);
    EXPECT_EQ(rowLabels(*frame)[0].utf8_string(), "y = x^2");
    EXPECT_EQ(frame->domainMinText->GetValue().utf8_string(), "") << "nothing was typed into the domain";
    messages.clear();
  }
}

bool sameView(const viewRect& a, const viewRect& b) {
  return a.xmin == b.xmin && a.xmax == b.xmax && a.ymin == b.ymin && a.ymax == b.ymax;
}

// F3 after one zoom goes back to the view before it; a second zoom out would
// double that. F4 from a zoomed view is the default view. Each is one change
// of view. F2 arms the zoom box and gives the graph the focus, so that Escape
// ends it.
TEST_F(RealInput, EachZoomKeyActsOncePerPress) {
  startUp("");
  frame->drawSlowly = false;
  const struct {
    const char* what;
    wxWindow* place;
  } places[] = {
      {"graph", frame->graphView},
      {"expression box", frame->expressionBox},
      {"tool field", frame->solverXText},
  };
  int viewChanges = 0;
  frame->graphView->Bind(coordSysZoomEvent, [&viewChanges](wxCommandEvent& event) {
    ++viewChanges;
    event.Skip();
  });
  coordSys& view = *frame->graphView;
  const viewRect start = view.getView();
  for (const auto& p : places) {
    SCOPED_TRACE(p.what);
    for (int key : {WXK_F3, WXK_F4}) {
      SCOPED_TRACE(key == WXK_F3 ? "F3" : "F4");
      view.defaultZoom();
      view.setView(-2, 2, -1, 1);
      viewChanges = 0;
      focus(p.place);
      press(key, [&viewChanges] { return viewChanges > 0; });
      EXPECT_EQ(viewChanges, 1);
      EXPECT_TRUE(sameView(view.getView(), start))
          << view.getView().xmin << " " << view.getView().xmax << " " << view.getView().ymin << " "
          << view.getView().ymax;
    }

    viewChanges = 0;
    focus(p.place);
    press(WXK_F2, [&view] { return view.isZoomBoxMode(); });
    EXPECT_TRUE(view.isZoomBoxMode());
    EXPECT_EQ(wxWindow::FindFocus(), frame->graphView) << "Escape must reach the graph";
    press(WXK_ESCAPE, [&view] { return !view.isZoomBoxMode(); });
    EXPECT_FALSE(view.isZoomBoxMode());
    EXPECT_EQ(viewChanges, 0);
  }
}

// A click near the curve: each tool finds its point from there.
TEST_F(RealInput, AClickOnTheGraphReachesTheTool) {
  startUp("");
  frame->drawSlowly = false;
  frame->expressionBox->ChangeValue("y = x^2 - 1");
  wxCommandEvent plot(wxEVT_BUTTON, frame->plotButton->GetId());
  frame->plotButton->ProcessWindowEvent(plot);
  ASSERT_EQ(rowLabels(*frame), std::vector<wxString>{"y = x^2 - 1"});
  const struct {
    int tool;
    double x, y;
    wxStaticText* result;
    const char* expected;
  } cases[] = {
      {curvix::XInterceptTool, 1.2, 0.4, frame->xInterceptResult, "x-intercept at x = 1"},
      {curvix::YInterceptTool, 0.3, -0.9, frame->yInterceptResult, "y-intercept at y = -1"},
      {curvix::OptimumTool, 0.5, -0.75, frame->optimumResult, "Optimum at [0, -1]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    wxCommandEvent tool(wxEVT_MENU, c.tool);
    frame->ProcessWindowEvent(tool);
    wxtest::flushEvents();
    clickGraphAt(c.x, c.y);
    EXPECT_TRUE(wxtest::runEventLoopUntil([&c] { return c.result->GetLabel() == c.expected; }))
        << c.result->GetLabel().utf8_string();
  }
  EXPECT_TRUE(messages.messages().empty());
}

// The control among `controls` that holds the keyboard focus, or null.
wxWindow* focusedControl(const std::vector<wxWindow*>& controls) {
  const auto found = std::find_if(controls.begin(), controls.end(),
                                  [](wxWindow* control) { return gtkprobe::holdsFocus(*control); });
  return found == controls.end() ? nullptr : *found;
}

// 1125 x 680 fits a 1366 x 768 screen under a desktop's top bar and a title
// bar. With a lesson's instructions shown, the taller panels scroll in their
// area: Tab brings each control that takes the focus into view whole, every
// other control can be scrolled whole into view, and a click then reaches
// each field. Remove and Clear All never move, and GTK warns of nothing.
TEST_F(RealInput, AtTheSizeOfASmallScreenEveryPanelControlIsReachable) {
  gtkprobe::WarningRecorder warnings;
  startUp(write("lesson.xml",
                "<graph><equation>y = x^2</equation><instructions>Plot the parabola.\nThen try each tool on it.\n"
                "Which tools give a point, and which a curve?</instructions></graph>"));
  const wxSize small(1125, 680);
  frame->SetSize(small);
  ASSERT_TRUE(wxtest::runEventLoopUntil([this, small] { return frame->GetSize() == small; }));
  wxtest::flushEvents();
  ASSERT_TRUE(frame->instructionsText->IsShown());
  frame->drawSlowly = false;
  wxCommandEvent plot(wxEVT_BUTTON, frame->plotButton->GetId());
  frame->plotButton->ProcessWindowEvent(plot);
  ASSERT_EQ(rowLabels(*frame), std::vector<wxString>{"y = x^2"});
  const wxRect remove = frame->removeButton->GetScreenRect();
  const wxRect clearAll = frame->clearAllButton->GetScreenRect();
  int panelsThatScroll = 0;
  for (std::size_t index = 0; index < curvix::tools.size(); ++index) {
    const curvix::ToolInfo& tool = curvix::tools[index];
    wxScrolledWindow& area = *frame->toolAreas[index];
    SCOPED_TRACE(std::string(tool.toolLabel));
    wxCommandEvent choose(wxEVT_MENU, tool.id);
    frame->ProcessWindowEvent(choose);
    wxtest::flushEvents();
    // The panel's heading, then what its area holds.
    std::vector<wxWindow*> controls;
    collectShownWindows(*frame->shownToolSizer, controls);
    std::erase(controls, &area);
    collectShownWindows(*area.GetSizer(), controls);
    std::vector<wxWindow*> focusable;
    for (wxWindow* control : controls) {
      if (control->IsEnabled() && control->AcceptsFocusFromKeyboard()) focusable.push_back(control);
    }
    if (area.GetVirtualSize().y > area.GetClientSize().y) ++panelsThatScroll;

    // From the bottom of the panel, as a user leaves it, Tab comes round
    // again to its top.
    area.Scroll(-1, area.GetScrollRange(wxVERTICAL));
    focus(frame->clearAllButton);
    std::vector<wxWindow*> reached;
    for (int press = 0; press < 40; ++press) {
      const void* before = gtkprobe::focusWidget(*frame);
      input.Char(WXK_TAB);
      wxtest::runEventLoopUntil([this, before] { return gtkprobe::focusWidget(*frame) != before; },
                                std::chrono::seconds(2));
      wxtest::flushEvents();
      wxWindow* now = focusedControl(controls);
      if (!now) {
        if (reached.empty()) continue;  // not yet in the panel
        break;                          // past it
      }
      EXPECT_TRUE(wholeInView(*now)) << nameOf(now) << " at " << rectText(now->GetRect());
      reached.push_back(now);
    }
    EXPECT_EQ(reached, focusable) << "Tab visits each control of the panel once, in order";

    for (wxWindow* control : controls) {
      scrollIntoView(area, *control);
      EXPECT_TRUE(wholeInView(*control)) << nameOf(control) << " at " << rectText(control->GetRect());
      EXPECT_GE(control->GetSize().y, control->GetEffectiveMinSize().y) << nameOf(control);
      auto* field = dynamic_cast<wxTextCtrl*>(control);
      if (!field || !field->IsEnabled()) continue;
      focus(frame->clearAllButton);
      input.MouseMove(field->GetScreenRect().GetPosition() + field->GetSize() / 2);
      wxtest::flushEvents();
      input.MouseClick();
      EXPECT_TRUE(wxtest::runEventLoopUntil([field] { return wxWindow::FindFocus() == field; },
                                            std::chrono::seconds(2)))
          << "a click reaches " << nameOf(field);
    }
    EXPECT_EQ(frame->removeButton->GetScreenRect(), remove);
    EXPECT_EQ(frame->clearAllButton->GetScreenRect(), clearAll);
  }
  EXPECT_GT(panelsThatScroll, 0) << "the size under test is one at which panels scroll";
  EXPECT_TRUE(warnings.messages().empty()) << warnings.messages().front();
}

}  // namespace
