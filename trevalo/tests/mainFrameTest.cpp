// Trevalo's main window driven as a user drives it: start-up with and
// without a figure, the menus, the step buttons across figures, Reset, the
// grid tick against a file's own grid, and a file that is no figure opened
// after a good one.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/settings.h>

#include "figure/geom_point.h"
#include "trevalo/commandIds.h"
#include "trevalo/tests/figureFiles.h"
#include "trevalo/tests/trevaloWindows.h"

namespace {

using namespace trevalo::test;

// Each test gets a fresh main window opened with no arguments and a temporary folder for the
// figure files it writes. The destructor destroys only this frame, so a test that opens another
// frame destroys that one itself.
class MainFrame : public testing::Test {
 protected:
  ~MainFrame() override { destroy(frame); }

  GeomFrame* frame = openMainFrame();
  TemporaryFolder files;
};

TEST_F(MainFrame, StartsWithoutAFigure) {
  // With no argument there is no figure, so the title falls back to the untitled name and both
  // step buttons stay disabled.
  EXPECT_EQ(frame->GetTitle(), "Trevalo - Untitled Geometry Figure");
  EXPECT_EQ(frame->descriptionText->GetValue(), "");
  EXPECT_FALSE(frame->nextButton->IsEnabled());
  EXPECT_FALSE(frame->previousButton->IsEnabled());

  const GeomCoordSys& view = *frame->view;
  // The start-up view spans x from -7 to 7, the range that later tests expect a figure without a
  // grid of its own to return to.
  EXPECT_EQ(view.getXmin(), -7.0);
  EXPECT_EQ(view.getXmax(), 7.0);
  EXPECT_TRUE(view.equalScaling);
  EXPECT_EQ(view.getAxesStyle(), 0);
  EXPECT_EQ(view.gridStyle, 0);
  EXPECT_FALSE(view.getXAutoScale() || view.getYAutoScale());
  EXPECT_EQ(view.getXTickUnit(), 1.0);
  EXPECT_FALSE(view.zoomKeysDisabled);
  EXPECT_TRUE(view.doubleBuffered);
  EXPECT_EQ(view.GetBackgroundStyle(), wxBG_STYLE_PAINT);
  EXPECT_EQ(view.GetMinSize(), wxSize(700, 500));
  EXPECT_GE(view.GetSize().x, 700);
  // The default grid the frame keeps is exactly what the view writes at start-up.
  EXPECT_EQ(frame->defaultGridXml, view.writeGridProperties());
  // The description stands above the figure, at two points over the GUI font.
  EXPECT_LT(frame->descriptionText->GetScreenRect().GetBottom(), view.GetScreenRect().GetTop());
  EXPECT_EQ(frame->descriptionText->GetFont().GetPointSize(),
            wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetPointSize() + 2);
  EXPECT_TRUE(frame->GetIcon().IsOk());
  EXPECT_EQ(frame->GetIcon().GetWidth(), 32);
}

TEST_F(MainFrame, OnlyTheFirstArgumentIsOpened) {
  // The third argument of figureText is the step count: two steps, so after opening the first file
  // Next is enabled.
  const std::string first = files.write("first.xml", figureText("First", {}, 2)).utf8_string();
  const std::string second = files.write("second.xml", figureText("Second", {}, 2)).utf8_string();
  // Only the first of the two paths shows up in the title and the description.
  GeomFrame* started = openMainFrame({first, second});
  EXPECT_EQ(started->GetTitle(), "Trevalo - First");
  EXPECT_EQ(started->descriptionText->GetValue(), "Step 1");
  EXPECT_TRUE(started->nextButton->IsEnabled());
  // This is a second frame beside the fixture's, so it is destroyed here.
  destroy(started);
}

TEST_F(MainFrame, MenusAsTheUserSeesThem) {
  struct Item {
    int id;
    const char* label;
    bool check;
  };
  // Each label carries its mnemonic and, after the tab, its accelerator. Only the grid item is a
  // check item.
  const Item items[] = {
      {trevalo::OpenFigureCommand, "&Open Figure\tCtrl+O", false},
      {wxID_EXIT, "E&xit\tAlt+F4", false},
      {trevalo::ResetFigureCommand, "&Reset Figure\tCtrl+R", false},
      {trevalo::CopyToClipboardCommand, "&Copy to clipboard\tCtrl+C", false},
      {trevalo::ShowGridCommand, "&Show grid lines\tCtrl+G", true},
      {wxID_ABOUT, "&About Trevalo", false},
  };
  ASSERT_EQ(frame->GetMenuBar(), frame->menuBar);
  // There are exactly three menus, in this order.
  ASSERT_EQ(frame->menuBar->GetMenuCount(), 3u);
  EXPECT_EQ(frame->menuBar->GetMenuLabel(0), "&File");
  EXPECT_EQ(frame->menuBar->GetMenuLabel(1), "&Edit");
  EXPECT_EQ(frame->menuBar->GetMenuLabel(2), "&Help");
  for (const Item& item : items) {
    SCOPED_TRACE(item.label);
    const wxMenuItem* found = frame->menuBar->FindItem(item.id);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetItemLabel(), item.label);
    EXPECT_EQ(found->IsCheck(), item.check);
    if (item.check) {
      EXPECT_FALSE(found->IsChecked()) << "starts without its tick";
    }
  }
}

