/*
 * Checks typedRangeProblem, which returns no message for an acceptable typed range and otherwise
 * the message of the first rule the range breaks. Each bound is tried at the limit and one
 * representable step past it. Each pair of ends is tried equal, reversed and one step apart.
 */
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "coordsys/typedRangeRule.h"

namespace {

using coordsys::typedRangeLimit;
using coordsys::typedRangeProblem;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
// This is the next double above the limit. The table accepts the limit itself and rejects this
// value, so the bound check is strict at exactly the limit.
const double justBeyond = std::nextafter(typedRangeLimit, 2 * typedRangeLimit);

TEST(TypedRangeRule, EachBoundFromBothSides) {
  struct Case {
    viewRect range;
    const char* problem;  // null: accepted
  };
  // The last rows fix the order of checks: ymin is reported ahead of every other bound, ymax ahead
  // of xmax, and the x order ahead of the y order. A NaN end fails the order rule, because every
  // comparison with NaN is false.
  const Case cases[] = {
      {{-5, 5, -5, 5}, nullptr},
      {{1, 1, -5, 5}, "xmax must be greater than xmin."},
      {{1, std::nextafter(1.0, 2.0), -5, 5}, nullptr},
      {{2, 1, -5, 5}, "xmax must be greater than xmin."},
      {{-5, 5, 3, 3}, "ymax must be greater than ymin."},
      {{-5, 5, 3, std::nextafter(3.0, 4.0)}, nullptr},
      {{-typedRangeLimit, 5, -typedRangeLimit, 5}, nullptr},
      {{-5, 5, -justBeyond, 5}, "ymin must be larger than -1.0e150"},
      {{-justBeyond, 5, -5, 5}, "xmin must be larger than -1.0e150"},
      {{-5, typedRangeLimit, -5, typedRangeLimit}, nullptr},
      {{-5, 5, -5, justBeyond}, "ymax must be smaller than 1.0e150"},
      {{-5, justBeyond, -5, 5}, "xmax must be smaller than 1.0e150"},
      {{nan, 5, -5, 5}, "xmax must be greater than xmin."},
      {{-5, 5, -5, nan}, "ymax must be greater than ymin."},
      // The first rule broken is the one reported.
      {{-justBeyond, justBeyond, -justBeyond, justBeyond}, "ymin must be larger than -1.0e150"},
      {{-5, justBeyond, -5, justBeyond}, "ymax must be smaller than 1.0e150"},
      {{5, -5, 5, -5}, "xmax must be greater than xmin."},
  };
  for (const Case& c : cases) {
    const std::optional<std::string_view> problem = typedRangeProblem(c.range);
    const std::string what = std::to_string(c.range.xmin) + ".." + std::to_string(c.range.xmax) + ", " +
                             std::to_string(c.range.ymin) + ".." + std::to_string(c.range.ymax);
    if (c.problem) {
      ASSERT_TRUE(problem) << what;
      EXPECT_EQ(*problem, c.problem) << what;
    } else {
      // value_or puts the unexpected message into the failure output.
      EXPECT_FALSE(problem) << what << ": " << problem.value_or("");
    }
  }
}

}  // namespace
