/*
 * Passes the start-maximized request to a child program through its environment, and reads it back
 * in the started program, removing it as it does so.
 */
#include "platform/maximizeRequest.h"

#include <cstdlib>
#include <string_view>

namespace platform {

std::vector<std::string> withMaximizeRequest(std::vector<std::string> environment) {
  const std::string prefix = std::string(maximizeRequestVariable) + "=";
  // Dropping every earlier entry of the variable leaves exactly one, so the child never sees two
  // values.
  std::erase_if(environment, [&](const std::string& entry) { return entry.starts_with(prefix); });
  environment.push_back(prefix + "1");
  return environment;
}

bool takeMaximizeRequest() {
  const char* value = std::getenv(maximizeRequestVariable);
  const bool requested = value != nullptr && std::string_view(value) == "1";
  ::unsetenv(maximizeRequestVariable);
  return requested;
}

}  // namespace platform