TEST_F(MainFrame, AboutExitAndCopy) {
  wxtest::MessageBoxRecorder recorder;
  choose(frame, wxID_ABOUT);
  ASSERT_EQ(recorder.messages().size(), 1u);
  EXPECT_EQ(recorder.messages()[0].caption, "Trevalo");
  // The About box's text is compared whole, version line included.
  EXPECT_EQ(recorder.messages()[0].text, "Trevalo\n\nVersion 1.0.1");
  EXPECT_EQ(recorder.messages()[0].style, wxOK | wxICON_INFORMATION);

  // Copy puts a bitmap on the clipboard whose size is the view's drawing size.
  choose(frame, trevalo::CopyToClipboardCommand);
  ASSERT_TRUE(wxTheClipboard->Open());
  wxBitmapDataObject picture;
  EXPECT_TRUE(wxTheClipboard->GetData(picture));
  EXPECT_EQ(picture.GetBitmap().GetSize(), frame->view->getDrawSize());
  wxTheClipboard->Close();

  choose(frame, wxID_EXIT);
  // Exit leaves the frame on the pending-delete list.
  EXPECT_TRUE(wxPendingDelete.Member(frame)) << "the frame closes";
}

// After each action: the description and which step buttons are enabled.
struct StepState {
  // The action is read by its prefix: "open " followed by a step count writes and opens a new
  // figure of that many steps.
  const char* action;  // "open N" (a figure of N steps), "next", "previous", "reset"
  const char* description;
  bool next;
  bool previous;
};

TEST_F(MainFrame, StepButtonsFollowTheFigureAndItsStep) {
  // "open 0" shows a figure with no steps: the description is empty and both buttons are disabled.
  // "reset" goes back to step 1 and keeps the title.
  const StepState script[] = {
      {"open 3", "Step 1", true, false},   {"next", "Step 2", true, true},     {"next", "Step 3", false, true},
      {"previous", "Step 2", true, true},  {"next", "Step 3", false, true},    {"open 2", "Step 1", true, false},
      {"next", "Step 2", false, true},     {"open 1", "Step 1", false, false}, {"open 0", "", false, false},
      {"open 3", "Step 1", true, false},   {"next", "Step 2", true, true},     {"reset", "Step 1", true, false},
  };
  for (const StepState& s : script) {
    const std::string action = s.action;
    SCOPED_TRACE(action);
    // rfind at position 0 tests for the "open " prefix, and substr(5) takes the count after it.
    // For example, "open 3" gives 3 steps and the title "Figure of 3".
    if (action.rfind("open ", 0) == 0) {
      const int steps = std::stoi(action.substr(5));
      const std::string title = "Figure of " + action.substr(5);
      frame->openFigure(files.write(title + ".xml", figureText(title, {}, steps)));
      EXPECT_EQ(frame->GetTitle(), "Trevalo - " + title);
    } else if (action == "next") {
      click(frame->nextButton);
    } else if (action == "previous") {
      click(frame->previousButton);
    } else {
      const wxString title = frame->GetTitle();
      choose(frame, trevalo::ResetFigureCommand);
      EXPECT_EQ(frame->GetTitle(), title);
    }
    EXPECT_EQ(frame->descriptionText->GetValue(), s.description);
    EXPECT_EQ(frame->nextButton->IsEnabled(), s.next);
    EXPECT_EQ(frame->previousButton->IsEnabled(), s.previous);
  }
}

