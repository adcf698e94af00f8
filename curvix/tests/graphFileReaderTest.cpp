/*
 * Tests the graph-file reader by turning every field that differs from a new reader's into one
 * line of text, so each case can state its expected outcome as a short string. parse reads a
 * document from memory and adds its equations to those already held. load reads a file, starts the
 * equations afresh and keeps the other settings. The cases cover which elements count where, how
 * text is gathered, number and flag conversion, and the limits on equations, size and nesting.
 * They also cover what each failure leaves behind: a malformed document keeps what was read before
 * the error, while a refused file changes no field.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "curvix/graphFileReader.h"
#include "platform/numberText.h"
#include "testing/hostileXml.h"

namespace {

using Failure = GraphFileReader::Failure;

// Numbers are written with platform::formatShortest; the cases expect, for example, 1e-3 to show
// as 0.001 and an overflow as -inf.
std::string number(double value) { return platform::formatShortest(value); }

// Joins the items with single spaces and puts none before the first.
void add(std::string& out, const std::string& item) {
  if (!out.empty()) out += ' ';
  out += item;
}

// Lists only what an entry holds beyond its defaults: the text, then min, max and base where their
// flags are set, moveBase only when it is cleared, and the point only when hasPoint is set, so an
// empty entry prints as [].
std::string describe(const EquationEntry& e) {
  std::string out;
  if (!e.equation.empty()) add(out, "equation=\"" + e.equation + "\"");
  if (e.hasMin) add(out, "min=\"" + e.min + "\"");
  if (e.hasMax) add(out, "max=\"" + e.max + "\"");
  if (e.hasBase) add(out, "base=\"" + e.base + "\"");
  if (!e.moveBase) add(out, "moveBase=0");
  if (e.hasPoint) add(out, "point=(" + number(e.x) + "," + number(e.y) + ")");
  return "[" + out + "]";
}

// The fields that differ from a new reader's, in field order.
std::string describe(const GraphFileReader& r) {
  // Each field is compared with a new reader's. The literal values below (end 1, intervals 100,
  // method 1, step 0.01, 1000 steps) must match those defaults, or every case would print them.
  const GraphFileReader fresh;
  std::string out;
  if (r.defaultTool != fresh.defaultTool) add(out, "defaultTool=" + std::to_string(r.defaultTool));
  const DefIntegralOptions& d = r.definiteIntegral;
  if (d.start != 0) add(out, "start=" + number(d.start));
  if (d.end != 1) add(out, "end=" + number(d.end));
  if (d.intervals != 100) add(out, "intervals=" + std::to_string(d.intervals));
  if (d.method != 1) add(out, "defMethod=" + std::to_string(d.method));
  if (d.calcArea) add(out, "calcArea=1");
  const IntegrateOptions& i = r.integrate;
  // An exact comparison works because the default is expected to be this same literal, so any
  // parsed value that differs, however slightly, is printed.
  if (i.stepSize != 0.01) add(out, "stepSize=" + number(i.stepSize));
  if (i.maxSteps != 1000) add(out, "maxSteps=" + std::to_string(i.maxSteps));
  if (i.method != 0) add(out, "intMethod=" + std::to_string(i.method));
  if (!i.autoSteps) add(out, "autoSteps=0");
  if (r.angleMode != 0) add(out, "angleMode=" + std::to_string(r.angleMode));
  if (r.animationMethod != 0) add(out, "animationMethod=" + std::to_string(r.animationMethod));
  if (!r.animatedDrawing) add(out, "animatedDrawing=0");
  if (!r.instructions.empty()) add(out, "instructions=\"" + r.instructions + "\"");
  // Equations come last, one bracketed entry each in the order read, so both their count and their
  // order show.
  for (const EquationEntry& e : r.equations) add(out, describe(e));
  return out;
}

// Worked examples from the table: 4294967297 and -1e300 are held at the int limits 2147483647 and
// -2147483648, 25.9 intervals truncates to 25, and "2.5e-1abc" reads its leading number as 0.25.
TEST(GraphFileReader, ReadsEachElementWhereItCounts) {
  struct Case {
    const char* what;
    std::string xml;
    std::string fields;
  } cases[] = {
      {"no known element", "<graph><colour>red</colour></graph>", ""},
      {"names without regard to case", "<Graph><AngleMode>1</AngleMode></Graph>", "angleMode=1"},
      {"attributes ignored", "<g><anglemode value='0'>1</anglemode></g>", "angleMode=1"},
      {"settings at any depth", "<a><b><c><animationmethod>1</animationmethod></c></b></a>", "animationMethod=1"},
      {"the root itself", "<equation>y = x</equation>", "[equation=\"y = x\"]"},

      // Tool words compare with case, after trimming.
      {"tool word", "<g><defaulttool> tangent </defaulttool></g>", "defaultTool=21"},
      {"tool word inverse", "<g><defaulttool>inverse</defaulttool></g>", "defaultTool=10"},
      {"tool word with a capital", "<g><defaulttool>Tangent</defaulttool></g>", ""},
      {"unknown tool word", "<g><defaulttool>integrate</defaulttool><defaulttool>zoom</defaulttool></g>",
       "defaultTool=9"},

      // Equations and their children.
      {"text after the children", "<g><equation><min>-pi</min><max>pi</max>y = sin(x)</equation></g>",
       "[equation=\"y = sin(x)\" min=\"-pi\" max=\"pi\"]"},
      {"text before a child is lost", "<g><equation>y = x<min>0</min></equation></g>", "[min=\"0\"]"},
      {"text between children is lost", "<g><equation>a<base>y = x</base>b<x>1</x>c</equation></g>",
       "[equation=\"c\" base=\"y = x\" point=(1,0)]"},
      {"empty equation still adds its entry", "<g><equation/><equation> </equation></g>", "[] []"},
      {"two equations in order; a min between them is ignored",
       "<g><equation>A</equation><min>5</min><equation>B</equation></g>", "[equation=\"A\"] [equation=\"B\"]"},
      {"only x gives a point", "<g><equation><x>2</x>y = x</equation></g>", "[equation=\"y = x\" point=(2,0)]"},
      {"movebase 0", "<g><equation><movebase>0</movebase>y</equation></g>", "[equation=\"y\" moveBase=0]"},
      {"empty movebase keeps true", "<g><equation><movebase></movebase>y</equation></g>", "[equation=\"y\"]"},
      {"movebase true reads as 0", "<g><equation><movebase>true</movebase></equation></g>", "[moveBase=0]"},
      {"equation children outside an equation", "<g><x>3</x><min>1</min><base>y</base></g>", ""},
      {"grid x and y are not a slide", "<g><gridProperties><x>1</x><y>2</y></gridProperties></g>", ""},
      {"grid x inside an equation is", "<g><equation><gridProperties><x>1</x></gridProperties>y</equation></g>",
       "[equation=\"y\" point=(1,0)]"},
      {"only equation children count inside one",
       "<g><equation><tooloptions><definiteintegral><start>5</start></definiteintegral></tooloptions>"
       "<anglemode>1</anglemode>y</equation></g>",
       "[equation=\"y\"]"},
      {"an inner equation's end clears the flag",
       "<g><equation><equation>a</equation><min>0</min>b</equation></g>", "[] [equation=\"b\"]"},

      // Text collection.
      {"a line break reads as one blank", "<g><equation>y = x\n      + 1</equation></g>", "[equation=\"y = x + 1\"]"},
      {"a reference is set off by blanks", "<g><equation>y&lt;2</equation></g>", "[equation=\"y < 2\"]"},
      {"a blank by reference is dropped", "<g><instructions>a&#32;b</instructions></g>", "instructions=\"a b\""},
      {"code 13 breaks the line", "<g><instructions>one&#13;two&#13;&#10;three</instructions></g>",
       "instructions=\"one\ntwo\nthree\""},
      {"a leading break stays", "<g><instructions>&#13;one</instructions></g>", "instructions=\"\none\""},
      // Found by fuzzing: a reference to code 13 inside an entity arrives in the
      // middle of the entity's piece, so it stays a carriage return.
      {"code 13 inside an entity", "<!DOCTYPE g [<!ENTITY e 'a&#13;b '>]><g><instructions>x&e;y</instructions></g>",
       "instructions=\"x a\rb y\""},
      {"a comment splits the text", "<g><instructions>a<!-- c -->b</instructions></g>", "instructions=\"a b\""},
      {"CDATA is text", "<g><equation><![CDATA[ y < 2 ]]></equation></g>", "[equation=\"y < 2\"]"},
      {"the value is the text after the last child", "<g><instructions>lost<b/>kept</instructions></g>",
       "instructions=\"kept\""},
      {"UTF-8 as it is", "<g><instructions>Gr\xc3\xbc\xc3\x9f" "e</instructions></g>",
       "instructions=\"Gr\xc3\xbc\xc3\x9f" "e\""},
      {"the declaration decides the encoding",
       "<?xml version='1.0' encoding='ISO-8859-1'?><g><instructions>Gr\xfc\xdf" "e</instructions></g>",
       "instructions=\"Gr\xc3\xbc\xc3\x9f" "e\""},

      // Tool options and their containers.
      {"definite integral",
       "<g><toolOptions><definiteIntegral><start>0.5</start><end>2</end><intervals>25.9</intervals>"
       "<method>2</method><calcArea>1</calcArea></definiteIntegral></toolOptions></g>",
       "start=0.5 end=2 intervals=25 defMethod=2 calcArea=1"},
      {"integrate",
       "<g><tooloptions><integral><stepsize>1e-3</stepsize><maxsteps>50</maxsteps><method>1</method>"
       "<autosteps>0</autosteps></integral></tooloptions></g>",
       "stepSize=0.001 maxSteps=50 intMethod=1 autoSteps=0"},
      {"an option outside its container", "<g><tooloptions><start>5</start><maxsteps>5</maxsteps></tooloptions></g>",
       ""},
      {"a container outside tooloptions", "<g><definiteintegral><start>5</start></definiteintegral></g>", ""},
      {"integral inside definiteintegral counts as the latter",
       "<g><tooloptions><definiteintegral><integral><method>2</method></integral></definiteintegral></tooloptions></g>",
       "defMethod=2"},
      {"settings inside tooloptions are ignored", "<g><tooloptions><anglemode>1</anglemode></tooloptions></g>", ""},
      {"an empty option stores nothing", "<g><tooloptions><integral><maxsteps/></integral></tooloptions></g>", ""},

      // Numbers, integers, codes and flags.
      {"integer truncates towards zero", "<g><animationmethod>-3.7</animationmethod></g>", "animationMethod=-3"},
      {"no leading number reads as 0", "<g><tooloptions><definiteintegral><intervals>many</intervals>"
                                       "</definiteintegral></tooloptions></g>",
       "intervals=0"},
      {"2^32 + 1 holds at the int maximum", "<g><animationmethod>4294967297</animationmethod></g>",
       "animationMethod=2147483647"},
      {"far below the int range", "<g><animationmethod>-1e300</animationmethod></g>",
       "animationMethod=-2147483648"},
      {"beyond the double range", "<g><tooloptions><integral><stepsize>-1e400</stepsize></integral></tooloptions></g>",
       "stepSize=-inf"},
      {"trailing text ignored", "<g><tooloptions><integral><stepsize>2.5e-1abc</stepsize></integral></tooloptions></g>",
       "stepSize=0.25"},
      {"a fraction alone", "<g><tooloptions><integral><stepsize>.5</stepsize></integral></tooloptions></g>",
       "stepSize=0.5"},
      {"inf, nan and hex are not numbers",
       "<g><equation><x>inf</x><y>0x10</y></equation><equation><x>nan</x><y>1,5</y></equation></g>",
       "[point=(0,0)] [point=(0,1)]"},
      {"a negative code is ignored",
       "<g><anglemode>-1</anglemode><tooloptions><definiteintegral><method>-2</method></definiteintegral>"
       "<integral><method>-1</method></integral></tooloptions></g>",
       ""},
      {"code 0 is the left sum", "<g><tooloptions><definiteintegral><method>0</method></definiteintegral></tooloptions></g>",
       "defMethod=0"},
      {"a code out of range is kept for the window to judge", "<g><anglemode>2</anglemode></g>", "angleMode=2"},
      {"flag words read as false", "<g><animatedrawing>true</animatedrawing></g>", "animatedDrawing=0"},
      {"flag 0", "<g><animatedrawing>0</animatedrawing></g>", "animatedDrawing=0"},
      {"flag 1", "<g><animatedrawing>false</animatedrawing><animatedrawing>1</animatedrawing></g>", ""},
      {"flag from any nonzero number", "<g><tooloptions><definiteintegral><calcarea>0.5</calcarea>"
                                       "</definiteintegral></tooloptions></g>",
       "calcArea=1"},
  };
  for (const Case& c : cases) {
    // Each case gets a new reader so no field from an earlier case can show; parse must succeed
    // every time, and the failure message is printed when it does not.
    GraphFileReader reader;
    EXPECT_TRUE(reader.parse(c.xml)) << c.what << ": " << reader.failureMessage();
    EXPECT_EQ(describe(reader), c.fields) << c.what;
  }
}

TEST(GraphFileReader, EveryParseStartsWithClosedContainers) {
  GraphFileReader reader;
  // This parse stops at the end of a document left open inside tooloptions, definiteintegral and
  // an equation; the equation entry it had begun survives the failure.
  EXPECT_FALSE(reader.parse("<g><tooloptions><definiteintegral><equation>y"));
  EXPECT_EQ(reader.failure(), Failure::malformed);
  EXPECT_EQ(describe(reader), "[]") << "what came before the error stays";

  // If the open containers carried over, start would set the integral start and min would go to an
  // equation. Instead only the angle mode counts, and the empty entry from before stays, since
  // parse adds to the equations it holds.
  ASSERT_TRUE(reader.parse("<g><start>5</start><min>1</min><anglemode>1</anglemode></g>"));
  EXPECT_EQ(describe(reader), "angleMode=1 []") << "start and min stand outside their containers now";
  // A successful parse also clears the earlier failure and its message.
  EXPECT_EQ(reader.failure(), Failure::none);
  EXPECT_EQ(reader.failureMessage(), "");
}

// Builds a document holding an angle mode and `count` numbered equations, followed by `after`,
// which closes the root by default or leaves the document broken.
std::string equationsDocument(std::size_t count, const std::string& after = "</g>") {
  std::string document = "<g><anglemode>1</anglemode>";
  for (std::size_t i = 0; i < count; ++i) document += "<equation>y = " + std::to_string(i) + "</equation>";
  return document + after;
}

// Too many equations append none, and reading stops at the first one over:
// what follows it is not even looked at.
TEST(GraphFileReader, ADocumentWithTooManyEquationsAddsNone) {
  // The reader already holds one equation before each document, and held counts it: at the limit 1
  // + limit entries, over the limit only that one.
  const std::size_t limit = GraphFileReader::equationLimit;
  const struct {
    const char* what;
    std::string document;
    bool read;
    std::size_t held;
  } cases[] = {
      {"at the limit", equationsDocument(limit), true, 1 + limit},
      {"one over", equationsDocument(limit + 1), false, 1},
      {"one over, then broken", equationsDocument(limit + 1, "<unclosed>"), false, 1},
  };
  for (const auto& c : cases) {
    GraphFileReader reader;
    ASSERT_TRUE(reader.parse("<g><equation>kept</equation></g>"));
    EXPECT_EQ(reader.parse(c.document), c.read) << c.what;
    EXPECT_EQ(reader.equations.size(), c.held) << c.what;
    EXPECT_EQ(reader.equations.front().equation, "kept") << c.what;
    if (c.read) continue;
    // Even with an unclosed element after the extra equation, the failure is tooManyEquations, not
    // malformed.
    EXPECT_EQ(reader.failure(), Failure::tooManyEquations) << c.what;
    // The message states 1000, which equationLimit is expected to equal.
    EXPECT_EQ(reader.failureMessage(), "more than 1000 equations; a graph file may hold at most 1000") << c.what;
  }
}

// Graph files written into a folder of their own for each test.
class GraphFileLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name joins the process id and the test name, so concurrent runs and separate
    // tests do not share files; anything left from an earlier run is removed before the folder is
    // made.
    folder = std::filesystem::path(::testing::TempDir()) /
             ("graphfile-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  // Removing the folder also removes every file the test wrote, the FIFO included.
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::string write(const std::string& name, const std::string& content) {
    const std::filesystem::path path = folder / name;
    // The bytes are written unchanged in binary mode, so NUL bytes and text that is not UTF-8
    // reach the file as given; the temporary stream closes at the end of the statement, so the
    // file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
  }

  std::filesystem::path folder;
  GraphFileReader reader;
};

TEST_F(GraphFileLoad, OnlyEquationsStartAfresh) {
  ASSERT_TRUE(reader.parse("<g><anglemode>1</anglemode><equation>old</equation></g>"));
  ASSERT_TRUE(reader.load(write("a.xml", "<g><equation>new</equation><defaulttool>optimum</defaulttool></g>")));
  // Angle mode 1 from the earlier parse stays and the file's optimum sets defaultTool to 7, while
  // the equations now hold only "new".
  EXPECT_EQ(describe(reader), "defaultTool=7 angleMode=1 [equation=\"new\"]");
  EXPECT_EQ(reader.failure(), Failure::none);
}

TEST_F(GraphFileLoad, AnErrorAfterTheFirstEquationFails) {
  ASSERT_TRUE(reader.parse("<g><equation>old</equation></g>"));
  const std::string path = write("broken.xml", "<g>\n<equation>y = x</equation>\n<anglemode>1</g>");
  EXPECT_FALSE(reader.load(path));
  EXPECT_EQ(reader.failure(), Failure::malformed);
  // The message puts the file path in front of the parser's line, column and reason.
  EXPECT_EQ(reader.failureMessage(), "file '" + path + "': line 3, column 15: mismatched tag");
  // The equation read before the error has replaced "old", since load starts the equations afresh.
  EXPECT_EQ(describe(reader), "[equation=\"y = x\"]");
}

TEST_F(GraphFileLoad, RefusalsLeaveEveryFieldAsItWas) {
  ASSERT_TRUE(reader.parse("<g><equation>kept</equation></g>"));
  const std::string missing = (folder / "missing.xml").string();

  const std::string overLimit = write("huge.xml", "");
  // resize_file extends the empty file to one byte over sizeLimit without writing any content,
  // which is enough to test the size refusal.
  std::filesystem::resize_file(overLimit, GraphFileReader::sizeLimit + 1);
  const std::string fifo = (folder / "pipe.xml").string();
  // mkfifo makes a named pipe that nobody writes to; a blocking open of it for reading would wait
  // for a writer.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

  // The paths cover a missing file, a file one byte too large, an endless device, a directory and
  // a FIFO. The size message states 16 MiB, which sizeLimit is expected to match.
  const struct {
    std::string path;
    Failure failure;
    std::string message;
  } cases[] = {
      {missing, Failure::cannotOpen, "can't open file '" + missing + "'"},
      {overLimit, Failure::tooLarge, "file '" + overLimit + "' is larger than 16 MiB"},
      {"/dev/zero", Failure::cannotRead, "can't read file '/dev/zero'"},
      {folder.string(), Failure::cannotRead, "can't read file '" + folder.string() + "'"},
      {fifo, Failure::cannotRead, "can't read file '" + fifo + "'"},  // returns at once, though nobody writes
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(reader.load(c.path)) << c.path;
    EXPECT_EQ(reader.failure(), c.failure) << c.path;
    EXPECT_EQ(reader.failureMessage(), c.message);
    // Each refusal must leave the held equation in place, so a refused file changes no field.
    EXPECT_EQ(describe(reader), "[equation=\"kept\"]") << c.path;
  }
}

TEST_F(GraphFileLoad, AFileWithTooManyEquationsLeavesNone) {
  const std::string path = write("many.xml", equationsDocument(GraphFileReader::equationLimit + 1));
  EXPECT_FALSE(reader.load(path));
  // The message is the one parse gives for too many equations, with the file path in front.
  EXPECT_EQ(reader.failureMessage(),
            "file '" + path + "': more than 1000 equations; a graph file may hold at most 1000");
  EXPECT_TRUE(reader.equations.empty());
}

TEST_F(GraphFileLoad, AFileRightAtTheLimitIsRead) {
  const std::string head = "<g><anglemode>1</anglemode>";
  const std::string tail = "</g>";
  // The padding makes the file exactly sizeLimit bytes long, one byte under the file refused
  // earlier, so a file at the limit is allowed.
  const std::string padding(GraphFileReader::sizeLimit - head.size() - tail.size(), ' ');
  EXPECT_TRUE(reader.load(write("full.xml", head + padding + tail))) << reader.failureMessage();
  // An angle mode of 1 shows the file was actually parsed, not only accepted.
  EXPECT_EQ(reader.angleMode, 1u);
}

TEST_F(GraphFileLoad, HostileFilesAreRefusedAsMalformed) {
  const struct {
    const char* what;
    std::string content;
  } cases[] = {
      {"entity expansion", wxtest::entityBomb("g", "instructions")},
      {"deep nesting, never closed", wxtest::unclosedNesting(200000)},
      {"empty", ""},
      {"not XML", "anglemode=1"},
      {"a NUL byte", std::string("<g><instructions>a\0b</instructions></g>", 38)},
      {"a NUL byte after the document", std::string("<g/>\0<", 6)},
      {"a lone continuation byte", "<g><instructions>\x80</instructions></g>"},
      {"a sequence cut short", "<g><instructions>\xc3</instructions></g>"},
      {"an overlong form", "<g><instructions>\xc0\xaf</instructions></g>"},
      {"a surrogate", "<g><instructions>\xed\xa0\x80</instructions></g>"},
      {"beyond U+10FFFF", "<g><instructions>\xf4\x90\x80\x80</instructions></g>"},
      {"an encoding expat does not know", "<?xml version='1.0' encoding='windows-1252'?><g/>"},
  };
  for (const auto& c : cases) {
    // Each content goes to a new reader: every case must fail as malformed and leave every field
    // at its default, which describes as an empty string. The NUL cases give std::string its
    // length, so the bytes after the NUL are kept.
    GraphFileReader fresh;
    EXPECT_FALSE(fresh.load(write("hostile.xml", c.content))) << c.what;
    EXPECT_EQ(fresh.failure(), Failure::malformed) << c.what;
    EXPECT_EQ(describe(fresh), "") << c.what;
  }
}

// The settings reader refuses it too: a file is not loaded without its view.
TEST_F(GraphFileLoad, DeepNestingIsRefusedWhole) {
  std::string deep = "<g><equation>x</equation>";
  for (int i = 0; i < 10000; ++i) deep += "<e>";
  deep += "<anglemode>1</anglemode><equation>y</equation>";
  for (int i = 0; i < 10000; ++i) deep += "</e>";
  const std::string path = write("deep.xml", deep + "</g>");
  // Unlike the mismatched tag above, where the equation read before the error stayed, nothing is
  // kept here: not the equation before the nesting, nor the one inside it.
  EXPECT_FALSE(reader.load(path));
  EXPECT_EQ(reader.failure(), Failure::malformed);
  EXPECT_EQ(reader.failureMessage(), "file '" + path + "': line 1, column 791: elements nested deeper than 256 levels");
  EXPECT_EQ(describe(reader), "");
}

TEST(GraphFileReader, SharesTheLimitsOfEveryReader) {
  // One document is produced for each shared limit. Only the "too large" case maps to tooLarge and
  // all the others to malformed; each message must contain the name given for the breach.
  for (const wxtest::limitBreach& c : wxtest::overEachSharedLimit("g", "<equation>y = x</equation>", "equation")) {
    GraphFileReader reader;
    ASSERT_TRUE(reader.parse("<g><equation>held</equation></g>"));
    EXPECT_FALSE(reader.parse(c.text)) << c.limit;
    EXPECT_EQ(reader.failure(), c.limit == std::string("too large") ? Failure::tooLarge : Failure::malformed)
        << c.limit;
    EXPECT_NE(reader.failureMessage().find(c.named), std::string::npos) << c.limit << ": " << reader.failureMessage();
    // None of the failing document's equations may join the one the reader already held.
    EXPECT_EQ(describe(reader), "[equation=\"held\"]") << c.limit << ": none of its equations";
  }
}

TEST_F(GraphFileLoad, NothingOutsideTheFileIsRead) {
  const std::string secret = write("secret.txt", "SECRET");
  const std::string url = "file://" + secret;
  // Each document tries to bring the other file's text in: by an external entity given as an
  // absolute URL or as a relative path, by a parameter entity, and by an external DTD.
  const std::string documents[] = {
      "<!DOCTYPE g [<!ENTITY s SYSTEM '" + url + "'>]><g><instructions>&s;</instructions></g>",
      "<!DOCTYPE g [<!ENTITY s SYSTEM 'secret.txt'>]><g><instructions>&s;</instructions></g>",
      "<!DOCTYPE g [<!ENTITY % p SYSTEM '" + url + "'> %p;]><g><instructions>x</instructions></g>",
      "<!DOCTYPE g SYSTEM '" + url + "'><g><instructions>x</instructions></g>",
  };
  for (const std::string& document : documents) {
    GraphFileReader fresh;
    // The result of load is not checked, since success and a malformed failure are both allowed;
    // what counts is that the file's text never reaches the instructions.
    fresh.load(write("outside.xml", document));
    EXPECT_EQ(fresh.instructions.find("SECRET"), std::string::npos) << document;
    EXPECT_TRUE(fresh.failure() == Failure::none || fresh.failure() == Failure::malformed) << document;
  }
}

}  // namespace
