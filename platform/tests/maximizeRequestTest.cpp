/*
 * Checks the two halves of the maximize request passed through the environment.
 * withMaximizeRequest returns the given entries with any entry of exactly the variable's name
 * dropped, the others kept in their order, and name=1 appended once. takeMaximizeRequest answers
 * true only for the value "1", and it removes the variable whatever its value, so a second call
 * answers false.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/maximizeRequest.h"

namespace {

using Entries = std::vector<std::string>;

TEST(WithMaximizeRequest, SetsTheVariableExactlyOnce) {
  struct Case {
    const char* what;
    Entries environment;
    Entries expected;
  } cases[] = {
      {"empty environment", {}, {"CURVIX_START_MAXIMIZED=1"}},
      {"others kept in order", {"HOME=/root", "PATH=/bin"}, {"HOME=/root", "PATH=/bin", "CURVIX_START_MAXIMIZED=1"}},
      // A second entry would leave the old value to whoever reads the first.
      {"earlier value replaced", {"CURVIX_START_MAXIMIZED=0", "A=1"}, {"A=1", "CURVIX_START_MAXIMIZED=1"}},
      {"empty earlier value replaced", {"CURVIX_START_MAXIMIZED="}, {"CURVIX_START_MAXIMIZED=1"}},
      {"names that only begin alike kept",
       {"CURVIX_START_MAXIMIZED_NOT=0", "CURVIX_START=2"},
       {"CURVIX_START_MAXIMIZED_NOT=0", "CURVIX_START=2", "CURVIX_START_MAXIMIZED=1"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::withMaximizeRequest(c.environment), c.expected) << c.what;
  }
}

TEST(TakeMaximizeRequest, AnswersOnceAndRemovesTheVariable) {
  struct Case {
    const char* value;  // nullptr: not set
    bool requested;
  } cases[] = {
      {nullptr, false}, {"1", true}, {"0", false}, {"", false}, {"yes", false}, {"11", false},
  };
  const char* name = platform::maximizeRequestVariable;
  for (const Case& c : cases) {
    const std::string shown = c.value ? c.value : "(unset)";
    // Each case sets up its own state, since the previous case's take has already unset the
    // variable.
    if (c.value) {
      ::setenv(name, c.value, 1);
    } else {
      ::unsetenv(name);
    }
    // "0", the empty value, "yes" and "11" all read as no request: only the exact text "1" counts.
    EXPECT_EQ(platform::takeMaximizeRequest(), c.requested) << shown;
    EXPECT_EQ(std::getenv(name), nullptr) << shown << ": a program started later would inherit the request";
    EXPECT_FALSE(platform::takeMaximizeRequest()) << shown << ": asked a second time";
  }
}

}  // namespace
