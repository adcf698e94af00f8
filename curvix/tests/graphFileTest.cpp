// Applying a graph file: what each part of the file sets in the window, the
// files that are refused, and Plot on an entry with a base equation.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <wx/log.h>

#include "curvix/commandIds.h"
#include "curvix/tests/mainWindowFixture.h"
#include "testing/commaDecimalLocale.h"

namespace {

using curvix::GraphListItem;
using Labels = std::vector<wxString>;

// Graph files in a folder of this test's own.
class GraphFile : public testing::Test {
 protected:
  // The folder name joins the process id and the running test's name. Separate test processes, and
  // separate tests in one run, therefore write their files apart, and each test's destructor
  // removes only its own folder.
  GraphFile() {
    folder = std::filesystem::path(testing::TempDir()) /
             ("curvix-graph-" + std::to_string(getpid()) + "-" +
              testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
  }
  // The window is closed first, if one was ever opened. Then the folder goes, with every file the
  // test wrote into it.
  ~GraphFile() override {
    if (frame) closeMainWindow(frame);
    std::filesystem::remove_all(folder);
  }

  // Writes `content` byte for byte to `name` inside the test's folder and returns the full path
  // for openPath. Binary mode means no newline translation. Calls that use the default name
  // replace the same graph.xml each time.
  std::string write(const std::string& content, const std::string& name = "graph.xml") {
    const std::filesystem::path path = folder / name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the path is returned and a window reads the file.
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
  }

  // A new window on the file at `path`, in a program that starts in radians.
  GraphFrame& openPath(const std::string& path) {
    // The fixture keeps one window at a time. An earlier window is closed before the next opens,
    // so each case of a table starts from a fresh window.
    if (frame) closeMainWindow(frame);
    // Angle mode goes back to 0 before every window, so a case whose file chose degrees does not
    // carry that into the next case, which expects radians.
    radians.set(0);
    frame = openMainWindow(path);
    return *frame;
  }
  // A window on a file that holds `body` inside its root element.
  GraphFrame& open(const std::string& body) { return openPath(write("<graph>" + body + "</graph>")); }

  // Starts the angle mode at 0 for the test; openPath calls set(0) on this same guard before each
  // window.
  wxtest::AngleModeGuard radians{0};
  std::filesystem::path folder;
  // Null until the first openPath; the destructor and openPath close it only when it is set.
  GraphFrame* frame = nullptr;
};

// What the log receives while alive.
class LogRecorder : public wxLog {
 public:
  // The initializer makes this recorder wxWidgets' active log target and keeps the target it
  // replaced. The destructor puts that target back, so a recorder catches exactly what is logged
  // during its own scope.
  LogRecorder() : previous(wxLog::SetActiveTarget(this)) {}
  ~LogRecorder() override { wxLog::SetActiveTarget(previous); }
  std::vector<wxString> messages;

 protected:
  // Stores every text whatever its level, so a test can count the messages as well as read them.
  void DoLogTextAtLevel(wxLogLevel, const wxString& text) override { messages.push_back(text); }

