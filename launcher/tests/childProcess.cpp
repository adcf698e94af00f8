/*
 * Test helpers that start a program with posix_spawn, send its standard output and standard error
 * into one file, wait for that child, and read the file back. runToEnd keeps its own string
 * copies, whose buffers back the argv and envp pointer arrays until the spawn is done.
 * environmentWithout filters the test's own environ by variable name. makeTemporaryFolder lets
 * mkdtemp choose a folder name no one else holds.
 */
#include "launcher/tests/childProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

extern char** environ;

namespace launcher::testsupport {
namespace {

// The pointers point into `texts`, so they stay valid only while `texts` lives unchanged; the
// trailing null ends each array as posix_spawn requires.
std::vector<char*> nullTerminated(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

Finished runToEnd(const std::string& program, const std::vector<std::string>& arguments,
                  const std::vector<std::string>& environment, const std::filesystem::path& outputFile) {
  std::vector<std::string> argvTexts{program};
  argvTexts.insert(argvTexts.end(), arguments.begin(), arguments.end());
  std::vector<std::string> envTexts = environment;
  std::vector<char*> argv = nullTerminated(argvTexts);
  std::vector<char*> envp = nullTerminated(envTexts);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Descriptor 2 becomes a copy of 1 after the open, so both streams write to the same open file.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t child = 0;
  // posix_spawn takes `program` as a path, with no PATH search, so tests pass full paths.
  const int failure = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failure != 0) throw std::runtime_error("cannot start " + program);

  int status = 0;
  // A wait cut short by a signal is retried, so the status belongs to the ended child.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  Finished finished;
  if (WIFEXITED(status)) finished.exitCode = WEXITSTATUS(status);
  std::ifstream output(outputFile);
  finished.output.assign(std::istreambuf_iterator<char>(output), {});
  return finished;
}

std::vector<std::string> environmentWithout(std::initializer_list<std::string_view> names) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    const std::string_view name = text.substr(0, text.find('='));
    bool dropped = false;
    // An entry without "=" counts wholly as its name.
    for (std::string_view unwanted : names) dropped = dropped || name == unwanted;
    if (!dropped) entries.emplace_back(text);
  }
  return entries;
}

std::filesystem::path makeTemporaryFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

}  // namespace launcher::testsupport
