// The gridProperties writer and reader without a window: the writer's exact
// text, escaping, and what the reader hands over for well-formed, unusual and
// malformed texts.

#include <cstdint>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "coordsys/coordAxis.h"
#include "coordsys/gridPropertiesReader.h"
#include "coordsys/gridPropertiesWriter.h"
#include "coordsys/gridPropertyTable.h"
#include "platform/numberText.h"
#include "testing/hostileXml.h"

namespace {

// Reads a file from the COORDSYS_TEST_DATA directory in binary mode, so the golden text is
// compared byte for byte, line ends included. A file that can't be opened yields an empty string,
// and the comparison then fails.
std::string fileText(const std::string& name) {
  std::ifstream file(std::string(COORDSYS_TEST_DATA) + "/" + name, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The settings of a new window.
coordsys::gridSettings windowDefaults() {
  coordsys::gridSettings s;
  // Tick counts and units come from a coordAxis over -5 to 5, and both axes get the same values.
  // The golden test also expects a default-constructed gridSettings to write the same text as this
  // result.
  const coordAxis axis(-5, 5);
  s.x.maxTicks = s.y.maxTicks = axis.getMaxTicks();
  s.x.maxMinorTicks = s.y.maxMinorTicks = axis.getMaxMinorTicks();
  s.x.tickUnit = s.y.tickUnit = axis.getTickUnit();
  s.x.minorTickUnit = s.y.minorTickUnit = axis.getMinorTickUnit();
  return s;
}

// Pairs the reader's return value with every property it handed to the callback, in order.
// Properties can be present even when parsed is false, because a read that fails can still deliver
// what came before the failure.
struct readResult {
  bool parsed;
  std::vector<coordsys::gridProperty> properties;

  // Linear search that returns the first property with the key, or nullptr. The pointer points
  // into properties, so it stays valid only while that vector is unchanged. Later duplicates show
  // up only in keys().
  const coordsys::gridProperty* find(const std::string& key) const {
    for (const coordsys::gridProperty& p : properties) {
      if (p.key == key) return &p;
    }
    return nullptr;
  }
  std::vector<std::string> keys() const {
    std::vector<std::string> out;
    for (const coordsys::gridProperty& p : properties) out.push_back(p.key);
    return out;
  }
};

// Uses the overload without an error string; each delivered property is copied into the result.
readResult readText(std::string_view text) {
  readResult r;
  r.parsed =
      coordsys::readGridPropertiesText(text, [&r](const coordsys::gridProperty& p) { r.properties.push_back(p); });
  return r;
}

// Both a window's defaults and a default-constructed record must write exactly the stored golden
// file.
TEST(GridPropertiesWriter, DefaultsGiveTheGoldenText) {
  EXPECT_EQ(coordsys::writeGridText(windowDefaults()), fileText("defaultGridProperties.xml"));
  EXPECT_EQ(coordsys::writeGridText(coordsys::gridSettings{}), fileText("defaultGridProperties.xml"))
      << "the record's defaults drifted";
}

// These values need all 17 significant digits to be told apart from their neighbours: 0.1 + 0.2 is
// 0.30000000000000004, and 1.0000000000000002 is the double just above 1. Exact equality after
// reading back therefore checks that the writer prints enough digits.
TEST(GridPropertiesWriter, NumbersReadBackExactly) {
  coordsys::gridSettings s = windowDefaults();
  s.x.min = 0.1 + 0.2;
  s.x.max = 1.0000000000000002;
  s.y.min = -1e-300;
  s.x.tickUnit = 1.0 / 3;
  s.axisIntersection.y = 2.5e-7;
  const readResult r = readText(coordsys::writeGridText(s));
  ASSERT_TRUE(r.parsed);
  const struct {
    const char* key;
    double value;
  } expected[] = {{"xmin", s.x.min}, {"xmax", s.x.max}, {"ymin", s.y.min}, {"xTickUnit", s.x.tickUnit}};
  for (const auto& e : expected) {
    // The ASSERT ends the test before the dereferences below when a key is missing.
    ASSERT_NE(r.find(e.key), nullptr) << e.key;
    // Not std::stod: it follows the process locale.
    double read = 0;
    EXPECT_TRUE(platform::parseDouble(r.find(e.key)->text, read)) << e.key;
    EXPECT_EQ(read, e.value) << e.key;
  }
  // The intersection comes back as one property whose y is already parsed as a double, not as
  // text.
  EXPECT_EQ(r.find("axisIntersection")->intersectionY, 2.5e-7);
}

TEST(GridPropertiesWriter, EscapesWhatATextCanHold) {
  struct Case {
    std::string text;
    std::string written;
    std::string readBack;
  };
  // written is the exact output of escapeGridText, and readBack is what the reader delivers after
  // a whole write. Blanks at either end, tab, newline and carriage return become character
  // references, so stripping and line-end handling leave them in place. \x01 is dropped, and
  // "\x01" "bell" is split so the hex escape can't swallow the b.
  const Case cases[] = {
      {"a & b", "a &amp; b", "a & b"},
      {"x<y>z", "x&lt;y&gt;z", "x<y>z"},
      {"]]>", "]]&gt;", "]]>"},
      {" lead and trail ", "&#32;lead and trail&#32;", " lead and trail "},
      {"tab\there\nline", "tab&#9;here&#10;line", "tab\there\nline"},
      {"cr\r", "cr&#13;", "cr\r"},
      {"\x01" "bell", "bell", "bell"},
      // Found by fuzzing: DEL is a character XML holds as it is.
      {"del\x7f", "del\x7f", "del\x7f"},
      {"\xcf\x80 r\xc2\xb2", "\xcf\x80 r\xc2\xb2", "\xcf\x80 r\xc2\xb2"},
      // A blank before a character that is left out still ends the text.
      {"a \x01", "a&#32;", "a "},
      {std::string(300, 'w'), std::string(300, 'w'), std::string(300, 'w')},
      {"nbsp", "nbsp", "nbsp"},
  };
  // Each text goes in as the axis caption and as the first of two custom tick labels, which checks
  // list parsing too. "after" shows that the next entry is not disturbed.
  for (const Case& c : cases) {
    EXPECT_EQ(coordsys::escapeGridText(c.text), c.written) << c.text;
    coordsys::gridSettings s = windowDefaults();
    s.x.label = wxString::FromUTF8(c.text);
    s.x.customTickLabelsOn = true;
    s.x.customTickLabels = {s.x.label, "after"};
    const readResult r = readText(coordsys::writeGridText(s));
    ASSERT_TRUE(r.parsed) << c.text;
    EXPECT_EQ(r.find("xAxisLabel")->text, c.readBack) << c.text;
    EXPECT_EQ(r.find("customXTickLabels")->labels, (std::vector<std::string>{c.readBack, "after"})) << c.text;
  }
}

TEST(GridPropertiesWriter, LeavesOutWhatNoDocumentCanHold) {
  // As bytes: a lone continuation byte, a surrogate, U+FFFF, a cut-off sequence.
  EXPECT_EQ(coordsys::escapeGridText("a\x80" "b\xed\xa0\x80" "c\xef\xbf\xbf" "d\xe2\x82"), "abcd");
  // As characters of a caption: a surrogate, the two non-characters U+FFFE
  // and U+FFFF, a control character and a value past U+10FFFF.
  // U+E000, the first value past the surrogates, is a character and stays.
  wxString caption = "a";
  // wxUniChar is built from raw values, so the caption can hold what well-formed UTF-8 cannot,
  // such as surrogates and a value past U+10FFFF.
  for (const std::uint32_t value : {0xD800u, 0xDFFFu, 0xFFFEu, 0xFFFFu, 0x1u, 0x110000u}) caption += wxUniChar(value);
  caption += "b";
  caption += wxUniChar(0xE000);
  coordsys::gridSettings s = windowDefaults();
  s.y.label = caption;
  s.y.customTickLabelsOn = true;
  s.y.customTickLabels = {caption};
  const readResult r = readText(coordsys::writeGridText(s));
  ASSERT_TRUE(r.parsed);
  // Only a, b and U+E000 survive, in UTF-8, both in the caption and in the label list.
  EXPECT_EQ(r.find("yAxisLabel")->text, "ab\xee\x80\x80");
  EXPECT_EQ(r.find("customYTickLabels")->labels, (std::vector<std::string>{"ab\xee\x80\x80"}));

  // What is left out takes no room under the length limit either: a caption
  // of the limit's length with a surrogate in it is written whole.
  const std::string letters(coordsys::gridTextLengthLimit - 1, 'a');
  // Before dropping, the caption has gridTextLengthLimit + 1 characters; after, exactly the limit.
  // It must therefore be written uncut, with its final b. Both ends of the surrogate range are
  // tried.
  for (const std::uint32_t surrogate : {0xD800u, 0xDFFFu}) {
    s.x.label = wxString(letters) + wxUniChar(surrogate) + "b";
    EXPECT_EQ(readText(coordsys::writeGridText(s)).find("xAxisLabel")->text, letters + "b") << std::hex << surrogate;
  }
}

// Switching custom labels on with an empty list still writes the list. It reads back with
// hasLabels true and one empty label, while the switched-off x list has hasLabels false.
TEST(GridPropertiesWriter, CustomLabelListsTellOffFromEmpty) {
  coordsys::gridSettings s = windowDefaults();
  s.y.customTickLabelsOn = true;
  const readResult r = readText(coordsys::writeGridText(s));
  EXPECT_FALSE(r.find("customXTickLabels")->hasLabels);
  EXPECT_TRUE(r.find("customYTickLabels")->hasLabels);
  EXPECT_EQ(r.find("customYTickLabels")->labels, (std::vector<std::string>{""}));
}

// Properties are the direct children of any gridProperties element, at any depth. A nested
// gridProperties reports its own children but is not reported itself. Comments, processing
// instructions and attributes are skipped, and a repeated key is delivered each time it occurs.
TEST(GridPropertiesReader, FindsTheElementAndOnlyItsChildren) {
  struct Case {
    const char* what;
    const char* text;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"at any depth", "<doc><a><gridProperties><xmin>1</xmin></gridProperties></a></doc>", {"xmin"}},
      {"the root is not a property", "<xmin>3</xmin>", {}},
      {"nothing after the element closes", "<doc><gridProperties/><sec><xmin>9</xmin></sec></doc>", {}},
      {"grandchildren are not properties", "<gridProperties><a><xmin>1</xmin></a></gridProperties>", {"a"}},
      {"two elements", "<d><gridProperties><xmin>1</xmin></gridProperties><gridProperties><ymin>2</ymin>"
                       "</gridProperties></d>",
       {"xmin", "ymin"}},
      {"a nested element has its own children",
       "<gridProperties><gridProperties><xmin>1</xmin></gridProperties><ymin>2</ymin></gridProperties>",
       {"xmin", "ymin"}},
      {"comments, attributes and instructions",
       "<gridProperties a='1'><!-- c --><?pi x?><xmin b='2'>1</xmin></gridProperties>", {"xmin"}},
      {"a key that occurs twice", "<gridProperties><xmin>1</xmin><xmin>2</xmin></gridProperties>", {"xmin", "xmin"}},
  };
  for (const Case& c : cases) {
    const readResult r = readText(c.text);
    EXPECT_TRUE(r.parsed) << c.what;
    EXPECT_EQ(r.keys(), c.keys) << c.what;
  }
}

// Whitespace at either end of a text is stripped once, while inner newlines and blanks stay, as in
// "two\n words". Entities are decoded, and CR LF between elements makes no difference.
TEST(GridPropertiesReader, TextsAreKeptWholeAndStrippedOnce) {
  const readResult r = readText(
      "<gridProperties>\r\n"
      "  <xAxisLabel>\n   a longer caption than twenty characters &amp; more\n  </xAxisLabel>\r\n"
      "  <yAxisLabel>a &amp; b</yAxisLabel>\n"
      "  <customXTickLabels>\n"
      "    <label>first &lt;one&gt;</label>\n"
      "    <label>nbsp</label>\n"
      "    <label></label>\n"
      "    <label>\n two\n words </label>\n"
      "  </customXTickLabels>\n"
      "  <axisIntersection><x> 0.30000000000000004 </x><y>-12345.678901234567</y></axisIntersection>\n"
      "</gridProperties>");
  ASSERT_TRUE(r.parsed);
  EXPECT_EQ(r.find("xAxisLabel")->text, "a longer caption than twenty characters & more");
  EXPECT_EQ(r.find("yAxisLabel")->text, "a & b");
  EXPECT_EQ(r.find("customXTickLabels")->labels, (std::vector<std::string>{"first <one>", "", "", "two\n words"}));
  // The blanks around the number in x are stripped before it is parsed, and both values compare
  // exactly.
  EXPECT_EQ(r.find("axisIntersection")->intersectionX, 0.30000000000000004);
  EXPECT_EQ(r.find("axisIntersection")->intersectionY, -12345.678901234567);
}

// A syntax error still delivers the properties completed before it (xmin), but not the unfinished
// label list. The second read then starts with no state carried over.
TEST(GridPropertiesReader, AnErrorLeavesNothingForTheNextRead) {
  // Stops inside a label child and deep in the document.
  const readResult broken = readText(
      "<a><b><c><gridProperties><xmin>1</xmin><customXTickLabels><label>x");
  EXPECT_FALSE(broken.parsed);
  EXPECT_EQ(broken.keys(), (std::vector<std::string>{"xmin"}));

  const readResult next = readText("<gridProperties><xmax>7</xmax><xAxisLabel>t</xAxisLabel></gridProperties>");
  ASSERT_TRUE(next.parsed);
  EXPECT_EQ(next.keys(), (std::vector<std::string>{"xmax", "xAxisLabel"}));
  EXPECT_EQ(next.find("xmax")->text, "7");
  EXPECT_EQ(next.find("xAxisLabel")->text, "t");
  // A plain text key reports no label list, even right after a read that stopped inside one.
  EXPECT_FALSE(next.find("xAxisLabel")->hasLabels);
}

TEST(GridPropertiesReader, HostileTextsAreRefused) {
  std::string deepClosed = "<gridProperties><xmin>1</xmin></gridProperties>";
  // gridNestingLimit wrappers put xmin at depth limit + 2, counting the root as 1, so this text is
  // refused even though every element closes.
  for (int i = 0; i < coordsys::gridNestingLimit; ++i) deepClosed = "<e>" + deepClosed + "</e>";
  // The deepest element, xmin, one level past the limit.
  std::string oneTooDeep = "<gridProperties><xmin>1</xmin></gridProperties>";
  // limit - 1 wrappers put xmin at depth limit + 1.
  for (int i = 1; i < coordsys::gridNestingLimit; ++i) oneTooDeep = "<e>" + oneTooDeep + "</e>";
  const std::string repeated = wxtest::largeEntityDoctype("g") + "<gridProperties><xAxisLabel a='" +
                               wxtest::repeatedReferences(4'000'000) + "'>&a;</xAxisLabel></gridProperties>";

  // Every case must make the reader return false. The NUL case passes its length, 48, because the
  // pointer-only string constructor would stop at the embedded NUL and leave a well-formed text.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"entity expansion", wxtest::entityBomb("gridProperties", "xAxisLabel")},
      {"deep nesting, never closed", wxtest::unclosedNesting(200000)},
      {"deep nesting, closed", deepClosed},
      {"one level deeper than the limit", oneTooDeep},
      {"repeated entity expansion", repeated},
      {"empty", ""},
      {"not XML", "xmin=5"},
      {"over the size limit", "<gridProperties>" + std::string(coordsys::gridTextLimit, ' ') + "</gridProperties>"},
      {"a NUL byte", std::string("<gridProperties><xmin>1\0</xmin></gridProperties>", 48)},
  };
  for (const auto& c : cases) {
    const readResult r = readText(c.text);
    EXPECT_FALSE(r.parsed) << c.what;
    // Even when a text is refused, no delivered property may carry 1000 bytes or more, so an
    // expansion never reaches the callback before the refusal.
    for (const coordsys::gridProperty& p : r.properties) EXPECT_LT(p.text.size(), 1000u) << c.what;
  }
  // The deepest element, xmin, at the limit.
  std::string deepEnough = "<gridProperties><xmin>1</xmin></gridProperties>";
  // limit - 2 wrappers put xmin exactly at depth limit, and such a text must still be read.
  for (int i = 2; i < coordsys::gridNestingLimit; ++i) deepEnough = "<e>" + deepEnough + "</e>";
  EXPECT_TRUE(readText(deepEnough).parsed);
}

// For each limit shared with the other readers, a breach refuses the whole text. Nothing reaches
// the callback, not even the xmin before it, and the error must contain the limit's named text.
TEST(GridPropertiesReader, SharesTheLimitsOfEveryReader) {
  const std::string before = "<gridProperties><xmin>1</xmin></gridProperties>";
  for (const wxtest::limitBreach& c : wxtest::overEachSharedLimit("doc", before, "gridProperties")) {
    std::vector<coordsys::gridProperty> read;
    std::string error;
    EXPECT_FALSE(coordsys::readGridPropertiesText(
        c.text, [&read](const coordsys::gridProperty& p) { read.push_back(p); }, error))
        << c.limit;
    EXPECT_TRUE(read.empty()) << c.limit << ": refused whole";
    EXPECT_NE(error.find(c.named), std::string::npos) << c.limit << ": " << error;
  }
}

TEST(GridPropertiesReader, ATextOverALimitIsRefusedWhole) {
  const std::string atLimit(coordsys::gridTextLengthLimit, 'c');
  const auto labels = [](std::size_t count, const std::string& entry) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += "<label>" + entry + "</label>";
    return text;
  };
  struct Case {
    const char* what;
    std::string properties;
    const char* limitNamed;  // null: read
  };
  // The length limit counts the text after stripping and decoding: the blanks around it don't
  // count, while &#32; adds one byte and tips the text over. A label list may hold
  // gridLabelCountLimit entries but not one more, even when the entries are empty.
  const Case cases[] = {
      {"a caption at the limit", "<xAxisLabel>" + atLimit + "</xAxisLabel>", nullptr},
      {"blanks around it are not counted", "<xAxisLabel>\n  " + atLimit + "  \n</xAxisLabel>", nullptr},
      {"a caption over it", "<xAxisLabel>" + atLimit + "c</xAxisLabel>", "4096 bytes"},
      {"the text of any key", "<anyKey>" + atLimit + "&#32;</anyKey>", "4096 bytes"},
      {"a label over it", "<customXTickLabels>" + labels(1, atLimit + "c") + "</customXTickLabels>", "4096 bytes"},
      {"labels at the limit",
       "<customYTickLabels>" + labels(coordsys::gridLabelCountLimit, "l") + "</customYTickLabels>", nullptr},
      {"one label more", "<customYTickLabels>" + labels(coordsys::gridLabelCountLimit + 1, "") + "</customYTickLabels>",
       "10000 labels"},
  };
  for (const Case& c : cases) {
    // What comes before the property over a limit is refused with it.
    const std::string text = "<gridProperties><xmin>1</xmin>" + c.properties + "</gridProperties>";
    std::vector<coordsys::gridProperty> read;
    std::string error;
    const bool parsed = coordsys::readGridPropertiesText(
        text, [&read](const coordsys::gridProperty& p) { read.push_back(p); }, error);
    // A null limit means the text must be read, giving two properties: xmin and the tested one.
    if (!c.limitNamed) {
      EXPECT_TRUE(parsed) << c.what << ": " << error;
      EXPECT_EQ(read.size(), 2u) << c.what;
      continue;
    }
    EXPECT_FALSE(parsed) << c.what;
    // Unlike a syntax error, which keeps the properties before it, a breached limit delivers
    // nothing.
    EXPECT_TRUE(read.empty()) << c.what;
    EXPECT_NE(error.find(c.limitNamed), std::string::npos) << c.what << ": " << error;
  }
}

