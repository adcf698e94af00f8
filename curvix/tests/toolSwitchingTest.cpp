// Choosing a tool from the Tools menu or the tool bar keeps the tool bar,
// the menu and the shown panel in step, and the panels keep what they hold.

#include <map>

#include "curvix/tests/mainWindowFixture.h"

namespace {

struct ToolPanel {
  int id;
  wxStaticText* GraphFrame::*title;
  std::size_t panel;
};

// In the order of the tool bar; Tangent stands fifth although its id is 21.
const ToolPanel toolPanels[] = {
    {1, &GraphFrame::solverTitle, 0},     {2, &GraphFrame::xInterceptTitle, 1}, {3, &GraphFrame::yInterceptTitle, 2},
    {4, &GraphFrame::intersectTitle, 3},  {21, &GraphFrame::tangentTitle, 4},   {5, &GraphFrame::deriv1Title, 5},
    {6, &GraphFrame::deriv2Title, 6},     {7, &GraphFrame::optimumTitle, 7},    {8, &GraphFrame::defIntTitle, 8},
    {9, &GraphFrame::integrateTitle, 9},  {10, &GraphFrame::inverseTitle, 10},
};

class ToolSwitching : public MainWindow {
 protected:
  ToolSwitching() {
    frame->Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
      ++commandsSeen[event.GetId()];
      event.Skip();
    });
  }

  // The tool bar, the Tools menu and the side column all show `tool` alone.
  void expectSelected(const ToolPanel& tool) {
    for (const ToolPanel& other : toolPanels) {
      const bool selected = other.id == tool.id;
      EXPECT_EQ(frame->toolBar->GetToolState(other.id), selected) << "tool " << other.id;
      EXPECT_EQ(frame->menuBar->IsChecked(other.id), selected) << "menu item " << other.id;
      EXPECT_EQ(frame->sideSizer->IsShown(frame->toolSizers[other.panel]), selected) << "panel " << other.panel;
      EXPECT_EQ((frame->*other.title)->IsShown(), selected) << "title of tool " << other.id;
    }
    EXPECT_EQ(frame->shownToolSizer, frame->toolSizers[tool.panel]);
  }

  std::map<int, int> commandsSeen;
};

TEST_F(ToolSwitching, TheToolsMenuPressesTheMatchingTool) {
  for (const ToolPanel& tool : toolPanels) {
    SCOPED_TRACE(testing::Message() << "tool " << tool.id);
    choose(tool.id);
    expectSelected(tool);
  }
}

TEST_F(ToolSwitching, TheToolBarTicksTheMatchingMenuItem) {
  for (const ToolPanel& tool : {toolPanels[4], toolPanels[10], toolPanels[5], toolPanels[0], toolPanels[8]}) {
    SCOPED_TRACE(testing::Message() << "tool " << tool.id);
    clickTool(tool.id);
    expectSelected(tool);
  }
}

TEST_F(ToolSwitching, ChoosingTheShownToolAgainKeepsEverythingInStep) {
  choose(21);
  clickTool(21);
  choose(21);
  expectSelected(toolPanels[4]);
}

// Pressing tools and ticking items from the handler sends no command that
// would come back to it.
TEST_F(ToolSwitching, EachChoiceIsHandledOnce) {
  choose(4);
  clickTool(9);
  choose(1);
  EXPECT_EQ(commandsSeen, (std::map<int, int>{{1, 1}, {4, 1}, {9, 1}}));
}

TEST_F(ToolSwitching, HiddenPanelsKeepTheirContents) {
  frame->solverXText->SetValue("2.5");
  frame->tangentXText->SetValue("-1");
  choose(21);
  choose(1);
  EXPECT_EQ(frame->solverXText->GetValue(), "2.5");
  EXPECT_EQ(frame->tangentXText->GetValue(), "-1");
}

}  // namespace
