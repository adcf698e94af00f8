// The figure browser over folder trees of its own: which figures and
// categories it lists and in what order, what a selection previews and hands
// back, Browse, files that are no figures, and figures that vanish after the
// scan.

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/filedlg.h>

#include "trevalo/commandIds.h"
#include "trevalo/figureFolders.h"
#include "trevalo/geomBrowser.h"
#include "trevalo/tests/figureFiles.h"
#include "trevalo/tests/trevaloWindows.h"

namespace {

using namespace trevalo::test;

// The three search folders of a program in <tree>/bin: 0 its own folder,
// 1 its theorems, 2 the demonstration folder beside it.
struct FolderTree {
  // The search folders come from a program path inside the tree, so they read as the catalogue
  // rules show: the bin folder, its theorems subfolder and a demodata folder beside it. Only bin
  // is made here.
  FolderTree() : folders(trevalo::searchFoldersBeside(tree.path("bin") + "trevalo")) {
    std::filesystem::create_directories(tree.native() / "bin");
  }
  wxString write(int folder, const std::string& name, const std::string& text) const {
    // Indexed by folder number; this order must match the search folders: 0 bin, 1 theorems, 2
    // demodata beside bin.
    const std::string relative[] = {"bin/", "bin/theorems/", "demodata/"};
    tree.write(relative[folder] + name, text);
    // Gives the path built from the search folder string, not the written location, so it compares
    // equal to what getSelectedPath hands back.
    return path(folder, name);
  }
  wxString path(int folder, const std::string& name) const { return folders[static_cast<std::size_t>(folder)] + name; }