TEST(GridPropertiesReader, ErrorsSayWhereOrWhichLimit) {
  std::string error;
  const auto ignore = [](const coordsys::gridProperty&) {};
  EXPECT_FALSE(coordsys::readGridPropertiesText("<gridProperties>\n<xmin>1</ymin>", ignore, error));
  // rfind at position 0 returning 0 checks that the message starts with the line and column of the
  // mismatched end tag.
  EXPECT_EQ(error.rfind("line 2, column ", 0), 0u) << error;
  EXPECT_FALSE(coordsys::readGridPropertiesText(std::string(coordsys::gridTextLimit + 1, ' '), ignore, error));
  // The message must name the size limit.
  EXPECT_NE(error.find("16 MiB"), std::string::npos) << error;
  // A successful read must clear the error left by the earlier calls on the same string.
  EXPECT_TRUE(coordsys::readGridPropertiesText("<gridProperties/>", ignore, error));
  EXPECT_EQ(error, "");
}

// The writer trims what the reader would refuse: the caption is cut to its first
// gridTextLengthLimit bytes, and the list to gridLabelCountLimit entries. The trimmed text must
// then read back successfully.
TEST(GridPropertiesWriter, NeverWritesWhatTheReaderRefuses) {
  coordsys::gridSettings s = windowDefaults();
  // Two-byte characters: the cut falls inside one of them.
  std::string longCaption;
  // limit / 2 + 1 two-byte characters make more bytes than the limit allows.
  for (std::size_t i = 0; i <= coordsys::gridTextLengthLimit / 2; ++i) longCaption += "\xc3\xa9";
  s.x.label = wxString::FromUTF8(longCaption);
  s.x.customTickLabelsOn = true;
  s.x.customTickLabels.assign(coordsys::gridLabelCountLimit + 5, "label");
  s.x.customTickLabels.front() = s.x.label;
  const readResult r = readText(coordsys::writeGridText(s));
  ASSERT_TRUE(r.parsed);
  const std::string cut = longCaption.substr(0, coordsys::gridTextLengthLimit);
  EXPECT_EQ(r.find("xAxisLabel")->text, cut);
  EXPECT_EQ(r.find("customXTickLabels")->labels.size(), coordsys::gridLabelCountLimit);
  EXPECT_EQ(r.find("customXTickLabels")->labels.front(), cut);
}

