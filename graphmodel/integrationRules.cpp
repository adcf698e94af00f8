#include "graphmodel/integrationRules.h"

#include <cmath>
#include <cstddef>

#include "expression/expression.h"
#include "graphmodel/derivativeSteps.h"
#include "graphmodel/engineStatus.h"

namespace {

using namespace engineStatus;

// Each interval costs an evaluation on the caller's thread; beyond this many
// the answer would not come back in reasonable time.
constexpr int maxIntervals = 10000000;

bool acceptable(double a, double b, int n) {
  return std::isfinite(a) && std::isfinite(b) && a < b && n > 0 && n <= maxIntervals;
}

// Adds up samples; the first one that fails decides the status.
class SampleSum {
 public:
  SampleSum(Expression& e, char v, bool area) : e_(e), v_(v), area_(area) {}

  double at(double x, polyline* samples = nullptr) {
    double value = 0;
    const int status = derivativeSteps::valueAt(e_, v_, x, &value);
    if (status != ok && status_ == ok) status_ = (status == infinite) ? infinite : notANumber;
    if (samples && status == ok) samples->push_back({x, value});
    return area_ ? std::fabs(value) : value;
  }
  int status() const { return status_; }

 private:
  Expression& e_;
  char v_;
  bool area_;
  int status_ = ok;
};

// Finite samples can still add up beyond the doubles.
int finish(double sum, double* out) {
  if (!std::isfinite(sum)) return infinite;
  *out = sum;
  return ok;
}

}  // namespace

int riemannSum(Expression& e, char v, double a, double b, int n, double* out, int type, bool area,
               polyline* samples) {
  if (!acceptable(a, b, n)) return badArgument;
  const double h = (b - a) / n;
  // Each point from a, not by adding h again and again: the drift would take
  // the right sum's last point past b, out of a domain that ends there.
  const double offset = type == 0 ? 0.0 : type == 1 ? 0.5 : 1.0;
  SampleSum values(e, v, area);
  if (samples) samples->reserve(samples->size() + static_cast<std::size_t>(n));
  double sum = 0;
  for (int k = 0; k < n; ++k) {
    const bool last = type == 2 && k == n - 1;
    sum += values.at(last ? b : a + (k + offset) * h, samples);
  }
  if (values.status() != ok) return values.status();
  return finish(h * sum, out);
}

int simpsonRule(Expression& e, char v, double a, double b, int n, double* out, bool area) {
  // An odd count would leave one interval out of the parabolas.
  if (!acceptable(a, b, n) || n % 2 != 0) return badArgument;
  const double h = (b - a) / n;
  SampleSum samples(e, v, area);
  const double ends = samples.at(a) + samples.at(b);
  double odd = 0;
  for (int k = 1; k <= n - 1; k += 2) odd += samples.at(k * h + a);
  double even = 0;
  for (int k = 2; k <= n - 2; k += 2) even += samples.at(k * h + a);
  if (samples.status() != ok) return samples.status();
  return finish(h / 3 * (ends + 4 * odd + 2 * even), out);
}

int trapezoidRule(Expression& e, char v, double a, double b, int n, double* out, bool area) {
  if (!acceptable(a, b, n)) return badArgument;
  const double h = (b - a) / n;
  SampleSum samples(e, v, area);
  const double ends = samples.at(a) + samples.at(b);
  double interior = 0;
  double x = a + h;
  for (int k = 1; k <= n - 1; ++k) {
    interior += samples.at(x);
    x += h;
  }
  if (samples.status() != ok) return samples.status();
  return finish(h * (ends / 2 + interior), out);
}
