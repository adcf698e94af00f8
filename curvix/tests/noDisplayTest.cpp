// Curvix started where no display answers says so in one line and fails,
// without a trace of the toolkit's insides.

#include <cstdio>
#include <string>
#include <sys/wait.h>

#include <gtest/gtest.h>

namespace {

// Output holds everything the program printed, standard error included; status stays -1 when the
// pipe cannot be opened, otherwise it is the wait status pclose returns.
struct ProgramRun {
  std::string output;
  int status;
};

ProgramRun runWithout(const std::string& environmentChange) {
  // `env` applies the given change for this run only, 2>&1 folds standard error into the pipe, and
  // CURVIX_PROGRAM is a string literal spliced between single quotes.
  const std::string command = "env " + environmentChange + " '" CURVIX_PROGRAM "' 2>&1";
  ProgramRun run{"", -1};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  run.status = pclose(pipe);
  return run;
}

TEST(NoDisplay, CurvixSaysSoInOneLineAndFails) {
  // One run with neither display variable set, and one whose DISPLAY names :97, which the test
  // expects no server to answer.
  const char* environments[] = {"-u DISPLAY -u WAYLAND_DISPLAY", "-u WAYLAND_DISPLAY DISPLAY=:97"};
  for (const char* environment : environments) {
    SCOPED_TRACE(environment);
    const ProgramRun run = runWithout(environment);
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_NE(WEXITSTATUS(run.status), 0);
    EXPECT_NE(run.output.find("DISPLAY"), std::string::npos) << run.output;
    // The first newline must be the last character: one line, ending in a newline.
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << "one line: " << run.output;
  }
}

}  // namespace
