#pragma once

// Numeric first and second derivatives of a parsed formula with respect to
// one of its letters, by five-point central differences with step 0.0001.
// The other letters keep their values; the differentiated one is left near x.
// The result is written in every case; the status is 0 or the failures of the
// evaluations made, and -3 for a first derivative steeper than 1e7. A point
// that is not finite has no derivative: NaN, with -4 (NaN) or -3 (infinite).

class Expression;

int derivative1(Expression& expression, char letter, double x, double* out);
int derivative2(Expression& expression, char letter, double x, double* out);
