#include "expression/interval.h"

#include <cmath>

#include "expression/realFunctions.h"

namespace {

// fmin and fmax: a NaN operand is passed over. Written out so that they
// inline; the library calls dominate the cost of a product otherwise.
inline double least(double a, double b) { return std::isnan(a) || b < a ? b : a; }
inline double greatest(double a, double b) { return std::isnan(a) || b > a ? b : a; }

// Least and greatest of four candidate bounds, passing over NaN ones; all
// four NaN give [NaN, NaN].
Interval hull(double a, double b, double c, double d) {
  return Interval(least(least(a, b), least(c, d)), greatest(greatest(a, b), greatest(c, d)));
}

// The same double, sign of zero included (realPower(-0, 3) is -0).
bool sameBound(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

// Y narrower than this counts as a point exponent.
constexpr double pointWidth = 1e-99;

}  // namespace

bool Interval::setLower(double lower) {
  if (lower > upper_) return false;
  lower_ = lower;
  return true;
}

bool Interval::setUpper(double upper) {
  if (lower_ > upper) return false;
  upper_ = upper;
  return true;
}

int Interval::contains(double x) const {
  switch (infinityClass()) {
    case 3:
      if (x >= lower_) return 1;
      break;
    case 4:
      if (x <= upper_) return 1;
      break;
    case 1:
      return 1;
  }
  switch (nanClass()) {
    case 1:
      return 0;
    case 2:
      return 2;
  }
  return lower_ <= x && x <= upper_ ? 1 : 0;
}

bool Interval::bothNormal() const { return std::isnormal(lower_) && std::isnormal(upper_); }

// A point operand (a number of the formula, mostly) repeats corners: each
// product or quotient is taken once and stands for its twin in the hull.
Interval Interval::operator*(const Interval& y) const {
  if (nanClass() == 2 || y.nanClass() == 2) return wholeLine();
  if (sameBound(y.lower_, y.upper_)) {
    const double a = lower_ * y.lower_, b = upper_ * y.lower_;
    return hull(a, a, b, b);
  }
  if (sameBound(lower_, upper_)) {
    const double a = lower_ * y.lower_, b = lower_ * y.upper_;
    return hull(a, b, a, b);
  }
  return hull(lower_ * y.lower_, lower_ * y.upper_, upper_ * y.lower_, upper_ * y.upper_);
}

Interval Interval::operator/(const Interval& y) const {
  if (y.lower_ <= 0 && 0 <= y.upper_) return wholeLine();
  // A divisor with one NaN bound may hold 0 all the same.
  if (y.nanClass() == 2) return wholeLine();
  if (sameBound(y.lower_, y.upper_)) {
    const double a = lower_ / y.lower_, b = upper_ / y.lower_;
    return hull(a, a, b, b);
  }
  if (sameBound(lower_, upper_)) {
    const double a = lower_ / y.lower_, b = lower_ / y.upper_;
    return hull(a, b, a, b);
  }
  return hull(lower_ / y.lower_, lower_ / y.upper_, upper_ / y.lower_, upper_ / y.upper_);
}

Interval intervalIdentity(const Interval& x) { return x; }

Interval intervalPower(Interval x, Interval y) {
  if (x.nanClass() == 1) return undefinedInterval();
  if (x.infinityClass() != 0) return wholeLine();
  const bool pointExponent = y.width() < pointWidth;
  if (pointExponent) {
    const Interval one = Interval::point(1);
    if (y == 0) return one;
    if (y == 2) return x * x;
    if (y == 3) return (x * x) * x;
    if (y == -1) return one / x;
    if (y == -2) return one / (x * x);
    if (y == -3) return one / ((x * x) * x);
  }
  // A point base or exponent makes corners repeat a call: each is taken once.
  const bool pointBase = sameBound(x.lower(), x.upper());
  const bool pointPower = sameBound(y.lower(), y.upper());
  const double p1 = realPower(x.lower(), y.lower());
  const double p2 = pointPower ? p1 : realPower(x.lower(), y.upper());
  const double p3 = pointBase ? p1 : realPower(x.upper(), y.lower());
  const double p4 = pointBase ? p2 : pointPower ? p3 : realPower(x.upper(), y.upper());
  const int nanCorners = std::isnan(p1) + std::isnan(p2) + std::isnan(p3) + std::isnan(p4);
  if (nanCorners == 4) return undefinedInterval();
  if (nanCorners > 0) return wholeLine();
  if (x.lower() < 0) {
    // Over a negative base the sign follows the exponent's numerator, so a
    // range of exponents takes values of both signs between the corners.
    if (!pointExponent) return wholeLine();
    // A negative exponent has a pole at 0 that no corner shows.
    if (x.upper() > 0 && y.lower() < 0) return wholeLine();
  }
  if (x.contains(0) == 1 && p1 > 0) return Interval(0, std::fmax(std::fmax(p1, p2), std::fmax(p3, p4)));
  return hull(p1, p2, p3, p4);
}