 private:
  wxLog* previous;
};

// One row of a table-driven test: a label for SCOPED_TRACE, the XML placed inside <graph>, and the
// checks run on the window that file opens.
struct FileCase {
  const char* what;
  std::string body;
  std::function<void(GraphFrame&)> check;
};

TEST_F(GraphFile, EachPartOfTheFileSetsItsPlaceInTheWindow) {
  const FileCase cases[] = {
      {"equations, the first selected with its domain",
       "<equation><min>-1</min>y = x</equation><equation>x = y^2</equation><equation>y = 2</equation>",
       [](GraphFrame& f) {
         // fileMode is expected after a file is read; the refused-file test expects it to be
         // false.
         EXPECT_TRUE(f.fileMode);
         EXPECT_EQ(entries(*f.expressionBox), (Labels{"y = x", "x = y^2", "y = 2"}));
         // The first equation is selected and its <min> fills the domain field; an absent <max>
         // leaves that field empty.
         EXPECT_EQ(f.expressionBox->GetSelection(), 0);
         EXPECT_EQ(f.domainMinText->GetValue(), "-1");
         EXPECT_EQ(f.domainMaxText->GetValue(), "");
         // Reading a file only offers its equations; nothing is plotted until Plot.
         EXPECT_EQ(f.displayedList->GetItemCount(), 0) << "nothing is plotted yet";
       }},
      {"no options: the panels' defaults",
       "",
       [](GraphFrame& f) {
         // With no <tooloptions> the panels keep these values; the definite integral type
         // selection 1 and integral method 0 are the ones the out-of-range case below also falls
         // back to.
         EXPECT_EQ(f.defIntStartText->GetValue(), "0");
         EXPECT_EQ(f.defIntEndText->GetValue(), "1");
         EXPECT_EQ(f.defIntIntervalsText->GetValue(), "100");
         EXPECT_EQ(f.defIntTypeBox->GetSelection(), 1);
         EXPECT_EQ(f.stepSizeText->GetValue(), "0.01");
         EXPECT_EQ(f.stepsText->GetValue(), "1000");
         EXPECT_EQ(f.methodBox->GetSelection(), 0);
         // Automatic options on leave the manual step size field disabled.
         EXPECT_TRUE(f.autoOptionsCheck->GetValue());
         EXPECT_FALSE(f.stepSizeText->IsEnabled());
         EXPECT_FALSE(f.instructionsText->IsShown());
         // Without <defaulttool> the first tool's panel is shown, and slow drawing is on.
         EXPECT_EQ(f.shownToolSizer, f.toolSizers[0]);
         EXPECT_TRUE(f.drawSlowly);
         EXPECT_EQ(angleMode, 0);
       }},
      {"every option",
       "<tooloptions><definiteintegral><start>0.333333</start><end>123456</end><intervals>25.9</intervals>"
       "<method>2</method><calcarea>1</calcarea></definiteintegral>"
       "<integral><stepsize>1e-5</stepsize><maxsteps>50</maxsteps><method>1</method><autosteps>0</autosteps>"
       "</integral></tooloptions>",
       [](GraphFrame& f) {
         // Numbers are shown with four significant digits: 0.333333 shows as 0.3333 and 123456 as
         // 1.235e+05. The interval count 25.9 shows as 25, cut rather than rounded to 26.
         EXPECT_EQ(f.defIntStartText->GetValue(), "0.3333");
         EXPECT_EQ(f.defIntEndText->GetValue(), "1.235e+05");
         EXPECT_EQ(f.defIntIntervalsText->GetValue(), "25");
         EXPECT_EQ(f.defIntTypeBox->GetSelection(), 2);
         EXPECT_EQ(f.stepSizeText->GetValue(), "1e-05");
         EXPECT_EQ(f.stepsText->GetValue(), "50");
         EXPECT_EQ(f.methodBox->GetSelection(), 1);
         // autosteps 0 turns automatic options off, so all three manual controls must be enabled.
         EXPECT_FALSE(f.autoOptionsCheck->GetValue());
         for (wxWindow* manual : {static_cast<wxWindow*>(f.stepSizeText), static_cast<wxWindow*>(f.stepsText),
                                  static_cast<wxWindow*>(f.methodBox)}) {
           EXPECT_TRUE(manual->IsEnabled());
         }
       }},
      {"choices the radio boxes do not have",
       "<tooloptions><definiteintegral><method>3</method></definiteintegral>"
       "<integral><method>7</method></integral></tooloptions>",
       [](GraphFrame& f) {
         // The methods 3 and 7 select nothing new: both boxes keep their defaults, 1 and 0.
         EXPECT_EQ(f.defIntTypeBox->GetSelection(), 1);
         EXPECT_EQ(f.methodBox->GetSelection(), 0);
       }},
      {"instructions, the first tool, degrees and no slow drawing",
       "<instructions>First line&#13;second line</instructions><defaulttool>tangent</defaulttool>"
       "<anglemode>1</anglemode><animatedrawing>0</animatedrawing><animationmethod>1</animationmethod>",
       [](GraphFrame& f) {
         // A non-empty <instructions> shows both the label and the text. The carriage return &#13;
         // shows as a newline.
         EXPECT_TRUE(f.instructionsText->IsShown());
         EXPECT_TRUE(f.instructionsLabel->IsShown());
         EXPECT_EQ(f.instructionsText->GetValue(), "First line\nsecond line");
         // defaulttool "tangent" shows the fifth tool sizer (index 4) and checks Tangent in both
         // the tool bar and the menu.
         EXPECT_EQ(f.shownToolSizer, f.toolSizers[4]);
         EXPECT_TRUE(f.toolBar->GetToolState(curvix::TangentTool));
         EXPECT_TRUE(f.menuBar->IsChecked(curvix::TangentTool));
         EXPECT_EQ(angleMode, 1);
         EXPECT_TRUE(f.menuBar->IsChecked(curvix::DegreeModeCommand));
         EXPECT_FALSE(f.drawSlowly);
         EXPECT_FALSE(f.menuBar->IsChecked(curvix::DrawSlowlyCommand));
         // The animation method is kept as written.
         EXPECT_EQ(f.animationMethod, 1);
       }},
      {"an angle mode other than 1 leaves radians",
       "<anglemode>2</anglemode>",
       [](GraphFrame& f) {
         // The value 2 does not choose degrees: the mode stays 0 and the radian menu item is
         // checked.
         EXPECT_EQ(angleMode, 0);
         EXPECT_TRUE(f.menuBar->IsChecked(curvix::RadianModeCommand));
       }},
      {"the grid",
       "<gridProperties><xmin>-2</xmin><xmax>3</xmax><ymin>-1</ymin><ymax>4</ymax>"
       "<setDefaultZoom>1</setDefaultZoom></gridProperties>",
       [](GraphFrame& f) {
         // The view takes the file's limits as written; ymin is not checked here.
         EXPECT_EQ(f.graphView->getXmin(), -2);
         EXPECT_EQ(f.graphView->getXmax(), 3);
         EXPECT_EQ(f.graphView->getYmax(), 4);
       }},
  };
  // SCOPED_TRACE tags any failure with its case's label, since all cases share one test.
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.what);
    c.check(open(c.body));
  }
}

