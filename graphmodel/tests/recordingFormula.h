#pragma once

// A stand-in for a parsed formula in x and y that records where it was
// evaluated, so that tests can check how many evaluations a numeric method
// makes and at which points.

#include <cmath>
#include <functional>
#include <vector>

class RecordingFormula {
 public:
  using Function = std::function<double(double x, double y)>;

  explicit RecordingFormula(Function function) : function_(std::move(function)) {}

  // A formula that evaluates to nothing: it reports `status` (-2 no value
  // left, -5 no tokens) and writes no result, as the evaluator does.
  static RecordingFormula withoutValue(int status) {
    RecordingFormula formula([](double, double) { return 0.0; });
    formula.storesNothing_ = status;
    return formula;
  }

  bool setVariable(char letter, double value) {
    (letter == 'y' ? y : x) = value;
    return true;
  }

  int evaluate(double* out) {
    xs.push_back(x);
    ys.push_back(y);
    if (storesNothing_ != 0) return storesNothing_;
    *out = function_(x, y);
    if (std::isinf(*out)) return -3;
    if (std::isnan(*out)) return -4;
    return 0;
  }

  int evaluations() const { return static_cast<int>(xs.size()); }

  double x = 0;
  double y = 0;
  std::vector<double> xs;  // x at each evaluation, in order
  std::vector<double> ys;

 private:
  Function function_;
  int storesNothing_ = 0;
};
