#pragma once

// Damped Newton iteration on formulas, generic over the formula as in
// derivativeSteps.h; the engine uses the Expression instances in newton.h.
//
// The first step is a tenth of the full Newton step, so that a poor start does
// not throw the iterate far away; every later step is slightly longer than the
// full step. Derivatives come from derivativeSteps only; their statuses are
// not read, their values are: a zero or abnormal derivative (or Jacobian
// determinant) ends the search with -1.

#include <algorithm>
#include <cmath>
#include <limits>

#include "graphmodel/derivativeSteps.h"
#include "graphmodel/engineStatus.h"

namespace newtonSteps {

constexpr double firstFactor = 0.1;
constexpr double factorIncrement = 0.1;
constexpr double tolerance = 1e-10;
constexpr int iterationLimit = 100;

// Raised after each iteration: from 0.1 it ends at 1.0999999999999999,
// since the ninth addition gives 0.9999999999999999.
inline void raiseFactor(double& factor) {
  while (factor < 1) factor += factorIncrement;
}

inline bool isUsableDivisor(double d) { return std::isnormal(d); }

// A step no larger than this many units of its own rounding noise says no
// more about where the answer lies: the iterate is as close as the formula's
// rounding lets it come.
constexpr double noiseUnits = 4;

// `noise`: how far rounding alone can move this step.
inline bool converged(double next, double previous, double noise = 0) {
  return std::fabs(next - previous) <= std::max(tolerance, noiseUnits * noise);
}

// The one-letter iteration x -> x - factor * numerator / divisor. `parts`
// computes the divisor at x first and, only when it is usable, the numerator
// and the numerator's rounding noise, returning false for an unusable divisor.
template <class Parts>
int iterate(double start, double* out, Parts parts) {
  if (!std::isfinite(start)) return engineStatus::badDerivative;
  double factor = firstFactor;
  double x = start;
  for (int i = 0; i < iterationLimit; ++i) {
    double numerator, divisor, noise = 0;
    if (!parts(x, numerator, divisor, noise)) return engineStatus::badDerivative;
    const double next = x - (factor * numerator) / divisor;
    const double stepNoise = factor * noise / std::fabs(divisor);
    raiseFactor(factor);
    if (converged(next, x, stepNoise)) {
      *out = next;
      return engineStatus::ok;
    }
    x = next;
  }
  return engineStatus::noConvergence;
}

// A zero of `formula` in `letter`, from `start`. 0 with *out written, -1 for a
// zero or abnormal derivative (also for a start that is not finite), -2 when
// 100 iterations do not converge.
template <class Formula>
int root(Formula& formula, char letter, double start, double* out) {
  // Near a zero the value, and so its rounding, is small: the tolerance alone decides.
  return iterate(start, out, [&](double x, double& value, double& slope, double&) {
    derivativeSteps::firstDerivative(formula, letter, x, &slope);
    if (!isUsableDivisor(slope)) return false;
    derivativeSteps::valueAt(formula, letter, x, &value);
    return true;
  });
}

// A zero of the first derivative: a stationary point. On a flat extremum the
// slope's rounding noise, divided by a small curvature, moves each step by
// more than the tolerance; the search ends when the step is of that noise.
template <class Formula>
int optimum(Formula& formula, char letter, double start, double* out) {
  return iterate(start, out, [&](double x, double& slope, double& curvature, double& noise) {
    derivativeSteps::secondDerivative(formula, letter, x, &curvature);
    if (!isUsableDivisor(curvature)) return false;
    derivativeSteps::firstDerivative(formula, letter, x, &slope, &noise);
    return true;
  });
}

// A common zero of `first` (F) and `second` (G) in two letters.
template <class Formula>
int root2D(Formula& first, Formula& second, char letter1, double start1, char letter2,
           double start2, double* out1, double* out2) {
  if (!std::isfinite(start1) || !std::isfinite(start2)) return engineStatus::badDerivative;
  double factor = firstFactor;
  double p = start1;
  double q = start2;
  for (int i = 0; i < iterationLimit; ++i) {
    // Each derivative leaves its own letter moved, so the letter it holds
    // constant is set again before the next one.
    double fq, fp, gq, gp;
    first.setVariable(letter1, p);
    derivativeSteps::firstDerivative(first, letter2, q, &fq);
    first.setVariable(letter2, q);
    derivativeSteps::firstDerivative(first, letter1, p, &fp);
    second.setVariable(letter1, p);
    derivativeSteps::firstDerivative(second, letter2, q, &gq);
    second.setVariable(letter2, q);
    derivativeSteps::firstDerivative(second, letter1, p, &gp);

    const double det = fp * gq - fq * gp;
    if (!isUsableDivisor(det)) return engineStatus::badDerivative;

    double f, g;
    first.setVariable(letter1, p);
    derivativeSteps::valueAt(first, letter2, q, &f);
    second.setVariable(letter1, p);
    derivativeSteps::valueAt(second, letter2, q, &g);

    const double nextP = p + (factor * (fq * g - gq * f)) / det;
    const double nextQ = q + (factor * (f * gp - g * fp)) / det;
    raiseFactor(factor);
    if (converged(nextP, p) && converged(nextQ, q)) {
      *out1 = nextP;
      *out2 = nextQ;
      return engineStatus::ok;
    }
    p = nextP;
    q = nextQ;
  }
  return engineStatus::noConvergence;
}

}  // namespace newtonSteps