TEST_F(GraphFile, FileNumbersIgnoreACommaDecimalLocale) {
  // The locale stays installed for the whole test, so both reading the file and plotting happen
  // under a decimal comma. A missing locale fails the test instead of letting it pass.
  const wxtest::commaDecimalLocale comma;
  ASSERT_TRUE(comma.installed()) << "no comma-decimal locale is installed; scripts/install-deps.sh generates one";
  GraphFrame& f = open(
      "<equation><min>0.5</min>y = 1.5x</equation>"
      "<tooloptions><definiteintegral><start>0.25</start></definiteintegral>"
      "<integral><stepsize>2.5</stepsize></integral></tooloptions>"
      "<gridProperties><xmin>-2.5</xmin><xmax>2.5</xmax></gridProperties>");
  // Each number written with a point is read as such: 0.25 stays 0.25 rather than becoming 0 or
  // 25, and it is shown back with a point.
  EXPECT_EQ(f.defIntStartText->GetValue(), "0.25");
  EXPECT_EQ(f.stepSizeText->GetValue(), "2.5");
  EXPECT_EQ(f.graphView->getXmin(), -2.5);
  EXPECT_EQ(f.domainMinText->GetValue(), "0.5");
  // With slow drawing off, plotEntry adds the row at once, so the label can be read straight away.
  f.drawSlowly = false;
  plotEntry(f, 0);
  EXPECT_EQ(rowLabels(f), Labels{"y = 1.5x {x>0.5}"});
}

