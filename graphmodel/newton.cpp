/*
 * Instantiates the damped Newton templates of newtonSteps for Expression, so callers include only
 * newton.h and never the template code.
 */
#include "graphmodel/newton.h"

#include "expression/expression.h"
#include "graphmodel/newtonSteps.h"

int newtonRoot(Expression& expression, char letter, double start, double* out) {
  return newtonSteps::root(expression, letter, start, out);
}

// F and G are solved together in the same two letters, and both formulas are left with those
// letters changed.
int newtonRoot2D(Expression& first, Expression& second, char letter1, double start1,
                 char letter2, double start2, double* out1, double* out2) {
  return newtonSteps::root2D(first, second, letter1, start1, letter2, start2, out1, out2);
}

int newtonOptimum(Expression& expression, char letter, double start, double* out) {
  return newtonSteps::optimum(expression, letter, start, out);
}