TEST(GridPropertiesReader, ExternalEntitiesAreNotLoaded) {
  const readResult r = readText(
      "<!DOCTYPE g [<!ENTITY x SYSTEM 'file:///etc/passwd'>]>"
      "<gridProperties><xAxisLabel>&x;</xAxisLabel></gridProperties>");
  // Either outcome passes: refusing the text, or reading it with the reference expanded to
  // nothing.
  if (r.parsed) {
    ASSERT_NE(r.find("xAxisLabel"), nullptr);
    EXPECT_EQ(r.find("xAxisLabel")->text, "");
  }
}

// A text can be longer than the bytes that gave it: a Latin-1 letter is two
// bytes of UTF-8, and an internal entity stands for a longer text.
TEST(GridPropertiesReader, TextsLongerThanTheirSource) {
  // 65 repeats give 130 bytes of Latin-1 and 260 bytes of UTF-8. In the entity case, 15 bytes of
  // references stand for 80 characters.
  std::string latin1Letters, utf8Letters, wide;
  for (int i = 0; i < 65; ++i) {
    latin1Letters += "\xe9\xee";
    utf8Letters += "\xc3\xa9\xc3\xae";
  }
  for (int i = 0; i < 20; ++i) wide += "wide";
  struct Case {
    const char* what;
    std::string text;
    std::string caption;
  };
  const Case cases[] = {
      {"Latin-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><gridProperties><xAxisLabel>" + latin1Letters +
                      "</xAxisLabel></gridProperties>",
       utf8Letters},
      {"an internal entity",
       "<!DOCTYPE g [<!ENTITY w \"widewidewidewide\">]><gridProperties><xAxisLabel>&w;&w;&w;&w;&w;</xAxisLabel>"
       "</gridProperties>",
       wide},
  };
  for (const Case& c : cases) {
    const readResult r = readText(c.text);
    ASSERT_TRUE(r.parsed) << c.what;
    ASSERT_NE(r.find("xAxisLabel"), nullptr) << c.what;
    EXPECT_EQ(r.find("xAxisLabel")->text, c.caption) << c.what;
  }
}

