/*
 * Checks the interval forms of the real functions against the real forms. A table fixes edge
 * results: undefined arguments, bounds that are NaN or huge, poles, and interior extrema. Random
 * arguments, narrow and wide and clustered at the poles of tan, are sampled across their width,
 * and each real value must fall inside the interval result, within a small slack. The power check
 * does the same over a grid in both base and exponent. Two bit-exact tests cover the cosine bounds
 * and the keepingCosines variants of sin and cos, which reuse cosines held in a RecentValues
 * object.
 */
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "expression/intervalFunctions.h"
#include "expression/realFunctions.h"
#include "numericExpect.h"

using namespace numericExpect;

namespace {

constexpr double pi = 3.141592653589793;
constexpr double halfPi = 1.5707963267948966;

// Each case holds an already computed result together with its expected bounds; sameInterval
// compares them to a tolerance of 1e-9. A pair of NaN bounds marks an argument wholly outside the
// domain, and -inf,inf marks a result with no finite bound, as when a pole or a NaN bound lies in
// the argument.
TEST(IntervalFunctions, EdgeTable) {
  struct Case {
    const char* what;
    Interval result;
    double lower, upper;
  } cases[] = {
      {"abs [-1,2]", intervalAbs(Interval(-1, 2)), 0, 2},
      {"abs [-3,-1]", intervalAbs(Interval(-3, -1)), 1, 3},
      {"abs [NaN,2]", intervalAbs(Interval(NaN, 2)), -inf, inf},
      {"acos [2,3]", intervalAcos(Interval(2, 3)), NaN, NaN},
      {"acos [0.5,2]", intervalAcos(Interval(0.5, 2)), -inf, inf},
      {"acos [-1,1]", intervalAcos(Interval(-1, 1)), 0, pi},
      {"asin [-1,1]", intervalAsin(Interval(-1, 1)), -halfPi, halfPi},
      {"acosh [0,0.5]", intervalAcosh(Interval(0, 0.5)), NaN, NaN},
      {"acosh [0.5,2]", intervalAcosh(Interval(0.5, 2)), NaN, std::acosh(2)},
      {"acoth [0.5,0.8]", intervalAcoth(Interval(0.5, 0.8)), NaN, NaN},
      {"acoth [0.5,2]", intervalAcoth(Interval(0.5, 2)), -inf, inf},
      {"acoth [2,3]", intervalAcoth(Interval(2, 3)), std::atanh(1.0 / 3), std::atanh(0.5)},
      {"acsch [-1,1]", intervalAcsch(Interval(-1, 1)), -inf, inf},
      {"asech [0.5,1]", intervalAsech(Interval(0.5, 1)), 0, std::acosh(2)},
      {"asech [2,3]", intervalAsech(Interval(2, 3)), NaN, NaN},
      {"atanh [2,3]", intervalAtanh(Interval(2, 3)), NaN, NaN},
      // Both bounds outside the domain but the domain inside the argument.
      {"atanh [-2,2]", intervalAtanh(Interval(-2, 2)), -inf, inf},
      {"atanh [0.5,2]", intervalAtanh(Interval(0.5, 2)), std::atanh(0.5), NaN},
      {"asech [-1,2]", intervalAsech(Interval(-1, 2)), -inf, inf},
      {"cos [0,7]", intervalCos(Interval(0, 7)), -1, 1},
      {"cos [0.5,1]", intervalCos(Interval(0.5, 1)), std::cos(1), std::cos(0.5)},
      {"cos [3,3.5]", intervalCos(Interval(3, 3.5)), -1, std::fmax(std::cos(3), std::cos(3.5))},
      {"cos [-0.5,0.5]", intervalCos(Interval(-0.5, 0.5)), std::cos(0.5), 1},
      {"sin [0,pi]", intervalSin(Interval(0, pi)), 0, 1},
      {"tan [1.5,1.6]", intervalTan(Interval(1.5, 1.6)), -inf, inf},
      {"tan [0,1]", intervalTan(Interval(0, 1)), 0, std::tan(1)},
      {"tan [0,3.2]", intervalTan(Interval(0, 3.2)), -inf, inf},
      {"cot [0.5,1]", intervalCot(Interval(0.5, 1)), 1 / std::tan(1), 1 / std::tan(0.5)},
      {"sec [1,2]", intervalSec(Interval(1, 2)), -inf, inf},
      {"sec [-0.5,0.5]", intervalSec(Interval(-0.5, 0.5)), 1, 1 / std::cos(0.5)},
      {"sec [3,3.3]", intervalSec(Interval(3, 3.3)), std::fmin(1 / std::cos(3), 1 / std::cos(3.3)), -1},
      {"csc [1,2]", intervalCsc(Interval(1, 2)), 1, 1 / std::sin(1)},
      {"csc [-2,-1]", intervalCsc(Interval(-2, -1)), -1 / std::sin(1), -1},
      {"cosh [-1,2]", intervalCosh(Interval(-1, 2)), 1, std::cosh(2)},
      {"sech [-1,2]", intervalSech(Interval(-1, 2)), 1 / std::cosh(2), 1},
      {"tanh [-inf,0]", intervalTanh(Interval(-inf, 0)), -inf, inf},
      {"coth [-1,1]", intervalCoth(Interval(-1, 1)), -inf, inf},
      {"sqrt [4,9]", intervalSqrt(Interval(4, 9)), 2, 3},
      {"sqrt [-1,4]", intervalSqrt(Interval(-1, 4)), -inf, inf},
      {"sqrt [-4,-1]", intervalSqrt(Interval(-4, -1)), NaN, NaN},
      {"sqrt [NaN,4]", intervalSqrt(Interval(NaN, 4)), -inf, inf},
      {"sqrt [NaN,-4]", intervalSqrt(Interval(NaN, -4)), NaN, NaN},
      {"sqrt [1,inf]", intervalSqrt(Interval(1, inf)), -inf, inf},
      {"sqrt [NaN,NaN]", intervalSqrt(Interval(NaN, NaN)), NaN, NaN},
      {"floor [0.5,2.5]", intervalFloor(Interval(0.5, 2.5)), 0, 2},
      {"ceil [0.5,2.5]", intervalCeil(Interval(0.5, 2.5)), 1, 3},
      {"ln [1,e]", intervalLn(Interval(1, std::exp(1))), 0, 1},
      {"log [1,100]", intervalLog(Interval(1, 100)), 0, 2},
      {"! [1,3]", intervalFactorial(Interval(1, 3)), 1, 6},
      {"! [0,1]", intervalFactorial(Interval(0, 1)), 0.885603194410889, 1},
      {"! [-0.5,0.2]", intervalFactorial(Interval(-0.5, 0.2)), factorial(0.2), factorial(-0.5)},
      {"! [-1.6,-1.4]", intervalFactorial(Interval(-1.6, -1.4)), std::fmin(factorial(-1.6), factorial(-1.4)),
       -3.54464361115501},
      {"! [-1.5,-0.5]", intervalFactorial(Interval(-1.5, -0.5)), -inf, inf},
      {"! [NaN,NaN]", intervalFactorial(Interval(NaN, NaN)), NaN, NaN},
  };
  // The "! [0,1]" lower bound is below 1, the value at both ends, so it is an interior minimum;
  // likewise the "! [-1.6,-1.4]" upper bound is a fixed interior value rather than an end value.
  for (const Case& c : cases) EXPECT_TRUE(sameInterval(c.result, c.lower, c.upper, 1e-9)) << c.what;

  // The test only requires that 0 lies in this result, not any particular bounds.
  const Interval farFactorial = intervalFactorial(Interval(-21.6, -21.4));
  EXPECT_LE(farFactorial.lower(), 0);
  EXPECT_GE(farFactorial.upper(), 0);
}

// Bounds that are NaN or too large for a half-period index give a defined,
// enclosing result.
TEST(IntervalFunctions, NaNAndHugeBounds) {
  struct Case {
    const char* what;
    Interval result;
    double lower, upper;
  } cases[] = {
      {"cos [NaN,NaN]", intervalCos(Interval(NaN, NaN)), NaN, NaN},
      {"cos [NaN,1]", intervalCos(Interval(NaN, 1)), -inf, inf},
      {"cos [1e10,1e10+1]", intervalCos(Interval(1e10, 1e10 + 1)), -1, 1},
      {"cos [1e300,1e300]", intervalCos(Interval(1e300, 1e300)), -1, 1},
      {"sin [-1e300,-1e300]", intervalSin(Interval(-1e300, -1e300)), -1, 1},
      {"cos [inf,inf]", intervalCos(Interval(inf, inf)), -1, 1},
      {"tan [1e10,1e10+1]", intervalTan(Interval(1e10, 1e10 + 1)), -inf, inf},
      {"tan [NaN,1]", intervalTan(Interval(NaN, 1)), -inf, inf},
      {"tan [NaN,NaN]", intervalTan(Interval(NaN, NaN)), NaN, NaN},
      {"cot [1e10,1e10]", intervalCot(Interval(1e10, 1e10)), -inf, inf},
      {"sec [1e10,1e10]", intervalSec(Interval(1e10, 1e10)), -inf, inf},
      {"sec [NaN,1]", intervalSec(Interval(NaN, 1)), -inf, inf},
      {"csc [NaN,NaN]", intervalCsc(Interval(NaN, NaN)), NaN, NaN},
      // Far beyond the extrema table the magnitudes underflow to 0.
      {"! [-3e9-0.5,-3e9-0.25]", intervalFactorial(Interval(-3e9 - 0.5, -3e9 - 0.25)), 0, 0},
  };
  // Here sameInterval is called without a tolerance, unlike in the edge table.
  for (const Case& c : cases) EXPECT_TRUE(sameInterval(c.result, c.lower, c.upper)) << c.what;
}

// Next to a pole, rounding can put both bounds in one branch by index while
// tan changes sign between them; no bound can be given then.
TEST(IntervalFunctions, TanAcrossAPoleHiddenByRounding) {
  const double l = halfPi;  // just below the true pole: tan is about +1.6e16
  const double u = std::nextafter(l, 2.0);  // just above it: tan is negative
  ASSERT_GT(std::tan(l), 0);
  ASSERT_LT(std::tan(u), 0);
  // Even though both bounds sit beside one pole by index, the result must be the whole line.
  EXPECT_TRUE(sameInterval(intervalTan(Interval(l, u)), -inf, inf));
}

// Pairs a real function with its interval form; the name labels failure messages.
struct NamedPair {
  const char* name;
  double (*real)(double);
  Interval (*interval)(Interval);
};

// A plain function, so that it fills the double(*)(double) field directly.
double realSqrt(double x) { return std::sqrt(x); }

// The captureless lambdas convert to the function-pointer field, and "!" pairs factorial with
// intervalFactorial.
const NamedPair functionPairs[] = {
    {"abs", [](double x) { return std::fabs(x); }, intervalAbs},
    {"acos", [](double x) { return std::acos(x); }, intervalAcos},
    {"acosh", realAcosh, intervalAcosh},
    {"acot", realAcot, intervalAcot},
    {"acoth", realAcoth, intervalAcoth},
    {"acsc", realAcsc, intervalAcsc},
    {"acsch", realAcsch, intervalAcsch},
    {"asec", realAsec, intervalAsec},
    {"asech", realAsech, intervalAsech},
    {"asin", [](double x) { return std::asin(x); }, intervalAsin},
    {"asinh", realAsinh, intervalAsinh},
    {"atan", [](double x) { return std::atan(x); }, intervalAtan},
    {"atanh", realAtanh, intervalAtanh},
    {"ceil", [](double x) { return std::ceil(x); }, intervalCeil},
    {"cos", [](double x) { return std::cos(x); }, intervalCos},
    {"cosh", [](double x) { return std::cosh(x); }, intervalCosh},
    {"cot", realCot, intervalCot},
    {"coth", realCoth, intervalCoth},
    {"csc", realCsc, intervalCsc},
    {"csch", realCsch, intervalCsch},
    {"exp", [](double x) { return std::exp(x); }, intervalExp},
    {"floor", [](double x) { return std::floor(x); }, intervalFloor},
    {"ln", [](double x) { return std::log(x); }, intervalLn},
    {"log", [](double x) { return std::log10(x); }, intervalLog},
    {"sin", [](double x) { return std::sin(x); }, intervalSin},
    {"sinh", [](double x) { return std::sinh(x); }, intervalSinh},
    {"sec", realSec, intervalSec},
    {"sech", realSech, intervalSech},
    {"sqrt", realSqrt, intervalSqrt},
    {"tan", [](double x) { return std::tan(x); }, intervalTan},
    {"tanh", [](double x) { return std::tanh(x); }, intervalTanh},
    {"!", factorial, intervalFactorial},
};

// Whether `value`, taken somewhere in the argument, is consistent with the
// result: inside it (allowing round-to-nearest in the bounds), or the result
// says it cannot tell (a NaN bound), or value and result are both undefined.
bool encloses(const Interval& result, double value) {
  // nanClass() 2 accepts any value, while nanClass() 1 accepts only a NaN value.
  if (result.nanClass() == 2) return true;
  if (result.nanClass() == 1) return std::isnan(value);
  if (std::isnan(value)) return true;
  // The slack is relative plus a small absolute part, so values near 0 still get room: for value 2
  // it is 2e-9 + 1e-12.
  const double slack = 1e-9 * std::fabs(value) + 1e-12;
  return result.lower() - slack <= value && value <= result.upper() + slack;
}

// Random arguments, narrow and wide, around the origin and around the poles.
std::vector<Interval> randomArguments() {
  // A fixed seed gives the same arguments, and so the same failures, on every run.
  std::mt19937_64 generator(20261217);
  std::uniform_real_distribution<double> centre(-12, 12), unit(-1.5, 1.5), exponent(-6, 1.2);
  std::vector<Interval> arguments;
  for (int i = 0; i < 3000; ++i) {
    // Every third centre is drawn from [-1.5,1.5], where the inverse trigonometric domains lie;
    // widths run from 10^-6 up to 10^1.2, about 15.8.
    const double c = i % 3 == 0 ? unit(generator) : centre(generator);
    const double width = std::pow(10.0, exponent(generator));
    arguments.emplace_back(c - width / 2, c + width / 2);
  }
  for (int k = -6; k <= 6; ++k)  // narrow ones just across and beside the poles
    for (double offset : {-1e-3, -1e-7, 1e-7, 1e-3}) {
      // The poles are the multiples of pi/2 from -3pi to 3pi. For offset -1e-3 the second interval
      // is [pole-1e-3, pole+1e-3], which spans the pole; for +1e-3 it is [pole+1e-3, pole+3e-3],
      // beside it.
      const double pole = k * halfPi;
      arguments.emplace_back(std::fmin(pole, pole + offset), std::fmax(pole, pole + offset));
      arguments.emplace_back(pole + offset, pole + 2 * std::fabs(offset) + offset);
    }
  return arguments;
}

// sin, cot and csc shift their argument by pi/2 in round-to-nearest, which
// moves it by up to an ulp of the shifted value; near a pole that shows.
bool enclosesNear(const Interval& result, double (*f)(double), double t) {
  // The shift grows with t: for t = 10 it is 1.2e-14.
  const double shift = 1e-15 * (std::fabs(t) + 2);
  // The result passes if it encloses f at t or at either neighbour.
  return encloses(result, f(t)) || encloses(result, f(t - shift)) || encloses(result, f(t + shift));
}

TEST(IntervalFunctions, EncloseTheRealValues) {
  const auto arguments = randomArguments();
  constexpr int samples = 24;
  // failures resets for each function, so each one reports at most five misses.
  for (const NamedPair& f : functionPairs) {
    int failures = 0;
    for (const Interval& x : arguments) {
      const Interval result = f.interval(x);
      for (int s = 0; s <= samples && failures < 5; ++s) {
        // s runs from 0 to samples, so the 25 points include both bounds.
        const double t = x.lower() + (x.upper() - x.lower()) * s / samples;
        const double value = f.real(t);
        if (!enclosesNear(result, f.real, t)) {
          ++failures;
          ADD_FAILURE() << f.name << " over [" << x.lower() << ", " << x.upper() << "] gives [" << result.lower()
                        << ", " << result.upper() << "] but " << f.name << "(" << t << ") = " << value;
        }
      }
    }
  }
}

TEST(IntervalFunctions, PowerEnclosesTheRealValues) {
  std::mt19937_64 generator(7);
  // Bases from -6 to 6 reach negative bases, where fractional exponents leave the real line.
  std::uniform_real_distribution<double> base(-6, 6), power(-4, 4), width(0, 2);
  const double pointExponents[] = {2, 3, -1, -2, -3, 0.5, 1.0 / 3, 2.0 / 3, -1.0 / 3, 0.4, 0.6, 1.5};
  int failures = 0;
  for (int i = 0; i < 4000 && failures < 5; ++i) {
    const double xl = base(generator);
    const Interval x(xl, xl + width(generator));
    const bool point = i % 2 == 0;
    // Even cases cycle through the twelve point exponents in turn by i/2 % 12; odd cases draw an
    // exponent interval up to 2 wide.
    const double yl = point ? pointExponents[i / 2 % 12] : power(generator);
    const Interval y(yl, point ? yl : yl + width(generator));
    const Interval result = intervalPower(x, y);
    // Both intervals are sampled on a 9 by 9 grid that includes all four corners.
    for (int a = 0; a <= 8; ++a)
      for (int b = 0; b <= 8; ++b) {
        const double xs = x.lower() + x.width() * a / 8, ys = y.lower() + y.width() * b / 8;
        const double value = realPower(xs, ys);
        // failures is shared across the whole test and increases only on a miss; once it reaches
        // 5, the outer loop stops.
        if (!encloses(result, value) && failures++ < 5)
          ADD_FAILURE() << "[" << x.lower() << ", " << x.upper() << "]^[" << y.lower() << ", " << y.upper()
                        << "] gives [" << result.lower() << ", " << result.upper() << "] but " << xs << "^" << ys
                        << " = " << value;
      }
  }
}

}  // namespace

