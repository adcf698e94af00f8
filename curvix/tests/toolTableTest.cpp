// What the catch-all menu handler makes of a command id: which tool it
// selects and whether the shown panel changes, or which command it runs.

#include <gtest/gtest.h>
#include <wx/defs.h>

#include "curvix/commandIds.h"
#include "curvix/toolTable.h"

namespace {

using curvix::MenuAction;

struct Case {
  int id;
  std::size_t shownTool;
  MenuAction action;
  std::size_t tool;  // SelectTool only
  bool panelChanges;
};

const Case cases[] = {
    {curvix::SolverTool, 3, MenuAction::SelectTool, 0, true},
    {curvix::SolverTool, 0, MenuAction::SelectTool, 0, false},
    {curvix::IntersectTool, 0, MenuAction::SelectTool, 3, true},
    // Tangent's id is the highest, but it stands fifth.
    {curvix::TangentTool, 0, MenuAction::SelectTool, 4, true},
    {curvix::TangentTool, 4, MenuAction::SelectTool, 4, false},
    {curvix::Deriv1Tool, 4, MenuAction::SelectTool, 5, true},
    {curvix::InverseTool, 0, MenuAction::SelectTool, 10, true},
    {curvix::ClearCommand, 2, MenuAction::ClearAll, 0, false},
    {curvix::GraphPropertiesCommand, 2, MenuAction::ShowGraphProperties, 0, false},
    {wxID_EXIT, 2, MenuAction::CloseWindow, 0, false},
    // Commands with handlers of their own, and ids that name nothing.
    {curvix::RadianModeCommand, 0, MenuAction::Ignore, 0, false},
    {curvix::DefaultZoomCommand, 0, MenuAction::Ignore, 0, false},
    {wxID_ABOUT, 0, MenuAction::Ignore, 0, false},
    {0, 0, MenuAction::Ignore, 0, false},
    {17, 0, MenuAction::Ignore, 0, false},
    {22, 0, MenuAction::Ignore, 0, false},
    {-1, 0, MenuAction::Ignore, 0, false},
};

TEST(MenuCommands, ToolsSelectTheirPanelsAndOtherIdsTheirCommands) {
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "id " << c.id << " while tool " << c.shownTool << " is shown");
    const curvix::MenuCommand command = curvix::interpretMenuCommand(c.id, c.shownTool);
    EXPECT_EQ(command.action, c.action);
    if (c.action != MenuAction::SelectTool) continue;
    EXPECT_EQ(command.tool, c.tool);
    EXPECT_EQ(command.panelChanges, c.panelChanges);
  }
}

}  // namespace