// The default view is kept in world units: an axis in trig scale counts its
// range read so far in multiples of pi.
TEST(GridSettingsUpdate, SetDefaultZoomTakesTheViewReadBeforeIt) {
  constexpr double pi = std::numbers::pi;
  struct Case {
    const char* what;
    const char* properties;
    viewRect expected;
  };
  // The off case expects -5 to 5 on both axes even after xmin -1 was read, so it doesn't take the
  // view read so far.
  const Case cases[] = {
      {"plain axes", "<xmin>-1</xmin><xmax>1</xmax><ymin>-2</ymin><ymax>3</ymax><setDefaultZoom>1</setDefaultZoom>",
       {-1, 1, -2, 3}},
      {"x in trig scale", "<xTrigScale>1</xTrigScale><xmin>-2</xmin><xmax>1</xmax><setDefaultZoom>1</setDefaultZoom>",
       {-2 * pi, pi, -5, 5}},
      {"y in trig scale", "<yTrigScale>1</yTrigScale><ymin>-1</ymin><ymax>2</ymax><setDefaultZoom>1</setDefaultZoom>",
       {-5, 5, -pi, 2 * pi}},
      {"off restores the standard view", "<xmin>-1</xmin><setDefaultZoom>0</setDefaultZoom>", {-5, 5, -5, 5}},
  };
  // Each case starts from a defaultView of 0 to 1, so any other result shows setDefaultZoom
  // replaced it. Properties are applied in document order, so in the trig case -2 and 1 become -2
  // pi and pi. The y range, never read, keeps -5 to 5.
  for (const Case& c : cases) {
    coordsys::gridSettings settings;
    settings.defaultView = {0, 1, 0, 1};
    coordsys::gridSettingsUpdate update(settings);
    const std::string text = std::string("<gridProperties>") + c.properties + "</gridProperties>";
    ASSERT_TRUE(coordsys::readGridPropertiesText(text, [&update](const coordsys::gridProperty& p) { update.apply(p); }))
        << c.what;
    EXPECT_EQ(settings.defaultView, c.expected) << c.what;
  }
}

