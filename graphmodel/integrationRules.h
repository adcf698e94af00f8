#pragma once

// Numerical rules for the integral of a formula in one letter over [a, b]
// with n intervals. Each returns 0 with the sum in *out, or a failure with
// *out unchanged: -1 for bounds that are not finite or not a < b, for n
// outside 1 to 10,000,000, and for Simpson's rule with an odd n; -3 or -4
// when a sample is infinite or undefined, or the sum leaves the doubles,
// since the result would then be meaningless. `area` integrates the absolute value.

#include "coordsys/plotGeometry.h"

class Expression;

// type 0 left, 1 midpoint, 2 right Riemann sum. Sample k of n stands at
// a + (k + offset)h, offset 0, 1/2 or 1; the right sum's last one at b
// itself. With `samples`, each sample whose value evaluated is appended as
// (x, f(x)), f with its sign even for an area: the bars that show the sum
// stand on exactly the points and values it added.
int riemannSum(Expression& e, char v, double a, double b, int n, double* out, int type, bool area,
               polyline* samples = nullptr);
int simpsonRule(Expression& e, char v, double a, double b, int n, double* out, bool area);
int trapezoidRule(Expression& e, char v, double a, double b, int n, double* out, bool area);
