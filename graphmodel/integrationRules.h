#pragma once

// Numerical rules for the integral of a formula in one letter over [a, b]
// with n intervals. Each returns 0 with the sum in *out, or a failure with
// *out unchanged: -1 for bounds that are not finite or not a < b, for n
// outside 1 to 10,000,000, and for Simpson's rule with an odd n; -3 or -4
// when a sample is infinite or undefined, or the sum leaves the doubles,
// since the result would then be meaningless. `area` integrates the absolute value.

class Expression;

// type 0 left, 1 midpoint, 2 right Riemann sum.
int riemannSum(Expression& e, char v, double a, double b, int n, double* out, int type, bool area);
int simpsonRule(Expression& e, char v, double a, double b, int n, double* out, bool area);
int trapezoidRule(Expression& e, char v, double a, double b, int n, double* out, bool area);