  TemporaryFolder tree;
  std::vector<wxString> folders;
};

struct BrowserOn {
  // No ReportedFigureFiles by default. The browser reads the folders while it is built, so the
  // tests inspect its lists right after construction.
  explicit BrowserOn(const FolderTree& tree, trevalo::ReportedFigureFiles* reported = nullptr)
      : browser(nullptr, wxID_ANY, "Select a geometry figure to load", wxDefaultPosition, wxDefaultSize,
                wxDEFAULT_DIALOG_STYLE, "dialogBox", tree.folders, reported) {}
  GeomBrowser browser;
};

struct FigureFile {
  int folder;
  std::string name;
  std::string text;
};

struct ListedFigure {
  std::string title;
  int folder;
  std::string name;
};

struct CategoryContents {
  int categoryRow;
  std::vector<ListedFigure> figures;
};

// One folder tree: the files to write, the category rows expected in order, and for chosen rows
// the figures each lists, with the folder and name its path must have.
struct TreeCase {
  const char* what;
  std::vector<FigureFile> files;
  std::vector<std::string> categories;
  std::vector<CategoryContents> lists;
};

TEST(FigureBrowser, ListsTheFiguresOfEachCategoryByTitle) {
  // In the first case row 0, All, shows early.xml because folder 0 is read first, while row 2,
  // Circles, shows late.xml because the earlier Thales names only Angles. In the second, B.xml
  // (byte 0x42) is read before a.xml (0x61), so it wins the title in All.
  const TreeCase cases[] = {
      {"the earlier folder wins a title",
       {{1, "late.xml", figureText("Thales", {"Circles"})},
        {0, "early.xml", figureText("Thales", {"Angles"})},
        {2, "demo.xml", figureText("Other")}},
       {"All", "Angles", "Circles", "Miscellaneous"},
       {{0, {{"Other", 2, "demo.xml"}, {"Thales", 0, "early.xml"}}},
        {2, {{"Thales", 1, "late.xml"}}}}},
      {"within a folder the file names decide, in byte order",
       {{1, "a.xml", figureText("Same", {"Y"})}, {1, "B.xml", figureText("Same", {"X"})}},
       {"All", "X", "Y"},
       {{0, {{"Same", 1, "B.xml"}}}, {2, {{"Same", 1, "a.xml"}}}}},
      {"figures without a title share the default one",
       {{1, "one.xml", figureText("")}, {1, "two.xml", figureText("")}},
       {"All", "Miscellaneous"},
       {{0, {{"Untitled Geometry Figure", 1, "one.xml"}}}}},
      {"Miscellaneous holds the figures without categories and those that name it",
       {{1, "a.xml", figureText("Alpha")},
        {1, "b.xml", figureText("Beta", {"Miscellaneous", "Circles"})},
        {1, "c.xml", figureText("Gamma", {"Circles"})}},
       {"All", "Circles", "Miscellaneous"},
       {{2, {{"Alpha", 1, "a.xml"}, {"Beta", 1, "b.xml"}}}, {1, {{"Beta", 1, "b.xml"}, {"Gamma", 1, "c.xml"}}}}},
      {"no Miscellaneous when every figure names a category",
       {{1, "a.xml", figureText("Alpha", {"Circles"})}},
       {"All", "Circles"},
       {{0, {{"Alpha", 1, "a.xml"}}}}},
      {"a category named All is a second row that lists everything",
       {{1, "a.xml", figureText("Alpha", {"All"})}, {1, "b.xml", figureText("Beta", {"Lines"})}},
       {"All", "All", "Lines"},
       {{1, {{"Alpha", 1, "a.xml"}, {"Beta", 1, "b.xml"}}}, {2, {{"Beta", 1, "b.xml"}}}}},
      {"case decides the order: capitals first, then a name before its longer forms",
       {{1, "a.xml", figureText("beta", {"circles"})},
        {1, "b.xml", figureText("Beta", {"Circles"})},
        {1, "c.xml", figureText("alpha", {"Circle"})}},
       {"All", "Circle", "Circles", "circles"},
       {{0, {{"Beta", 1, "b.xml"}, {"alpha", 1, "c.xml"}, {"beta", 1, "a.xml"}}}}},
      {"files that are no figures are skipped",
       {{1, "empty.xml", "<geomfigure title='Nothing'/>"},
        {1, "other.xml", "<drawing><point x='1' y='1'/></drawing>"},
        {1, "notes.txt", figureText("Not a figure file")},
        {1, "real.XML", figureText("Real", {"Lines"})}},
       {"All", "Lines"},
       {{0, {{"Real", 1, "real.XML"}}}}},
  };
  // Each case gets its own tree and browser, so no case sees another's files.
  for (const TreeCase& c : cases) {
    SCOPED_TRACE(c.what);
    FolderTree tree;
    for (const FigureFile& f : c.files) tree.write(f.folder, f.name, f.text);
    BrowserOn on(tree);
    GeomBrowser& browser = on.browser;
    EXPECT_EQ(rows(browser.categoryList), c.categories);
    EXPECT_EQ(browser.categoryList->GetSelection(), 0);
    for (const CategoryContents& list : c.lists) {
      SCOPED_TRACE(testing::Message() << "category row " << list.categoryRow);
      selectRow(browser.categoryList, list.categoryRow);
      std::vector<std::string> titles;
      for (const ListedFigure& f : list.figures) titles.push_back(f.title);
      // ASSERT leaves the whole test on a mismatch, since the checks below index the expected
      // figures row by row and assume the list matches the case.
      ASSERT_EQ(rows(browser.figureList), titles);
      // The first figure is previewed at once; each selection previews its own.
      EXPECT_EQ(browser.figureList->GetSelection(), 0);
      EXPECT_EQ(browser.getSelectedPath(), tree.path(list.figures[0].folder, list.figures[0].name));
      EXPECT_TRUE(browser.preview.IsOk());
      for (std::size_t row = 0; row < list.figures.size(); ++row) {
        selectRow(browser.figureList, static_cast<int>(row));
        EXPECT_EQ(browser.getSelectedPath(), tree.path(list.figures[row].folder, list.figures[row].name));
      }
      // Choosing the category again starts its list afresh.
      selectRow(browser.categoryList, list.categoryRow);
      EXPECT_EQ(browser.figureList->GetSelection(), 0);
      EXPECT_EQ(browser.getSelectedPath(), tree.path(list.figures[0].folder, list.figures[0].name));
    }
  }
}

// The preview is a fixed 200 by 125 bitmap; the view that draws the figure stays hidden, and the
// category list is held to the same minimum size as the preview window.
TEST(FigureBrowser, ThePreviewIsTheDocumentsPictureOnWhite) {
  FolderTree tree;
  tree.write(1, "a.xml", figureText("Alpha"));
  BrowserOn on(tree);
  EXPECT_EQ(on.browser.preview.GetSize(), wxSize(200, 125));
  EXPECT_EQ(on.browser.previewWindow->GetMinSize(), wxSize(200, 125));
  EXPECT_EQ(on.browser.categoryList->GetMinSize(), wxSize(200, 125));
  EXPECT_FALSE(on.browser.previewView->IsShown());
  // The figure list spans the width under the categories and the preview.
  EXPECT_GT(on.browser.figureList->GetSize().x, on.browser.categoryList->GetSize().x);
}

// Each figure of the library, previewed: a picture of the figure on white.
TEST(FigureBrowser, EveryLibraryFigureHasAPreview) {
  // Reads only the folder TREVALO_THEOREMS_DIR names, with no record of reported files.
  GeomBrowser browser(nullptr, wxID_ANY, "Select a geometry figure to load", wxDefaultPosition, wxDefaultSize,
                      wxDEFAULT_DIALOG_STYLE, "dialogBox", {TREVALO_THEOREMS_DIR}, nullptr);
  ASSERT_GT(browser.figureList->GetCount(), 0u);
  for (unsigned row = 0; row < browser.figureList->GetCount(); ++row) {
    SCOPED_TRACE(browser.figureList->GetString(row).utf8_string());
    selectRow(browser.figureList, static_cast<int>(row));
    ASSERT_TRUE(browser.preview.IsOk());
    const wxImage image = browser.preview.ConvertToImage();
    // A pixel counts as drawn when any channel is below 200. The figure must draw over 200 such
    // pixels yet stay under half the area; at 200 by 125 that is under 12500 of 25000.
    int drawn = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
      for (int x = 0; x < image.GetWidth(); ++x)
        if (image.GetRed(x, y) < 200 || image.GetGreen(x, y) < 200 || image.GetBlue(x, y) < 200) ++drawn;
    EXPECT_GT(drawn, 200) << "pixels of the figure";
    EXPECT_LT(drawn, image.GetWidth() * image.GetHeight() / 2) << "on white";
  }
}

// A listed figure that no longer loads when it is chosen leaves neither its
// neighbour's path nor its picture behind: OK must not open another figure
// than the one highlighted.
TEST(FigureBrowser, AFigureThatNoLongerLoadsLeavesNoPath) {
  // boxes is how many message boxes choosing the spoiled file may raise: none for a removed file,
  // one for a broken one.
  struct Case {
    const char* what;
    const char* replacement;  // null: the file is removed
    std::size_t boxes;
  };
  const Case cases[] = {{"removed", nullptr, 0}, {"broken", "<geomfigure><point", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FolderTree tree;
    tree.write(1, "a.xml", figureText("Alpha"));
    const wxString beta = tree.write(1, "b.xml", figureText("Beta"));
    BrowserOn on(tree);
    // The first figure, a.xml, is selected on opening, so its path is what a stale selection would
    // leave behind.
    ASSERT_EQ(on.browser.getSelectedPath(), tree.path(1, "a.xml"));
    // The file is spoiled after the scan, so Beta is still listed at row 1 when it is chosen.
    if (c.replacement) {
      tree.write(1, "b.xml", c.replacement);
    } else {
      std::filesystem::remove(std::string(beta.fn_str()));
    }
    // Made before the selection so it catches the box a broken file raises.
    wxtest::MessageBoxRecorder recorder;
    selectRow(on.browser.figureList, 1);
    EXPECT_EQ(on.browser.figureList->GetSelection(), 1);
    // Both the path and the preview are emptied rather than left at Alpha's.
    EXPECT_EQ(on.browser.getSelectedPath(), "");
    EXPECT_FALSE(on.browser.preview.IsOk());
    EXPECT_EQ(recorder.messages().size(), c.boxes);
  }
}

TEST(FigureBrowser, BrowseThenCancelChangesNothing) {
  FolderTree tree;
  tree.write(1, "a.xml", figureText("Alpha"));
  tree.write(1, "b.xml", figureText("Beta"));
  BrowserOn on(tree);
  GeomBrowser& browser = on.browser;
  selectRow(browser.figureList, 1);
  const wxString path = browser.getSelectedPath();
  // An empty answer stands for the user cancelling the file selector.
  wxtest::FileSelectorRecorder selector("");
  click(browser.browseButton);
  ASSERT_EQ(selector.requests().size(), 1u);
  EXPECT_EQ(selector.requests()[0].message, "Select a geometry figure to load.");
  // The wildcard must take both spellings of the extension, as the scan lists real.XML.
  EXPECT_NE(selector.requests()[0].wildcard.Find("*.xml;*.XML"), wxNOT_FOUND);
  EXPECT_EQ(selector.requests()[0].flags, wxFD_OPEN | wxFD_CHANGE_DIR);
  EXPECT_EQ(browser.getSelectedPath(), path);
  EXPECT_EQ(browser.figureList->GetSelection(), 1);
  EXPECT_TRUE(browser.preview.IsOk());
  EXPECT_EQ(browser.GetReturnCode(), 0) << "the browser stays open";
}

TEST(FigureBrowser, BrowseHandsBackTheChosenFileUnread) {
  FolderTree tree;
  BrowserOn on(tree);
  // The tree holds no figures and the chosen path does not exist; the browser still ends with OK
  // and returns the path without reading it.
  wxtest::FileSelectorRecorder selector("/anywhere/else.xml");
  click(on.browser.browseButton);
  EXPECT_EQ(on.browser.GetReturnCode(), wxID_OK);
  EXPECT_EQ(on.browser.getSelectedPath(), "/anywhere/else.xml");
}

// The main window's Open Figure command with a user's answers in the browser.
class OpenFigure : public testing::Test {
 protected:
  // Members start in declaration order, so the frame exists before the tree; the body then points
  // the frame's browser at the tree's folders.
  OpenFigure() { frame->figureFolders = tree.folders; }
  // The frame is destroyed in this body, before the tree member and its folder go away.
  ~OpenFigure() override { destroy(frame); }

  GeomFrame* frame = openMainFrame();
  FolderTree tree;
};

TEST_F(OpenFigure, ADoubleClickOpensTheFigureOfTheRow) {
  tree.write(1, "a.xml", figureText("Alpha", {}, 2));
  tree.write(2, "b.xml", figureText("Beta", {}, 3));
  // The script answers for the user when the browser runs modally; its return value is taken as
  // the dialog's result. Row 1 of All is Beta, since titles sort Alpha before Beta whatever their
  // folders.
  wxtest::ModalDialogScript user([](wxDialog& dialog) {
    auto& browser = dynamic_cast<GeomBrowser&>(dialog);
    EXPECT_EQ(browser.GetParent(), dialog.GetParent());
    EXPECT_EQ(browser.GetTitle(), "Select a geometry figure to load");
    selectRow(browser.figureList, 1);
    // Selecting before the double click mirrors a real click; the double click must set the return
    // code the script hands back.
    selectRow(browser.figureList, 1, wxEVT_LISTBOX_DCLICK);
    return browser.GetReturnCode();
  });
  choose(frame, trevalo::OpenFigureCommand);
  // runs counts the browser's modal showings; one means Open Figure opened it once.
  EXPECT_EQ(user.runs(), 1);
  EXPECT_EQ(frame->GetTitle(), "Trevalo - Beta");
  EXPECT_EQ(frame->descriptionText->GetValue(), "Step 1");
}

TEST_F(OpenFigure, OKWithoutFiguresOpensNothing) {
  tree.write(1, "readme.txt", "no figures here");
  const wxString title = frame->GetTitle();
  wxtest::ModalDialogScript user([](wxDialog& dialog) {
    auto& browser = dynamic_cast<GeomBrowser&>(dialog);
    // With no figure only the All row exists and none is selected, so OK finds an empty path and
    // the frame keeps its title.
    EXPECT_EQ(rows(browser.categoryList), std::vector<std::string>{"All"});
    EXPECT_EQ(browser.categoryList->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(browser.figureList->GetCount(), 0u);
    EXPECT_FALSE(browser.preview.IsOk());
    EXPECT_EQ(browser.getSelectedPath(), "");
    return wxID_OK;  // the OK button
  });
  choose(frame, trevalo::OpenFigureCommand);
  EXPECT_EQ(user.runs(), 1);
  EXPECT_EQ(frame->GetTitle(), title);
}

TEST_F(OpenFigure, CancelOpensNothing) {
  tree.write(1, "a.xml", figureText("Alpha", {}, 2));
  wxtest::ModalDialogScript user([](wxDialog&) { return wxID_CANCEL; });
  choose(frame, trevalo::OpenFigureCommand);
  EXPECT_EQ(frame->GetTitle(), "Trevalo - Untitled Geometry Figure");
}

// Files that are no figures are reported in one box after the scan, each
// once in a run of the program; a FIFO named like a figure is passed over
// without waiting for a writer.
TEST_F(OpenFigure, AFileThatIsNoFigureIsReportedOnce) {
  tree.write(1, "good.xml", figureText("Good"));
  // Two broken files in different folders, met in one scan.
  const wxString broken = tree.write(1, "broken.xml", "<geomfigure><point x='1'");
  const wxString truncated = tree.write(2, "truncated.xml", "<geomfigure title='T'><point/>");
  // A FIFO named like a figure: figureFilesIn passes over files that are not regular, so the scan
  // never opens it.
  ASSERT_EQ(mkfifo((tree.tree.native() / "bin/theorems/pipe.xml").c_str(), 0600), 0);
  std::vector<std::vector<std::string>> listed;
  wxtest::ModalDialogScript user([&](wxDialog& dialog) {
    listed.push_back(rows(dynamic_cast<GeomBrowser&>(dialog).figureList));
    return wxID_CANCEL;
  });
  wxtest::MessageBoxRecorder recorder;

  choose(frame, trevalo::OpenFigureCommand);
  // Both broken files share one box, which quotes the reader's message and leaves out the good
  // file.
  ASSERT_EQ(recorder.messages().size(), 1u);
  const auto& box = recorder.messages()[0];
  EXPECT_EQ(box.caption, "Parse Error");
  EXPECT_NE(box.text.Find(broken), wxNOT_FOUND);
  EXPECT_NE(box.text.Find(truncated), wxNOT_FOUND);
  EXPECT_NE(box.text.Find("Parse error at line 1"), wxNOT_FOUND);
  EXPECT_EQ(box.text.Find("good.xml"), wxNOT_FOUND);

  // The frame keeps its ReportedFigureFiles across openings, so the same files raise no second
  // box.
  choose(frame, trevalo::OpenFigureCommand);
  EXPECT_EQ(recorder.messages().size(), 1u) << "reported already";

  // A new broken file gets a box of its own that leaves out the files already reported.
  const wxString another = tree.write(0, "another.xml", "<geomfigure>");
  choose(frame, trevalo::OpenFigureCommand);
  ASSERT_EQ(recorder.messages().size(), 2u);
  EXPECT_NE(recorder.messages()[1].text.Find(another), wxNOT_FOUND);
  EXPECT_EQ(recorder.messages()[1].text.Find(broken), wxNOT_FOUND);

  // Every opening listed Good alone: the broken files and the pipe stay out of the list.
  EXPECT_EQ(listed, std::vector<std::vector<std::string>>(3, {"Good"}));
}

}  // namespace
