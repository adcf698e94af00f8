// Trevalo under real clicks and key presses, the windows at the size they
// open with: a click on the figure sends the zoom keys to it, and a click on
// the category already selected lists its figures afresh.

#include <string>

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "trevalo/geomBrowser.h"
#include "trevalo/tests/figureFiles.h"
#include "trevalo/tests/trevaloWindows.h"

namespace {

using namespace trevalo::test;

// A real click at a pixel of a window's client area.
void clickAt(wxWindow* window, wxPoint at) {
  wxUIActionSimulator user;
  user.MouseMove(window->ClientToScreen(at));
  wxtest::flushEvents();
  user.MouseClick();
  wxtest::flushEvents();
}

void pressKey(int key) {
  wxUIActionSimulator user;
  user.Char(key);
  wxtest::flushEvents();
}

bool sameView(const viewRect& a, const viewRect& b) {
  return a.xmin == b.xmin && a.xmax == b.xmax && a.ymin == b.ymin && a.ymax == b.ymax;
}

TEST(RealInput, AClickOnTheFigureSendsEachZoomKeyOnce) {
  TemporaryFolder files;
  // A text near the left edge, where a smaller view would cut it off.
  GeomFrame* frame = openMainFrame(
      {files.write("wide.xml", figureText("Wide", {}, 0, "<point id='1' x='1' y='1'/><text id='2' x='-6.6' y='0' "
                                                           "label='far left'/>"))
           .utf8_string()});
  GeomCoordSys* view = frame->view;
  const viewRect opening = view->getView();
  ASSERT_EQ(opening.xmin, -7.0);
  ASSERT_EQ(opening.xmax, 7.0);

  // Blank paper, away from the point and the text.
  clickAt(view, {view->GetClientSize().x - 20, 20});
  ASSERT_TRUE(wxtest::runEventLoopUntil([view] { return wxWindow::FindFocus() == view; }))
      << "the click focuses the figure";

  pressKey(WXK_F3);
  ASSERT_TRUE(wxtest::runEventLoopUntil([&] { return !sameView(view->getView(), opening); }));
  wxtest::flushEvents();
  const viewRect out = view->getView();
  EXPECT_DOUBLE_EQ(out.xmax - out.xmin, 2 * (opening.xmax - opening.xmin)) << "F3 zooms out once";

  pressKey(WXK_F4);
  ASSERT_TRUE(wxtest::runEventLoopUntil([&] { return sameView(view->getView(), opening); }))
      << "F4 brings back the view the figure opened with";
  EXPECT_EQ(wxWindow::FindFocus(), view);
  destroy(frame);
}

TEST(RealInput, AClickOnTheSelectedCategoryListsItAfresh) {
  TemporaryFolder tree;
  tree.write("alpha.xml", figureText("Alpha", {"Circles"}));
  const wxString alpha = tree.path() + "alpha.xml";
  tree.write("beta.xml", figureText("Beta", {"Angles"}));
  auto* browser = new GeomBrowser(nullptr, wxID_ANY, "Select a geometry figure to load", wxDefaultPosition,
                                  wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "dialogBox", {tree.path()}, nullptr);
  browser->Show();
  ASSERT_TRUE(wxtest::runEventLoopUntil([browser] { return browser->categoryList->GetClientSize().y > 0; }));
  ASSERT_EQ(rows(browser->categoryList), (std::vector<std::string>{"All", "Angles", "Circles"}));
  ASSERT_EQ(browser->categoryList->GetSelection(), 0);

  const wxPoint firstRow{20, 6};
  ASSERT_EQ(browser->categoryList->HitTest(firstRow), 0);
  for (int click = 1; click <= 2; ++click) {
    SCOPED_TRACE(testing::Message() << "click " << click);
    selectRow(browser->figureList, 1);
    ASSERT_NE(browser->getSelectedPath(), alpha);
    clickAt(browser->categoryList, firstRow);
    ASSERT_TRUE(wxtest::runEventLoopUntil([&] { return browser->getSelectedPath() == alpha; }))
        << "the first figure previewed again";
    EXPECT_EQ(browser->categoryList->GetSelection(), 0);
    EXPECT_EQ(rows(browser->figureList), (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_EQ(browser->figureList->GetSelection(), 0);
    EXPECT_TRUE(browser->preview.IsOk());
  }
  destroy(browser);
}

}  // namespace
