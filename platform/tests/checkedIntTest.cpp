/*
 * Tests toInt32 at the int boundaries, one past each boundary, a huge value, both infinities and
 * NaN, and expects a value only inside the int range.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/checkedInt.h"

TEST(ToInt32, RefusesWhatNoIntHolds) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    bool fits;
    int expected;
  } cases[] = {
      {0.0, true, 0},          {-3.0, true, -3},         {2147483647.0, true, 2147483647},
      {-2147483648.0, true, -2147483647 - 1}, {2147483648.0, false, 0}, {-2147483649.0, false, 0},
      {1e300, false, 0},       {inf, false, 0},          {-inf, false, 0},
      {std::nan(""), false, 0},
  };
  for (const Case& c : cases) {
    auto result = platform::toInt32(c.value);
    EXPECT_EQ(result.has_value(), c.fits) << c.value;
    // Checking `result` as well keeps an unexpected miss from dereferencing an empty optional.
    if (c.fits && result) {
      EXPECT_EQ(*result, c.expected) << c.value;
    }
  }
}
