// The menus, the tool bar and the status bar as the user finds them at
// start-up: every label, id, kind, tick and help text, and every picture.

#include <vector>

#include <wx/stockitem.h>

#include "curvix/tests/mainWindowFixture.h"

namespace {

// One expected menu entry; label, id and tick are compared only for entries that are not
// separators, and the tick only for checkable ones.
struct Item {
  // The label includes the mnemonic ampersand and the accelerator after a tab, since GetItemLabel
  // returns both.
  const char* label;  // "" for a separator
  int id;
  wxItemKind kind;
  bool ticked;
};

struct Menu {
  const char* title;
  std::vector<Item> items;
};

// Its label and id are never compared: the loop stops at the kind for a separator.
const Item separator{"", wxID_SEPARATOR, wxITEM_SEPARATOR, false};

// Expected menu bar, left to right, each menu's items top to bottom. The Tools items carry the
// same ids as the tool bar's tools, and Graph Properties shares 12 with the Graph tool. The two
// mode items form one radio group and the Tools items another, each with its first member ticked.
const std::vector<Menu> menus = {
    {"&File", {{"E&xit\tAlt+F4", wxID_EXIT, wxITEM_NORMAL, false}}},
    {"&Edit",
     {{"&Clear\tAlt+C", 11, wxITEM_NORMAL, false},
      {"&Copy to Clipboard\tCtrl+Shift+C", 15, wxITEM_NORMAL, false},
      separator,
      {"Graph &Properties...\tCtrl+P", 12, wxITEM_NORMAL, false},
      separator,
      {"&Radian mode", 13, wxITEM_RADIO, true},
      {"&Degree mode", 14, wxITEM_RADIO, false},
      separator,
      {"Draw &slowly", 16, wxITEM_CHECK, true}}},
    {"&View",
     {{"&Zoom to rectangle...\tF2", 18, wxITEM_NORMAL, false},
      {"Zoom &out\tF3", 19, wxITEM_NORMAL, false},
      {"De&fault zoom\tF4", 20, wxITEM_NORMAL, false}}},
    {"&Tools",
     {{"&Solver\tCtrl+S", 1, wxITEM_RADIO, true},
      {"&X-intercept\tCtrl+Shift+X", 2, wxITEM_RADIO, false},
      {"&Y-intercept\tCtrl+Y", 3, wxITEM_RADIO, false},
      {"&Intersections\tCtrl+I", 4, wxITEM_RADIO, false},
      {"&Tangent\tCtrl+T", 21, wxITEM_RADIO, false},
      {"&1st Derivative\tCtrl+1", 5, wxITEM_RADIO, false},
      {"&2nd Derivative\tCtrl+2", 6, wxITEM_RADIO, false},
      {"&Optimum\tCtrl+O", 7, wxITEM_RADIO, false},
      {"&Definite Integral\tCtrl+D", 8, wxITEM_RADIO, false},
      {"Inte&grate\tCtrl+G", 9, wxITEM_RADIO, false},
      {"I&nverse\tCtrl+N", 10, wxITEM_RADIO, false}}},
    {"&Help", {{"&About Curvix", wxID_ABOUT, wxITEM_NORMAL, false}}},
};

// One expected tool bar entry in position order; the label, short help and long help are compared
// exactly.
struct Tool {
  int id;  // -1 for the separator
  const char* label;
  const char* shortHelp;
  const char* longHelp;
};

// Thirteen positions: the eleven radio tools in the same order as the Tools menu, a separator,
// then the Graph tool.
const Tool tools[] = {
    {1, "Solver", "Solver", "Solves the function for a given value"},
    {2, "X-intrcpt", "Find x intercept", "Displays where the function and the x-axis intersect"},
    {3, "Y-intrcpt", "Find y intercept", "Displays where the function and the y-axis intersect"},
    {4, "Intersect", "Find where functions intersect", "Displays an intersection between two given functions"},
    {21, "Tangent", "Draw tangents at specified points", "Displays tangents to a function at specified points."},
    {5, "1st Deriv", "Shows the first derivative", "Displays the first derivative for a given function"},
    {6, "2nd Deriv", "Shows the second derivative", "Displays the second derivative for a given function"},
    {7, "Optimum", "Finds the optimum value", "Finds the optimum value for a given function"},
    {8, "Def Int", "Definite Integral", "Displays the definite integral of a given function"},
    {9, "Integrate", "Integrate a function", "Displays the integrate solution for a given function"},
    {10, "Inverse", "Inverse of the function", "Displays the inverse of a function"},
    {-1, "", "", ""},
    {12, "Graph", "Graph Properties", "Allows adjustment of the graph settings"},
};

TEST_F(MainWindow, MenusHoldTheirItemsInOrder) {
  // Checks that the frame's menuBar field is the bar the frame actually shows, so every later
  // check covers what the user sees.
  ASSERT_EQ(frame->GetMenuBar(), frame->menuBar);
  // ASSERT rather than EXPECT: a wrong count would make the indexed loops below read menus or
  // items that do not exist.
  ASSERT_EQ(frame->menuBar->GetMenuCount(), menus.size());
  for (std::size_t m = 0; m < menus.size(); ++m) {
    SCOPED_TRACE(menus[m].title);
    EXPECT_EQ(frame->menuBar->GetMenuLabel(m), menus[m].title);
    const wxMenu* menu = frame->menuBar->GetMenu(m);
    // Same guard for the items, so FindItemByPosition is only called for positions the expected
    // list covers.
    ASSERT_EQ(menu->GetMenuItemCount(), menus[m].items.size());
    for (std::size_t i = 0; i < menus[m].items.size(); ++i) {
      const Item& expected = menus[m].items[i];
      const wxMenuItem* item = menu->FindItemByPosition(i);
      SCOPED_TRACE(testing::Message() << "item " << i << " " << expected.label);
      EXPECT_EQ(item->GetKind(), expected.kind);
      // Separators carry no label, id or help to compare.
      if (expected.kind == wxITEM_SEPARATOR) continue;
      EXPECT_EQ(item->GetItemLabel(), expected.label);
      EXPECT_EQ(item->GetId(), expected.id);
      // Only the toolkit's own stock items come with a help text.
      EXPECT_EQ(item->GetHelp(), wxIsStockID(expected.id) ? wxGetStockHelpString(expected.id) : "");
      // IsCheckable holds for radio and check items, so the tick is compared for the mode items,
      // Draw slowly and every Tools item, but not for normal items.
      if (item->IsCheckable()) {
        EXPECT_EQ(item->IsChecked(), expected.ticked);
      }
    }
  }
}

// The tool bar must be horizontal and flat and show text beside 16 by 16 pictures, with 5 pixels
// between tools.
TEST_F(MainWindow, ToolBarHoldsElevenToolsAndTheGraphTool) {
  wxToolBar* bar = frame->toolBar;
  ASSERT_EQ(frame->GetToolBar(), bar);
  EXPECT_TRUE(bar->HasFlag(wxTB_HORIZONTAL));
  EXPECT_TRUE(bar->HasFlag(wxTB_FLAT));
  EXPECT_TRUE(bar->HasFlag(wxTB_TEXT));
  EXPECT_EQ(bar->GetToolBitmapSize(), wxSize(16, 16));
  EXPECT_EQ(bar->GetToolSeparation(), 5);
  // Thirteen, counting the separator; a mismatch stops the test before GetToolByPos is asked for a
  // missing position.
  ASSERT_EQ(bar->GetToolsCount(), std::size(tools));
  for (std::size_t i = 0; i < std::size(tools); ++i) {
    const Tool& expected = tools[i];
    const wxToolBarToolBase* tool = bar->GetToolByPos(static_cast<int>(i));
    SCOPED_TRACE(testing::Message() << "tool " << i << " " << expected.label);
    // A negative id marks the separator; only its kind is checked.
    if (expected.id < 0) {
      EXPECT_TRUE(tool->IsSeparator());
      continue;
    }
    EXPECT_EQ(tool->GetId(), expected.id);
    EXPECT_EQ(tool->GetLabel(), expected.label);
    EXPECT_EQ(tool->GetShortHelp(), expected.shortHelp);
    EXPECT_EQ(tool->GetLongHelp(), expected.longHelp);
    // Only the Graph tool is a plain button. The rest are radio tools, so pressing one releases
    // the one pressed before.
    EXPECT_EQ(tool->GetKind(), expected.id == 12 ? wxITEM_NORMAL : wxITEM_RADIO);
    EXPECT_EQ(tool->IsToggled(), expected.id == 1) << "only Solver starts pressed";
    // A tool whose picture failed to load has no size to compare, so the test stops here for that
    // tool.
    ASSERT_TRUE(tool->GetNormalBitmap().IsOk());
    EXPECT_EQ(tool->GetNormalBitmap().GetSize(), wxSize(16, 16));
    // No tool carries client data.
    EXPECT_EQ(tool->GetClientData(), nullptr);
  }
}

TEST_F(MainWindow, StatusBarHasOneEmptyFieldWithoutSizeGrip) {
  ASSERT_EQ(frame->GetStatusBar(), frame->statusBar);
  // A single field, id 0, empty text at start-up and no size grip.
  EXPECT_EQ(frame->statusBar->GetFieldsCount(), 1);
  EXPECT_EQ(frame->statusBar->GetId(), 0);
  EXPECT_EQ(frame->statusBar->GetStatusText(0), "");
  EXPECT_FALSE(frame->statusBar->HasFlag(wxSTB_SIZEGRIP));
}

}  // namespace
