#pragma once

// Running a program to its end from a test, with an environment of the test's
// choosing and its output kept.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace launcher::testsupport {

struct Finished {
  int exitCode = -1;   // -1 when it did not end by itself (a signal)
  std::string output;  // standard output and standard error together
};

// Runs `program` with `arguments` and `environment` in the current directory
// and waits for it alone. The output goes through the file `outputFile`, not a
// pipe, so that a program it starts and leaves running cannot hold the test.
Finished runToEnd(const std::string& program, const std::vector<std::string>& arguments,
                  const std::vector<std::string>& environment, const std::filesystem::path& outputFile);

// The test's own environment (NAME=value entries) without the variables named.
std::vector<std::string> environmentWithout(std::initializer_list<std::string_view> names);

// A new empty folder under the system's temporary folder.
std::filesystem::path makeTemporaryFolder(const std::string& prefix);

}  // namespace launcher::testsupport
