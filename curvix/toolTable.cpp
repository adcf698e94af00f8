/*
 * Finds a tool's index by its command id with a linear search, and sorts a menu command into a
 * fixed action, a tool choice or nothing.
 */
#include "curvix/toolTable.h"

#include <wx/defs.h>

namespace curvix {

std::optional<std::size_t> toolIndex(int id) {
  for (std::size_t i = 0; i < tools.size(); ++i) {
    if (tools[i].id == id) return i;
  }
  return std::nullopt;
}

MenuCommand interpretMenuCommand(int id, std::size_t shownTool) {
  switch (id) {
    case GraphPropertiesCommand:
      return {MenuAction::ShowGraphProperties};
    case ClearCommand:
      return {MenuAction::ClearAll};
    case wxID_EXIT:
      return {MenuAction::CloseWindow};
    default:
      break;
  }
  const std::optional<std::size_t> tool = toolIndex(id);
  if (!tool) return {MenuAction::Ignore};
  // panelChanges is false when the shown tool is chosen again.
  return {MenuAction::SelectTool, *tool, *tool != shownTool};
}

}  // namespace curvix
