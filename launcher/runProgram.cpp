/*
 * Starts the program through the platform's process start, giving it the current environment with
 * the maximize request added.
 */
#include "launcher/runProgram.h"

#include "platform/maximizeRequest.h"
#include "platform/process.h"

namespace launcher {

std::error_code runProgram(const std::string& programPath, const std::vector<std::string>& arguments) {
  return platform::startProgram(programPath, arguments,
                                platform::withMaximizeRequest(platform::currentEnvironment()));
}

}  // namespace launcher
