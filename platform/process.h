#pragma once

// The few process calls a program that starts another one needs: where its own
// executable is, changing the working folder, and starting a program by its
// full path. Free of the toolkit, so the launcher links nothing else.

#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace platform {

// The target of the symbolic link `linkPath`, however long, or nothing when it
// cannot be read (no such link, not a link, no access).
std::optional<std::string> readLinkTarget(const std::string& linkPath);

// The full path of the running program's executable, or nothing when the
// system does not tell it.
std::optional<std::string> ownExecutablePath();

// Makes `folder` the current directory; false when that is refused.
bool changeDirectory(const std::string& folder);

// The process's environment as NAME=value entries, in the system's order.
std::vector<std::string> currentEnvironment();

// Starts the program at `programPath` with `arguments` (the program path is
// passed first, as its own name) and `environment`, in the current directory.
// The path is used as it stands: PATH is never searched, so a program of the
// same name elsewhere is never started. Nothing waits for the program or keeps
// a handle to it. An empty code means it was started.
std::error_code startProgram(const std::string& programPath, const std::vector<std::string>& arguments,
                             const std::vector<std::string>& environment);

}  // namespace platform
