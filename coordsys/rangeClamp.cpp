/*
 * Computes the value stored for a new range end. It clamps the end's magnitude first, then keeps
 * it apart from the other end of the axis.
 */
#include "coordsys/rangeClamp.h"

#include <cmath>

namespace coordsys {

namespace {

constexpr double farEnd = 1e150;
constexpr double nearZero = 1e-150;

// Rules 1 to 4: magnitude bounds that do not look at the other end.
bool clampMagnitude(double v, double& stored) {
  if (v > farEnd) {
    stored = farEnd;
  } else if (v < -farEnd) {
    stored = -farEnd;
  } else if (0 < v && v < nearZero) {
    stored = nearZero;
  } else if (-nearZero < v && v < 0) {
    stored = -nearZero;
  } else {
    // False means v is already within bounds, including exactly 0, and stored is left as v.
    return false;
  }
  return true;
}

}  // namespace

double clampRangeEnd(double v, double other, rangeEnd end, double current) {
  if (std::isnan(v)) return current;
  double stored = v;
  // A magnitude clamp wins outright; the separation tests are skipped.
  if (clampMagnitude(v, stored)) return stored;
  const double sign = end == rangeEnd::lower ? -1 : 1;
  const double d = std::fabs(other - v);
  // With other 0 and v 1e-150 as upper end, d is 1e-150, so the end becomes 2e-150.
  if (d < 2 * nearZero) return other + sign * 2 * nearZero;
  // With other 5 and v 5 as lower end, the end becomes 5 - 1e-9.
  if (((v > 0 && other > 0) || (v < 0 && other < 0)) && d < 1e-9) return other + sign * 1e-9;
  return v;
}

void clampRangePair(double& lower, double& upper, double newLower, double newUpper) {
  if (!std::isnan(newLower)) {
    double stored = newLower;
    // The result is not needed: the new lower end only has its magnitude clamped, and only the
    // upper end is then kept apart from it.
    clampMagnitude(newLower, stored);
    lower = stored;
  }
  upper = clampRangeEnd(newUpper, lower, rangeEnd::upper, upper);
}

}  // namespace coordsys
