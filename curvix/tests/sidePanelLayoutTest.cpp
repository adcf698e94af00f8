// The side column as a user meets it: at the size the window opens with
// every tool panel fits beside the list and the Instructions block, and at
// its minimum every panel's area scrolls over controls of their full size,
// as wx lays them out and as GTK draws them, without a GTK warning; and no
// number or row label is cut where there is room for it.

#include <string>
#include <vector>

#include "curvix/tests/gtkProbe.h"
#include "curvix/tests/mainWindowFixture.h"
#include "curvix/toolTable.h"

namespace {

void resize(GraphFrame* frame, wxSize size) {
  frame->SetSize(size);
  wxtest::runEventLoopUntil([&] { return frame->GetSize() == size; }, std::chrono::seconds(5));
  wxtest::flushEvents();
}

// GTK allocates on its own clock, after wx has placed the windows.
bool drawnWhereLaidOut(const std::vector<wxWindow*>& windows) {
  for (wxWindow* window : windows) {
    if (!window->GetRect().Contains(gtkprobe::allocation(*window))) return false;
  }
  return true;
}

// Recording from before the window is made: the start-up's own layout counts.
struct RecordedWarnings {
  gtkprobe::WarningRecorder warnings;
};

class SidePanel : protected RecordedWarnings, public MainWindow {
 protected:
  // The Instructions block as a graph file with instructions shows it.
  SidePanel() {
    frame->showInstructionsBlock(true);
    frame->instructionsText->ChangeValue(
        "Choose an equation in the Expression box and press Plot; each one gets a row under Displayed Functions "
        "and a colour of its own.\nThe cubic and the line meet three times: try Intersections, Tangent and "
        "Optimum on them.\nThen try each tool in turn.");
    frame->sideSizer->Layout();
    wxtest::flushEvents();
  }
};

// At the start size the tallest panel fits without scrolling; at the
// minimum size a panel may scroll in its area, and each of its controls then
// keeps its size and can be scrolled into view whole. Either way the
// controls lie where GTK draws them, on none other, in the column's width.
TEST_F(SidePanel, EveryToolPanelFitsAtTheStartAndScrollsAtTheMinimumSize) {
  const struct {
    const char* name;
    wxSize size;
    bool scrolls;  // whether a panel may need to scroll
  } sizes[] = {{"start size", frame->GetSize(), false}, {"minimum size", frame->GetMinSize(), true}};
  for (const auto& s : sizes) {
    resize(frame, s.size);
    ASSERT_EQ(frame->GetSize(), s.size) << s.name;
    wxRect remove;
    wxRect clearAll;
    for (std::size_t index = 0; index < curvix::tools.size(); ++index) {
      const curvix::ToolInfo& tool = curvix::tools[index];
      wxScrolledWindow* area = frame->toolAreas[index];
      choose(tool.id);
      wxtest::flushEvents();
      const std::string where = std::string(s.name) + ", " + std::string(tool.toolLabel) + ": ";
      std::vector<wxWindow*> column;
      collectShownWindows(*frame->sideSizer, column);
      std::vector<wxWindow*> panel;
      collectShownWindows(*area->GetSizer(), panel);
      wxtest::runEventLoopUntil([&] { return drawnWhereLaidOut(column) && drawnWhereLaidOut(panel); },
                                std::chrono::seconds(2));

      const wxRect sideRect(frame->sideSizer->GetPosition(), frame->sideSizer->GetSize());
      EXPECT_TRUE(wxRect(wxPoint(), frame->mainPanel->GetClientSize()).Contains(sideRect))
          << where << "column " << rectText(sideRect);
      const wxRect visible(wxPoint(), area->GetClientSize());
      const std::pair<std::vector<wxWindow*>*, wxRect> groups[] = {{&column, sideRect}, {&panel, visible}};
      for (const auto& [windows, room] : groups) {
        for (std::size_t i = 0; i < windows->size(); ++i) {
          wxWindow* w = (*windows)[i];
          const wxRect laidOut = w->GetRect();
          const wxRect drawn = gtkprobe::allocation(*w);
          if (s.scrolls && windows == &panel) {
            EXPECT_LE(laidOut.GetRight(), room.GetRight()) << where << nameOf(w) << " at " << rectText(laidOut);
          } else {
            EXPECT_TRUE(room.Contains(laidOut)) << where << nameOf(w) << " at " << rectText(laidOut);
          }
          EXPECT_TRUE(laidOut.Contains(drawn))
              << where << nameOf(w) << " laid out at " << rectText(laidOut) << ", drawn at " << rectText(drawn);
          EXPECT_GE(laidOut.height, w->GetEffectiveMinSize().y) << where << nameOf(w);
          for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(laidOut.Intersects((*windows)[j]->GetRect()))
                << where << nameOf(w) << " at " << rectText(laidOut) << " overlaps " << nameOf((*windows)[j])
                << " at " << rectText((*windows)[j]->GetRect());
          }
        }
      }
      for (wxWindow* w : s.scrolls ? panel : std::vector<wxWindow*>()) {
        scrollIntoView(*area, *w);
        wxtest::runEventLoopUntil([&] { return drawnWhereLaidOut({w}); }, std::chrono::seconds(2));
        EXPECT_TRUE(wholeInView(*w)) << where << nameOf(w) << " scrolled to " << rectText(w->GetRect());
        EXPECT_TRUE(w->GetRect().Contains(gtkprobe::allocation(*w))) << where << nameOf(w) << " scrolled";
      }
      area->Scroll(0, 0);
      EXPECT_GE(frame->instructionsText->GetClientSize().y, 3 * frame->instructionsText->GetCharHeight())
          << where << "three lines of instructions";
      if (remove.IsEmpty()) {
        remove = frame->removeButton->GetRect();
        clearAll = frame->clearAllButton->GetRect();
      }
      EXPECT_EQ(frame->removeButton->GetRect(), remove) << where;
      EXPECT_EQ(frame->clearAllButton->GetRect(), clearAll) << where;
    }
  }
  EXPECT_TRUE(warnings.messages().empty()) << warnings.messages().front();
}

