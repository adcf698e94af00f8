// Point tools: slopes, solving for x or y, intersections and optima of one
// function near a point. Derived equations are written as text and parsed
// into fresh formulas for the Newton solvers.

#include <cmath>
#include <string>

#include "graphmodel/derivatives.h"
#include "graphmodel/derivativeSteps.h"
#include "graphmodel/engineStatus.h"
#include "graphmodel/formulaNumber.h"
#include "graphmodel/graphFunction.h"
#include "graphmodel/newton.h"

namespace {

using namespace engineStatus;

// A search that met a zero or abnormal derivative is tried once more from a
// slightly different start.
constexpr double retryOffset = 0.1;
// The first derivative is compared this far left and right of an optimum.
constexpr double probeOffset = 0.01;

// A formula in x and y, parsed with both letters declared.
int parseRelation(Expression& formula, const std::string& text, double x, double y) {
  formula.setVariable('x', x);
  formula.setVariable('y', y);
  return formula.parse(text, 0) == 0 ? ok : invalidExpression;
}

// Kinds whose questions have no answer here: -3 polar, -6 parametric, -8 the
// differential equations (no curve of their own to search along).
int refusalForKind(FunctionKind kind) {
  switch (kind) {
    case FunctionKind::Polar:
      return notForPolar;
    case FunctionKind::Parametric:
      return notForParametric;
    case FunctionKind::ExplicitY:
    case FunctionKind::ExplicitX:
    case FunctionKind::Implicit:
      return ok;
    default:
      return wrongKind;
  }
}

// A number that no formula numeral can write is no target to solve for.
int targetStatus(double value) {
  if (std::isnan(value)) return notANumber;
  if (std::isinf(value)) return infinite;
  return ok;
}

}  // namespace

int GraphFunction::slope(double x, double* out, bool secondOrder) {
  if (!first.isValid()) return invalidExpression;
  if (functionKind() != FunctionKind::ExplicitY) return wrongKind;
  if (!inDomain(x)) return outsideDomain;
  double value = 0;
  const int status = secondOrder ? derivative2(first, 'x', x, &value) : derivative1(first, 'x', x, &value);
  // An undefined or near-vertical slope is reported, not shown as a number.
  if (status != ok) return status;
  *out = value;
  return ok;
}

int GraphFunction::parametricSlope(double t, double* outX, double* outY, bool secondOrder) {
  if (!first.isValid()) return invalidExpression;
  if (functionKind() != FunctionKind::Parametric) return wrongKind;
  if (!inDomain(t)) return outsideDomain;
  double dx = 0, dy = 0;
  int status = secondOrder ? derivative2(first, 't', t, &dx) : derivative1(first, 't', t, &dx);
  if (status != ok) return status;
  status = secondOrder ? derivative2(second, 't', t, &dy) : derivative1(second, 't', t, &dy);
  if (status != ok) return status;
  *outX = dx;
  *outY = dy;
  return ok;
}

// The function's value where its own variable is `at`: written only when it
// is a number; -12 when `at` lies outside the domain.
int GraphFunction::valueInDomain(char letter, double at, double* out) {
  double value = 0;
  const int status = derivativeSteps::valueAt(first, letter, at, &value);
  if (status != ok) return status;
  *out = value;
  return inDomain(at) ? ok : outsideDomain;
}

int GraphFunction::xIntercept(double guess, double* out) { return solveX(guess, 0, out); }

int GraphFunction::yIntercept(double guess, double* out) { return solveY(guess, 0, out); }

int GraphFunction::solveX(double guess, double y, double* out) { return solveFor('x', guess, y, out); }

int GraphFunction::solveY(double guess, double x, double* out) { return solveFor('y', guess, x, out); }

