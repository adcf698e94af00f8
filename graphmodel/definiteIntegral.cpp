/*
 * Integrals of y = f(x) functions over an interval. A shared check first refuses every other kind
 * and an invalid formula. The request then goes to the rule its type selects, which always
 * integrates the first expression in x.
 */
#include "graphmodel/engineStatus.h"
#include "graphmodel/graphFunction.h"
#include "graphmodel/integrationRules.h"

int GraphFunction::integralRefusal() const {
  using namespace engineStatus;
  switch (functionKind()) {
    case FunctionKind::ExplicitY:
      break;
    case FunctionKind::Implicit:
      return notForImplicit;
    case FunctionKind::Polar:
      return notForPolar;
    case FunctionKind::Parametric:
      return notForParametric;
    case FunctionKind::ExplicitX:
      return notForExplicitX;
    default:
      // A differential equation's right side depends on y as well; with no
      // curve to take y from, there is nothing to integrate.
      return wrongKind;
  }
  // Only an ExplicitY function gets this far, and its formula must still be valid to be
  // integrated.
  return first.isValid() ? ok : invalidExpression;
}

// Types 0 to 2 are Riemann sums and are passed on with their type, 3 is Simpson's rule and 4 the
// trapezoid rule. An unknown type gives badArgument, but only after the kind check, so a wrong
// kind reports its own code first.
int GraphFunction::definiteIntegral(double a, double b, int n, double* out, int type, bool area) {
  using namespace engineStatus;
  if (const int refusal = integralRefusal(); refusal != ok) return refusal;
  switch (type) {
    case 0:
    case 1:
    case 2:
      return riemannSum(first, 'x', a, b, n, out, type, area);
    case 3:
      return simpsonRule(first, 'x', a, b, n, out, area);
    case 4:
      return trapezoidRule(first, 'x', a, b, n, out, area);
    default:
      return badArgument;
  }
}

// Only the three Riemann types can report the samples they took; the type is checked after the
// refusal, as in definiteIntegral.
int GraphFunction::riemannSumWithSamples(double a, double b, int n, double* out, int type, bool area,
                                         polyline* samples) {
  using namespace engineStatus;
  if (const int refusal = integralRefusal(); refusal != ok) return refusal;
  if (type < 0 || type > 2) return badArgument;
  return riemannSum(first, 'x', a, b, n, out, type, area, samples);
}
