/*
 * Builds the menu bar as data: fixed File, Edit, View and Help menus, with a Tools menu between
 * View and Help that is filled from the tool table.
 */
#include "curvix/menuLayout.h"

#include <wx/defs.h>

#include "curvix/commandIds.h"
#include "curvix/toolTable.h"

namespace curvix {

namespace {

// One empty-labelled separator is shared by every gap.
const MenuItemInfo separator{"", wxID_SEPARATOR, ItemKind::Separator};

}  // namespace

std::vector<MenuInfo> menuBarLayout() {
  MenuInfo toolsMenu{"&Tools", {}};
  // Each tool becomes a radio item in table order, so all tools form one run of radio items.
  for (const ToolInfo& tool : tools) toolsMenu.items.push_back({tool.menuLabel, tool.id, ItemKind::Radio});

  // Radian and Degree form a run of radio items of their own, and Draw slowly is a check item that
  // starts ticked.
  return {
      {"&File", {{"E&xit\tAlt+F4", wxID_EXIT}}},
      {"&Edit",
       {
           {"&Clear\tAlt+C", ClearCommand},
           {"&Copy to Clipboard\tCtrl+Shift+C", CopyToClipboardCommand},
           separator,
           {"Graph &Properties...\tCtrl+P", GraphPropertiesCommand},
           separator,
           {"&Radian mode", RadianModeCommand, ItemKind::Radio},
           {"&Degree mode", DegreeModeCommand, ItemKind::Radio},
           separator,
           {"Draw &slowly", DrawSlowlyCommand, ItemKind::Check, true},
       }},
      {"&View",
       {
           {"&Zoom to rectangle...\tF2", ZoomRectangleCommand},
           {"Zoom &out\tF3", ZoomOutCommand},
           {"De&fault zoom\tF4", DefaultZoomCommand},
       }},
      toolsMenu,
      {"&Help", {{"&About Curvix", wxID_ABOUT}}},
  };
}

}  // namespace curvix
