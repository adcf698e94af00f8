/*
 * Checks Interval through tables of expected bounds, compared with sameInterval's tolerance or,
 * where signs of zero matter, byte for byte with memcmp. The cases cover construction and setters,
 * the infinity and NaN classes, containment, comparisons that read one bound, arithmetic,
 * intervalPower and the constants. The last test pairs ranges built from twelve bounds and checks
 * that a product or quotient with a point operand has exactly the least and greatest of its four
 * corners.
 */
#include <cmath>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "expression/interval.h"
#include "numericExpect.h"

using namespace numericExpect;

namespace {

TEST(Interval, ConstructionAndSetters) {
  // A default interval is [0,0], and so is one built with its lower bound above its upper, as
  // [2,1] shows; a NaN bound is kept as given.
  EXPECT_TRUE(sameInterval(Interval(), 0, 0));
  EXPECT_TRUE(sameInterval(Interval(2, 1), 0, 0));
  EXPECT_TRUE(sameInterval(Interval(NaN, 1), NaN, 1));
  EXPECT_TRUE(sameInterval(Interval(inf, inf), inf, inf));

  Interval x(1, 2);
  // A setter that would put the lower bound above the upper returns false and leaves both bounds
  // alone, as the unchanged [1,2] below shows.
  EXPECT_FALSE(x.set(2, 1));
  EXPECT_TRUE(sameInterval(x, 1, 2));
  EXPECT_FALSE(x.setLower(3));
  EXPECT_FALSE(x.setUpper(0));
  EXPECT_TRUE(sameInterval(x, 1, 2));
  EXPECT_TRUE(x.setLower(-1));
  EXPECT_TRUE(x.setUpper(5));
  EXPECT_TRUE(sameInterval(x, -1, 5));
  // The width is upper minus lower: 5 - (-1) = 6.
  EXPECT_EQ(x.width(), 6);
  x.reset();
  EXPECT_TRUE(sameInterval(x, 0, 0));
  // A zero bound makes bothNormal false, where [0.5,1] passes.
  EXPECT_FALSE(Interval(0, 1).bothNormal());
  EXPECT_TRUE(Interval(0.5, 1).bothNormal());
}

// The infinity classes seen here are 0 for finite bounds, 1 for the whole line and for [inf,inf],
// 3 for an infinite upper bound only and 4 for an infinite lower bound only. The NaN classes are 0
// for no NaN bound, 1 for two and 2 for one.
TEST(Interval, Classes) {
  struct Case {
    Interval x;
    int infinityClass, nanClass;
  } cases[] = {
      {Interval(1, 2), 0, 0},      {Interval(-inf, 3), 4, 0},   {Interval(3, inf), 3, 0},
      {Interval(-inf, inf), 1, 0}, {Interval(NaN, inf), 3, 2},  {Interval(NaN, NaN), 0, 1},
      {Interval(NaN, 1), 0, 2},    {Interval(inf, inf), 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.x.infinityClass(), c.infinityClass) << c.x.lower() << "," << c.x.upper();
    EXPECT_EQ(c.x.nanClass(), c.nanClass) << c.x.lower() << "," << c.x.upper();
  }
}

// contains gives 1 inside, 0 outside and 2 when one bound is NaN. Both ends count ([1,2] holds 1
// and 2), [NaN,NaN] holds nothing, the whole line holds even NaN, and [inf,inf] holds 5 like the
// whole line.
TEST(Interval, Contains) {
  struct Case {
    Interval x;
    double value;
    int expected;
  } cases[] = {
      {Interval(inf, inf), 5, 1},  {Interval(NaN, 1), 0, 2},     {Interval(NaN, NaN), 0, 0},
      {Interval(1, 2), 2, 1},      {Interval(1, 2), 1, 1},       {Interval(1, 2), 2.5, 0},
      {Interval(1, 2), NaN, 0},    {Interval(3, inf), 2, 0},     {Interval(3, inf), 4, 1},
      {Interval(-inf, 0), 1, 0},   {Interval(-inf, 0), -1e300, 1}, {Interval(-inf, inf), NaN, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.x.contains(c.value), c.expected) << "[" << c.x.lower() << "," << c.x.upper() << "] " << c.value;
}

// Against a number, > and >= read the lower bound and < and <= the upper, so [NaN,5] is not above
// 0 but is below 9; == needs both bounds equal. Between intervals, each side reads its near bound
// against the other's far one: [2,4] >= [1,2] holds as 2 >= 2, and [1,3] <= [2,4] fails as 3 <= 2
// does.
TEST(Interval, ComparisonsReadOneBound) {
  const Interval x(NaN, 5);
  EXPECT_FALSE(x > 0);
  EXPECT_TRUE(x < 9);
  EXPECT_TRUE(Interval(1, 2) >= 1);
  EXPECT_TRUE(Interval(1, 2) <= 2);
  EXPECT_TRUE(Interval(2, 2) == 2);
  EXPECT_FALSE(Interval(1, 2) == 2);
  EXPECT_TRUE(Interval(3, 4) > Interval(1, 2));
  EXPECT_TRUE(Interval(1, 2) < Interval(3, 4));
  EXPECT_TRUE(Interval(2, 4) >= Interval(1, 2));
  EXPECT_FALSE(Interval(1, 3) <= Interval(2, 4));
}

// Each result is computed as the table is built. Zero times an infinite bound gives NaN bounds for
// [0,0]*R, and any divisor that holds 0, [0,0] and the scalar 0 included, gives the whole line.
TEST(Interval, Arithmetic) {
  struct Case {
    const char* what;
    Interval result;
    double lower, upper;
  } cases[] = {
      {"-[1,2]", -Interval(1, 2), -2, -1},
      {"[1,2]+[3,5]", Interval(1, 2) + Interval(3, 5), 4, 7},
      {"[1,2]-[3,5]", Interval(1, 2) - Interval(3, 5), -4, -1},
      {"[-1,2]*[-3,4]", Interval(-1, 2) * Interval(-3, 4), -6, 8},
      {"[0,1]*R", Interval(0, 1) * Interval(-inf, inf), -inf, inf},
      {"[0,0]*R", Interval(0, 0) * Interval(-inf, inf), NaN, NaN},
      {"[NaN,1]*[2,3]", Interval(NaN, 1) * Interval(2, 3), -inf, inf},
      {"[NaN,NaN]*[2,3]", Interval(NaN, NaN) * Interval(2, 3), NaN, NaN},
      {"[1,2]/[-1,1]", Interval(1, 2) / Interval(-1, 1), -inf, inf},
      {"[1,2]/[0,0]", Interval(1, 2) / Interval(0, 0), -inf, inf},
      {"[1,2]/[2,4]", Interval(1, 2) / Interval(2, 4), 0.25, 1},
      {"[1,2]/0", Interval(1, 2) / 0.0, -inf, inf},
      // A divisor with one NaN bound may hold 0: no bound can be given.
      {"[1,2]/[NaN,5]", Interval(1, 2) / Interval(NaN, 5), -inf, inf},
      {"inf+(-inf)", Interval(inf, inf) + Interval(-inf, -inf), NaN, NaN},
      {"[1,2]*3", Interval(1, 2) * 3.0, 3, 6},
      {"[1,2]+3", Interval(1, 2) + 3.0, 4, 5},
      {"[1,2]-3", Interval(1, 2) - 3.0, -2, -1},
  };
  for (const Case& c : cases) EXPECT_TRUE(sameInterval(c.result, c.lower, c.upper)) << c.what;
}

// The square takes its two factors independently, so [-1,2]^2 has corners 1, -2, -2 and 4 and
// gives [-2,4] rather than [0,4]. An even root is NaN over an all-negative base and the whole line
// over one that straddles 0, while an odd root keeps the sign: [-8,8]^(1/3) = [-2,2].
TEST(Interval, Power) {
  struct Case {
    Interval x, y;
    double lower, upper;
  } cases[] = {
      {Interval(-1, 2), Interval(2, 2), -2, 4},  // the point table squares through X * X
      {Interval(2, 3), Interval(0, 0), 1, 1},
      {Interval(2, 3), Interval(3, 3), 8, 27},
      {Interval(-2, 3), Interval(-1, -1), -inf, inf},
      {Interval(2, 4), Interval(-2, -2), 1.0 / 16, 0.25},
      {Interval(1, 2), Interval(-3, -3), 0.125, 1},
      {Interval(4, 9), Interval(0.5, 0.5), 2, 3},
      {Interval(2, 4), Interval(0.5, 0.5), std::sqrt(2), 2},
      {Interval(-4, -1), Interval(0.5, 0.5), NaN, NaN},
      {Interval(-1, 4), Interval(0.5, 0.5), -inf, inf},
      {Interval(-inf, 1), Interval(2, 2), -inf, inf},
      {Interval(NaN, NaN), Interval(2, 2), NaN, NaN},
      {Interval(-8, 8), Interval(1.0 / 3, 1.0 / 3), -2, 2},
      {Interval(-8, 8), Interval(2.0 / 3, 2.0 / 3), 0, 4},
      {Interval(0.5, 2), Interval(-1, 1), 0.5, 2},
      {Interval(0, 2), Interval(0, 1), 0, 2},
      // Over a negative base a range of exponents takes both signs: (-1)^3 = -1.
      {Interval(-1, 2), Interval(2, 3), -inf, inf},
      // A negative exponent has a pole at 0 inside the base.
      {Interval(-1, 1), Interval(-1.0 / 3, -1.0 / 3), -inf, inf},
      {Interval(-8, -1), Interval(-1.0 / 3, -1.0 / 3), -1, -0.5},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(sameInterval(intervalPower(c.x, c.y), c.lower, c.upper))
        << "[" << c.x.lower() << "," << c.x.upper() << "]^[" << c.y.lower() << "," << c.y.upper() << "]";
}

// A point base or exponent takes each repeated corner once; the results,
// signs of zero included, are those of the four corners.
TEST(Interval, PowerOverPointsToTheBit) {
  struct Case {
    const char* what;
    Interval x, y;
    double lower, upper;
  } cases[] = {
      {"e^[-1.5,-0.5]", Interval::point(std::exp(1.0)), Interval(-1.5, -0.5), std::pow(std::exp(1.0), -1.5),
       std::pow(std::exp(1.0), -0.5)},
      {"[2,5]^1.5", Interval(2, 5), Interval::point(1.5), std::pow(2, 1.5), std::pow(5, 1.5)},
      {"[0.25,4]^0.5", Interval(0.25, 4), Interval::point(0.5), 0.5, 2},
      {"0.5^[1,3]", Interval::point(0.5), Interval(1, 3), 0.125, 0.5},
      {"-8^(1/3)", Interval::point(-8), Interval::point(1.0 / 3), std::cbrt(-8.0), std::cbrt(-8.0)},
      {"[-0,+0]^5", Interval(-0.0, 0.0), Interval::point(5), -0.0, -0.0},
      {"[-0,-0]^5", Interval::point(-0.0), Interval::point(5), -0.0, -0.0},
      {"[+0,+0]^5", Interval::point(0.0), Interval::point(5), 0.0, 0.0},
      {"[+0,+0]^[1,5]", Interval::point(0.0), Interval(1, 5), 0.0, 0.0},
  };
  // memcmp tells -0.0 from 0.0, which == treats as equal, so the [-0,+0]^5 row, whose corners are
  // -0 and +0, checks that both bounds come out as -0.0.
  const auto bitsEqual = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  for (const Case& c : cases) {
    const Interval result = intervalPower(c.x, c.y);
    EXPECT_TRUE(bitsEqual(result.lower(), c.lower) && bitsEqual(result.upper(), c.upper))
        << c.what << ": [" << result.lower() << ", " << result.upper() << "]";
  }
}

TEST(Interval, Constants) {
  // A tolerance of 0 makes these comparisons exact.
  EXPECT_TRUE(sameInterval(intervalPi(), 3.141592653589793, 3.141592653589793, 0));
  EXPECT_TRUE(sameInterval(intervalHalfPi(), 1.5707963267948966, 1.5707963267948966, 0));
  EXPECT_TRUE(sameInterval(intervalIdentity(Interval(-1, 3)), -1, 3, 0));
  EXPECT_TRUE(sameInterval(Interval::point(7), 7, 7, 0));
}

}  // namespace

// A point factor or divisor takes each repeated corner once. The bounds must
// be those of all four corners, to the bit, signs of zero and overflow
// included: the corners are spelled out here as the general case takes them.
TEST(Interval, PointOperandsGiveTheFourCornerBounds) {
  // least and greatest drop a NaN first operand and keep the first operand on a tie, so a NaN
  // corner such as 0 * inf is dropped unless all four are NaN, and between -0 and +0 the corner
  // taken first wins.
  const auto least = [](double a, double b) { return std::isnan(a) || b < a ? b : a; };
  const auto greatest = [](double a, double b) { return std::isnan(a) || b > a ? b : a; };
  const auto corners = [&](double a, double b, double c, double d) {
    return Interval(least(least(a, b), least(c, d)), greatest(greatest(a, b), greatest(c, d)));
  };
  // Comparing the objects' bytes checks both bounds at once, signs of zero and NaN bits included.
  const auto bitsEqual = [](const Interval& p, const Interval& q) {
    return std::memcmp(&p, &q, sizeof p) == 0;
  };
  // The bounds mix infinities, values near overflow (1e308 * 3 is inf), the smallest subnormals
  // and both signs of zero.
  const double bounds[] = {-inf, -1e308, -2.5, -1, -5e-324, -0.0, 0.0, 5e-324, 0.5, 3, 1e308, inf};
  std::vector<Interval> ranges;
  for (double l : bounds)
    for (double u : bounds)
      if (l <= u) ranges.push_back(Interval(l, u));
  int points = 0;
  for (const Interval& x : ranges) {
    for (const Interval& y : ranges) {
      // A point needs equal bounds with the same sign bit, so [-0,+0] counts as a range, not a
      // point.
      const bool pointX = std::signbit(x.lower()) == std::signbit(x.upper()) && x.lower() == x.upper();
      const bool pointY = std::signbit(y.lower()) == std::signbit(y.upper()) && y.lower() == y.upper();
      if (!pointX && !pointY) continue;
      ++points;
      const double l = x.lower(), u = x.upper(), yl = y.lower(), yu = y.upper();
      SCOPED_TRACE(::testing::Message() << "[" << l << ", " << u << "] and [" << yl << ", " << yu << "]");
      EXPECT_TRUE(bitsEqual(x * y, corners(l * yl, l * yu, u * yl, u * yu)));
      // Divisors that hold 0 are skipped, the signed zero points among them, as their quotient is
      // the whole line rather than the corners.
      if (!(yl <= 0 && 0 <= yu)) {
        EXPECT_TRUE(bitsEqual(x / y, corners(l / yl, l / yu, u / yl, u / yu)));
      }
    }
  }
  // Of the 79 * 79 pairs, 79 * 79 - 67 * 67 = 1752 have a point operand; the bound only makes sure
  // the loop checked something.
  EXPECT_GT(points, 100);
}
