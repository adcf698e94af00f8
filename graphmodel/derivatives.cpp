/*
 * Non-template entry points that instantiate the derivative steps for Expression, with the status
 * and output of those templates unchanged.
 */
#include "graphmodel/derivatives.h"

#include "expression/expression.h"
#include "graphmodel/derivativeSteps.h"

int derivative1(Expression& expression, char letter, double x, double* out) {
  return derivativeSteps::firstDerivative(expression, letter, x, out);
}

int derivative2(Expression& expression, char letter, double x, double* out) {
  return derivativeSteps::secondDerivative(expression, letter, x, out);
}
