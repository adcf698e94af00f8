// Numbers typed into the properties fields read as their leading number.

#include <climits>

#include <gtest/gtest.h>

#include "coordsys/fieldNumbers.h"

namespace {

// Each case pairs a text with its expected double and int. Only the leading number counts: "12abc"
// is 12 and "3.7" counts as 3. "abc" and the empty text give 0, and ints clamp to INT_MAX or
// INT_MIN.
TEST(FieldNumbers, LeadingNumberOrZero) {
  struct Case {
    const char* text;
    double real;
    int count;
  };
  const Case cases[] = {
      {"12abc", 12, 12}, {"3.7", 3.7, 3},   {"  -2.5e1x", -25, -2}, {"abc", 0, 0},
      {"", 0, 0},        {"+4", 4, 4},      {"99999999999", 99999999999.0, INT_MAX},
      {"-99999999999", -99999999999.0, INT_MIN},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(leadingDouble(c.text), c.real) << c.text;
    EXPECT_EQ(leadingInt(c.text), c.count) << c.text;
  }
}

}  // namespace
