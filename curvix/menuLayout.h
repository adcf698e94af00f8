#pragma once

// The main window's menus as plain data: titles, item labels with their
// keyboard shortcuts after a tab, ids and kinds.

#include <string_view>
#include <vector>

namespace curvix {

enum class ItemKind { Normal, Check, Radio, Separator };

struct MenuItemInfo {
  std::string_view label;
  int id = 0;
  ItemKind kind = ItemKind::Normal;
  bool tickedAtStart = false;  // a check item; in a run of radio items the first starts ticked
};

struct MenuInfo {
  std::string_view title;
  std::vector<MenuItemInfo> items;
};

// The five menus in their order on the menu bar. The Tools menu lists the
// tool table's tools in its order.
std::vector<MenuInfo> menuBarLayout();

}  // namespace curvix
