/*
 * Builds the menu bar's data once: a function-local static vector of three menus, each a title and
 * its items, handed out by reference to every caller.
 */
#include "trevalo/menuLayout.h"

#include <wx/defs.h>

#include "trevalo/commandIds.h"

namespace trevalo {

const std::vector<MenuInfo>& menuBarLayout() {
  // Built on first call and kept for the program's life, so the string_view labels point at string
  // literals that never go away; separators carry id 0 and no label.
  static const std::vector<MenuInfo> menus = {
      {"&File",
       {
           {"&Open Figure\tCtrl+O", OpenFigureCommand},
           {{}, 0, ItemKind::Separator},
           {"E&xit\tAlt+F4", wxID_EXIT},
       }},
      {"&Edit",
       {
           {"&Reset Figure\tCtrl+R", ResetFigureCommand},
           {{}, 0, ItemKind::Separator},
           {"&Copy to clipboard\tCtrl+C", CopyToClipboardCommand},
           {{}, 0, ItemKind::Separator},
           {"&Show grid lines\tCtrl+G", ShowGridCommand, ItemKind::Check},
       }},
      {"&Help",
       {
           {"&About Trevalo", wxID_ABOUT},
       }},
  };
  return menus;
}

}  // namespace trevalo
