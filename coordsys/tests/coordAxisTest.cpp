/*
 * Tests coordAxis against fixed cases: its defaults, the automatic major and minor units, the
 * order in which tick positions are listed, and its refusal of bad ranges, units and tick counts.
 * Refused calls must leave the axis unchanged. The cases also show that fields written directly
 * yield no unit, that a fixed unit outlasts range changes, and that tick lists stay bounded. A
 * last test checks both sides of each bound in settingLimits.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "coordsys/coordAxis.h"
#include "coordsys/settingLimits.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Joins the values for failure messages.
std::string listText(const std::vector<double>& values) {
  std::string text;
  for (double v : values) text += std::to_string(v) + " ";
  return text;
}

void expectTicks(const std::vector<double>& actual, const std::vector<double>& expected, const std::string& what) {
  // ASSERT rather than EXPECT, so the loop below never reads past the shorter list.
  ASSERT_EQ(actual.size(), expected.size()) << what << ": " << listText(actual);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // The tolerance is relative, but at least 1e-12: an expected 1000 allows 1e-9, and an expected
    // 0 allows 1e-12.
    EXPECT_NEAR(actual[i], expected[i], 1e-12 * std::max(1.0, std::fabs(expected[i])))
        << what << " at " << i << ": " << listText(actual);
  }
}

TEST(CoordAxis, DefaultAxis) {
  coordAxis axis;
  EXPECT_TRUE(axis.autoScale && axis.minorAutoScale && axis.showTicks && axis.showMinorTicks && axis.showTickLabels &&
              axis.visible);
  EXPECT_TRUE(axis.label.IsEmpty());
  EXPECT_EQ(axis.maxTicks, 10);
  EXPECT_EQ(axis.maxMinorTicks, 50);
  EXPECT_EQ(axis.min, -1);
  EXPECT_EQ(axis.max, 1);
  EXPECT_DOUBLE_EQ(axis.tickUnit, 0.2);
  EXPECT_DOUBLE_EQ(axis.minorTickUnit, 0.1);
  std::vector<double> ticks;
  // Returns how many ticks it listed. For -1..1 by 0.2 the list runs from 0 up to 1, then from
  // -0.2 down to -1, with 0 once, so 11 ticks.
  EXPECT_EQ(axis.tickPositions(ticks, 1), 11);
  expectTicks(ticks, {0, 0.2, 0.4, 0.6, 0.8, 1, -0.2, -0.4, -0.6, -0.8, -1}, "default");
}

TEST(CoordAxis, AutomaticUnits) {
  struct Case {
    double min, max;
    int maxTicks;
    double major, minor;
  };
  // Each case gives the range, the tick limit and the expected major and minor units. In these
  // cases the majors are 1, 2, 4 or 5 times a power of ten. A lower limit over 0..1000 gives a
  // coarser unit: 5 ticks give 200, 3 give 500.
  const Case cases[] = {
      {-5, 5, 10, 1, 1},       {-10, 10, 10, 2, 1},   {0, 50, 10, 5, 1},      {0, 100, 10, 10, 10},
      {0, 600, 10, 100, 20},   {0, 0.3, 10, 0.05, 0.01}, {0, 1000, 5, 200, 100}, {0, 1000, 3, 500, 100},
      {0, 10, 2, 5, 1},        {0, 3e-10, 10, 1e-10, 1e-11}, {0, 1.5e-10, 10, 4e-11, 1e-11},
  };
  for (const Case& c : cases) {
    coordAxis axis;
    // The limit is set before the range because a new limit only takes effect at the next
    // setRange.
    ASSERT_TRUE(axis.setMaxTicks(c.maxTicks));
    ASSERT_TRUE(axis.setRange(c.min, c.max));
    const std::string what = std::to_string(c.min) + ".." + std::to_string(c.max) + " max " +
                             std::to_string(c.maxTicks);
    EXPECT_NEAR(axis.getTickUnit(), c.major, c.major * 1e-12) << what;
    EXPECT_NEAR(axis.getMinorTickUnit(), c.minor, c.minor * 1e-12) << what;
  }
}

TEST(CoordAxis, TickPositions) {
  struct Case {
    const char* what;
    double min, max, unit;
    std::vector<double> expected;
  };
  // Expected order: the positive side upward from the multiple nearest min (1 for min 1.2), or
  // downward from the multiple nearest max when the range lies below zero.
  const Case cases[] = {
      {"-5..5", -5, 5, 1, {0, 1, 2, 3, 4, 5, -1, -2, -3, -4, -5}},
      {"above zero starts at the multiple nearest min", 1.2, 5, 0.5, {1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5}},
      {"below zero", -5, -1.2, 0.5, {-1, -1.5, -2, -2.5, -3, -3.5, -4, -4.5, -5}},
      {"min 0 lists 0 once", 0, 2, 1, {0, 1, 2}},
      {"0..1000 by 200", 0, 1000, 200, {0, 200, 400, 600, 800, 1000}},
  };
  for (const Case& c : cases) {
    coordAxis axis;
    ASSERT_TRUE(axis.setRange(c.min, c.max));
    ASSERT_TRUE(axis.setTickUnit(c.unit));
    std::vector<double> ticks;
    axis.tickPositions(ticks, 1);
    expectTicks(ticks, c.expected, c.what);
  }
}

TEST(CoordAxis, RefusalsChangeNothing) {
  // Starts at -5..5 with unit 1, automatic scaling and at most 10 ticks, which every refusal must
  // leave as they are.
  coordAxis axis(-5, 5);
  const auto unchanged = [&](const char* what) {
    EXPECT_EQ(axis.min, -5) << what;
    EXPECT_EQ(axis.max, 5) << what;
    EXPECT_EQ(axis.tickUnit, 1) << what;
    EXPECT_TRUE(axis.autoScale) << what;
    EXPECT_EQ(axis.maxTicks, 10) << what;
  };
  EXPECT_FALSE(axis.setRange(3, 3));
  unchanged("equal ends");
  EXPECT_FALSE(axis.setRange(4, 2));
  unchanged("reversed ends");
  EXPECT_FALSE(axis.setRange(nan, 2));
  unchanged("NaN end");
  EXPECT_FALSE(axis.setRange(-inf, 2));
  EXPECT_FALSE(axis.setRange(0, inf));
  unchanged("infinite end");
  // Each end is finite, but the width overflows to infinity.
  EXPECT_FALSE(axis.setRange(-1e308, 1e308));
  unchanged("range beyond the largest double");
  // 1e-320 is a denormal; the range is too narrow for a decade.
  EXPECT_FALSE(axis.setRange(0, 1e-320));
  unchanged("range too small for a decade");
  EXPECT_FALSE(axis.setTickUnit(0));
  EXPECT_FALSE(axis.setTickUnit(-1));
  EXPECT_FALSE(axis.setTickUnit(nan));
  EXPECT_FALSE(axis.setMinorTickUnit(0));
  unchanged("tick units");
  EXPECT_FALSE(axis.setMaxTicks(1));
  EXPECT_FALSE(axis.setMaxTicks(coordAxis::maxTicksLimit + 1));
  unchanged("tick counts");
  EXPECT_FALSE(axis.setMaxMinorTicks(1));
  // Both bounds are inclusive: 2 and maxTicksLimit are accepted.
  EXPECT_TRUE(axis.setMaxTicks(2));
  EXPECT_TRUE(axis.setMaxTicks(coordAxis::maxTicksLimit));
}

TEST(CoordAxis, FieldsWrittenDirectlyNeverBreakTheUnits) {
  coordAxis axis(-5, 5);
  // Writing fields directly skips setRange's checks. autoTickUnit then gives 0 for an empty range
  // or a tick limit of 0, and the stored units stay 1.
  axis.max = axis.min;
  EXPECT_EQ(axis.autoTickUnit(1), 0);
  axis.max = 5;
  axis.maxTicks = 0;
  EXPECT_EQ(axis.autoTickUnit(2), 0);
  EXPECT_EQ(axis.getTickUnit(), 1);
  EXPECT_EQ(axis.getMinorTickUnit(), 1);
}

TEST(CoordAxis, ConstructorFallsBackToMinusOneToOne) {
  // A reversed, NaN or infinite range at construction gives -1..1.
  for (const coordAxis& axis : {coordAxis(5, -5), coordAxis(nan, 1), coordAxis(0, inf)}) {
    EXPECT_EQ(axis.min, -1);
    EXPECT_EQ(axis.max, 1);
  }
}

TEST(CoordAxis, FixedUnitSurvivesRangeChangesWhileMinorFollows) {
  coordAxis axis;
  // A fixed unit turns automatic scaling off. After setRange(0, 100) the major stays 0.3, the
  // minor is recomputed to 10, and autoTickUnit gives 0.
  ASSERT_TRUE(axis.setTickUnit(0.3));
  EXPECT_FALSE(axis.autoScale);
  ASSERT_TRUE(axis.setRange(0, 100));
  EXPECT_EQ(axis.getTickUnit(), 0.3);
  EXPECT_EQ(axis.getMinorTickUnit(), 10);
  EXPECT_EQ(axis.autoTickUnit(1), 0);
}

TEST(CoordAxis, NewTickLimitWaitsForTheNextRange) {
  coordAxis axis(0, 1000);
  // The major stays 100 after the new limit and becomes 200 only once setRange runs again.
  ASSERT_TRUE(axis.setMaxTicks(5));
  EXPECT_EQ(axis.getTickUnit(), 100);
  axis.setRange(0, 1000);
  EXPECT_EQ(axis.getTickUnit(), 200);
}

// A tiny fixed unit must not make every paint list billions of ticks.
TEST(CoordAxis, TickListsStayBounded) {
  coordAxis axis(0, 10);
  // A 1e-12 unit over 0..10 would mean about 1e13 ticks, so the axis lists none and returns 0.
  ASSERT_TRUE(axis.setTickUnit(1e-12));
  std::vector<double> ticks;
  EXPECT_EQ(axis.tickPositions(ticks, 1), 0);
  EXPECT_TRUE(ticks.empty());
  // A unit giving about half of tickCountLimit ticks must still be listed, and within the limit
  // plus 2.
  ASSERT_TRUE(axis.setTickUnit(2 * 10.0 / coordAxis::tickCountLimit));
  EXPECT_LE(axis.tickPositions(ticks, 1), coordAxis::tickCountLimit + 2);
  EXPECT_GT(ticks.size(), 0u);

  // The widest range the range clamp allows.
  coordAxis wide(-1e150, 1e150);
  ASSERT_TRUE(wide.setMaxTicks(coordAxis::maxTicksLimit));
  wide.setRange(-1e150, 1e150);
  // Even at the largest tick limit, this list stays within 5 * maxTicksLimit + 2.
  EXPECT_LE(wide.tickPositions(ticks, 2), 5 * coordAxis::maxTicksLimit + 2);
}

// Each bound of what the window and the settings reader accept, from both
// sides.
TEST(SettingLimits, BoundsOfEachSetting) {
  struct Case {
    const char* what;
    bool valid;
    bool expected;
  };
  // Each check runs when the table is built and is compared with its expectation in the loop
  // below. denorm_min is the smallest positive finite double, so it counts as a valid unit.
  const Case cases[] = {
      {"1 major tick", coordsys::isValidMaxTicks(1), false},
      {"2 major ticks", coordsys::isValidMaxTicks(2), true},
      {"major ticks at the limit", coordsys::isValidMaxTicks(coordsys::maxTicksLimit), true},
      {"major ticks over the limit", coordsys::isValidMaxTicks(coordsys::maxTicksLimit + 1), false},
      {"1 minor tick", coordsys::isValidMaxMinorTicks(1), false},
      {"2 minor ticks", coordsys::isValidMaxMinorTicks(2), true},
      {"a tick unit of 0", coordsys::isValidTickUnit(0), false},
      {"the smallest tick unit", coordsys::isValidTickUnit(std::numeric_limits<double>::denorm_min()), true},
      {"an infinite tick unit", coordsys::isValidTickUnit(inf), false},
      {"a tick unit of NaN", coordsys::isValidTickUnit(nan), false},
      {"font size 0", coordsys::isValidFontSize(0), false},
      {"font size 1", coordsys::isValidFontSize(1), true},
      {"font size at the limit", coordsys::isValidFontSize(coordsys::maxFontSize), true},
      {"font size over the limit", coordsys::isValidFontSize(coordsys::maxFontSize + 1), false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.valid, c.expected) << c.what;
}

}  // namespace
