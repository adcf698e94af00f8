/*
 * Checks how a GraphFunction turns typed bound formulas into a domain. setDomain evaluates each
 * text and keeps a bound only when it yields a number, and it answers true only when both bounds
 * stand and form a range. A kept value and its text go together, so a dropped bound reads 0 with
 * an empty text. inDomain, the one-sided setters and the angle mode at the moment of setting are
 * all checked against that state.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphmodel/graphFunction.h"
#include "testing/angleModeGuard.h"

namespace {

// One pair of typed bounds and what should remain of them; a dropped bound is expected to read 0
// and to keep no text.
struct DomainCase {
  std::string minText;
  std::string maxText;
  bool result;
  bool hasMin;
  double domainMin;
  bool hasMax;
  double domainMax;
};

TEST(Domain, BoundsFromFormulas) {
  const std::vector<DomainCase> cases = {
      {"", "", false, false, 0, false, 0},
      {"0", "10", true, true, 0, true, 10},
      {"pi", "", false, true, 3.141592653589793, false, 0},
      {"-2pi", "", false, true, -6.283185307179586, false, 0},
      {"2", "", false, true, 2, false, 0},
      {"x", "5", false, false, 0, true, 5},  // no variable is known to a bound
      {"1/0", "", false, false, 0, false, 0},
      {"sqrt(-1)", "", false, false, 0, false, 0},
      {"2*", "3", false, false, 0, true, 3},
      {"5", "5", false, false, 0, false, 0},  // not a range: both dropped
      {"5", "3", false, false, 0, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("[" + c.minText + ", " + c.maxText + "]");
    GraphFunction f;
    EXPECT_EQ(f.setDomain(c.minText, c.maxText), c.result);
    EXPECT_EQ(f.hasMin(), c.hasMin);
    EXPECT_EQ(f.domainMin(), c.domainMin);
    EXPECT_EQ(f.domainMinText(), c.hasMin ? c.minText : "");
    EXPECT_EQ(f.hasMax(), c.hasMax);
    EXPECT_EQ(f.domainMax(), c.domainMax);
    EXPECT_EQ(f.domainMaxText(), c.hasMax ? c.maxText : "");
  }
}

TEST(Domain, InDomainIsInclusive) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  GraphFunction f;
  EXPECT_TRUE(f.inDomain(nan));  // no domain: everything lies in it
  ASSERT_TRUE(f.setDomain("0", "10"));
  EXPECT_TRUE(f.inDomain(0));
  EXPECT_TRUE(f.inDomain(10));
  EXPECT_FALSE(f.inDomain(-0.001));
  EXPECT_FALSE(f.inDomain(10.001));
  EXPECT_FALSE(f.inDomain(nan));

  GraphFunction lowerOnly;
  lowerOnly.setDomain("2", "");
  EXPECT_TRUE(lowerOnly.inDomain(1e300));
  EXPECT_FALSE(lowerOnly.inDomain(1.999));
}

TEST(Domain, OneSideSetters) {
  GraphFunction f;
  ASSERT_TRUE(f.setDomain("0", "10"));
  EXPECT_TRUE(f.setDomainMax("20"));
  EXPECT_EQ(f.domainMax(), 20);
  EXPECT_EQ(f.domainMinText(), "0");
  EXPECT_FALSE(f.setDomainMin("30"));  // above the upper bound: both go
  EXPECT_FALSE(f.hasMin());
  EXPECT_FALSE(f.hasMax());
  EXPECT_EQ(f.domainMaxText(), "");
}

// The bound is evaluated once, under the mode in force when setDomain runs: under mode 1, sin(30)
// gives 0.5 and keeps it after the switch, and only setting it again under mode 0 gives
// std::sin(30.0).
TEST(Domain, BoundsUseTheAngleModeOfTheirMoment) {
  GraphFunction f;
  wxtest::AngleModeGuard mode(1);
  f.setDomain("sin(30)", "");
  EXPECT_NEAR(f.domainMin(), 0.5, 1e-15);
  mode.set(0);
  EXPECT_NEAR(f.domainMin(), 0.5, 1e-15);  // the value stays
  f.setDomain("sin(30)", "");
  EXPECT_NEAR(f.domainMin(), std::sin(30.0), 1e-15);
}

}  // namespace
