// Riemann sums, Simpson's and the trapezoid rule, and what they refuse.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphmodel/graphFunction.h"

namespace {

constexpr double untouched = 12345;
constexpr double pi = 3.141592653589793;
const double nan = std::nan("");
constexpr double inf = std::numeric_limits<double>::infinity();

struct IntegralCase {
  std::string text;
  double a, b;
  int n, type;
  bool area;
  int status;
  double expected;  // untouched on failure
};

TEST(DefiniteIntegral, RulesAndRefusals) {
  const std::vector<IntegralCase> cases = {
      {"y = x^2", 0, 1, 2, 0, false, 0, 0.125},
      {"y = x^2", 0, 1, 2, 1, false, 0, 0.3125},
      // Off zero, a + h/2 and (a + h)/2 differ.
      {"y = x", 1, 2, 4, 1, false, 0, 1.5},
      {"y = x^2", 0, 1, 2, 2, false, 0, 0.625},
      {"y = x^2", 0, 1, 2, 3, false, 0, 1.0 / 3},
      {"y = x^2", 0, 1, 2, 4, false, 0, 0.375},
      {"y = x^2", 0, 1, 1, 4, false, 0, 0.5},
      {"y = x^3", -1, 2, 1000, 3, false, 0, 3.75},
      {"y = sin(x)", 0, 2 * pi, 1000, 1, true, 0, 4},
      {"y = sin(x)", 0, 2 * pi, 1000, 1, false, 0, 0},
      {"y = -1", 0, 2, 4, 0, true, 0, 2},
      // Undefined samples make the sum meaningless.
      {"y = 1/x", -1, 1, 2, 0, false, -3, untouched},
      {"y = 1/x", -1, 1, 2, 3, false, -3, untouched},
      {"y = 1/x", -1, 1, 2, 4, false, -3, untouched},
      {"y = sqrt(x)", -1, 1, 10, 1, false, -4, untouched},
      {"y = 1e308", 0, 10, 10, 0, false, -3, untouched},  // finite samples, infinite sum
      {"y = 1", -1e308, 1e308, 2, 4, false, -3, untouched},
      // Simpson's parabolas need pairs of intervals.
      {"y = x^2", 0, 1, 3, 3, false, -1, untouched},
      {"y = x^2", 0, 1, 1, 3, false, -1, untouched},
      {"y = x^2", 1, 1, 2, 0, false, -1, untouched},
      {"y = x^2", 2, 1, 2, 0, false, -1, untouched},
      {"y = x^2", 0, 1, 0, 0, false, -1, untouched},
      {"y = x^2", 0, 1, 20000000, 0, false, -1, untouched},
      {"y = x^2", nan, 1, 2, 0, false, -1, untouched},
      {"y = x^2", 0, inf, 2, 4, false, -1, untouched},
      {"y = x^2", 0, 1, 2, 5, false, -1, untouched},
      {"y = x^2", 0, 1, 2, -1, false, -1, untouched},
      {"x = y^2", 0, 1, 2, 0, false, -11, untouched},
      {"x^2 + y^2 = 1", 0, 1, 2, 0, false, -4, untouched},
      {"r = 1", 0, 1, 2, 0, false, -3, untouched},
      // The right side of a differential equation needs a y from a curve.
      {"dy/dx = x + y", 0, 1, 2, 0, false, -8, untouched},
      {"y = ", 0, 1, 2, 0, false, -9, untouched},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " type " + std::to_string(c.type) + " n " + std::to_string(c.n));
    GraphFunction f;
    f.set(c.text);
    double out = untouched;
    EXPECT_EQ(f.definiteIntegral(c.a, c.b, c.n, &out, c.type, c.area), c.status);
    EXPECT_NEAR(out, c.expected, 1e-5);
  }
  GraphFunction pair;
  pair.setPair("x = t", "y = t");
  double out = untouched;
  EXPECT_EQ(pair.definiteIntegral(0, 1, 2, &out, 0, false), -6);
  pair = GraphFunction();
  pair.setPair("dx/dt = 1", "dy/dt = 1");
  EXPECT_EQ(pair.definiteIntegral(0, 1, 2, &out, 0, false), -8);
}

// The sum of f at a + (k + offset)(b - a)/n, k = 0..n-1, in long double.
long double referenceSum(long double (*f)(long double), long double a, long double b, int n, long double offset) {
  long double sum = 0;
  for (int k = 0; k < n; ++k) sum += f(a + (b - a) * (k + offset) / n);
  return sum * (b - a) / n;
}

// Each sample stands at its own point from a: where the range ends at the
// edge of the domain, the right sum's last sample is b itself.
TEST(DefiniteIntegral, SamplesStandWhereTheBarsDo) {
  struct SampleCase {
    const char* text;
    long double (*f)(long double);
    double a, b;
    int n, type;
    double expected;  // 0: the long double sum
  };
  const auto quarterDisc = [](long double x) { return sqrtl(1 - x); };
  const auto semicircle = [](long double x) { return sqrtl(4 - x * x); };
  const auto sine = [](long double x) { return sinl(x); };
  // a + n(b - a)/n lands beyond b here.
  const auto edge = [](long double x) { return sqrtl(static_cast<long double>(0.4410105976250147) - x); };
  const SampleCase cases[] = {
      {"y = sqrt(1 - x)", quarterDisc, 0, 1, 9, 2, 0.603925945409},
      {"y = sqrt(4 - x^2)", semicircle, -2, 2, 11, 2, 0},
      {"y = sqrt(0.4410105976250147 - x)", edge, -5.8430948004044, 0.4410105976250147, 49, 2, 0},
      // Sums that succeeded before keep their values.
      {"y = sqrt(4 - x^2)", semicircle, -2, 2, 11, 0, 0},
      {"y = sin(x)", sine, 0.1, 2.3, 37, 0, 0},
      {"y = sin(x)", sine, 0.1, 2.3, 37, 1, 0},
      {"y = sin(x)", sine, -3.7, 12.9, 1001, 1, 0},
      {"y = sin(x)", sine, 0.1, 2.3, 37, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " type " + std::to_string(c.type) + " n " + std::to_string(c.n));
    const double expected =
        c.expected != 0 ? c.expected : static_cast<double>(referenceSum(c.f, c.a, c.b, c.n, 0.5L * c.type));
    GraphFunction f;
    f.set(c.text);
    double out = untouched;
    EXPECT_EQ(f.definiteIntegral(c.a, c.b, c.n, &out, c.type, false), 0);
    EXPECT_NEAR(out, expected, 1e-12 * std::fabs(expected));
  }
}

// The domain does not narrow the integral.
TEST(DefiniteIntegral, IgnoresTheDomain) {
  GraphFunction f;
  f.set("y = 1");
  f.setDomain("0", "0.5");
  double out = 0;
  ASSERT_EQ(f.definiteIntegral(0, 2, 4, &out, 0, false), 0);
  EXPECT_DOUBLE_EQ(out, 2);
}

}  // namespace