// An upper end read after its lower end is measured against the value read,
// not against the end it replaces; read alone, against the stored lower end.
TEST(GridSettingsUpdate, RangeEndsReadTogetherAreMeasuredAgainstEachOther) {
  struct Case {
    const char* what;
    const char* properties;
    viewRect expected;  // xmin, xmax, ymin, ymax in axis units
  };
  const Case cases[] = {
      // Alone, a lower end this close to the upper one would be moved off it.
      {"a lower end close to the old upper one", "<xmin>4.9999999999</xmin><xmax>6</xmax>", {4.9999999999, 6, -5, 5}},
      {"the same for y", "<ymin>4.9999999999</ymin><ymax>7</ymax>", {-5, 5, 4.9999999999, 7}},
      {"a key read twice: the later counts", "<xmin>1</xmin><xmin>4.9999999999</xmin><xmax>6</xmax>",
       {4.9999999999, 6, -5, 5}},
      {"an upper end alone", "<xmax>-4.9999999999</xmax>", {-5, -5 + 1e-9, -5, 5}},
  };
  // Each case starts from the default ranges, -5 to 5. An upper end read alone is measured against
  // the stored lower end, so -4.9999999999 becomes -5 + 1e-9.
  for (const Case& c : cases) {
    coordsys::gridSettings settings;
    coordsys::gridSettingsUpdate update(settings);
    const std::string text = std::string("<gridProperties>") + c.properties + "</gridProperties>";
    ASSERT_TRUE(coordsys::readGridPropertiesText(text, [&update](const coordsys::gridProperty& p) { update.apply(p); }))
        << c.what;
    EXPECT_EQ((viewRect{settings.x.min, settings.x.max, settings.y.min, settings.y.max}), c.expected) << c.what;
  }
}

