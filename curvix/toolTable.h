#pragma once

// The eleven analysis tools as the tool bar, the Tools menu and the side
// column show them, and the rules of choosing one.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "curvix/commandIds.h"

namespace curvix {

// What a click on the graph does while a tool is shown.
enum class ClickAction {
  solve,             // the Solver at the clicked x, searching from the clicked y
  findXIntercept,    // searching from the clicked x
  findYIntercept,    // searching from the clicked y
  findIntersection,  // searching from the clicked point
  tangentAtX,        // the clicked x into the Tangent's field, then Display
  firstDerivative,   // Display, wherever the click falls
  secondDerivative,  // Display, wherever the click falls
  findOptimum,       // searching from the clicked point
  nothing,           // the click only moves the keyboard focus
  integrateFrom,     // the click into the initial point, then integrated from it
  inverse,           // Display, wherever the click falls
};

struct ToolInfo {
  int id;  // the command of its Tools-menu item and tool-bar tool
  ClickAction click;
  std::string_view menuLabel;
  std::string_view toolLabel;
  std::string_view image;
  std::string_view shortHelp;  // the tool tip
  std::string_view longHelp;   // shown in the status bar
};

// In their order on the tool bar, in the Tools menu and in the side column:
// a tool's index here is also the index of its panel. Tangent stands fifth
// although its id is the highest.
inline constexpr std::array<ToolInfo, 11> tools{{
    {SolverTool, ClickAction::solve, "&Solver\tCtrl+S", "Solver", "solver", "Solver",
     "Solves the function for a given value"},
    {XInterceptTool, ClickAction::findXIntercept, "&X-intercept\tCtrl+Shift+X", "X-intrcpt", "xintercept",
     "Find x intercept", "Displays where the function and the x-axis intersect"},
    {YInterceptTool, ClickAction::findYIntercept, "&Y-intercept\tCtrl+Y", "Y-intrcpt", "yintercept", "Find y intercept",
     "Displays where the function and the y-axis intersect"},
    {IntersectTool, ClickAction::findIntersection, "&Intersections\tCtrl+I", "Intersect", "intersect",
     "Find where functions intersect", "Displays an intersection between two given functions"},
    {TangentTool, ClickAction::tangentAtX, "&Tangent\tCtrl+T", "Tangent", "tangent",
     "Draw tangents at specified points", "Displays tangents to a function at specified points."},
    {Deriv1Tool, ClickAction::firstDerivative, "&1st Derivative\tCtrl+1", "1st Deriv", "deriv1",
     "Shows the first derivative", "Displays the first derivative for a given function"},
    {Deriv2Tool, ClickAction::secondDerivative, "&2nd Derivative\tCtrl+2", "2nd Deriv", "deriv2",
     "Shows the second derivative", "Displays the second derivative for a given function"},
    {OptimumTool, ClickAction::findOptimum, "&Optimum\tCtrl+O", "Optimum", "optimum", "Finds the optimum value",
     "Finds the optimum value for a given function"},
    {DefIntTool, ClickAction::nothing, "&Definite Integral\tCtrl+D", "Def Int", "defint", "Definite Integral",
     "Displays the definite integral of a given function"},
    {IntegrateTool, ClickAction::integrateFrom, "Inte&grate\tCtrl+G", "Integrate", "integrate", "Integrate a function",
     "Displays the integrate solution for a given function"},
    {InverseTool, ClickAction::inverse, "I&nverse\tCtrl+N", "Inverse", "inverse", "Inverse of the function",
     "Displays the inverse of a function"},
}};

// The tool bar's last tool, after a separator; not a tool of its own but
// the Graph Properties command.
inline constexpr ToolInfo graphPropertiesTool{GraphPropertiesCommand,
                                              ClickAction::nothing,
                                              "",
                                              "Graph",
                                              "graphproperties",
                                              "Graph Properties",
                                              "Allows adjustment of the graph settings"};

// The index in `tools` of the tool with this command id; none for any other id.
std::optional<std::size_t> toolIndex(int id);

// What the catch-all menu handler does with a command.
enum class MenuAction { SelectTool, ClearAll, ShowGraphProperties, CloseWindow, Ignore };

struct MenuCommand {
  MenuAction action = MenuAction::Ignore;
  std::size_t tool = 0;       // SelectTool: the chosen tool's index
  bool panelChanges = false;  // SelectTool: its panel is not the one shown
};

// The command `id` while the panel of tool `shownTool` is shown. Ids that
// name no command of the handler are ignored.
MenuCommand interpretMenuCommand(int id, std::size_t shownTool);

}  // namespace curvix
