#pragma once

// A closed range of doubles with the arithmetic of the interval evaluator.
// Bounds use plain round-to-nearest arithmetic (no outward rounding).
// [-inf, +inf] stands for a result that cannot be bounded, [NaN, NaN] for one
// that is undefined everywhere, and [0, 0] for a refused construction.
//
// The small members are defined here so that they inline: the interval
// evaluator runs them several times per formula node.

#include <cmath>
#include <limits>
#include <numbers>

class Interval {
 public:
  Interval() = default;
  // [lower, upper]; reversed bounds are refused and give [0, 0].
  Interval(double lower, double upper) {
    if (!set(lower, upper)) reset();
  }

  void reset() { lower_ = upper_ = 0; }
  // Each refuses reversed bounds (false, nothing changed); NaN bounds pass.
  bool set(double lower, double upper) {
    if (lower > upper) return false;
    lower_ = lower;
    upper_ = upper;
    return true;
  }
  bool setLower(double lower);
  bool setUpper(double upper);

  double lower() const { return lower_; }
  double upper() const { return upper_; }
  double width() const { return upper_ - lower_; }

  // 1 inside, 0 outside, 2 unknown (exactly one NaN bound).
  int contains(double x) const;
  // 0 no infinite bound, 1 both, 3 only the upper, 4 only the lower.
  int infinityClass() const {
    const bool lowerInfinite = std::isinf(lower_);
    const bool upperInfinite = std::isinf(upper_);
    if (lowerInfinite && upperInfinite) return 1;
    if (upperInfinite) return 3;
    if (lowerInfinite) return 4;
    return 0;
  }
  // 0 no NaN bound, 1 both, 2 exactly one.
  int nanClass() const {
    const bool lowerNaN = std::isnan(lower_);
    const bool upperNaN = std::isnan(upper_);
    if (lowerNaN && upperNaN) return 1;
    return lowerNaN || upperNaN ? 2 : 0;
  }
  // Both bounds are normal numbers (not zero, subnormal, infinite or NaN).
  bool bothNormal() const;

  static Interval point(double x) { return Interval(x, x); }

  // Comparisons hold for every point of the interval; each reads one bound of
  // each side, and a NaN bound makes them false.
  bool operator>(double c) const { return lower_ > c; }
  bool operator<(double c) const { return upper_ < c; }
  bool operator>=(double c) const { return lower_ >= c; }
  bool operator<=(double c) const { return upper_ <= c; }
  bool operator==(double c) const { return lower_ == c && upper_ == c; }
  bool operator>(const Interval& y) const { return lower_ > y.upper_; }
  bool operator<(const Interval& y) const { return upper_ < y.lower_; }
  bool operator>=(const Interval& y) const { return lower_ >= y.upper_; }
  bool operator<=(const Interval& y) const { return upper_ <= y.lower_; }

  Interval operator-() const { return Interval(-upper_, -lower_); }
  Interval operator+(const Interval& y) const { return Interval(lower_ + y.lower_, upper_ + y.upper_); }
  Interval operator-(const Interval& y) const { return Interval(lower_ - y.upper_, upper_ - y.lower_); }
  Interval operator*(const Interval& y) const;
  Interval operator/(const Interval& y) const;
  Interval operator+(double c) const { return *this + point(c); }
  Interval operator-(double c) const { return *this - point(c); }
  Interval operator*(double c) const { return *this * point(c); }
  Interval operator/(double c) const { return *this / point(c); }

 private:
  double lower_ = 0;
  double upper_ = 0;
};

inline Interval intervalPi() { return Interval::point(std::numbers::pi); }
inline Interval intervalHalfPi() { return Interval::point(std::numbers::pi / 2); }
inline Interval wholeLine() {
  return Interval(-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity());
}
inline Interval undefinedInterval() { return Interval(NAN, NAN); }

Interval intervalIdentity(const Interval& x);
// x to the power y, built on realPower at the corners.
Interval intervalPower(Interval x, Interval y);
// intervalPower(x, [2, 2]) without the tests of the exponent. Inline: a
// formula that is one variable squared runs nothing else.
inline Interval intervalSquare(const Interval& x) {
  if (x.nanClass() == 1) return undefinedInterval();
  if (x.infinityClass() != 0) return wholeLine();
  // x * x, written out: with one NaN bound the product is the whole line;
  // with finite bounds no product is NaN, so the hull needs no NaN tests,
  // and lower * upper is one product taken twice.
  if (x.nanClass() == 2) return wholeLine();
  const double l = x.lower(), u = x.upper();
  const double ll = l * l, lu = l * u, uu = u * u;
  const auto least = [](double a, double b) { return b < a ? b : a; };
  const auto greatest = [](double a, double b) { return b > a ? b : a; };
  return Interval(least(least(ll, lu), least(lu, uu)), greatest(greatest(ll, lu), greatest(lu, uu)));
}

