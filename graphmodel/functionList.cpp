/*
 * Keeps the plotted functions and forwards each request by id. add and addPair classify a fresh
 * GraphFunction and store a copy only on success. find maps an id to its entry by linear search,
 * and each forwarder returns its own code for an unknown id. Error positions are copied into the
 * list at add time because the rejected function is discarded. intersect turns the second function
 * into a relation text whose zeros form its curve, and hands that text to the first function's
 * search.
 */
#include "graphmodel/functionList.h"

#include "graphmodel/engineStatus.h"

namespace {

using namespace engineStatus;

// These codes coincide with engine codes: -1 equals noEqualSign and badArgument, and -9 equals
// invalidExpression. The code alone therefore does not tell an unknown id from a failed
// computation.
constexpr int unknownFunction = -1;
constexpr int unknownCurve = -9;

}  // namespace

int FunctionList::add(const std::string& text) {
  GraphFunction function;
  const int result = function.set(text);
  // set returns a positive kind code on success, and zero or a negative status otherwise. Only a
  // parse error carries a position; other failures leave errorPosition_ as it was.
  if (result <= 0) {
    if (result == parseError) errorPosition_ = function.errorPosition1();
    return result;
  }
  // The id is taken only after success, so a failure consumes none. Ids keep rising across
  // removals: add, add, remove(1), add returns 3.
  function.id = ++nextId_;
  // push_back may reallocate the vector, so a pointer obtained earlier from find must not be kept
  // across an add.
  functions_.push_back(function);
  return nextId_;
}

int FunctionList::addPair(const std::string& text1, const std::string& text2) {
  GraphFunction function;
  const int result = function.setPair(text1, text2);
  if (result <= 0) {
    // The two parse errors point into different texts: -2 takes the first text's position, -7 the
    // second's.
    if (result == parseError) errorPosition_ = function.errorPosition1();
    if (result == secondParseError) errorPosition_ = function.errorPosition2();
    return result;
  }
  function.id = ++nextId_;
  functions_.push_back(function);
  return nextId_;
}

bool FunctionList::remove(int id) {
  const int index = indexOf(id);
  if (index < 0) return false;
  // Erasing shifts the later entries down, so pointers returned earlier by find no longer refer to
  // the same function.
  functions_.erase(functions_.begin() + index);
  return true;
}

void FunctionList::clear() {
  functions_.clear();
  // Resetting nextId_ makes the next add return 1 again; errorPosition_ is left as it was.
  nextId_ = 0;
}

// Linear search in insertion order. Each id comes from a fresh increment since the last clear, so
// the first match is the only one.
int FunctionList::indexOf(int id) const {
  for (std::size_t i = 0; i < functions_.size(); ++i)
    if (functions_[i].id == id) return static_cast<int>(i);
  return -1;
}

GraphFunction* FunctionList::find(int id) {
  const int index = indexOf(id);
  return index < 0 ? nullptr : &functions_[index];
}

const GraphFunction* FunctionList::find(int id) const {
  const int index = indexOf(id);
  return index < 0 ? nullptr : &functions_[index];
}

// -1 for an unknown id, otherwise the function's stored kind code.
int FunctionList::kind(int id) const {
  const GraphFunction* f = find(id);
  return f ? f->kind() : unknownFunction;
}

// The setters drop GraphFunction's bool result, so a rejected bound shows only as an empty text
// from domainMinText or domainMaxText.
void FunctionList::setDomain(int id, const std::string& minText, const std::string& maxText) {
  if (GraphFunction* f = find(id)) f->setDomain(minText, maxText);
}

void FunctionList::setDomainMin(int id, const std::string& text) {
  if (GraphFunction* f = find(id)) f->setDomainMin(text);
}

void FunctionList::setDomainMax(int id, const std::string& text) {
  if (GraphFunction* f = find(id)) f->setDomainMax(text);
}

std::string FunctionList::domainMinText(int id) const {
  const GraphFunction* f = find(id);
  return f ? f->domainMinText() : std::string();
}

std::string FunctionList::domainMaxText(int id) const {
  const GraphFunction* f = find(id);
  return f ? f->domainMaxText() : std::string();
}

// Curve requests answer an unknown id with -9; the tools below answer with -1.
int FunctionList::computeCurve(int id, double from, double to, double step, dataSet* curve,
                               int mode) {
  GraphFunction* f = find(id);
  return f ? f->computeCurve(from, to, step, curve, mode) : unknownCurve;
}

