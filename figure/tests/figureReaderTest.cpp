// The figure-file reader: names in any case, values whole, the flags that say
// where an element counts, errors reported once, and the limits that keep a
// hostile file from hanging the program or taking its memory.

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "figure/geom_arc.h"
#include "figure/geom_figure.h"
#include "figure/geom_line.h"
#include "figure/geom_point.h"
#include "figure/testsupport/fakeFigureView.h"
#include "testing/commaDecimalLocale.h"
#include "testing/hostileXml.h"

namespace {

struct readResult {
  bool parsed = false;
  std::vector<std::string> errors;
};

// Wraps a figure whose error reporter appends each message as UTF-8 to errors. parse clears that
// list first, so each call's errors can be counted alone. object and point use at and a reference
// dynamic_cast, so a wrong index or kind throws instead of reading past the list.
struct readerFixture {
  readerFixture() {
    figure.setErrorReporter([this](const wxString& m) { errors.push_back(m.utf8_string()); });
  }
  bool parse(std::string_view text) {
    errors.clear();
    return figure.parse(text);
  }
  const geom_obj& object(std::size_t i) const { return *figure.getObjects().at(i); }
  const geom_point& point(std::size_t i) const { return dynamic_cast<const geom_point&>(object(i)); }

  geom_figure figure;
  std::vector<std::string> errors;
};

// A folder of its own under the system's temporary folder, removed at the end.
struct scratchFolder {
  // The process id in the folder name keeps test processes running at once from sharing files; the
  // destructor removes the folder with everything written into it.
  scratchFolder() {
    path = std::filesystem::temp_directory_path() / ("figure-reader-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
  }
  ~scratchFolder() { std::filesystem::remove_all(path); }
  std::string write(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = path / name;
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before its path is returned. Binary mode writes the text byte for byte, with no
    // newline translation.
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
  }
  std::filesystem::path path;
};

// Element and attribute names match in any case, but values do not. Visible='TRUE' therefore
// leaves the first point invisible, and 'Midpoint' leaves the second point's constraint at 0.
TEST(FigureReader, NamesInAnyCaseValuesExactly) {
  readerFixture f;
  ASSERT_TRUE(f.parse("<GeomFigure TITLE='Case'><POINT Visible='TRUE' X='2' Id='3'/>"
                      "<Point visible='true' CONSTRAINT='Midpoint'/></GeomFigure>"));
  EXPECT_EQ(f.figure.getTitle(), "Case");
  ASSERT_EQ(f.figure.getObjects().size(), 2u);
  EXPECT_FALSE(f.point(0).appearance.visible);
  EXPECT_EQ(f.point(0).getX(), 2);
  EXPECT_EQ(f.point(0).getId(), 3);
  EXPECT_TRUE(f.point(1).appearance.visible);
  EXPECT_EQ(f.point(1).getConstraint(), 0) << "values are matched exactly";
  EXPECT_TRUE(f.point(0).isValid());
}

// Each row pins how description text is joined. A line break with its following indent becomes one
// space, a line break alone vanishes, an entity reference swallows the space before it, and
// several descriptions in one step are concatenated.
TEST(FigureReader, Descriptions) {
  const struct {
    const char* what;
    const char* xml;
    const char* expected;
  } cases[] = {
      {"indented lines", "<description>\n      First line\n      second line\n      third</description>",
       " First line second line third"},
      {"lines without indent", "<description>one\ntwo\nthree</description>", "onetwothree"},
      {"a reference takes the space before it", "<description>A &amp; B</description>", "A& B"},
      {"text stays whole", "<description>Winkel α = 90°, a² + b² = c², ∠ABC ≠ €</description>",
       "Winkel α = 90°, a² + b² = c², ∠ABC ≠ €"},
      {"two descriptions", "<description>a</description><description>b</description>", "ab"},
  };
  // A fresh fixture per row, so no description carries over from an earlier case.
  for (const auto& c : cases) {
    readerFixture f;
    f.parse(std::string("<geomfigure><point/><steps><step>") + c.xml + "</step></steps></geomfigure>");
    EXPECT_EQ(f.figure.stepDescription().utf8_string(), c.expected) << c.what;
  }
}

// The title and label are 100 repeats of five multi-byte characters; both, and a non-ASCII
// category name, must come back byte for byte.
TEST(FigureReader, ValuesArriveWholeHoweverLong) {
  std::string longTitle;
  for (int i = 0; i < 100; ++i) longTitle += "α∠²é€";
  readerFixture f;
  ASSERT_TRUE(f.parse("<geomfigure title='" + longTitle + "'><categories><category name='Kreise ⊙'/></categories>"
                      "<point label='" + longTitle + "'/></geomfigure>"));
  EXPECT_EQ(f.figure.getTitle().utf8_string(), longTitle);
  EXPECT_EQ(f.object(0).appearance.label.utf8_string(), longTitle);
  ASSERT_EQ(f.figure.getCategories().size(), 1u);
  EXPECT_EQ(f.figure.getCategories()[0].utf8_string(), "Kreise ⊙");
}

TEST(FigureReader, DeclaredLatinOneIsRead) {
  readerFixture f;
  // The single byte E9 in a document declared ISO-8859-1 must come out as the two-byte UTF-8 form
  // of é.
  ASSERT_TRUE(f.parse("<?xml version='1.0' encoding='ISO-8859-1'?><geomfigure title='caf\xE9'><point/></geomfigure>"));
  EXPECT_EQ(f.figure.getTitle().utf8_string(), "café");
}

TEST(FigureReader, ObjectStructure) {
  readerFixture f;
  // Only elements inside geomfigure count, so points 90 and 91 are skipped. Points without an id
  // are numbered on from the one before: 11 and 12 after 10.
  ASSERT_TRUE(f.parse(R"(
    <root><point id="90"/>
    <geomfigure>
      <point id="10" x="1"><style colour="blue" label="P"/></point>
      <point/>
      <point><parent ref="99"/><parent ref="11"/><parent id="10" ref="10"/></point>
      <point id="5"><param val="1.5"/><param x="1" val="2"/><param val="2abc"/></point>
      <line id="20"><point id="21"/></line>
      <arc id="22"><parent ref="23"/></arc>
      <point id="23"/>
      <categories><category name="Circles"/><category name="Angles" NAME="Second"/></categories>
      <category name="Outside"/>
    </geomfigure>
    <point id="91"/></root>)"));
  std::vector<int> ids;
  for (const auto& o : f.figure.getObjects()) ids.push_back(o->getId());
  EXPECT_EQ(ids, (std::vector<int>{10, 11, 12, 5, 21, 22, 23})) << "the nested point replaces the line";
  EXPECT_EQ(f.object(0).appearance.colour, wxColour(0, 0, 255)) << "a child element's attributes are the object's";
  EXPECT_EQ(f.object(0).appearance.label, "P");
  // The parent ref 99 names nothing, and the parent whose first attribute is id is dropped, which
  // leaves only 11. The param '2abc' is dropped, while the one with an extra x attribute is kept.
  ASSERT_EQ(f.object(2).getParents().size(), 1u) << "an id that names nothing, and a first attribute not ref";
  EXPECT_EQ(f.object(2).getParents()[0]->getId(), 11);
  EXPECT_EQ(f.object(3).getParams(), (std::vector<double>{1.5, 2}));
  EXPECT_TRUE(f.object(5).getParents().empty()) << "a parent must end before the object that uses it";
  // Both name and NAME on one category element are read, each as its own category, while a
  // category outside categories is ignored.
  EXPECT_EQ(f.figure.getCategories(), (std::vector<wxString>{"Circles", "Angles", "Second"}));
}

TEST(FigureReader, StepStructure) {
  readerFixture f;
  // A changeattr or description outside a step is ignored, and so is a step outside steps, which
  // leaves two steps. The nested step replaces its parent step wholly, attributes included.
  ASSERT_TRUE(f.parse(R"(
    <geomfigure><point id="1"/><point id="2"/><point id="4"/><line id="3"/>
      <changeattr id="1" name="visible" from="true" to="false"/>
      <steps>
        <changeattr id="1" name="visible" from="true" to="false"/>
        <description>outside a step</description>
        <step allowdrag="false" drawfrom="2" drawto="7" cleartrace="true"><description>open</description>
          <step drawto="x"><description>replaces it</description>
            <changeattr name="label"/>
            <changeparent id="3"><from><parent ref="1"/></from><to><parent ref="4"/><parent ref="2"/></to>
              <parent ref="9"/></changeparent>
            <changeparent id="4"><to><parent ref="1"/></to></changeparent>
          </step>
        </step>
        <step/>
      </steps>
      <step/>
    </geomfigure>)"));
  ASSERT_EQ(f.figure.getStepCount(), 2);
  const geom_step& step = *f.figure.getCurrentStep();
  // The replacing step had no drawing attributes, so they keep their defaults: allowdrag true,
  // drawfrom 1, and drawto 0 because 'x' is not a number.
  EXPECT_EQ(step.description, "replaces it");
  EXPECT_TRUE(step.allowdrag);
  EXPECT_EQ(step.drawfrom, 1);
  EXPECT_EQ(step.drawto, 0);
  EXPECT_FALSE(step.cleartrace);
  ASSERT_EQ(step.attrChanges.size(), 1u);
  // A changeattr without an id gets id 0 and an empty to value. The stray parent ref 9 beside from
  // and to belongs to neither list.
  EXPECT_EQ(step.attrChanges[0].id, 0);
  EXPECT_EQ(step.attrChanges[0].name, "label");
  EXPECT_EQ(step.attrChanges[0].to, "");
  ASSERT_EQ(step.parentChanges.size(), 2u);
  EXPECT_EQ(step.parentChanges[0].from, (std::vector<int>{1}));
  EXPECT_EQ(step.parentChanges[0].to, (std::vector<int>{4, 2}));
  EXPECT_EQ(step.parentChanges[1].to, (std::vector<int>{1}));
  // The changeattr written outside steps was never applied, so point 1 is still visible.
  EXPECT_TRUE(f.figure.findObject(1)->appearance.visible);
}

TEST(FigureReader, StepAttributes) {
  readerFixture f;
  ASSERT_TRUE(f.parse("<geomfigure><point/><steps><step allowdrag='false' drawfrom='2' drawto='7' "
                      "cleartrace='true'/></steps></geomfigure>"));
  const geom_step& step = *f.figure.getCurrentStep();
  EXPECT_FALSE(step.allowdrag);
  EXPECT_EQ(step.drawfrom, 2);
  EXPECT_EQ(step.drawto, 7);
  EXPECT_TRUE(step.cleartrace);
}

TEST(FigureReader, WellFormedWithoutAFigure) {
  // Each text is well-formed but yields no figure object, so parse returns false yet reports no
  // error.
  for (const char* text : {"<doc/>", "<geomfigure title='empty'/>", "<doc><point/></doc>",
                           "<geomfigure><steps><step/></steps></geomfigure>"}) {
    readerFixture f;
    EXPECT_FALSE(f.parse(text)) << text;
    EXPECT_TRUE(f.errors.empty()) << text;
  }
}

TEST(FigureReader, MalformedTextIsReportedOnce) {
  // The lengths are given explicitly so that the embedded zero bytes stay inside the std::string
  // and do not end the literal early.
  const std::string utf16(std::string("\xFF\xFE<\0g\0e\0o\0m\0f\0i\0g\0u\0r\0e\0/\0>\0", 28));
  const std::string utf16NoMark(std::string("<\0g\0/\0>\0", 8));
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"UTF-16", utf16},
      {"UTF-16 without a byte-order mark", utf16NoMark},
      {"declared windows-1252", "<?xml version='1.0' encoding='windows-1252'?><geomfigure><point/></geomfigure>"},
      {"invalid UTF-8", "<geomfigure title='\xC3\x28'><point/></geomfigure>"},
      {"truncated", "<geomfigure><point/><line id='2'"},
      {"a NUL byte", std::string("<geomfigure><point/>\0</geomfigure>", 34)},
      {"a NUL byte after the end", std::string("<geomfigure><point/></geomfigure>\0", 34)},
      {"not XML", "point x=1"},
  };
  for (const auto& c : cases) {
    readerFixture f;
    EXPECT_FALSE(f.parse(c.text)) << c.what;
    ASSERT_EQ(f.errors.size(), 1u) << c.what;
    // rfind with position 0 tests for a prefix: each malformed text gives exactly one message, and
    // it begins with the line of the error.
    EXPECT_EQ(f.errors[0].rfind("Parse error at line ", 0), 0u) << c.what << ": " << f.errors[0];
  }
}

TEST(FigureReader, TheErrorNamesItsPlace) {
  readerFixture f;
  f.parse("<geomfigure>\n<point/>\n  <line x1='1' x1='2'/></geomfigure>");
  ASSERT_EQ(f.errors.size(), 1u);
  // The message format is the line and column, a colon, a line break, then the reason.
  EXPECT_EQ(f.errors[0], "Parse error at line 3, column 15:\nduplicate attribute");
  f.parse(std::string("<geomfigure>\n<point/>\nab\0", 25));
  EXPECT_EQ(f.errors.at(0), "Parse error at line 3, column 2:\na NUL byte");
}

TEST(FigureReader, AFailedParseKeepsWhatCameBeforeAndTheLastGoodSource) {
  readerFixture f;
  ASSERT_TRUE(f.parse("<geomfigure title='good'><point id='1'/><point id='2'/></geomfigure>"));
  // Objects read before the failure stay in the figure, here the title 'bad' and point 7; reload
  // afterwards parses the last text that succeeded.
  EXPECT_FALSE(f.parse("<geomfigure title='bad'><point id='7'/><point"));
  EXPECT_EQ(f.figure.getTitle(), "bad");
  ASSERT_EQ(f.figure.getObjects().size(), 1u);
  EXPECT_EQ(f.object(0).getId(), 7);
  f.figure.reload();
  EXPECT_EQ(f.figure.getTitle(), "good");
  EXPECT_EQ(f.figure.getObjects().size(), 2u);
}

TEST(FigureReader, NumbersIgnoreACommaDecimalLocale) {
  readerFixture f;
  {
    // The comma locale is installed only inside this block, so the assertions below run with the
    // usual locale back in place.
    const wxtest::commaDecimalLocale comma;
    ASSERT_TRUE(comma.installed()) << "scripts/install-deps.sh generates one";
    ASSERT_TRUE(f.parse("<geomfigure><point x='1.5' y='1,5'><param val='-2.25e1'/></point>"
                        "<arc r='0.5' start='1e999'/></geomfigure>"));
  }
  // Numbers are read with a point whatever the locale: '1,5' stops at the comma and gives 1,
  // '-2.25e1' gives -22.5, and '1e999' overflows to infinity and is kept.
  EXPECT_EQ(f.point(0).getX(), 1.5);
  EXPECT_EQ(f.point(0).getY(), 1);
  EXPECT_EQ(f.point(0).getParams(), (std::vector<double>{-22.5}));
  EXPECT_EQ(dynamic_cast<const geom_arc&>(f.object(1)).getRadius(), 0.5);
  EXPECT_TRUE(std::isinf(dynamic_cast<const geom_arc&>(f.object(1)).getStart()));
}

TEST(FigureReader, CyclesAndNonsenseValuesNeverHang) {
  readerFixture f;
  ASSERT_TRUE(f.parse(R"(
    <geomfigure>
      <point id="1" x="nan" y="1e308"/><point id="2" x="-inf"/>
      <line id="3" constraint="pt2pt" x1="1e999"><parent ref="1"/><parent ref="2"/></line>
      <arc id="4" constraint="3pts" start="1e300" end="-1e300"><parent ref="3"/><parent ref="3"/></arc>
      <point id="5" constraint="midpoint"><parent ref="4"/><parent ref="5"/></point>
      <steps><step/><step><changeparent id="1"><to><parent ref="5"/></to></changeparent>
        <changeparent id="5"><to><parent ref="1"/><parent ref="3"/></to></changeparent></step></steps>
    </geomfigure>)"));
  // The calls here must return. The only check is that gotoStep(0) lands on step 0; a hang would
  // be stopped by the test's time limit.
  f.figure.lastStep();
  f.figure.updateAll();
  f.figure.hitTest(0, 0, 0.04);
  f.figure.gotoStep(0);
  EXPECT_EQ(f.figure.getCurrentStepIndex(), 0);
}

TEST(FigureReader, LoadFileAppliesTheGridFirst) {
  scratchFolder folder;
  // Declared before the fixture, so it is destroyed after the figure that points to it.
  fakeFigureView view;  // outlives the figure bound to it
  readerFixture f;
  f.figure.setView(&view);
  const std::string onlyGrid = folder.write("grid.xml", "<doc><gridProperties><xmin>-3</xmin></gridProperties></doc>");
  // A file with grid properties but no figure returns false without an error, yet the grid has
  // been applied once, with its single xmin property, and the view updated once.
  EXPECT_FALSE(f.figure.loadFile(onlyGrid));
  EXPECT_TRUE(f.errors.empty());
  EXPECT_EQ(view.gridReads, 1);
  EXPECT_EQ(view.viewUpdates, 1);
  ASSERT_EQ(view.gridProperties.size(), 1u);
  EXPECT_EQ(view.gridProperties[0].key, "xmin");

  const std::string figure = folder.write("figure.xml", "<geomfigure><point/></geomfigure>");
  EXPECT_TRUE(f.figure.loadFile(figure));
  // Each successful load reads the grid again, so the count rises to 2.
  EXPECT_EQ(view.gridReads, 2);

  // A path that cannot be opened changes nothing.
  EXPECT_FALSE(f.figure.loadFile((folder.path / "missing.xml").string()));
  // Opening the missing path fails before anything is read: the objects, the grid count and the
  // error list stay as they were.
  EXPECT_EQ(f.figure.getObjects().size(), 1u);
  EXPECT_EQ(view.gridReads, 2);
  EXPECT_TRUE(f.errors.empty());
}

TEST(FigureReader, OnlyRegularFilesAreRead) {
  scratchFolder folder;
  const std::string fifo = (folder.path / "pipe.xml").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  fakeFigureView view;  // outlives the figure bound to it
  readerFixture f;
  f.figure.setView(&view);
  const auto started = std::chrono::steady_clock::now();
  // Opening a FIFO for reading would block until a writer came. loadFile must refuse it, and a
  // folder too, well within five seconds, reading no grid and reporting no error.
  EXPECT_FALSE(f.figure.loadFile(fifo)) << "returns at once: nobody writes into the pipe";
  EXPECT_FALSE(f.figure.loadFile(folder.path.string())) << "a folder";
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  EXPECT_EQ(view.gridReads, 0);
  EXPECT_TRUE(f.errors.empty());
}

TEST(FigureReader, TextsOverTheSizeLimitAreRefused) {
  scratchFolder folder;
  const std::string path = folder.write("huge.xml", "<geomfigure><point/></geomfigure>");
  // truncate grows the file to one byte over figureTextLimit, padding it with zero bytes.
  ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(figureTextLimit) + 1), 0);
  fakeFigureView view;  // outlives the figure bound to it
  readerFixture f;
  f.figure.setView(&view);
  EXPECT_FALSE(f.figure.loadFile(path));
  ASSERT_EQ(f.errors.size(), 1u);
  // The refusal names the limit as 16 MiB and comes before any grid property is read.
  EXPECT_NE(f.errors[0].find("16 MiB"), std::string::npos) << f.errors[0];
  EXPECT_EQ(view.gridReads, 0) << "nothing of it is read";