TEST_F(GraphFile, PickingAnEntryFillsTheDomainFields) {
  GraphFrame& f = open(
      "<equation><min>-pi</min><max>pi</max>y = sin(x)</equation>"
      "<equation><min>0</min>y = sqrt(x)</equation><equation>y = x</equation>");
  // Each pick pairs a combobox index with the domain fields expected after it. Picks run in order,
  // so each one starts from the fields the previous pick left.
  const struct {
    int index;
    const char* min;
    const char* max;
  } picks[] = {{1, "0", ""}, {2, "", ""}, {0, "-pi", "pi"}, {7, "-pi", "pi"}, {-1, "-pi", "pi"}};
  for (const auto& p : picks) {
    // The event is built and sent by hand, carrying the index through SetInt, so the window's
    // combobox handler runs as it would on a user's pick.
    wxCommandEvent picked(wxEVT_COMBOBOX, f.expressionBox->GetId());
    picked.SetInt(p.index);
    f.expressionBox->ProcessWindowEvent(picked);
    EXPECT_EQ(f.domainMinText->GetValue(), p.min) << "entry " << p.index;
    EXPECT_EQ(f.domainMaxText->GetValue(), p.max) << "entry " << p.index;
  }
}

// A window opened without a file lists samples; picking one must not touch the domain fields.
TEST_F(MainWindow, WithoutAFilePickingASampleLeavesTheDomainFields) {
  // ChangeValue sends no text event, so the "1" read afterwards is only what the pick left.
  frame->domainMinText->ChangeValue("1");
  wxCommandEvent picked(wxEVT_COMBOBOX, frame->expressionBox->GetId());
  picked.SetInt(2);
  frame->expressionBox->ProcessWindowEvent(picked);
  EXPECT_EQ(frame->domainMinText->GetValue(), "1");
}

