// The rules behind the figure browser's lists, without a display: byte order
// of titles and category names, which figures a category holds, the category
// rows, the search folders, the files taken from a folder and the box that
// names the files skipped.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "trevalo/figureFolders.h"
#include "trevalo/geomFigureEntry.h"
#include "trevalo/scanErrors.h"
#include "trevalo/tests/figureFiles.h"

namespace {

using trevalo::stringLess;

std::vector<std::string> utf8(const std::vector<wxString>& texts) {
  std::vector<std::string> out;
  for (const wxString& t : texts) out.push_back(t.utf8_string());
  return out;
}

wxString text(const char* utf8Text) { return wxString::FromUTF8(utf8Text); }

TEST(CatalogueOrder, TitlesAndNamesSortByTheirUtf8Bytes) {
  struct Case {
    const char* a;
    const char* b;
    bool aFirst;
  };
  const Case cases[] = {
      {"Zebra", "apple", true},          // every capital before every small letter
      {"Kreis", "Kreise", true},         // a name before the longer names that begin with it
      {"Kreise", "Kreis", false},
      {"zebra", "\xc3\x84hnlich", true},  // a letter beyond ASCII after every ASCII letter
      {"\xc3\xa9t\xc3\xa9", "\xe2\x82\xac", true},  // é (C3) before € (E2): bytes, not a code page
      {"same", "same", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(stringLess(text(c.a), text(c.b)), c.aFirst);
  }
  EXPECT_FALSE(trevalo::stringEqual("Circles", "circles"));
}

TEST(CatalogueOrder, CategoryMembership) {
  const GeomFigureEntry none("T", "/t.xml", {});
  const GeomFigureEntry some("T", "/t.xml", {"Circles", "Miscellaneous"});
  struct Case {
    const GeomFigureEntry& entry;
    const char* category;
    bool member;
  };
  const Case cases[] = {
      {none, "All", true},   {none, "Miscellaneous", true}, {none, "Circles", false},
      {some, "All", true},   {some, "Miscellaneous", true}, {some, "Circles", true},
      {some, "circles", false}, {some, "Circle", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    EXPECT_EQ(c.entry.inCategory(c.category), c.member);
  }
}

TEST(CatalogueOrder, CategoryRowsNameEachCategoryOnceInOrder) {
  const std::vector<GeomFigureEntry> withMiscellaneous = {
      {"A", "/a.xml", {"Circles", "Angles"}},
      {"B", "/b.xml", {}},
      {"C", "/c.xml", {"angles", "Circles", "All"}},
  };
  EXPECT_EQ(utf8(trevalo::categoryNames(withMiscellaneous)),
            (std::vector<std::string>{"All", "Angles", "Circles", "Miscellaneous", "angles"}));
  const std::vector<GeomFigureEntry> allCategorised = {{"A", "/a.xml", {"Circles"}}};
  EXPECT_EQ(utf8(trevalo::categoryNames(allCategorised)), (std::vector<std::string>{"Circles"}));
}

TEST(CatalogueOrder, ACategoryListsOneFigurePerTitleTheFirstFound) {
  const std::vector<GeomFigureEntry> scanned = {
      {"Thales", "/first/thales.xml", {"Circles"}},
      {"Angle sum", "/first/sum.xml", {}},
      {"Thales", "/second/thales.xml", {"Angles"}},
      {"angle", "/second/angle.xml", {"Circles"}},
  };
  struct Case {
    const char* category;
    std::vector<std::string> paths;
  };
  const Case cases[] = {
      {"All", {"/first/sum.xml", "/first/thales.xml", "/second/angle.xml"}},
      {"Circles", {"/first/thales.xml", "/second/angle.xml"}},
      // The first Thales is not in this category, so the second is shown.
      {"Angles", {"/second/thales.xml"}},
      {"Miscellaneous", {"/first/sum.xml"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    std::vector<std::string> paths;
    for (const GeomFigureEntry& e : trevalo::entriesInCategory(scanned, c.category))
      paths.push_back(e.getPath().utf8_string());
    EXPECT_EQ(paths, c.paths);
  }
}

TEST(FigureFolders, TheProgramsFolderItsTheoremsAndTheDemonstrationFolderBesideIt) {
  EXPECT_EQ(utf8(trevalo::searchFoldersBeside("/opt/maths/bin/trevalo")),
            (std::vector<std::string>{"/opt/maths/bin/", "/opt/maths/bin/theorems/", "/opt/maths/bin/../demodata/"}));
}

TEST(FigureFolders, RegularXmlFilesInByteOrderOfTheirNames) {
  trevalo::test::TemporaryFolder folder;
  // ".xml" is all extension, "xml" has none.
  for (const char* name : {"b.xml", "A.XML", "a.xml", "c.Xml", "notes.txt", "xml", ".xml", "sub/inner.xml"})
    folder.write(name, "<geomfigure/>");
  const auto root = folder.native();
  std::filesystem::create_directory(root / "folder.xml");
  ASSERT_EQ(mkfifo((root / "pipe.xml").c_str(), 0600), 0);
  std::filesystem::create_symlink(root / "b.xml", root / "link.xml");
  std::filesystem::create_symlink(root / "gone.xml", root / "dangling.xml");

  const std::string base = folder.path().utf8_string();
  std::vector<std::string> expected;
  for (const char* name : {".xml", "A.XML", "a.xml", "b.xml", "c.Xml", "link.xml"}) expected.push_back(base + name);
  EXPECT_EQ(utf8(trevalo::figureFilesIn(folder.path())), expected);
  EXPECT_TRUE(trevalo::figureFilesIn(folder.path("missing")).empty());
}

// The errors of one scan, grouped by file in the order met; a file reported
// in an earlier scan is left out, and each scan starts an empty log.
TEST(ScanErrors, GroupedPerFileAndEachFileReportedOnce) {
  using Files = std::vector<std::pair<std::string, std::vector<std::string>>>;
  const auto plain = [](const std::vector<trevalo::FigureFileErrors>& files) {
    Files out;
    for (const auto& file : files) out.push_back({file.path.utf8_string(), utf8(file.messages)});
    return out;
  };
  trevalo::ReportedFigureFiles reported;
  trevalo::ScanErrorLog log;
  log.beginFile("/f/a.xml");
  log.add("a1");
  log.add("a2");
  log.beginFile("/f/good.xml");
  log.beginFile("/f/c.xml");
  log.add("c1");
  EXPECT_EQ(plain(log.takeNew(reported)), (Files{{"/f/a.xml", {"a1", "a2"}}, {"/f/c.xml", {"c1"}}}));

  log.beginFile("/f/a.xml");
  log.add("a1");
  log.beginFile("/f/d.xml");
  log.add("d1");
  EXPECT_EQ(plain(log.takeNew(reported)), (Files{{"/f/d.xml", {"d1"}}}));
  EXPECT_TRUE(log.takeNew(reported).empty());
  // Nothing is kept for a later scan, not even files already reported.
  trevalo::ReportedFigureFiles noneReported;
  EXPECT_TRUE(log.takeNew(noneReported).empty());
}

TEST(ScanErrors, OneBoxNamesEachFileAndItsErrors) {
  struct Case {
    std::vector<trevalo::FigureFileErrors> files;
    const char* text;
  };
  const Case cases[] = {
      {{{"/f/a.xml", {"Parse error at line 1"}}},
       "This file is not a figure and is not listed:\n\n/f/a.xml\nParse error at line 1"},
      {{{"/f/a.xml", {"a1", "a2"}}, {"/f/b.xml", {"b1"}}},
       "These files are not figures and are not listed:\n\n/f/a.xml\na1\na2\n\n/f/b.xml\nb1"},
  };
  for (const Case& c : cases) EXPECT_EQ(trevalo::skippedFilesMessage(c.files).utf8_string(), c.text);
}

}  // namespace