  std::string text = "<geomfigure><point/>";
  // figureTextLimit spaces plus the markup put an in-memory text over the same limit, which parse
  // refuses with the same message.
  text.append(figureTextLimit, ' ');
  text += "</geomfigure>";
  EXPECT_FALSE(f.parse(text));
  ASSERT_EQ(f.errors.size(), 1u);
  EXPECT_NE(f.errors[0].find("16 MiB"), std::string::npos) << f.errors[0];
}

TEST(FigureReader, NestingBeyondTheLimitIsRefused) {
  std::string deep = "<geomfigure><point/>";
  for (int i = 0; i < 100'000; ++i) deep += "<e>";
  for (int i = 0; i < 100'000; ++i) deep += "</e>";
  deep += "</geomfigure>";
  readerFixture f;
  EXPECT_FALSE(f.parse(deep));
  ASSERT_EQ(f.errors.size(), 1u);
  // 100,000 nested elements are refused at the first level past 256, with one error that gives its
  // place.
  EXPECT_EQ(f.errors[0], "Parse error at line 1, column 785:\nelements nested deeper than 256 levels");
  std::string enough = "<geomfigure><point/>";
  // Starting at 1 gives figureNestingLimit - 1 nested elements, which together with geomfigure
  // reach exactly the limit, and that is still accepted.
  for (int i = 1; i < figureNestingLimit; ++i) enough += "<e>";
  for (int i = 1; i < figureNestingLimit; ++i) enough += "</e>";
  EXPECT_TRUE(f.parse(enough + "</geomfigure>"));
}

TEST(FigureReader, SharesTheLimitsOfEveryReader) {
  // Each generated text breaks one limit shared by every reader, and its single error must name
  // that limit.
  for (const wxtest::limitBreach& c : wxtest::overEachSharedLimit("geomfigure", "<point/>", "text")) {
    readerFixture f;
    EXPECT_FALSE(f.parse(c.text)) << c.limit;
    ASSERT_EQ(f.errors.size(), 1u) << c.limit;
    EXPECT_NE(f.errors[0].find(c.named), std::string::npos) << c.limit << ": " << f.errors[0];
  }
}

TEST(FigureReader, AMillionObjectsAtMost) {
  std::string text = "<geomfigure>";
  // The loop runs to figureObjectLimit inclusive, so it writes one point more than allowed.
  for (std::size_t i = 0; i <= figureObjectLimit; ++i) text += "<point/>";
  text += "</geomfigure>";
  readerFixture f;
  EXPECT_FALSE(f.parse(text));
  ASSERT_EQ(f.errors.size(), 1u);
  EXPECT_NE(f.errors[0].find("more than 1000000 objects"), std::string::npos) << f.errors[0];
  // The points read before the refusal stay, filling the figure to exactly the limit.
  EXPECT_EQ(f.figure.getObjects().size(), figureObjectLimit);
}

// The test's time limit (ctest) guards against a parser left to expand them.
TEST(FigureReader, EntityBombsAreRefusedEarly) {
  // Three kinds of expansion: entities nested inside one another, 300,000 references to a large
  // entity in description text, and 8,000,000 references in an attribute value.
  const std::string nested = wxtest::nestedEntityDoctype("g") +
                             "<geomfigure><point/><steps><step><description>&a11;</description></step></steps>"
                             "</geomfigure>";
  const std::string repeatedInText = wxtest::largeEntityDoctype("g") +
                                     "<geomfigure><point/><steps><step><description>" +
                                     wxtest::repeatedReferences(300'000) + "</description></step></steps></geomfigure>";
  const std::string repeatedInValue = wxtest::largeEntityDoctype("g") + "<geomfigure><point label='" +
                                      wxtest::repeatedReferences(8'000'000) + "'/></geomfigure>";

  for (const std::string* bomb : {&nested, &repeatedInText, &repeatedInValue}) {
    readerFixture f;
    EXPECT_FALSE(f.parse(*bomb));
    ASSERT_EQ(f.errors.size(), 1u);
    EXPECT_NE(f.errors[0].find("amplification"), std::string::npos) << f.errors[0];
    // Refused within about twice the text read (at least 1 MiB), long before
    // the parser's own limit of a hundredfold would stop it.
    EXPECT_LT(f.figure.stepDescription().size(), 2'000'000u);
  }
  // A few small entities are fine.
  readerFixture f;
  // One short internal entity expands as usual, so the label reads 90 followed by the degree sign.
  ASSERT_TRUE(f.parse("<!DOCTYPE g [<!ENTITY deg '°'>]><geomfigure><point label='90&deg;'/></geomfigure>"));
  EXPECT_EQ(f.object(0).appearance.label.utf8_string(), "90°");
}

TEST(FigureReader, ExternalEntitiesAreNeverRead) {
  scratchFolder folder;
  const std::string secret = folder.write("secret.txt", "SECRET");
  const std::string dtd = folder.write("outside.dtd", "<!ENTITY inner 'SECRET'>");
  readerFixture f;
  // A general entity and a parameter entity name files on disk; the parse result is not checked,
  // only that no text from those files appears.
  f.parse("<!DOCTYPE g [<!ENTITY x SYSTEM 'file://" + secret + "'><!ENTITY % p SYSTEM 'file://" + dtd +
          "'>%p;]><geomfigure><point label='[&x;]'/><steps><step><description>&x;&inner;</description></step>"
          "</steps></geomfigure>");
  // No object label may contain the text of either file.
  for (const auto& object : f.figure.getObjects())
    EXPECT_EQ(object->appearance.label.utf8_string().find("SECRET"), std::string::npos);
  // The step description must not contain it either.
  EXPECT_EQ(f.figure.stepDescription().utf8_string().find("SECRET"), std::string::npos);
}

}  // namespace
