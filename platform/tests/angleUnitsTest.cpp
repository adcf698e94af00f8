#include <limits>

#include <gtest/gtest.h>

#include "platform/angleUnits.h"

namespace {

// Exact results: where multiplying and then dividing rounds differently from
// one factor, each form keeps its own last bit.
TEST(AngleUnits, EachFormKeepsItsRounding) {
  // Beyond the largest double once multiplied by 180, not by 180/pi.
  constexpr double huge = 2e306;
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    double (*convert)(double);
    double in;
    double out;
  } cases[] = {
      {"radiansFromDegrees", platform::radiansFromDegrees, 45, 0x1.921fb54442d18p-1},
      {"radiansFromDegrees", platform::radiansFromDegrees, -30, -0x1.0c152382d7365p-1},
      {"radiansFromDegrees", platform::radiansFromDegrees, 3, 0x1.acee9f37bebd5p-5},
      {"radiansFromDegrees", platform::radiansFromDegrees, 1e300, 0x1.aafe6d51317bap+990},
      {"degreesFromRadians", platform::degreesFromRadians, 0x1.921fb54442d18p+0, 90},
      {"degreesFromRadians", platform::degreesFromRadians, -1, -0x1.ca5dc1a63c1f8p+5},
      {"degreesFromRadians", platform::degreesFromRadians, 0.1, 0x1.6eb167b830193p+2},
      {"degreesFromRadians", platform::degreesFromRadians, huge, inf},
      {"times radiansPerDegree", [](double d) { return d * platform::radiansPerDegree; }, 3, 0x1.acee9f37bebd6p-5},
      {"times degreesPerRadian", [](double r) { return r * platform::degreesPerRadian; }, 0.1, 0x1.6eb167b830194p+2},
      {"times degreesPerRadian", [](double r) { return r * platform::degreesPerRadian; }, huge,
       0x1.465e1a9af758fp+1023},
  };
  for (const Case& c : cases) EXPECT_EQ(c.convert(c.in), c.out) << c.name << "(" << c.in << ")";
  // The factors the evaluators have always used in degree mode.
  EXPECT_EQ(platform::radiansPerDegree, 0.017453292519943295);
  EXPECT_EQ(platform::degreesPerRadian, 57.29577951308232);
}

}  // namespace
