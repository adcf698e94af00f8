// The launcher run for real: a copy of it in a temporary tree .../bin/launcher,
// with the stand-in for Curvix as .../bin/curvix and the demonstration file in
// .../demodata/231.xml.

#include <sys/prctl.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/tests/childProcess.h"
#include "platform/maximizeRequest.h"

namespace {

namespace fs = std::filesystem;
using launcher::testsupport::Finished;

const char* const demonstrationText = "<graph>the launcher's demonstration</graph>";

// What the stand-in wrote about how it was started.
struct StandInRecord {
  std::vector<std::string> arguments;
  std::map<std::string, std::string> values;
};

StandInRecord readRecord(const fs::path& file) {
  StandInRecord record;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const std::size_t equals = line.find('=');
    const std::string key = line.substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : line.substr(equals + 1);
    if (key == "argument") {
      record.arguments.push_back(value);
    } else {
      record.values[key] = value;
    }
  }
  return record;
}

class LauncherRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The launcher leaves what it starts running. As the subreaper, this test
    // adopts it when the launcher ends: it can tell whether anything was
    // started, whether it still runs, and reap it.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    root = launcher::testsupport::makeTemporaryFolder("launcher-run");
    records = root / "records";
    fs::create_directory(records);
  }

  void TearDown() override {
    release();
    int status = 0;
    while (waitpid(-1, &status, 0) > 0 || errno == EINTR) {
    }
    fs::remove_all(root);
  }

  // A copy of the launcher in `top`/bin, the stand-in beside it when asked, and
  // the demonstration file in `top`/demodata; returns the launcher's path.
  fs::path layOutTree(const fs::path& top, bool withStandIn) {
    fs::create_directories(top / "bin");
    fs::create_directories(top / "demodata");
    fs::copy_file(LAUNCHER_PROGRAM, top / "bin" / "launcher");
    if (withStandIn) fs::copy_file(STAND_IN_PROGRAM, top / "bin" / "curvix");
    std::ofstream(top / "demodata" / "231.xml") << demonstrationText;
    return top / "bin" / "launcher";
  }

  // Runs the launcher to its end from the test's own folder, with PATH
  // starting at `pathFolder`.
  Finished runLauncher(const fs::path& launcherPath, const fs::path& pathFolder) {
    std::vector<std::string> environment = launcher::testsupport::environmentWithout(
        {"PATH", "LAUNCHER_TEST_RECORD", platform::maximizeRequestVariable});
    environment.push_back("PATH=" + pathFolder.string() + ":/usr/bin:/bin");
    environment.push_back("LAUNCHER_TEST_RECORD=" + records.string());
    return launcher::testsupport::runToEnd(launcherPath.string(), {}, environment, root / "launcher-output");
  }

  void release() { std::ofstream(records / "release") << ""; }

  fs::path root;
  fs::path records;
};

struct TreeCase {
  const char* name;
  std::string top;  // under the test's temporary folder
};

void PrintTo(const TreeCase& tree, std::ostream* out) { *out << tree.name; }

class LauncherStartsCurvix : public LauncherRun, public ::testing::WithParamInterface<TreeCase> {};

TEST_P(LauncherStartsCurvix, BesideItOnTheDemonstrationFileWithoutWaiting) {
  const fs::path top = root / GetParam().top;
  const fs::path launcherPath = layOutTree(top, true);

  const Finished launcherRun = runLauncher(launcherPath, root);
  EXPECT_EQ(launcherRun.exitCode, 0);
  EXPECT_EQ(launcherRun.output, "");

  // Still running, the started program is now this test's child.
  int status = 0;
  const pid_t adopted = waitpid(-1, &status, WNOHANG);
  ASSERT_EQ(adopted, 0) << (adopted > 0                            ? "the started program ended before the launcher"
                            : fs::exists(records / "record") ? "the launcher waited for the program it started"
                                                             : "the launcher started nothing");
  release();
  ASSERT_GT(waitpid(-1, &status, 0), 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the stand-in failed, or lost its environment";

  const StandInRecord record = readRecord(records / "record");
  EXPECT_EQ(record.arguments, std::vector<std::string>{"../demodata/231.xml"});
  EXPECT_EQ(record.values.at("workingFolder"), fs::canonical(top / "bin").string());
  EXPECT_EQ(record.values.at("graphFile"), demonstrationText);
  EXPECT_EQ(record.values.at("maximize"), "yes");
  EXPECT_EQ(record.values.at("requestLeftInEnvironment"), "no");
}

std::string folderOver300Characters() {
  std::string top = "Grafikprogramm für Schulen";
  while (top.size() <= 300) top += "/Unterricht Klasse 10 ä ö ü " + std::string(60, 'x');
  return top;
}

INSTANTIATE_TEST_SUITE_P(Trees, LauncherStartsCurvix,
                         ::testing::Values(TreeCase{"ShortPath", "apps"},
                                           TreeCase{"PathOver300Characters", folderOver300Characters()}),
                         [](const ::testing::TestParamInfo<TreeCase>& tree) { return std::string(tree.param.name); });

TEST_F(LauncherRun, StartsNothingWithoutCurvixBesideItNotEvenOneOnPath) {
  const fs::path launcherPath = layOutTree(root / "alone", false);
  const fs::path decoyFolder = root / "decoy";
  fs::create_directory(decoyFolder);
  fs::copy_file(STAND_IN_PROGRAM, decoyFolder / "curvix");

  const Finished launcherRun = runLauncher(launcherPath, decoyFolder);
  EXPECT_EQ(launcherRun.exitCode, 0);
  EXPECT_EQ(std::count(launcherRun.output.begin(), launcherRun.output.end(), '\n'), 1) << launcherRun.output;
  EXPECT_NE(launcherRun.output.find((root / "alone" / "bin" / "curvix").string()), std::string::npos)
      << launcherRun.output;

  int status = 0;
  EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1) << "the launcher started a program";
  EXPECT_FALSE(fs::exists(records / "record"));
}

}  // namespace
