#pragma once

// Five-point central differences of a formula in one of its letters. Generic
// over the formula so that tests can watch every evaluation; the engine uses
// the Expression instances in derivatives.h.
//
// A Formula has setVariable(char, double) and int evaluate(double*), with the
// evaluator's status codes (0, -2 no value, -3 infinite, -4 NaN, -5 no tokens).

#include <cmath>
#include <limits>

#include "graphmodel/engineStatus.h"

namespace derivativeSteps {

constexpr double step = 0.0001;
constexpr double secondOffset = 0.0002;
constexpr double divisor = 12 * step;  // 0.0012000000000000001, one ulp above 0.0012
// Slopes steeper than this are reported as infinite: the curve is near vertical.
constexpr float steepnessLimit = 1e7f;

// The formula's value with `letter` at x. An evaluation that stores no value
// (no value left, no tokens) counts as NaN rather than as whatever was there.
template <class Formula>
int valueAt(Formula& formula, char letter, double x, double* value) {
  formula.setVariable(letter, x);
  *value = std::numeric_limits<double>::quiet_NaN();
  return formula.evaluate(value);
}

// The stencil over the values at x - 2h, x - h, x + h and x + 2h.
inline double stencil(double a, double b, double c, double d) {
  return (a - (b - c) * 8 - d) / divisor;
}

// How far rounding alone can move the stencil: each value may be a unit in
// its last place off, and the stencil weighs the values 1, 8, 8, 1. Scaled
// before it is summed, so that values near the largest double cannot overflow.
inline double stencilNoise(double a, double b, double c, double d) {
  constexpr double unit = std::numeric_limits<double>::epsilon() / divisor;
  return unit * std::fabs(a) + 8 * unit * std::fabs(b) + 8 * unit * std::fabs(c) + unit * std::fabs(d);
}

// There is no derivative at a point that is not a number.
inline int refuseNonFinite(double x, double* out) {
  *out = std::numeric_limits<double>::quiet_NaN();
  return std::isnan(x) ? engineStatus::notANumber : engineStatus::infinite;
}

// Status: the bitwise OR of the statuses of all five evaluations (the one at
// x counts only for its status), or -3 when the slope passes the limit.
// Leaves `letter` at x + 2h. With `noise`, also writes the stencil's
// rounding noise there.
template <class Formula>
int firstDerivative(Formula& formula, char letter, double x, double* out, double* noise = nullptr) {
  if (!std::isfinite(x)) return refuseNonFinite(x, out);
  double centre, a, b, c, d;
  int status = valueAt(formula, letter, x, &centre);
  status |= valueAt(formula, letter, x - secondOffset, &a);
  status |= valueAt(formula, letter, x - step, &b);
  status |= valueAt(formula, letter, x + step, &c);
  status |= valueAt(formula, letter, x + secondOffset, &d);
  *out = stencil(a, b, c, d);
  if (noise) *noise = stencilNoise(a, b, c, d);
  if (std::fabs(*out) > steepnessLimit) status = engineStatus::infinite;
  return status;
}

// The stencil over first derivatives; 21 evaluations. Leaves `letter` at x + 4h.
template <class Formula>
int secondDerivative(Formula& formula, char letter, double x, double* out) {
  if (!std::isfinite(x)) return refuseNonFinite(x, out);
  double centre, a, b, c, d;
  int status = valueAt(formula, letter, x, &centre);
  status |= firstDerivative(formula, letter, x - secondOffset, &a);
  status |= firstDerivative(formula, letter, x - step, &b);
  status |= firstDerivative(formula, letter, x + step, &c);
  status |= firstDerivative(formula, letter, x + secondOffset, &d);
  *out = stencil(a, b, c, d);
  return status;
}

}  // namespace derivativeSteps