int FunctionList::computeImplicit(int id, double xmin, double xmax, double ymin, double ymax,
                                  int cols, int rows, dataSet* curve, YieldCallback keepGoing) {
  GraphFunction* f = find(id);
  return f ? f->computeImplicit(xmin, xmax, ymin, ymax, cols, rows, curve, keepGoing)
           : unknownCurve;
}

int FunctionList::computeSlopeField(int id, double xmin, double xmax, double ymin, double ymax,
                                    int cols, int rows, dataSet* curve) {
  GraphFunction* f = find(id);
  return f ? f->computeSlopeField(xmin, xmax, ymin, ymax, cols, rows, curve) : unknownCurve;
}

int FunctionList::slope(int id, double x, double* out, bool second) {
  GraphFunction* f = find(id);
  return f ? f->slope(x, out, second) : unknownFunction;
}

int FunctionList::parametricSlope(int id, double t, double* outX, double* outY, bool second) {
  GraphFunction* f = find(id);
  return f ? f->parametricSlope(t, outX, outY, second) : unknownFunction;
}

int FunctionList::xIntercept(int id, double guess, double* outX) {
  GraphFunction* f = find(id);
  return f ? f->xIntercept(guess, outX) : unknownFunction;
}

int FunctionList::yIntercept(int id, double guess, double* outY) {
  GraphFunction* f = find(id);
  return f ? f->yIntercept(guess, outY) : unknownFunction;
}

int FunctionList::solveX(int id, double guess, double y, double* outX) {
  GraphFunction* f = find(id);
  return f ? f->solveX(guess, y, outX) : unknownFunction;
}

int FunctionList::solveY(int id, double guess, double x, double* outY) {
  GraphFunction* f = find(id);
  return f ? f->solveY(guess, x, outY) : unknownFunction;
}

int FunctionList::optimum(int id, double x0, double y0, double* outX, double* outY) {
  GraphFunction* f = find(id);
  return f ? f->optimum(x0, y0, outX, outY) : unknownFunction;
}

int FunctionList::integrate(int id, double x0, double y0, dataSet* curve, double step, int steps,
                            bool bothDirections, int method) {
  GraphFunction* f = find(id);
  return f ? f->integrate(x0, y0, curve, step, steps, bothDirections, method) : unknownFunction;
}

int FunctionList::definiteIntegral(int id, double a, double b, int n, double* out, int type,
                                   bool area) {
  GraphFunction* f = find(id);
  return f ? f->definiteIntegral(a, b, n, out, type, area) : unknownFunction;
}

int FunctionList::riemannSumWithSamples(int id, double a, double b, int n, double* out, int type, bool area,
                                        polyline* samples) {
  GraphFunction* f = find(id);
  return f ? f->riemannSumWithSamples(a, b, n, out, type, area, samples) : unknownFunction;
}

// The two ids may be the same function. The second is only read, for its texts, kind and domain.
int FunctionList::intersect(int id1, int id2, double x0, double y0, double* outX, double* outY) {
  GraphFunction* f = find(id1);
  const GraphFunction* other = find(id2);
  if (!f || !other) return unknownFunction;

  // Each case builds a text that is zero exactly on the second curve. For y = 3*x it is "3*x-y",
  // and for x = y^2 it is "y^2-x". An implicit function, already joined to "rhs-(lhs)" with lhs
  // "0" by classification, becomes "...-(0)".
  std::string relation;
  switch (other->functionKind()) {
    case FunctionKind::ExplicitY:
      relation = other->rhs1() + "-y";
      break;
    case FunctionKind::ExplicitX:
      relation = other->rhs1() + "-x";
      break;
    case FunctionKind::Implicit:
      relation = other->rhs1() + "-(" + other->lhs1() + ")";
      break;
    case FunctionKind::Polar:
      return notForPolar;
    case FunctionKind::Parametric:
      return notForParametric;
    default:  // a differential equation has no curve of its own
      return wrongKind;
  }
  // An empty right side would leave "-y", a different curve.
  if (!other->first.isValid()) return invalidExpression;

  // A failure of the first function's search passes through unchanged. Only a found point is
  // checked against the second function's domain.
  const int status = f->intersect(relation, x0, y0, outX, outY);
  if (status != ok) return status;
  // The domain bounds the second function's free variable: x for y = f(x) and y for x = g(y),
  // while an implicit relation gets no domain check. A point outside still gives outsideDomain,
  // although outX and outY have already been written.
  if (other->functionKind() == FunctionKind::ExplicitY && !other->inDomain(*outX)) return outsideDomain;
  if (other->functionKind() == FunctionKind::ExplicitX && !other->inDomain(*outY)) return outsideDomain;
  return ok;
}
