/*
 * Checks the real-valued helpers against tables: realPower over negative bases with fractional
 * exponents, factorial at its poles and beyond the double range, the reciprocal and inverse
 * trigonometric and hyperbolic functions at their edges, and realCoth bit for bit against its
 * quotient of exponentials. The tables go through same, which lets NaN match NaN, needs infinities
 * exactly and allows an error of 1e-12 scaled by the expected magnitude when that is above 1.
 */
#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "expression/realFunctions.h"
#include "numericExpect.h"

using namespace numericExpect;

namespace {

constexpr double pi = 3.141592653589793;

TEST(RealPower, Table) {
  // The rows read a negative base's power from the exponent as a fraction: an odd denominator
  // keeps a real root, signed by the numerator's parity, as (-8)^(2/3) = 4 and (-2)^0.6 =
  // -(2^0.6), while an even denominator gives NaN. Past the multiplier table, 1/203 still gets its
  // odd root but 2/203 gives NaN, and an exponent beyond 32 bits counts as even.
  struct Case {
    double a, b, expected;
    const char* why;
  } cases[] = {
      {0, -1, NaN, "zero to a negative power is undefined, not infinite"},
      {0, 0, 1, "0^0"},
      {-2, 3, -8, "integral exponent keeps its sign"},
      {-8, 1.0 / 3, -2, "odd root"},
      {-8, 2.0 / 3, 4, "multiplier 3"},
      {-2, 0.4, std::pow(2, 0.4), "multiplier 5, even numerator"},
      {-2, 0.6, -std::pow(2, 0.6), "multiplier 5, odd numerator"},
      {-1, 0.5, NaN, "even denominator"},
      {-2, 0.25, NaN, "even denominator"},
      {-2, 2.0 / 49, std::pow(2, 2.0 / 49), "product falls just below a whole number"},
      {-2, 13.0 / 45, -std::pow(2, 13.0 / 45), "product falls just below a whole number"},
      {-2, 7.0 / 55, -std::pow(2, 7.0 / 55), "product falls just below a whole number"},
      {-8, 1.0 / 93, -std::pow(8, 1.0 / 93), "reciprocal of an odd number"},
      {-2, 1.0 / 203, -std::pow(2, 1.0 / 203), "odd root beyond the multiplier table"},
      {-2, 2.0 / 203, NaN, "odd denominator beyond the multiplier table"},
      {-2, 3e9, inf, "exponent beyond 32 bits, even"},
      {-2, NaN, NaN, "NaN exponent"},
      {NaN, 2, NaN, "NaN base"},
      {2, -1, 0.5, "positive base"},
  };
  for (const Case& c : cases) EXPECT_TRUE(same(realPower(c.a, c.b), c.expected)) << c.a << "^" << c.b << ": " << c.why << " got " << realPower(c.a, c.b);
}

// The expected values are those of Gamma(x + 1): 0.5! is Gamma(1.5), about 0.8862. Negative
// integers are poles whose infinity alternates in sign, +inf at -1, -inf at -2, +inf at -3, and
// 171! overflows to inf.
TEST(Factorial, Table) {
  struct Case {
    double x, expected;
    double tolerance;
  } cases[] = {
      {3, 6, 1e-12},
      {0.5, 0.886226925452758, 1e-12},
      {-1.5, -3.544907701811032, 1e-12},
      {-2.5, 2.363271801207355, 1e-12},
      {-1, inf, 0},
      {-2, -inf, 0},
      {-3, inf, 0},
      {NaN, NaN, 0},
      {171, inf, 0},
      {-3e9, -inf, 0},  // a pole whose floor does not fit 32 bits
      {-1e300, -inf, 0},
      {-2147483648.5, 0, 0},  // below the 32-bit range the magnitude underflows
  };
  for (const Case& c : cases) EXPECT_TRUE(same(factorial(c.x), c.expected, c.tolerance)) << c.x << " got " << factorial(c.x);
}

// coth and cot at 0 give +inf, and coth(800) is NaN, as the quotient inf/inf of its exponentials
// is. acsch tells +0, giving inf, from -0, giving NaN, and acot(-1) = 3pi/4 puts acot in (0, pi).
TEST(RealFunctions, EdgeValues) {
  struct Case {
    const char* name;
    double (*f)(double);
    double x, expected;
  } cases[] = {
      {"acot", realAcot, 0, pi / 2},          {"acot", realAcot, -1, 3 * pi / 4},   {"acot", realAcot, 1, pi / 4},
      {"coth", realCoth, 0, inf},             {"coth", realCoth, 800, NaN},         {"coth", realCoth, 1, 1 / std::tanh(1)},
      {"acoth", realAcoth, 0.5, NaN},         {"acoth", realAcoth, 1, inf},         {"acoth", realAcoth, 2, std::atanh(0.5)},
      {"acsc", realAcsc, 0.5, NaN},           {"acsc", realAcsc, 2, std::asin(0.5)},
      {"asec", realAsec, 0.5, NaN},           {"asec", realAsec, 2, std::acos(0.5)},
      {"acosh", realAcosh, 0.5, NaN},         {"acosh", realAcosh, -2, NaN},        {"acosh", realAcosh, 2, std::acosh(2)},
      {"atanh", realAtanh, 1, inf},           {"atanh", realAtanh, -1, -inf},       {"atanh", realAtanh, 0.5, std::atanh(0.5)},
      {"asech", realAsech, 0, inf},           {"asech", realAsech, 0.5, std::acosh(2)},
      {"acsch", realAcsch, 0.0, inf},         {"acsch", realAcsch, -0.0, NaN},      {"acsch", realAcsch, 2, std::asinh(0.5)},
      {"asinh", realAsinh, -1e10, -inf},      {"asinh", realAsinh, 1, std::asinh(1)},
      {"cot", realCot, 0, inf},               {"cot", realCot, 1, 1 / std::tan(1)},
      {"csc", realCsc, 1, 1 / std::sin(1)},   {"csch", realCsch, 1, 1 / std::sinh(1)},
      {"sec", realSec, 1, 1 / std::cos(1)},   {"sech", realSech, 1, 1 / std::cosh(1)},
      {"identity", identity, -2.5, -2.5},
  };
  for (const Case& c : cases) EXPECT_TRUE(same(c.f(c.x), c.expected)) << c.name << "(" << c.x << ") got " << c.f(c.x);
}

}  // namespace

// coth takes each exponential once; the quotient is the one written with
// four calls, to the bit. Only a NaN's sign is left to the compiler: which
// operand of a sum of two NaNs comes first is its choice.
TEST(RealFunctions, CothAsTheQuotientOfItsExponentials) {
  // The values cross the point near 710 where exp overflows, so both inf/inf and finite quotients
  // are covered; at either signed zero the quotient is 2 / 0 = +inf.
  const double values[] = {-800, -20, -1, -1e-300, -0.0, 0.0, std::numeric_limits<double>::denorm_min(),
                           1e-8, 0.5, 1, 19.5, 355, 710, 800, inf, -inf, NaN};
  for (double x : values) {
    const double written = (std::exp(x) + std::exp(-x)) / (std::exp(x) - std::exp(-x));
    const double actual = realCoth(x);
    // A NaN quotient is checked only for being NaN, for the reason given above the test.
    if (std::isnan(written)) {
      EXPECT_TRUE(std::isnan(actual)) << x << ": " << actual;
    } else {
      // memcmp compares the whole bit pattern, so a -0.0 in place of 0.0, or a result one rounding
      // step away, fails.
      EXPECT_EQ(std::memcmp(&actual, &written, sizeof actual), 0) << x << ": " << actual << " " << written;
    }
  }
}
