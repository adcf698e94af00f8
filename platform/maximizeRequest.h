#pragma once

// A program asks the program it starts to open its main window maximized
// through one environment variable: there is no show command to pass with a
// new process here. The started program reads the request once at start-up
// and removes it, so that nothing it starts in turn inherits it.

#include <string>
#include <vector>

namespace platform {

inline constexpr const char* maximizeRequestVariable = "CURVIX_START_MAXIMIZED";

// `environment` (NAME=value entries) with the request set; an earlier entry of
// the variable, whatever its value, is replaced rather than left beside it.
std::vector<std::string> withMaximizeRequest(std::vector<std::string> environment);

// Whether this process was asked to maximize its main window (the variable
// holds "1"); removes the variable in every case. Call it once, early in
// start-up, before the toolkit starts threads that may read the environment
// (the application object's constructor is such a place).
bool takeMaximizeRequest();

}  // namespace platform
