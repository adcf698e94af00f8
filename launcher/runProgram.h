#pragma once

#include <string>
#include <system_error>
#include <vector>

namespace launcher {

// Starts the program at `programPath` (a full path, never looked up on PATH)
// with `arguments`, in the launcher's environment and current directory, and
// asks it to open its main window maximized. Does not wait for it. An empty
// code means the process was created.
std::error_code runProgram(const std::string& programPath, const std::vector<std::string>& arguments);

}  // namespace launcher
