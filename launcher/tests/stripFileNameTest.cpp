#include <string>

#include <gtest/gtest.h>

#include "launcher/stripFileName.h"

namespace {

TEST(StripFileName, CutsAfterTheFolderPart) {
  struct Case {
    const char* path;
    const char* folder;
    bool cut;
  } cases[] = {
      {"/opt/curvix/bin/launcher", "/opt/curvix/bin", true},
      {"/launcher", "/", true},  // the root keeps its separator
      {"/", "/", false},
      {"", "", false},
      {"launcher", "", true},  // no folder part: the current directory stays
      {"/opt/apps/", "/opt/apps", true},
      {"/opt/Grafikprogramm für Schulen/bin/launcher", "/opt/Grafikprogramm für Schulen/bin", true},
      // Backslash and colon are ordinary characters of a name here.
      {"/opt/a\\b:c/launcher", "/opt/a\\b:c", true},
      {"/opt/a\\b", "/opt", true},  // a backslash after the last "/" is part of the name
  };
  for (const Case& c : cases) {
    std::string path = c.path;
    EXPECT_EQ(launcher::stripFileName(path), c.cut) << '"' << c.path << '"';
    EXPECT_EQ(path, c.folder) << '"' << c.path << '"';
  }
}

}  // namespace
