// The command surface of the main window: menus, status bar and tool bar.

#include <wx/defs.h>

#include "curvix/graphFrame.h"
#include "curvix/menuLayout.h"
#include "curvix/toolTable.h"
#include "curvix/uiText.h"
#include "resources/imageResources.h"

using curvix::uiText;

namespace {

wxItemKind toolkitKind(curvix::ItemKind kind) {
  switch (kind) {
    case curvix::ItemKind::Check:
      return wxITEM_CHECK;
    case curvix::ItemKind::Radio:
      return wxITEM_RADIO;
    case curvix::ItemKind::Separator:
      return wxITEM_SEPARATOR;
    case curvix::ItemKind::Normal:
      break;
  }
  return wxITEM_NORMAL;
}

void addTool(wxToolBar& bar, const curvix::ToolInfo& tool, wxItemKind kind) {
  bar.AddTool(tool.id, uiText(tool.toolLabel), resources::loadBitmap(tool.image), wxNullBitmap, kind,
              uiText(tool.shortHelp), uiText(tool.longHelp));
}

}  // namespace

void GraphFrame::createMenus() {
  menuBar = new wxMenuBar;
  SetMenuBar(menuBar);
  for (const curvix::MenuInfo& layout : curvix::menuBarLayout()) {
    auto* menu = new wxMenu;
    for (const curvix::MenuItemInfo& item : layout.items) {
      if (item.kind == curvix::ItemKind::Separator) {
        menu->AppendSeparator();
        continue;
      }
      wxMenuItem* added = menu->Append(item.id, uiText(item.label), wxEmptyString, toolkitKind(item.kind));
      // The toolkit gives stock items a help text of its own; no item has one.
      added->SetHelp(wxEmptyString);
      if (item.tickedAtStart) menu->Check(item.id, true);
    }
    menuBar->Append(menu, uiText(layout.title));
  }
  drawSlowly = menuBar->IsChecked(curvix::DrawSlowlyCommand);
}

void GraphFrame::createBars() {
  statusBar = CreateStatusBar(1, wxSTB_DEFAULT_STYLE & ~wxSTB_SIZEGRIP, 0);
  toolBar = CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT | wxTB_TEXT, wxID_ANY);
  // The pictures are 16 x 16; a smaller tool size would scale them.
  toolBar->SetToolBitmapSize(wxSize(16, 16));
  toolBar->SetToolSeparation(5);
  for (const curvix::ToolInfo& tool : curvix::tools) addTool(*toolBar, tool, wxITEM_RADIO);
  toolBar->AddSeparator();
  addTool(*toolBar, curvix::graphPropertiesTool, wxITEM_NORMAL);
  toolBar->Realize();
}