// A panel scrolled down and left opens at its top when it is chosen again.
TEST_F(SidePanel, AToolChosenAgainOpensAtItsTop) {
  resize(frame, frame->GetMinSize());
  choose(curvix::IntegrateTool);
  wxScrolledWindow* area = frame->toolAreas[*curvix::toolIndex(curvix::IntegrateTool)];
  wxtest::flushEvents();
  area->Scroll(0, 1000);
  wxtest::flushEvents();
  ASSERT_GT(area->GetViewStart().y, 0) << "the Integrate panel scrolls at the minimum size";
  choose(curvix::SolverTool);
  wxtest::flushEvents();
  choose(curvix::IntegrateTool);
  wxtest::flushEvents();
  EXPECT_EQ(area->GetViewStart(), wxPoint(0, 0));
}

// Each field that takes one number shows a signed decimal whole.
TEST_F(SidePanel, NumberFieldsShowASignedDecimalWhole) {
  const wxString number = "-3.14159";
  const std::pair<wxTextCtrl*, int> fields[] = {
      {frame->domainMinText, curvix::SolverTool},      {frame->domainMaxText, curvix::SolverTool},
      {frame->solverXText, curvix::SolverTool},        {frame->solverYText, curvix::SolverTool},
      {frame->tangentXText, curvix::TangentTool},      {frame->defIntStartText, curvix::DefIntTool},
      {frame->defIntEndText, curvix::DefIntTool},
      {frame->defIntIntervalsText, curvix::DefIntTool},
      {frame->stepSizeText, curvix::IntegrateTool},    {frame->stepsText, curvix::IntegrateTool},
      {frame->initialXText, curvix::IntegrateTool},    {frame->initialYText, curvix::IntegrateTool},
  };
  int row = 0;
  for (const auto& [field, tool] : fields) {
    ++row;
    choose(tool);
    field->ChangeValue(number);
    wxtest::flushEvents();
    wxtest::runEventLoopUntil([&, shown = field] { return gtkprobe::textArea(*shown).width > 0; }, std::chrono::seconds(2));
    EXPECT_GE(gtkprobe::textArea(*field).width, field->GetTextExtent(number).x)
        << "row " << row << ", tool " << tool << ", field at " << rectText(field->GetRect());
  }
  EXPECT_TRUE(warnings.messages().empty()) << warnings.messages().front();
}

// The one column spans the list as it is resized, and when the rows pass
// its bottom.
TEST_F(SidePanel, TheListColumnFillsTheList) {
  frame->drawSlowly = false;
  ListCtrlWithTips* list = frame->displayedList;
  const auto expectFilled = [&](const char* when) {
    // A scroll bar comes and goes on the toolkit's own clock.
    wxtest::runEventLoopUntil([&] { return list->GetColumnWidth(0) == list->GetClientSize().x; },
                              std::chrono::seconds(2));
    EXPECT_GT(list->GetClientSize().x, 0) << when;
    EXPECT_EQ(list->GetColumnWidth(0), list->GetClientSize().x) << when;
  };
  const wxSize start = frame->GetSize();
  expectFilled("as opened");
  resize(frame, start + wxSize(100, 150));
  expectFilled("window larger");
  list->SetSize(list->GetSize() + wxSize(40, 0));
  expectFilled("list wider");
  frame->sideSizer->Layout();
  expectFilled("list laid out again");
  for (int i = 1; i <= 20; ++i) plot(wxString::Format("y = %d", i));
  ASSERT_EQ(list->GetItemCount(), 20);
  expectFilled("rows past the bottom");
  resize(frame, start);
  expectFilled("window back at its start size");
  EXPECT_TRUE(warnings.messages().empty()) << warnings.messages().front();
}

}  // namespace
