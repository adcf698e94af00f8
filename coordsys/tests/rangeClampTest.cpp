/*
 * Checks clampRangeEnd against a table with one row per rule, numbered in the order the case names
 * give. It then checks clampRangePair, where each end is clamped against the other end's new
 * value. Last, it checks how a flag word decodes into optional tick-label and caption positions.
 * Every row is named in its failure message, so a broken row is found at once.
 */
#include <limits>

#include <gtest/gtest.h>

#include "coordsys/labelPositions.h"
#include "coordsys/rangeClamp.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The rules, as the table states them: a magnitude above 1e150 becomes ±1e150, and a nonzero
// magnitude below 1e-150 becomes ±1e-150. Equal ends move 2e-150 apart, so a lower end of 1e-149
// becomes 8e-150. Ends of one sign closer than 1e-9 are set 1e-9 apart. Anything else is kept.
TEST(RangeClamp, SevenRulesInOrder) {
  struct Case {
    const char* what;
    double v, other;
    coordsys::rangeEnd end;
    double expected;
  };
  const Case cases[] = {
      {"1: above 1e150", 2e150, 5, coordsys::rangeEnd::lower, 1e150},
      {"1: +inf", inf, -5, coordsys::rangeEnd::upper, 1e150},
      {"2: below -1e150", -1e200, 5, coordsys::rangeEnd::lower, -1e150},
      {"2: -inf", -inf, 5, coordsys::rangeEnd::lower, -1e150},
      {"3: tiny positive", 5e-151, -5, coordsys::rangeEnd::upper, 1e-150},
      {"4: tiny negative", -5e-151, 5, coordsys::rangeEnd::lower, -1e-150},
      // At ordinary magnitudes 2e-150 vanishes: the ends stay equal, and
      // only updateView pulls them apart.
      {"5: equal ends, lower", 5, 5, coordsys::rangeEnd::lower, 5},
      {"5: equal tiny ends are kept apart", 1e-149, 1e-149, coordsys::rangeEnd::lower, 8e-150},
      {"5: equal zeros, upper end moves up", 0, 0, coordsys::rangeEnd::upper, 2e-150},
      {"6: same sign and close, lower", 4.9999999995, 5, coordsys::rangeEnd::lower, 5 - 1e-9},
      {"6: same sign and close, upper", -2.9999999995, -3, coordsys::rangeEnd::upper, -3 + 1e-9},
      {"6 does not apply across zero", 1e-10, -1e-10, coordsys::rangeEnd::upper, 1e-10},
      {"7: reversed but far apart is kept", 10, 5, coordsys::rangeEnd::lower, 10},
      {"7: zero is kept", 0, 5, coordsys::rangeEnd::lower, 0},
  };
  for (const Case& c : cases) {
    // The fourth argument is the current end. No row expects 123, so any row that fell back to it
    // would fail.
    EXPECT_EQ(coordsys::clampRangeEnd(c.v, c.other, c.end, 123), c.expected) << c.what;
  }
}

TEST(RangeClamp, NaNKeepsTheCurrentEnd) {
  // A NaN request returns the current end unchanged: -5 for the lower end and 5 for the upper end.
  EXPECT_EQ(coordsys::clampRangeEnd(nan, 5, coordsys::rangeEnd::lower, -5), -5);
  EXPECT_EQ(coordsys::clampRangeEnd(nan, -5, coordsys::rangeEnd::upper, 5), 5);
}

// Each end of a pair is measured against the other's new value, so a move
// to a range beside the old one is stored as asked.
TEST(RangeClamp, PairsAreClampedAgainstEachOther) {
  double lower = -5, upper = 5;
  coordsys::clampRangePair(lower, upper, 5.0000000001, 6);
  EXPECT_EQ(lower, 5.0000000001);
  EXPECT_EQ(upper, 6);

  // Both ends above 1e150 clamp to 1e150 and stay equal, since a gap of 2e-150 vanishes at that
  // size.
  coordsys::clampRangePair(lower, upper, 2e150, 3e150);
  EXPECT_EQ(lower, 1e150);
  EXPECT_EQ(upper, 1e150);

  lower = -1;
  upper = 1;
  coordsys::clampRangePair(lower, upper, nan, 4);
  EXPECT_EQ(lower, -1);
  EXPECT_EQ(upper, 4);
  coordsys::clampRangePair(lower, upper, 2, nan);
  EXPECT_EQ(lower, 2);
  EXPECT_EQ(upper, 4);

  // 1.0000000000001 lies within 1e-9 of the lower end 1 with the same sign, so the upper end is
  // set to 1 + 1e-9.
  coordsys::clampRangePair(lower, upper, 1, 1.0000000000001);
  EXPECT_EQ(upper, 1 + 1e-9);
}

// 1 and 2 select the x tick position, with 2 winning (3 gives 2). 4 and 8 select the y position,
// with 4 winning (12 gives 4). A caption comes only when both are set and is their sum, so 15
// gives 2 + 4 = 6. 0 and 16 give nothing.
TEST(LabelPositions, FlagsDecodeWithPrecedence) {
  struct Case {
    int flags;
    std::optional<int> xTick, yTick, caption;
  };
  const Case cases[] = {
      {1, 1, std::nullopt, std::nullopt},
      {2, 2, std::nullopt, std::nullopt},
      {3, 2, std::nullopt, std::nullopt},
      {4, std::nullopt, 4, std::nullopt},
      {8, std::nullopt, 8, std::nullopt},
      {12, std::nullopt, 4, std::nullopt},
      {5, 1, 4, 5},
      {6, 2, 4, 6},
      {9, 1, 8, 9},
      {10, 2, 8, 10},
      {15, 2, 4, 6},
      {0, std::nullopt, std::nullopt, std::nullopt},
      {16, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(coordsys::xTickLabelPositionFor(c.flags), c.xTick) << "flags " << c.flags;
    EXPECT_EQ(coordsys::yTickLabelPositionFor(c.flags), c.yTick) << "flags " << c.flags;
    EXPECT_EQ(coordsys::captionPositionFor(c.flags), c.caption) << "flags " << c.flags;
  }
}

}  // namespace
