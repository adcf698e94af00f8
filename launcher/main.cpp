// The launcher: makes its own folder the current directory and starts Curvix
// from there on the demonstration graph file. It shows nothing and ends with 0
// whatever happens; started from a terminal, a failure leaves one line on
// standard error.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "launcher/runProgram.h"
#include "launcher/stripFileName.h"
#include "platform/process.h"

namespace {

constexpr const char* startedProgram = "curvix";
// Named from the launcher's folder: demodata/ stands beside bin/.
constexpr const char* demonstrationFile = "../demodata/231.xml";

}  // namespace

int main() {
  std::optional<std::string> folder = platform::ownExecutablePath();
  if (!folder) {
    std::fputs("launcher: cannot tell which folder it was started from\n", stderr);
    return 0;
  }
  launcher::stripFileName(*folder);
  // A folder that cannot be entered leaves the current directory as it was;
  // the program is still found by its full path.
  platform::changeDirectory(*folder);

  const std::string program = (std::filesystem::path(*folder) / startedProgram).string();
  if (const std::error_code failure = launcher::runProgram(program, {demonstrationFile})) {
    std::fprintf(stderr, "launcher: cannot start %s: %s\n", program.c_str(), failure.message().c_str());
  }
  return 0;
}
