// gridProperties on a real window: the text of its settings, reading it back
// into another window, refusals of bad values, and files.

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <wx/log.h>

#include "coordsys/tests/coordSysProbe.h"
#include "testing/wxTestSupport.h"

namespace {

// Exercises a window's grid-property text: writing its settings as XML, reading that text into
// another window so that it writes the same text back, and refusing bad values one element at a
// time. It also covers applying one key/text pair, malformed and oversized input, and saving and
// loading files. changeEverything moves the settings off their defaults, so a round trip shows
// each one survives. fileText and utf8 turn files and wxStrings into std::string so texts compare
// byte for byte. Every case uses fresh probeFrames, so no setting carries over between cases.
std::string fileText(const std::filesystem::path& path) {
  // Binary mode keeps line endings untranslated, so the comparison with the written text is exact.
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string utf8(const wxString& text) { return std::string(text.utf8_str()); }

// Every setting away from its default.
void changeEverything(coordSysProbe& v) {
  v.xTrigScale = true;
  v.setXRange(-0.1, 0.30000000000000004);
  // A tiny and a large magnitude make the number format keep both precision and exponent.
  v.setYRange(-1e-7, 123456.789);
  v.setXMaxTicks(7);
  v.setYTickUnit(0.125);
  v.xAxis->setMaxMinorTicks(9);
  v.yAxis->setMinorTickUnit(1.0 / 3);
  v.xAxis->showTicks = false;
  v.yAxis->showMinorTicks = false;
  v.xAxis->showTickLabels = false;
  // The labels include an empty one, markup characters that need escaping, surrounding spaces that
  // must be kept, and one long label.
  v.setCustomYTickLabels({"one", "", "a & <b>", " spaced ", "a label well over twenty characters long"});
  // The label mixes a non-ASCII character given as UTF-8 bytes with quotes, an ampersand and edge
  // spaces.
  v.setXAxisLabel(wxString::FromUTF8(" t \xcf\x80 & \"q\" "));
  // This is the XML CDATA terminator, so the label text cannot simply be wrapped in a CDATA
  // section.
  v.setYAxisLabel("]]>");
  v.axisIntersection = plotPoint{0.1, -2.5};
  v.gridStyle = 4;
  v.setAxesStyle(2);
  v.equalScaling = true;
  v.originAlwaysViewable = true;
  v.axesAlwaysViewable = false;
  v.setXTickLabelPosition(2);
  v.setYTickLabelPosition(8);
  v.setXAxisLabelPosition(5);
  v.setYAxisLabelPosition(6);
  v.setFontSize(17);
  v.drawingTime = 333;
  v.setDefaultView(v.getView());
}

TEST(CoordSysGrid, ANewWindowWritesTheGoldenText) {
  probeFrame f;
  // Any change to the written format of a new window must be matched in this data file.
  EXPECT_EQ(utf8(f.view->writeGridProperties()), fileText(std::string(COORDSYS_TEST_DATA) + "/defaultGridProperties.xml"));
}

TEST(CoordSysGrid, ReadingBackRestoresExactlyTheWindowsSettings) {
  probeFrame from, into;
  changeEverything(*from.view);
  const std::string text = utf8(from.view->writeGridProperties());
  into.view->setView(0, 1, 0, 1);
  ASSERT_TRUE(into.view->hasZoomHistory());
  ASSERT_TRUE(into.view->readGridProperties(text.c_str()));
  EXPECT_FALSE(into.view->hasZoomHistory());
  // Writing identical text proves every written setting was read back.
  EXPECT_EQ(utf8(into.view->writeGridProperties()), text);
  EXPECT_EQ(into.view->getXmax(), 0.30000000000000004);
  EXPECT_EQ(into.view->getYAxisLabel(), "]]>");
  EXPECT_EQ(into.view->getXAxisLabel(), from.view->getXAxisLabel());
  EXPECT_EQ(into.view->getDefaultView().xmax, from.view->getView().xmax);
}

TEST(CoordSysGrid, TheDefaultTextRestoresEveryDefault) {
  probeFrame fresh, changed;
  const std::string defaults = utf8(fresh.view->writeGridProperties());
  changeEverything(*changed.view);
  // An explicitly empty x label list, which the writer keeps apart from the default numeric
  // labels; reading the defaults must remove it.
  changed.view->setCustomXTickLabels({});
  ASSERT_TRUE(changed.view->readGridProperties(defaults.c_str()));
  EXPECT_EQ(utf8(changed.view->writeGridProperties()), defaults);
  EXPECT_TRUE(changed.view->customXTickLabels.empty());
  // The visible range is derived by updateView, so equal results show the restored settings also
  // lay out like a fresh window.
  changed.view->updateView();
  fresh.view->updateView();
  EXPECT_EQ(changed.view->getVisibleXmax(), fresh.view->getVisibleXmax());
}

TEST(CoordSysGrid, AnEmptyListIsKeptApartFromNumericLabels) {
  probeFrame from, into;
  from.view->setCustomXTickLabels({});
  ASSERT_TRUE(into.view->readGridProperties(utf8(from.view->writeGridProperties()).c_str()));
  const std::string again = utf8(into.view->writeGridProperties());
  // The empty list is written as a single label with this text, at the writer's indentation,
  // rather than as no list.
  EXPECT_NE(again.find("<customXTickLabels>\n      <label>nbsp</label>"), std::string::npos);
}

// A list read takes the place of the list the window holds, however often
// it is read.
TEST(CoordSysGrid, AListReadReplacesTheListHeld) {
  probeFrame f;
  f.view->setCustomXTickLabels({"one", "two"});
  const char* text = "<gridProperties><customXTickLabels><label>a</label></customXTickLabels></gridProperties>";
  // A second read of the same text must not append to the list the first read left.
  for (const char* when : {"read once", "read twice"}) {
    ASSERT_TRUE(f.view->readGridProperties(text)) << when;
    EXPECT_EQ(f.view->customXTickLabels, std::vector<wxString>{"a"}) << when;
  }
}

TEST(CoordSysGrid, OutOfRangeAndWrongValuesAreRefusedOneByOne) {
  struct Case {
    const char* element;
    // The predicate is checked after reading only this element into a fresh window, whose defaults
    // are font size 12, 10 x max ticks, xmin -5 and drawing time 2000.
    std::function<bool(coordSysProbe&)> holds;
  };
  // Rules traced by the cases: font sizes from 1 to 1000 are kept, and 0, 1001 and 1e30 are
  // refused. A non-positive or infinite tick unit leaves autoscale on. An overflowing xmin becomes
  // 1e150, and xmin equal to xmax is accepted. Grid style is truncated toward zero (2.9 gives 2,
  // -2.9 gives -2). A bad coordinate drops the whole intersection, while a missing one keeps its
  // old value. Any nonzero number turns a flag on. Unknown keys, even ones that extend a known
  // name, are ignored.
  const Case cases[] = {
      {"<fontSize>0</fontSize>", [](coordSysProbe& v) { return v.getFontSize() == 12; }},
      {"<fontSize>1e30</fontSize>", [](coordSysProbe& v) { return v.getFontSize() == 12; }},
      {"<fontSize>1001</fontSize>", [](coordSysProbe& v) { return v.getFontSize() == 12; }},
      {"<fontSize>1000</fontSize>", [](coordSysProbe& v) { return v.getFontSize() == 1000; }},
      {"<xMaxTicks>1</xMaxTicks>", [](coordSysProbe& v) { return v.getXMaxTicks() == 10; }},
      {"<xMaxTicks>1e12</xMaxTicks>", [](coordSysProbe& v) { return v.getXMaxTicks() == 10; }},
      {"<xMaxTicks>nan</xMaxTicks>", [](coordSysProbe& v) { return v.getXMaxTicks() == 10; }},
      {"<xTickUnit>-1</xTickUnit>", [](coordSysProbe& v) { return v.getXAutoScale(); }},
      {"<xTickUnit>inf</xTickUnit>", [](coordSysProbe& v) { return v.getXAutoScale(); }},
      {"<xmin>nan</xmin>", [](coordSysProbe& v) { return v.getXmin() == -5; }},
      {"<xmin>1e400</xmin>", [](coordSysProbe& v) { return v.getXmin() == 1e150; }},
      {"<xmin>-2</xmin><xmax>-2</xmax>", [](coordSysProbe& v) { return v.getXmin() == -2 && v.getXmax() == -2; }},
      {"<xmin>word</xmin>", [](coordSysProbe& v) { return v.getXmin() == -5; }},
      {"<xmin></xmin>", [](coordSysProbe& v) { return v.getXmin() == -5; }},
      {"<gridStyle>2.9</gridStyle>", [](coordSysProbe& v) { return v.gridStyle == 2; }},
      {"<gridStyle>-2.9</gridStyle>", [](coordSysProbe& v) { return v.gridStyle == -2; }},
      {"<drawingTime>abc</drawingTime>", [](coordSysProbe& v) { return v.drawingTime == 2000; }},
      {"<xTickLabelPosition>4</xTickLabelPosition>", [](coordSysProbe& v) { return v.getXTickLabelPosition() == 1; }},
      {"<xAxisLabelPosition>2</xAxisLabelPosition>", [](coordSysProbe& v) { return v.getXAxisLabelPosition() == 10; }},
      {"<axisIntersection><x>inf</x><y>1</y></axisIntersection>",
       [](coordSysProbe& v) { return v.axisIntersection.x == 0 && v.axisIntersection.y == 0; }},
      {"<axisIntersection><y>3</y></axisIntersection>",
       [](coordSysProbe& v) { return v.axisIntersection.x == 0 && v.axisIntersection.y == 3; }},
      {"<equalScaling>0.5</equalScaling>", [](coordSysProbe& v) { return v.equalScaling; }},
      {"<unknownKey>5</unknownKey>", [](coordSysProbe& v) { return v.getXmin() == -5; }},
      {"<xminExtra>5</xminExtra>", [](coordSysProbe& v) { return v.getXmin() == -5; }},
  };
  for (const Case& c : cases) {
    probeFrame f;
    const std::string text = std::string("<gridProperties>") + c.element + "</gridProperties>";
    // A refused value does not fail the read; only that element is dropped.
    EXPECT_TRUE(f.view->readGridProperties(text.c_str())) << c.element;
    EXPECT_TRUE(c.holds(*f.view)) << c.element;
    // The layout also runs on whatever settings were accepted.
    f.view->updateView();
  }
}

TEST(CoordSysGrid, APropertyByKeyAndTextActsAsItsElementRead) {
  struct Case {
    const char* key;
    const char* text;
    bool changes;
  };
  // Keys are matched exactly: gridstyle differs from gridStyle and changes nothing. A leading
  // space before a number is accepted, as in the xmin case.
  const Case cases[] = {
      {"fontSize", "14", true},  {"fontSize", "0", false},  {"xmin", " -2.5", true},
      {"xTickUnit", "0.5", true}, {"yAxisLabel", "t", true}, {"gridStyle", "2.9", true},
      {"axesStyle", "1", true},  {"gridstyle", "0", false}, {"xMaxTicks", "word", false},
      {"setDefaultZoom", "1", false},
  };
  for (const Case& c : cases) {
    probeFrame applied, read;
    const coordsys::gridSettings before = applied.view->getGridSettings();
    applied.view->applyGridProperty(c.key, c.text);
    const std::string element =
        std::string("<gridProperties><") + c.key + ">" + c.text + "</" + c.key + "></gridProperties>";
    ASSERT_TRUE(read.view->readGridProperties(element.c_str())) << c.key;
    // Applying a key and text must leave the same settings as reading the one element.
    EXPECT_TRUE(applied.view->getGridSettings() == read.view->getGridSettings()) << c.key << " " << c.text;
    EXPECT_EQ(applied.view->getGridSettings() != before, c.changes) << c.key << " " << c.text;
  }
  probeFrame f;
  const coordsys::gridSettings before = f.view->getGridSettings();
  // A null key or null text is ignored, leaving the settings as they were.
  f.view->applyGridProperty(nullptr, "5");
  f.view->applyGridProperty("fontSize", nullptr);
  EXPECT_TRUE(f.view->getGridSettings() == before);
}

TEST(CoordSysGrid, AMalformedTextFollowedByAValidOne) {
  probeFrame f;
  coordSysProbe& v = *f.view;
  v.setView(0, 1, 0, 1);
  // The text ends inside an unclosed label, under extra outer elements. The font size, whose
  // element closed before the error, is applied. The unfinished label list is not, and the zoom
  // history is kept.
  EXPECT_FALSE(v.readGridProperties("<a><b><gridProperties><fontSize>20</fontSize><customXTickLabels><label>q"));
  EXPECT_EQ(v.getFontSize(), 20) << "what ended before the error stays";
  EXPECT_TRUE(v.customXTickLabels.empty());
  EXPECT_TRUE(v.hasZoomHistory()) << "kept on an error";
  // A later valid read works normally; only its own elements change, and it clears the history
  // kept above.
  EXPECT_TRUE(v.readGridProperties("<gridProperties><xAxisLabel>caption</xAxisLabel><xmax>8</xmax></gridProperties>"));
  EXPECT_EQ(v.getXAxisLabel(), "caption");
  EXPECT_EQ(v.getXmax(), 8);
  EXPECT_TRUE(v.customXTickLabels.empty());
  EXPECT_FALSE(v.hasZoomHistory());
  // A null text fails the read.
  EXPECT_FALSE(v.readGridProperties(static_cast<const char*>(nullptr)));
}

TEST(CoordSysGrid, ATextOverALimitChangesNothing) {
  probeFrame f;
  coordSysProbe& v = *f.view;
  v.setView(0, 1, 0, 1);
  // One label just over gridTextLengthLimit makes the whole text too long, even though the font
  // size comes first.
  const std::string text = "<gridProperties><fontSize>20</fontSize><xAxisLabel>" +
                           std::string(coordsys::gridTextLengthLimit + 1, 'c') + "</xAxisLabel></gridProperties>";
  std::string error;
  // This overload reports why the read failed.
  EXPECT_FALSE(v.readGridProperties(text, error));
  EXPECT_NE(error.find("4096"), std::string::npos) << error;
  // Nothing is applied: the font size stays 12, the label stays at its default and the history is
  // kept.
  EXPECT_EQ(v.getFontSize(), 12);
  EXPECT_EQ(v.getXAxisLabel(), "x");
  EXPECT_TRUE(v.hasZoomHistory());
}

TEST(CoordSysGrid, SavingAndLoadingFiles) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "coordsys-grid-test";
  // Starting from an empty directory means no file from an earlier run is found.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "grid.xml";

  probeFrame from, into;
  changeEverything(*from.view);
  // The second argument allows overwriting; with false, writing succeeds here only because the
  // file does not exist yet.
  ASSERT_TRUE(from.view->saveGridProperties(file.string(), false));
  EXPECT_EQ(fileText(file), utf8(from.view->writeGridProperties()));
  probeFrame other;
  // The existing file is refused and left exactly as the first window wrote it.
  EXPECT_FALSE(other.view->saveGridProperties(file.string(), false)) << "no overwrite";
  EXPECT_EQ(fileText(file), utf8(from.view->writeGridProperties()));
  ASSERT_TRUE(into.view->loadGridProperties(file.string()));
  EXPECT_EQ(utf8(into.view->writeGridProperties()), fileText(file));
  // With overwriting allowed, the file is replaced by the other window's text.
  ASSERT_TRUE(other.view->saveGridProperties(file.string(), true));
  EXPECT_EQ(fileText(file), utf8(other.view->writeGridProperties()));

  {
    // wxLogNull silences the error messages that the two expected failures would log.
    wxLogNull quiet;
    EXPECT_FALSE(into.view->loadGridProperties((dir / "missing.xml").string()));
    EXPECT_FALSE(into.view->saveGridProperties((dir / "no" / "such" / "dir.xml").string(), true));
  }
  const std::filesystem::path huge = dir / "huge.xml";
  { std::ofstream(huge) << "<gridProperties>"; }
  // resize_file pads the opening tag with zero bytes up to 64 MiB, and loading such a file must
  // fail.
  std::filesystem::resize_file(huge, 64 * 1024 * 1024);
  EXPECT_FALSE(into.view->loadGridProperties(huge.string()));
  std::filesystem::remove_all(dir);
}

}  // namespace
