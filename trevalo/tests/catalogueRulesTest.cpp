// The rules behind the figure browser's lists, without a display: byte order
// of titles and category names, which figures a category holds, the category
// rows, the search folders and the files taken from a folder.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "trevalo/figureFolders.h"
#include "trevalo/geomFigureEntry.h"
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
  for (const char* name : {"b.xml", "A.XML", "a.xml", "c.Xml", "notes.txt", "xml", "sub/inner.xml"})
    folder.write(name, "<geomfigure/>");
  const auto root = folder.native();
  std::filesystem::create_directory(root / "folder.xml");
  ASSERT_EQ(mkfifo((root / "pipe.xml").c_str(), 0600), 0);
  std::filesystem::create_symlink(root / "b.xml", root / "link.xml");
  std::filesystem::create_symlink(root / "gone.xml", root / "dangling.xml");

  const std::string base = folder.path().utf8_string();
  std::vector<std::string> expected;
  for (const char* name : {"A.XML", "a.xml", "b.xml", "c.Xml", "link.xml"}) expected.push_back(base + name);
  EXPECT_EQ(utf8(trevalo::figureFilesIn(folder.path())), expected);
  EXPECT_TRUE(trevalo::figureFilesIn(folder.path("missing")).empty());
}

}  // namespace
