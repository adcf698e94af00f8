#pragma once

// The functions the user has plotted, under ids counted from 1, and the one
// way the application reaches the engine: every computation names a function
// by its id and is forwarded to it. Ids of removed functions are not handed
// out again until the list is cleared.

#include <string>
#include <vector>

#include "graphmodel/graphFunction.h"
#include "graphmodel/yieldCallback.h"

class dataSet;

class FunctionList {
 public:
  FunctionList() = default;

  // The new id (> 0), or -1 (no '='), -2 (second '=' or parse error; see
  // errorPosition()). A failure consumes no id.
  int add(const std::string& text);
  // The same for a pair; also -6 (neither kind of pair) and -7 (the second
  // text is at fault).
  int addPair(const std::string& text1, const std::string& text2);
  bool remove(int id);
  void clear();
  int count() const { return static_cast<int>(functions_.size()); }
  int indexOf(int id) const;
  // Meaningful only right after add or addPair returned -2 or -7.
  int errorPosition() const { return errorPosition_; }

  // An unknown id: kind -1, texts "", and the setters do nothing.
  int kind(int id) const;
  void setDomain(int id, const std::string& minText, const std::string& maxText);
  void setDomainMin(int id, const std::string& text);
  void setDomainMax(int id, const std::string& text);
  std::string domainMinText(int id) const;
  std::string domainMaxText(int id) const;

  // Curves: -9 for an unknown id.
  int computeCurve(int id, double from, double to, double step, dataSet* curve, int mode);
  int computeImplicit(int id, double xmin, double xmax, double ymin, double ymax, int cols, int rows,
                      dataSet* curve, YieldCallback keepGoing);
  int computeSlopeField(int id, double xmin, double xmax, double ymin, double ymax, int cols,
                        int rows, dataSet* curve);

  // Tools: -1 for an unknown id.
  int slope(int id, double x, double* out, bool second);
  int parametricSlope(int id, double t, double* outX, double* outY, bool second);
  int xIntercept(int id, double guess, double* outX);
  int yIntercept(int id, double guess, double* outY);
  int solveX(int id, double guess, double y, double* outX);
  int solveY(int id, double guess, double x, double* outY);
  int optimum(int id, double x0, double y0, double* outX, double* outY);
  int integrate(int id, double x0, double y0, dataSet* curve, double step, int steps,
                bool bothDirections, int method);
  int definiteIntegral(int id, double a, double b, int n, double* out, int type, bool area);
  // A Riemann sum with the samples it took, for the bars that show it.
  int riemannSumWithSamples(int id, double a, double b, int n, double* out, int type, bool area,
                            polyline* samples);
  // A common point of function id1 with the curve of function id2, which
  // must be y = f(x), x = g(y) or a relation; id2's domain is applied too.
  int intersect(int id1, int id2, double x0, double y0, double* outX, double* outY);

 private:
  GraphFunction* find(int id);
  const GraphFunction* find(int id) const;

  int nextId_ = 0;
  std::vector<GraphFunction> functions_;
  int errorPosition_ = 0;
};
