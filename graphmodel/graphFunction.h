#pragma once

// One typed equation, or one pair of them, in the form the engine computes
// with: the texts as typed, the normalised sides, the kind, the parsed right
// sides and an optional domain of the free variable.

#include <string>

#include "coordsys/plotGeometry.h"
#include "expression/expression.h"
#include "graphmodel/functionKind.h"
#include "graphmodel/yieldCallback.h"

class dataSet;

class GraphFunction {
 public:
  GraphFunction() = default;
  // Copies are member-wise. Evaluating the domain texts again would give a
  // copy the angle mode of the moment it is made, and a list that grows after
  // a switch between degrees and radians would change its stored domains.
  GraphFunction(const GraphFunction&) = default;
  GraphFunction& operator=(const GraphFunction&) = default;

  // Classifies and parses one equation. Returns the FunctionKind (1, 2, 3, 4
  // or 6), -1 without '=' or -2 for a second '=' or a parse error; the error
  // position is then in errorPosition1().
  int set(std::string text);
  // The same for a pair "x = f(t); y = g(t)" or "dx/dt = ...; dy/dt = ...".
  // Returns 5 or 7, -1, -2 (the first typed text is at fault), -6 (neither
  // kind of pair) or -7 (the second typed text is at fault).
  int setPair(std::string text1, std::string text2);

  // The kind as its code (0 before classification), and typed.
  int kind() const { return kind_; }
  FunctionKind functionKind() const { return functionKindOf(kind_); }
  // Where the first or second typed text failed: the 0-based index of a
  // second '=', or the 1-based position of a parse error in that text.
  int errorPosition1() const { return errorPosition1_; }
  int errorPosition2() const { return errorPosition2_; }
  std::string text1() const { return text1_; }
  std::string text2() const { return text2_; }
  std::string lhs1() const { return lhs1_; }
  std::string rhs1() const { return rhs1_; }
  std::string lhs2() const { return lhs2_; }
  std::string rhs2() const { return rhs2_; }

  // Domain of the free variable (x, y or t). Each bound is a formula without
  // variables, evaluated once when it is set; a bound that does not evaluate
  // to a finite number is dropped, and a pair that is no range drops both.
  // True only when both bounds were set.
  bool setDomain(std::string minText, std::string maxText);
  bool setDomainMin(std::string text);
  bool setDomainMax(std::string text);
  std::string domainMinText() const { return minText_; }
  std::string domainMaxText() const { return maxText_; }
  bool hasMin() const { return hasMin_; }
  bool hasMax() const { return hasMax_; }
  double domainMin() const { return domainMin_; }
  double domainMax() const { return domainMax_; }
  // Inclusive bounds; every value (NaN too) lies in an empty domain.
  bool inDomain(double x) const;

  // Samples the function from `from` to `to` in steps of `step` and appends
  // one run per connected piece to curve->runs. `mode` is a PlotType from 1
  // to 4. Returns 0 or a negative engine status.
  int computeCurve(double from, double to, double step, dataSet* curve, int mode);

  // Draws a relation F(x, y) = 0 over the view as one run of dots, one per
  // finest quadtree cell (under half a pixel) where the relation may hold.
  // `keepGoing` is asked before each cell of depth 4; false stops the walk,
  // keeping the dots found. Returns 0, -9, -8 (not Implicit) or -10.
  int computeImplicit(double xmin, double xmax, double ymin, double ymax, int cols, int rows,
                      dataSet* curve, YieldCallback keepGoing);
  // The same, adding the count of interval evaluations made to
  // *intervalEvaluations, for measuring the walk.
  int computeImplicit(double xmin, double xmax, double ymin, double ymax, int cols, int rows,
                      dataSet* curve, YieldCallback keepGoing, long long* intervalEvaluations);

  // One two-point run per grid point, with the slope of dy/dx = f(x, y) (or
  // of a system's dy/dt over dx/dt) there. Returns 0, -9 or -10.
  int computeSlopeField(double xmin, double xmax, double ymin, double ymax, int cols, int rows,
                        dataSet* curve);

  // Point tools. Results go to the out-parameters; 0 or a negative status.
  int slope(double x, double* out, bool secondOrder);
  int parametricSlope(double t, double* outX, double* outY, bool secondOrder);
  int xIntercept(double guess, double* out);
  int yIntercept(double guess, double* out);
  int solveX(double guess, double y, double* out);
  int solveY(double guess, double x, double* out);
  // A common point with the curve `other` = 0, a formula text in x and y.
  int intersect(const std::string& other, double x0, double y0, double* outX, double* outY);
  int optimum(double x0, double y0, double* outX, double* outY);

  // The integral over [a, b] in n intervals: type 0 left, 1 midpoint, 2
  // right Riemann sum, 3 Simpson, 4 trapezoid; `area` integrates |f|.
  int definiteIntegral(double a, double b, int n, double* out, int type, bool area);
  // A Riemann sum (types 0 to 2 only) as definiteIntegral computes it, with
  // the samples it took appended to `samples` as (x, f(x)): the points and
  // values of the bars that show it.
  int riemannSumWithSamples(double a, double b, int n, double* out, int type, bool area, polyline* samples);

  // The solution curve through (x0, y0): method 0 Runge-Kutta in x, 1
  // Runge-Kutta along the arc, 2 Euler. Appends its runs to curve->runs.
  int integrate(double x0, double y0, dataSet* curve, double step, int steps,
                bool bothDirections, int method);

  // Rewrites a linear equation in x and y, typed in any arrangement, into
  // y = m*x+b or x = c; leaves both sides untouched when it cannot.
  static void rewriteLinear(std::string& lhs, std::string& rhs);
  // Adds the terms of one side, times sideSign, to the coefficient sums of x,
  // y and the constants. False refuses the rewrite.
  static bool readLinearSide(const char* side, int sideSign, double* cx, double* cy, double* c0);
  // Adds one closed term to its sum. `number`, `factor` and `dividend` point
  // at the pending numbers in the side's text (null when absent).
  static bool addLinearTerm(double* target, const char* number, const char* factor,
                            const char* dividend, int sideSign, int termSign, bool constantTerm);

  int id = 0;          // the function list's id of the record
  Expression first;    // the parsed right side of the (first) equation
  Expression second;   // the parsed right side of a pair's second equation

 private:
  int valueInDomain(char letter, double at, double* out);
  // 0 when the integral rules can take `first`, else the status that refuses it.
  int integralRefusal() const;
  // solveX and solveY: the value of `unknown` ('x' or 'y') where the other
  // letter is `known`, searched from `guess`.
  int solveFor(char unknown, double guess, double known, double* out);

  int kind_ = 0;
  int errorPosition1_ = 0;
  int errorPosition2_ = 0;
  std::string text1_;
  std::string text2_;
  std::string lhs1_;
  std::string rhs1_;
  std::string lhs2_;
  std::string rhs2_;
  bool hasMin_ = false;
  bool hasMax_ = false;
  double domainMin_ = 0;
  double domainMax_ = 0;
  std::string minText_;
  std::string maxText_;
};