// The cosine orders its bound values by one comparison; the bounds are those
// fmin and fmax give, to the bit, within a half-period and across one extremum.
TEST(IntervalFunctions, CosBoundsAsFminAndFmaxGiveThem) {
  // Comparing bytes tells -0.0 from 0.0 and checks every bit, which == does not.
  const auto bitsEqual = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  for (double l = -20; l < 20; l += 0.37) {
    for (double width : {0.0, 1e-9, 0.2, 1.3, 3.0}) {
      const double u = l + width, cl = std::cos(l), cu = std::cos(u);
      const Interval c = intervalCos(Interval(l, u));
      // A bound that is not the extreme ±1 must have come from the end cosines.
      const bool lowerFromBounds = c.lower() != -1, upperFromBounds = c.upper() != 1;
      EXPECT_TRUE(!lowerFromBounds || bitsEqual(c.lower(), std::fmin(cl, cu))) << l << " " << u;
      EXPECT_TRUE(!upperFromBounds || bitsEqual(c.upper(), std::fmax(cl, cu))) << l << " " << u;
      // For widths under 1.3, at least one bound must come from the end values.
      EXPECT_TRUE(lowerFromBounds || upperFromBounds || width >= 1.3) << l << " " << u;
    }
  }
}

// Sine and cosine keeping their cosines give what the plain forms give, to the
// bit, while bounds repeat as the cells of a quadtree repeat them, while more
// bounds than the kept slots pass, and for the bounds no cosine is kept of.
TEST(IntervalFunctions, KeptCosinesGiveThePlainBoundsBitForBit) {
  // The bytes of the whole Interval must match, or else all four bounds must be NaN, because NaN
  // never compares equal.
  const auto bitsEqual = [](const Interval& a, const Interval& b) {
    return std::memcmp(&a, &b, sizeof a) == 0 ||
           (std::isnan(a.lower()) && std::isnan(b.lower()) && std::isnan(a.upper()) && std::isnan(b.upper()));
  };
  std::vector<Interval> ranges;
  // Each halving repeats the parent's bounds and the midpoint between siblings.
  for (double l = -9; l < 9; l += 1.7) {
    // For each start, widths halve from 4 down to about 1e-6. Each step pushes the left half, then
    // the right half, then the left half again, so the same bound values come back as a quadtree's
    // cells would bring them.
    for (double width = 4; width > 1e-6; width /= 2) {
      ranges.push_back(Interval(l, l + width / 2));
      ranges.push_back(Interval(l + width / 2, l + width));
      ranges.push_back(Interval(l, l + width / 2));
    }
  }
  // The special ranges add signed zeros, NaN bounds, an unbounded end, a huge bound and a range
  // wider than a period.
  for (const Interval& special : {Interval(-0.0, 0.0), Interval(0.0, 0.0), Interval(NaN, 1), Interval(1, NaN),
                                  Interval(NaN, NaN), Interval(-inf, 0), Interval(1e300, 1e300), Interval(0, 7)})
    ranges.push_back(special);
  for (const auto& [name, plain, keeping] :
       {std::tuple{"cos", static_cast<IntervalFunction>(intervalCos), keepingCosines(intervalCos)},
        std::tuple{"sin", static_cast<IntervalFunction>(intervalSin), keepingCosines(intervalSin)}}) {
    ASSERT_NE(keeping, nullptr) << name;
    // One RecentValues serves every range and both passes of a function, so later calls meet
    // cosines kept by earlier ones; each function gets a fresh one.
    RecentValues cosines;
    // The second pass meets every bound again after all the others have gone through the kept
    // slots.
    for (int pass = 0; pass < 2; ++pass) {
      for (const Interval& x : ranges) {
        const Interval expected = plain(x), kept = keeping(x, cosines);
        EXPECT_TRUE(bitsEqual(kept, expected)) << name << " [" << x.lower() << ", " << x.upper() << "]: [" << kept.lower()
                                               << ", " << kept.upper() << "] against [" << expected.lower() << ", "
                                               << expected.upper() << "]";
      }
    }
  }
  // tan has no form that keeps cosines, so keepingCosines returns nullptr for it.
  EXPECT_EQ(keepingCosines(intervalTan), nullptr);
}
