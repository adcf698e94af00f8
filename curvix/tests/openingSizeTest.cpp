// The main window opens as large as every tool panel asks, within the
// screen's work area, and never below its minimum.

#include <gtest/gtest.h>

#include "curvix/openingSize.h"

namespace {

TEST(OpeningSize, FitsTheWorkAreaAboveTheMinimum) {
  const wxSize wanted(1125, 758);
  const wxSize minimum(980, 643);
  const struct {
    const char* screen;
    wxSize workArea;
    wxSize opens;
  } cases[] = {
      {"a large screen", {1600, 1170}, {1125, 758}},
      {"1366 x 768 under a desktop's top bar", {1366, 741}, {1125, 741}},
      {"1366 x 768 with a panel at the bottom as well", {1366, 700}, {1125, 700}},
      {"a screen smaller than the minimum", {800, 600}, {980, 643}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(curvix::openingSize(wanted, minimum, c.workArea), c.opens) << c.screen;
  }
}

}  // namespace