int GraphFunction::solveFor(char unknown, double guess, double known, double* out) {
  if (const int refusal = refusalForKind(functionKind()); refusal != ok) return refusal;
  if (!first.isValid()) return invalidExpression;
  if (const int target = targetStatus(known); target != ok) return target;
  std::string number;
  formulaNumber(known, &number);
  const char knownLetter = unknown == 'x' ? 'y' : 'x';
  const double x = unknown == 'x' ? guess : known;
  const double y = unknown == 'x' ? known : guess;

  if (functionKind() == FunctionKind::Implicit) {  // meet the line on which the known letter has its value
    const std::string line = graphmodel::composeFormula({std::string_view(&knownLetter, 1), "-", number});
    double found = 0;
    return unknown == 'x' ? intersect(line, x, y, out, &found) : intersect(line, x, y, &found, out);
  }
  // y = f(x) solved for y, or x = g(y) for x, is the function's value.
  const FunctionKind freeLetterKind = unknown == 'x' ? FunctionKind::ExplicitY : FunctionKind::ExplicitX;
  if (functionKind() != freeLetterKind) return valueInDomain(knownLetter, known, out);

  Expression difference;
  if (parseRelation(difference, graphmodel::composeFormula({"(", first.text(), ")-", number}), x, y) != ok)
    return invalidExpression;
  int status = newtonRoot(difference, unknown, guess, out);
  if (status == badDerivative) status = newtonRoot(difference, unknown, guess + retryOffset, out);
  if (status == ok && !inDomain(*out)) return outsideDomain;
  return status;
}

int GraphFunction::intersect(const std::string& other, double x0, double y0, double* outX,
                             double* outY) {
  if (const int refusal = refusalForKind(functionKind()); refusal != ok) return refusal;
  if (!first.isValid()) return invalidExpression;

  std::string own = first.text();
  if (functionKind() == FunctionKind::ExplicitY) own += "-y";
  if (functionKind() == FunctionKind::ExplicitX) own += "-x";

  Expression a, b;
  if (parseRelation(a, own, 0, 0) != ok || parseRelation(b, other, 0, 0) != ok)
    return invalidExpression;
  int status = newtonRoot2D(a, b, 'x', x0, 'y', y0, outX, outY);
  if (status == badDerivative)
    status = newtonRoot2D(a, b, 'x', x0 + retryOffset, 'y', y0 + retryOffset, outX, outY);
  if (status == ok) {
    if (functionKind() == FunctionKind::ExplicitY && !inDomain(*outX)) return outsideDomain;
    if (functionKind() == FunctionKind::ExplicitX && !inDomain(*outY)) return outsideDomain;
  }
  return status;
}

int GraphFunction::optimum(double x0, double y0, double* outX, double* outY) {
  if (functionKind() == FunctionKind::Implicit) return notForImplicit;
  if (const int refusal = refusalForKind(functionKind()); refusal != ok) return refusal;
  if (!first.isValid()) return invalidExpression;

  const char letter = functionKind() == FunctionKind::ExplicitY ? 'x' : 'y';
  const double start = functionKind() == FunctionKind::ExplicitY ? x0 : y0;
  double r = 0;
  int status = newtonOptimum(first, letter, start, &r);
  if (status == badDerivative) status = newtonOptimum(first, letter, start + retryOffset, &r);
  if (status == ok) {
    double right = 0, left = 0;
    derivative1(first, letter, r + probeOffset, &right);
    derivative1(first, letter, r - probeOffset, &left);
    // A slope of the same sign on both sides: a level inflection point.
    if (std::signbit(right) == std::signbit(left)) status = notAnExtremum;
  }
  if ((status == ok || status == notAnExtremum) && !inDomain(r)) status = outsideDomain;
  if (status != ok) return status;

  double value = 0;
  // The function may be undefined at the stationary point of its formula.
  if (const int evaluation = derivativeSteps::valueAt(first, letter, r, &value); evaluation != ok)
    return evaluation;
  if (functionKind() == FunctionKind::ExplicitY) {
    *outX = r;
    *outY = value;
  } else {
    *outY = r;
    *outX = value;
  }
  return ok;
}
