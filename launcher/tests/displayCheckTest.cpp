// The run command's display check (scripts/check-display.sh): one clear line
// and a failure where no display server is there, silence where one is.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/tests/childProcess.h"

namespace {

namespace fs = std::filesystem;
using launcher::testsupport::Finished;

// Each test gets its own temporary folder, which doubles as the runtime folder and holds the
// listening socket; TearDown closes the socket before removing the folder.
class DisplayCheck : public ::testing::Test {
 protected:
  void SetUp() override { folder = launcher::testsupport::makeTemporaryFolder("display-check"); }
  void TearDown() override {
    if (compositorSocket >= 0) close(compositorSocket);
    fs::remove_all(folder);
  }

  // Runs the check with the display variables of the test's environment
  // replaced by `variables`.
  Finished check(const std::vector<std::string>& variables, const char* script = DISPLAY_CHECK_SCRIPT) {
    // The test machine's own display variables are dropped first, so they cannot turn a no-display
    // case into a pass; `variables` then supplies the only ones the script sees.
    std::vector<std::string> environment =
        launcher::testsupport::environmentWithout({"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"});
    environment.insert(environment.end(), variables.begin(), variables.end());
    // Every call reuses one output file, which runToEnd truncates, so each loop case reads only
    // its own run.
    return launcher::testsupport::runToEnd("/bin/bash", {script}, environment, folder / "output");
  }

  // A listening socket where a Wayland compositor would keep its own.
  fs::path listenLikeACompositor(const std::string& name) {
    const fs::path path = folder / name;
    compositorSocket = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copying at most sizeof sun_path - 1 bytes leaves the last byte as the zero from the
    // value-initialized address, so a longer path is cut, not overrun.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(bind(compositorSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(listen(compositorSocket, 1), 0);
    return path;
  }

  fs::path folder;
  int compositorSocket = -1;
};

TEST_F(DisplayCheck, SaysInOneLineThatNoDisplayIsThere) {
  struct Case {
    const char* what;
    std::vector<std::string> variables;
  } cases[] = {
      {"neither variable set", {}},
      {"both set but empty", {"DISPLAY=", "WAYLAND_DISPLAY="}},
      {"no X server at DISPLAY", {"DISPLAY=:64999"}},
      {"no compositor socket", {"WAYLAND_DISPLAY=wayland-9", "XDG_RUNTIME_DIR=" + folder.string()}},
      {"a socket name but no runtime folder", {"WAYLAND_DISPLAY=wayland-9"}},
      {"neither server there", {"DISPLAY=:64999", "WAYLAND_DISPLAY=" + (folder / "wayland-9").string()}},
  };
  // DISPLAY=:64999 and the socket name wayland-9 point at servers the fixture never provides, so
  // each case should fail.
  for (const Case& c : cases) {
    const Finished result = check(c.variables);
    EXPECT_NE(result.exitCode, 0) << c.what;
    // Counting newlines checks the one-line rule: any second line from the script fails the case.
    EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << c.what << ": " << result.output;
    EXPECT_TRUE(result.output.starts_with("No display")) << c.what << ": " << result.output;
  }
}

// The run command checks before it builds: once everything is installed, its
// whole output is the one line.
TEST_F(DisplayCheck, StopsTheRunCommandBeforeItBuilds) {
  const Finished result = check({}, RUN_SCRIPT);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << result.output;
  EXPECT_TRUE(result.output.starts_with("No display")) << result.output;
}

TEST_F(DisplayCheck, IsSilentWhenACompositorSocketIsThere) {
  // The socket stays listening for the whole test, because only TearDown closes it; its full path
  // also serves the full-path cases.
  const fs::path socketPath = listenLikeACompositor("wayland-1");
  struct Case {
    const char* what;
    std::vector<std::string> variables;
  } cases[] = {
      {"socket named in the runtime folder", {"WAYLAND_DISPLAY=wayland-1", "XDG_RUNTIME_DIR=" + folder.string()}},
      {"socket named by its full path", {"WAYLAND_DISPLAY=" + socketPath.string()}},
      {"socket there, no X server", {"WAYLAND_DISPLAY=" + socketPath.string(), "DISPLAY=:64999"}},
  };
  for (const Case& c : cases) {
    const Finished result = check(c.variables);
    EXPECT_EQ(result.exitCode, 0) << c.what << ": " << result.output;
    EXPECT_EQ(result.output, "") << c.what;
  }
}

TEST_F(DisplayCheck, IsSilentWhenTheXServerAnswers) {
  const char* display = std::getenv("DISPLAY");
  // Skips where the test runs without a DISPLAY of its own, since only a real X server can answer.
  if (display == nullptr || *display == '\0') GTEST_SKIP() << "needs the test display";
  const Finished result = check({std::string("DISPLAY=") + display});
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_EQ(result.output, "");
}

}  // namespace
