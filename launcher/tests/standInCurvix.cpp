// Stands in for Curvix beside a copied launcher. It writes what it was started
// with into the folder named by LAUNCHER_TEST_RECORD ("record", one key=value
// line each), then stays until the test puts "release" there, so that the test
// sees whether the launcher waited for it. It gives up waiting after 30 s, so
// that a failed test leaves nothing running.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>

#include "platform/maximizeRequest.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  const char* recordFolder = std::getenv("LAUNCHER_TEST_RECORD");
  if (recordFolder == nullptr) return 2;
  const fs::path folder(recordFolder);

  std::ostringstream record;
  for (int i = 1; i < argc; ++i) record << "argument=" << argv[i] << '\n';
  record << "workingFolder=" << fs::current_path().string() << '\n';
  std::ifstream graphFile("../demodata/231.xml");
  const std::string graphText(std::istreambuf_iterator<char>(graphFile), {});
  record << "graphFile=" << (graphFile ? graphText : std::string("(unreadable)")) << '\n';
  record << "maximize=" << (platform::takeMaximizeRequest() ? "yes" : "no") << '\n';
  record << "requestLeftInEnvironment=" << (std::getenv(platform::maximizeRequestVariable) ? "yes" : "no") << '\n';

  // Written whole under another name first, so the test never reads half of it.
  std::ofstream(folder / "record.part") << record.str();
  fs::rename(folder / "record.part", folder / "record");

  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  std::error_code ignored;
  while (!fs::exists(folder / "release", ignored) && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return 0;
}