TEST_F(MainFrame, ResetUndoesDragsAndSteps) {
  const std::string objects = "<point id='1' x='1' y='2'/><point id='2' x='3' y='2'/>";
  // At step 2, point 1 moves from x 1 to x -4. At step 3, point 2 is hidden. The first step
  // changes nothing.
  const std::string steps =
      "<steps><step/><step><changeattr id='1' name='x' from='1' to='-4'/></step>"
      "<step><changeattr id='2' name='visible' from='true' to='false'/></step></steps>";
  frame->openFigure(files.write("changes.xml", figureText("Changes", {}, 0, objects, steps)));
  geom_figure& figure = *frame->view->getFigure();
  click(frame->nextButton);
  // Point 1 is at (-4, 2) in this step: dragged from there.
  const wxPoint start = frame->view->toPixel(-4, 2);
  press(frame->view, start);
  dragTo(frame->view, start + wxPoint(40, 40));
  // The mouse moves 40 pixels right and 40 down before release. The assertion below checks that
  // the drag moved the point to the right.
  release(frame->view, start + wxPoint(40, 40));
  ASSERT_GT(dynamic_cast<geom_point&>(*figure.findObject(1)).getPosition().x, -4.0);
  click(frame->nextButton);
  // The step index counts from 0, so 2 is the third step, where point 2 is hidden.
  ASSERT_EQ(figure.getCurrentStepIndex(), 2);
  ASSERT_FALSE(figure.findObject(2)->appearance.visible);
  const wxString title = frame->GetTitle();
  // Reset undoes both kinds of change. Point 1 returns to its place in the file, (1, 2), rather
  // than -4 or where it was dragged, and point 2 is visible again.
  choose(frame, trevalo::ResetFigureCommand);
  EXPECT_EQ(figure.getCurrentStepIndex(), 0);
  EXPECT_TRUE(figure.findObject(2)->appearance.visible);
  EXPECT_EQ(dynamic_cast<geom_point&>(*figure.findObject(1)).getPosition(), (plotPoint{1, 2}));
  EXPECT_EQ(frame->GetTitle(), title);
}

TEST_F(MainFrame, TheGridTickYieldsToAFilesOwnGrid) {
  struct Case {
    bool ticked;
    const char* fileGrid;  // the file's gridProperties, or none
    int gridStyle;
  };
  // A tick with no grid in the file gives grid style 3. A file's own grid wins either way, even
  // style 0 under a tick.
  const Case cases[] = {
      {false, "", 0},
      {true, "", 3},
      {true, "<gridProperties><gridStyle>2</gridStyle></gridProperties>", 2},
      {false, "<gridProperties><gridStyle>2</gridStyle></gridProperties>", 2},
      {true, "<gridProperties><gridStyle>0</gridStyle></gridProperties>", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ticked << " " << c.fileGrid);
    // Choosing the item toggles its tick, so it is chosen only when the tick differs from the
    // case.
    if (frame->menuBar->IsChecked(trevalo::ShowGridCommand) != c.ticked) choose(frame, trevalo::ShowGridCommand);
    // The grid is checked before the file opens, so the tick alone sets style 3 or 0.
    EXPECT_EQ(frame->view->gridStyle, c.ticked ? 3 : 0) << "the tick shows at once";
    frame->openFigure(files.write("grid.xml", figureText("Grid", {}, 1, "<point x='0' y='0'/>", c.fileGrid)));
    EXPECT_EQ(frame->view->gridStyle, c.gridStyle);
    EXPECT_EQ(frame->menuBar->IsChecked(trevalo::ShowGridCommand), c.ticked) << "a file never ticks the item";
  }
}

TEST_F(MainFrame, EachFigureStartsFromTheDefaultView) {
  // The file brings its own x range, -3 to 3, and axes style 3.
  const std::string ownRange = "<gridProperties><xmin>-3</xmin><xmax>3</xmax><axesStyle>3</axesStyle></gridProperties>";
  frame->openFigure(files.write("own.xml", figureText("Own", {}, 1, "<point x='0' y='0'/>", ownRange)));
  EXPECT_EQ(frame->view->getXmin(), -3.0);
  EXPECT_EQ(frame->view->getAxesStyle(), 3);
  // The default view (F4) is the one the figure opened with.
  frame->view->setView(-20, 20, -20, 20);
  frame->view->defaultZoom();
  EXPECT_EQ(frame->view->getXmin(), -3.0);
  EXPECT_EQ(frame->view->getXmax(), 3.0);
  // A following figure with no grid returns to -7..7 and axes style 0, so nothing of the previous
  // file's view carries over.
  frame->openFigure(files.write("plain.xml", figureText("Plain", {}, 1)));
  EXPECT_EQ(frame->view->getXmin(), -7.0);
  EXPECT_EQ(frame->view->getAxesStyle(), 0);
  frame->view->setView(-20, 20, -20, 20);
  frame->view->defaultZoom();
  EXPECT_EQ(frame->view->getXmin(), -7.0);
  EXPECT_EQ(frame->view->getXmax(), 7.0);
}

