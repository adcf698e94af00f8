#pragma once

// One typed equation, or one pair of them, in the form the engine computes
// with: the texts as typed, the normalised sides, the kind, the parsed right
// sides and an optional domain of the free variable.

#include <string>

#include "expression/expression.h"
#include "graphmodel/functionKind.h"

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

  int kind() const { return kind_; }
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
