#pragma once

// Damped Newton solvers on parsed formulas (see newtonSteps.h). Results are
// written only on success (0); -1 for a zero or abnormal derivative, second
// derivative or Jacobian determinant, or a start that is not finite; -2 when
// 100 iterations do not converge. The letters worked on are left changed.

class Expression;

int newtonRoot(Expression& expression, char letter, double start, double* out);
int newtonRoot2D(Expression& first, Expression& second, char letter1, double start1,
                 char letter2, double start2, double* out1, double* out2);
int newtonOptimum(Expression& expression, char letter, double start, double* out);