// A file that is no figure, opened after a good one, changes nothing: the
// figure, its step, the title and the grid stay. One box says why, naming a
// file that reads well but holds no figure; a file that cannot be opened is
// the file layer's to report.
TEST_F(MainFrame, AFileThatIsNoFigureLeavesTheFigureShown) {
  struct Case {
    const char* name;
    std::string text;  // empty: the file does not exist
    std::size_t boxes;
    bool holdsNoFigure;  // the box names the file
  };
  // The malformed file gets one box with the reader's own message. The two files that read well
  // get one box naming them. The missing file raises no box here.
  const Case cases[] = {
      {"malformed", "<geomfigure title='Broken'><point x='1'", 1, false},
      {"no objects, a grid of its own",
       "<geomfigure title='Empty'><gridProperties><gridStyle>4</gridStyle><xmin>-2</xmin></gridProperties>"
       "</geomfigure>",
       1, true},
      {"a graph file",
       "<graph><gridProperties><xmin>-2</xmin></gridProperties><equation>y = x^2</equation></graph>", 1, true},
      {"missing", "", 0, false},
  };
  // The good file's grid style 1 and xmin -6 differ from the bad files' grids, so a grid that
  // leaked through would show.
  const std::string grid = "<gridProperties><gridStyle>1</gridStyle><xmin>-6</xmin></gridProperties>";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case reopens the good figure and steps to step 2, so a step index of 1 afterwards shows
    // that nothing was reset.
    frame->openFigure(files.write("good.xml", figureText("Good", {}, 3, "<point id='1' x='1' y='1'/>", grid)));
    click(frame->nextButton);
    // The missing case's path is built but never written.
    const wxString bad = c.text.empty() ? files.path() + "missing.xml" : files.write("bad.xml", c.text);
    // The recorder is created after the good file is open, so it counts only the boxes the bad
    // file raises.
    wxtest::MessageBoxRecorder recorder;
    frame->openFigure(bad);
    ASSERT_EQ(recorder.messages().size(), c.boxes);
    for (const auto& message : recorder.messages()) EXPECT_EQ(message.caption, "Parse Error");
    if (c.holdsNoFigure) {
      EXPECT_EQ(recorder.messages()[0].text, bad + " holds no figure");
    }
    const geom_figure& figure = *frame->view->getFigure();
    EXPECT_EQ(frame->GetTitle(), "Trevalo - Good");
    EXPECT_EQ(figure.getTitle(), "Good");
    EXPECT_EQ(figure.getObjects().size(), 1u);
    EXPECT_EQ(figure.getCurrentStepIndex(), 1);
    EXPECT_EQ(frame->descriptionText->GetValue(), "Step 2");
    EXPECT_TRUE(frame->previousButton->IsEnabled());
    EXPECT_EQ(frame->view->gridStyle, 1);
    EXPECT_EQ(frame->view->getXmin(), -6.0);
    // Reset still brings back the good figure.
    choose(frame, trevalo::ResetFigureCommand);
    EXPECT_EQ(figure.getTitle(), "Good");
  }
}

// The view's figure reports its reader errors in the "Parse Error" box.
TEST_F(MainFrame, TheFiguresReaderErrorsGoToAParseErrorBox) {
  wxtest::MessageBoxRecorder recorder;
  // The text is 19 characters long ("<geomfigure>" is 12, "<point>" is 7), so the unclosed element
  // is reported at column 19.
  EXPECT_FALSE(frame->view->getFigure()->parse("<geomfigure><point>"));
  ASSERT_EQ(recorder.messages().size(), 1u);
  EXPECT_EQ(recorder.messages()[0].caption, "Parse Error");
  EXPECT_EQ(recorder.messages()[0].text, "Parse error at line 1, column 19:\nno element found");
  EXPECT_EQ(recorder.messages()[0].style, wxOK | wxCENTRE);
}

}  // namespace
