#include "platform/process.h"

#include <spawn.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace platform {
namespace {

// posix_spawn takes its lists as arrays of writable strings ending in a null
// pointer; it only reads them.
std::vector<char*> nullTerminated(const std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

std::optional<std::string> readLinkTarget(const std::string& linkPath) {
  // readlink gives no length in advance and silently cuts a long target, so
  // the buffer doubles until the answer leaves room to spare. The system caps
  // a link at one page; the upper bound only guards against a moving target.
  constexpr std::size_t largestBuffer = std::size_t{1} << 20;
  for (std::size_t size = 256; size <= largestBuffer; size *= 2) {
    std::string buffer(size, '\0');
    const ssize_t length = ::readlink(linkPath.c_str(), buffer.data(), buffer.size());
    if (length < 0) return std::nullopt;
    if (static_cast<std::size_t>(length) < buffer.size()) {
      buffer.resize(static_cast<std::size_t>(length));
      return buffer;
    }
  }
  return std::nullopt;
}

std::optional<std::string> ownExecutablePath() {
  return readLinkTarget("/proc/self/exe");
}

bool changeDirectory(const std::string& folder) {
  return ::chdir(folder.c_str()) == 0;
}

std::vector<std::string> currentEnvironment() {
  std::vector<std::string> entries;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) entries.emplace_back(*entry);
  return entries;
}

std::error_code startProgram(const std::string& programPath, const std::vector<std::string>& arguments,
                             const std::vector<std::string>& environment) {
  std::vector<std::string> commandLine{programPath};
  commandLine.insert(commandLine.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv = nullTerminated(commandLine);
  std::vector<char*> envp = nullTerminated(environment);
  pid_t started = 0;
  // posix_spawn, never posix_spawnp: the program is the one at this path.
  const int failure = ::posix_spawn(&started, programPath.c_str(), nullptr, nullptr, argv.data(), envp.data());
  return {failure, std::generic_category()};
}

}  // namespace platform