// A refused file leaves the window as the constructor made it for a file:
// no entries, out of file mode, nothing of the file applied.
TEST_F(GraphFile, ARefusedFileAppliesNothing) {
  // One equation more than equationLimit, placed after a grid and an angle mode. Refusing the file
  // must undo or skip those earlier parts too.
  std::string tooMany = "<graph><gridProperties><xmin>-1</xmin></gridProperties><anglemode>1</anglemode>";
  for (std::size_t i = 0; i <= GraphFileReader::equationLimit; ++i) tooMany += "<equation>y = x</equation>";
  tooMany += "</graph>";
  // Its equations and angle mode come first; its view lies past the limit.
  std::string tooDeep = "<graph><equation>y = x</equation><anglemode>1</anglemode>";
  // 10000 nested elements stand between the angle mode and the grid. This case expects nothing
  // applied and nothing logged.
  for (int i = 0; i < 10000; ++i) tooDeep += "<e>";
  tooDeep += "<gridProperties><xmin>-1</xmin></gridProperties>";
  for (int i = 0; i < 10000; ++i) tooDeep += "</e>";
  tooDeep += "</graph>";
  const struct {
    const char* what;
    std::string path;
    const char* logged;  // a part of the logged reason; empty when nothing is logged
  } cases[] = {
      {"not well-formed",
       write("<graph><gridProperties><xmin>-1</xmin></gridProperties><anglemode>1</anglemode>"
             "<instructions>x</instructions><equation>y = x</equation><equation>", "broken.xml"),
       ""},
      {"missing", (folder / "missing.xml").string(), "can't open file"},
      {"too many equations", write(tooMany, "many.xml"), "at most 1000"},
      {"nested too deep", write(tooDeep, "deep.xml"), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LogRecorder log;
    openPath(c.path);
    EXPECT_FALSE(frame->fileMode);
    EXPECT_TRUE(frame->expressionBox->IsListEmpty());
    // Every refused case must leave what a fresh window shows: xmin -5, radians and no
    // instructions.
    EXPECT_EQ(frame->graphView->getXmin(), -5) << "the file's grid is not applied";
    EXPECT_EQ(angleMode, 0);
    EXPECT_FALSE(frame->instructionsText->IsShown());
    // An empty `logged` means the case expects silence; otherwise exactly one message containing
    // that text.
    if (*c.logged == '\0') {
      EXPECT_TRUE(log.messages.empty());
    } else {
      ASSERT_EQ(log.messages.size(), 1u);
      EXPECT_TRUE(log.messages[0].Contains(c.logged)) << log.messages[0];
    }
  }
}

TEST_F(GraphFile, AFileAtTheEquationLimitOffersEveryEquation) {
  std::string body;
  // Exactly equationLimit equations, each labelled with its index, so entry 999 reads y = 999x.
  // This is one fewer than the refused file above.
  for (std::size_t i = 0; i < GraphFileReader::equationLimit; ++i) body += "<equation>y = " + std::to_string(i) + "x</equation>";
  GraphFrame& f = open(body);
  EXPECT_TRUE(f.fileMode);
  ASSERT_EQ(f.expressionBox->GetCount(), GraphFileReader::equationLimit);
  EXPECT_EQ(f.expressionBox->GetString(999), "y = 999x");
}

// A base equation that no row shows yet is drawn first; the copy of the new
// curve then slides by the vector.
TEST_F(GraphFile, ABaseIsDrawnFirstAndTheSlideStarts) {
  GraphFrame& f = open(
      "<equation><base>y = x^2</base><x>-3</x><y>2</y><movebase>0</movebase>y = (x - 3)^2 - 2</equation>");
  f.drawSlowly = false;
  plotEntry(f, 0);
  // The new curve is listed on top and the base below it.
  EXPECT_EQ(rowLabels(f), (Labels{"y = (x - 3)^2 - 2", "y = x^2"}));
  const GraphListItem* newRow = f.recordOfRow(0);
  const GraphListItem* baseRow = f.recordOfRow(1);
  // The new curve has blue and the base red. The slide's copy takes the third colour, leaving
  // colourIndex at 3.
  EXPECT_EQ(f.displayedList->GetItemTextColour(0), wxColour(0, 0, 255));
  EXPECT_EQ(f.displayedList->GetItemTextColour(1), wxColour(255, 0, 0));
  EXPECT_EQ(f.colourIndex, 3) << "the slide takes the third colour";
  EXPECT_TRUE(f.graphView->animating);
  // The slide is spread over 50 steps: 50 steps of stepX cover the pixel distance from x = 0 to x
  // = -3. After the first step the copy has moved one stepX.
  EXPECT_EQ(f.graphView->slide.stepX * 50, f.graphView->toPixelX(-3) - f.graphView->toPixelX(0));
  EXPECT_EQ(f.graphView->slide.copyX(), static_cast<int>(f.graphView->slide.stepX)) << "the new curve's copy leaves";
  // Nothing waits on a trace when slow drawing is off.
  EXPECT_EQ(f.pendingAnimationId, 0);
  // The base joins its choices without taking a selection.
  EXPECT_EQ(entries(*f.solverChoice), (Labels{"y = x^2", "y = (x - 3)^2 - 2"}));
  EXPECT_EQ(f.solverChoice->GetClientData(0), baseRow);
  EXPECT_EQ(f.solverChoice->GetClientData(1), newRow);
  // The solver choice selects entry 1, the new curve, not the base at entry 0.
  EXPECT_EQ(f.solverChoice->GetSelection(), 1);
}

// Drawn slowly, the base is traced, then the new curve, then the slide runs:
// each step starts when the trace before it ends.
TEST_F(GraphFile, TheTraceChainRunsBaseCurveSlide) {
  GraphFrame& f = open(
      "<equation><base>y = x^2</base><x>1</x><y>1</y>y = (x - 1)^2 + 1</equation>");
  // A drawing time of 150 lets each trace last long enough for the waiting ids to be seen before
  // they clear.
  f.graphView->drawingTime = 150;
  plotEntry(f, 0);
  const int baseId = f.recordOfRow(1)->dataSetId;
  EXPECT_TRUE(f.graphView->isTracing());
  // Without <movebase>, the base's own data set waits to slide, unlike the previous test where the
  // new curve's copy slid.
  EXPECT_NE(f.pendingCurveId, 0) << "the new curve waits for the base";
  EXPECT_EQ(f.pendingAnimationId, baseId) << "the base itself slides";
  // Runs the event loop, for at most five seconds, until the base's trace ends and releases the
  // new curve.
  ASSERT_TRUE(wxtest::runEventLoopUntil([&] { return f.pendingCurveId == 0; }, std::chrono::seconds(5)));
  EXPECT_TRUE(f.graphView->isTracing()) << "now the new curve";
  EXPECT_FALSE(f.graphView->animating);
  ASSERT_TRUE(wxtest::runEventLoopUntil([&] { return f.graphView->animating; }, std::chrono::seconds(5)));
  EXPECT_EQ(f.pendingAnimationId, 0);
  // The base's copy starts one vector back: -49 steps of stepX after the first of the 50.
  EXPECT_EQ(f.graphView->slide.copyX(), static_cast<int>(-49 * f.graphView->slide.stepX))
      << "the base's copy comes from one vector back";
}

TEST_F(GraphFile, PlotOnAnEntryWithABase) {
  // Entry 0 is a plain y = x^2. Entry 1 has a base and a vector, entry 2 a base without a point,
  // entry 3 a base that does not parse, and entry 4 an x of 1e400, which overflows a double.
  const std::string file =
      "<equation>y = x^2</equation>"
      "<equation><base>y = x^2</base><x>1</x><y>0</y>y = (x - 1)^2</equation>"
      "<equation><base>y = x^2</base>y = x^2 + 1</equation>"
      "<equation><base>nonsense</base><x>1</x><y>0</y>y = x + 5</equation>"
      "<equation><base>y = x^2</base><x>1e400</x><y>0</y>y = x^2 - 1</equation>";
  const struct {
    const char* what;
    std::vector<unsigned> plotted;  // entries, in order; the last one is the one checked
    Labels rows;
    bool slides;
  } cases[] = {
      {"a base already listed slides at once", {0, 1}, {"y = (x - 1)^2", "y = x^2"}, true},
      {"no point: no slide", {2}, {"y = x^2 + 1", "y = x^2"}, false},
      {"a base that is no equation is left out with its slide", {3}, {"y = x + 5"}, false},
      {"a vector beyond the pixels: the curve without a slide", {4}, {"y = x^2 - 1", "y = x^2"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GraphFrame& f = open(file);
    f.drawSlowly = false;
    // Records any message box shown during the plots; none is expected, not even for the base that
    // is not an equation.
    wxtest::MessageBoxRecorder recorder;
    // Entries are plotted in the listed order. In the first case, entry 0 makes y = x^2 a row
    // before entry 1 refers to it as a base.
    for (unsigned entry : c.plotted) plotEntry(f, entry);
    EXPECT_EQ(rowLabels(f), c.rows);
    EXPECT_EQ(f.graphView->animating, c.slides);
    EXPECT_EQ(f.pendingAnimationId, 0);
    EXPECT_TRUE(recorder.messages().empty());
  }
}

// Text typed over an entry is a plain equation: no base, no domain of the file.
TEST_F(GraphFile, AnEditedEntryPlotsAsTyped) {
  GraphFrame& f = open("<equation><base>y = x^2</base><x>1</x><y>0</y>y = (x - 1)^2</equation>");
  f.drawSlowly = false;
  // The entry is selected, then its text is replaced without an event, so Plot reads typed text
  // that differs from the file's entry.
  f.expressionBox->SetSelection(0);
  f.expressionBox->ChangeValue("y = (x - 1)^2 + 0");
  // The Plot press goes through a button event rather than plotEntry, the same handler a user's
  // click reaches.
  wxCommandEvent press(wxEVT_BUTTON, f.plotButton->GetId());
  f.plotButton->ProcessWindowEvent(press);
  EXPECT_EQ(rowLabels(f), Labels{"y = (x - 1)^2 + 0"});
  EXPECT_FALSE(f.graphView->animating);
}

}  // namespace
