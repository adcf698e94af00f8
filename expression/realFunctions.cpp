#include "expression/realFunctions.h"

#include <cmath>
#include <numbers>

#include "platform/checkedInt.h"

namespace {

constexpr double halfPi = std::numbers::pi / 2;
// How far a product may lie from a whole number and still count as one.
constexpr double wholeTolerance = 1e-13;

bool isEven(double wholeNumber) { return std::fmod(wholeNumber, 2.0) == 0; }

// Within the tolerance of a whole number, on either side: a quotient such as
// 13/45 * 45 may round to just below the integer as well as just above it.
bool nearlyWhole(double x) { return std::fabs(x - std::nearbyint(x)) < wholeTolerance; }

}  // namespace

double realAcosh(double x) { return std::log(x + std::sqrt(x * x - 1)); }
double realAcot(double x) { return halfPi - std::atan(x); }
double realAcoth(double x) {
  const double reciprocal = 1 / x;
  return realAtanh(reciprocal);
}
double realAcsc(double x) { return std::asin(1 / x); }
double realAcsch(double x) { return realAsinh(1 / x); }
double realAsec(double x) { return std::acos(1 / x); }
double realAsech(double x) { return realAcosh(1 / x); }
double realAsinh(double x) { return std::log(x + std::sqrt(x * x + 1)); }
double realAtanh(double x) { return 0.5 * std::log((x + 1) / (1 - x)); }
double realCot(double x) { return 1 / std::tan(x); }
double realCoth(double x) {
  // Each exponential once: the interval cotangent calls this at both bounds.
  const double grow = std::exp(x), decay = std::exp(-x);
  return (grow + decay) / (grow - decay);
}
double realCsc(double x) { return 1 / std::sin(x); }
double realCsch(double x) { return 1 / std::sinh(x); }
double realSec(double x) { return 1 / std::cos(x); }
double realSech(double x) { return 1 / std::cosh(x); }

double factorial(double x) {
  const double magnitude = std::exp(std::lgamma(x + 1));
  if (x > -1) return magnitude;
  // Gamma(x + 1) is negative between the poles where floor(x) is even. The
  // parity is taken in double, which is defined for every x (NaN stays NaN).
  return isEven(std::floor(x)) ? -magnitude : magnitude;
}

double realPower(double a, double b) {
  // Squares are the most common power by far; a * a is the correctly rounded
  // square, which pow gives too, only slower.
  if (b == 2) return a * a;
  if (a == 0 && b < 0) return NAN;
  if (a >= 0) return std::pow(a, b);
  // Negative (or NaN) base.
  if (b == std::trunc(b) && platform::toInt32(b)) return std::pow(a, b);
  // b is 1 over an odd number: the real odd root.
  if (nearlyWhole(0.5 / b + 0.5)) return -std::pow(-a, b);
  // b = p/q with odd q: the sign of (-1)^p.
  for (int i = 0; i <= 100; ++i) {
    const double g = (2 * i + 1) * b;
    if (nearlyWhole(g)) return (isEven(std::nearbyint(g)) ? 1.0 : -1.0) * std::pow(-a, b);
  }
  return NAN;
}

double identity(double x) { return x; }