// A fixed unit read switches its automatic units off; a refused one changes
// neither.
TEST(GridSettingsUpdate, AFixedUnitSwitchesAutomaticUnitsOff) {
  using ax = coordsys::axisSettings;
  using coordsys::onX;
  using coordsys::onY;
  // unit and automatic pick a field of one axis through onX or onY with a member pointer. One
  // table therefore covers both axes, both unit kinds and both switches.
  struct Case {
    const char* properties;
    double& (*unit)(coordsys::gridSettings&);
    bool& (*automatic)(coordsys::gridSettings&);
    double expectedUnit;
    bool expectedAutomatic;
  };
  // Order counts: xAutoScale read after the unit turns automatic units back on but keeps the unit
  // at 2. A unit of 0 is refused, which leaves the default unit 1 with automatic still on.
  const Case cases[] = {
      {"<xTickUnit>2</xTickUnit>", &onX<&ax::tickUnit>, &onX<&ax::autoScale>, 2, false},
      {"<yTickUnit>3</yTickUnit>", &onY<&ax::tickUnit>, &onY<&ax::autoScale>, 3, false},
      {"<xMinorTickUnit>0.5</xMinorTickUnit>", &onX<&ax::minorTickUnit>, &onX<&ax::minorAutoScale>, 0.5, false},
      {"<yMinorTickUnit>0.25</yMinorTickUnit>", &onY<&ax::minorTickUnit>, &onY<&ax::minorAutoScale>, 0.25, false},
      {"<xTickUnit>2</xTickUnit><xAutoScale>1</xAutoScale>", &onX<&ax::tickUnit>, &onX<&ax::autoScale>, 2, true},
      {"<xTickUnit>0</xTickUnit>", &onX<&ax::tickUnit>, &onX<&ax::autoScale>, 1, true},
  };
  for (const Case& c : cases) {
    coordsys::gridSettings settings;
    coordsys::gridSettingsUpdate update(settings);
    const std::string text = std::string("<gridProperties>") + c.properties + "</gridProperties>";
    ASSERT_TRUE(coordsys::readGridPropertiesText(text, [&update](const coordsys::gridProperty& p) { update.apply(p); }))
        << c.properties;
    EXPECT_EQ(c.unit(settings), c.expectedUnit) << c.properties;
    EXPECT_EQ(c.automatic(settings), c.expectedAutomatic) << c.properties;
  }
}

}  // namespace
