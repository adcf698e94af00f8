#pragma once

// The main window's menus as plain data: titles, item labels with their
// keyboard shortcuts after a tab, ids and kinds.

#include <string_view>
#include <vector>

namespace trevalo {

enum class ItemKind { Normal, Check, Separator };

struct MenuItemInfo {
  std::string_view label;
  int id = 0;
  ItemKind kind = ItemKind::Normal;
};

struct MenuInfo {
  std::string_view title;
  std::vector<MenuItemInfo> items;
};

// The three menus in their order on the menu bar. The one check item,
// "Show grid lines", starts without its tick.
const std::vector<MenuInfo>& menuBarLayout();

}  // namespace trevalo
