// Domains of the free variable: optional bounds typed as formulas.

#include <string>

#include "graphmodel/graphFunction.h"

namespace {

// The value of a bound's formula, or false when it is empty, does not parse
// or does not evaluate to a finite number. No variable is declared, so a
// bound cannot refer to one.
bool evaluateBound(Expression& scratch, const std::string& text, double* value) {
  if (scratch.parse(text, 0) != 0) return false;
  return scratch.evaluate(value) == 0;
}

}  // namespace

bool GraphFunction::setDomain(std::string minText, std::string maxText) {
  Expression scratch;
  bool result = true;

  double value = 0;
  hasMin_ = evaluateBound(scratch, minText, &value);
  domainMin_ = hasMin_ ? value : 0;
  minText_ = hasMin_ ? minText : std::string();
  result = result && hasMin_;

  hasMax_ = evaluateBound(scratch, maxText, &value);
  domainMax_ = hasMax_ ? value : 0;
  maxText_ = hasMax_ ? maxText : std::string();
  result = result && hasMax_;

  if (hasMin_ && hasMax_ && domainMin_ >= domainMax_) {
    hasMin_ = hasMax_ = false;
    domainMin_ = domainMax_ = 0;
    minText_.clear();
    maxText_.clear();
    result = false;
  }
  return result;
}

bool GraphFunction::setDomainMin(std::string text) { return setDomain(text, maxText_); }

bool GraphFunction::setDomainMax(std::string text) { return setDomain(minText_, text); }

bool GraphFunction::inDomain(double x) const {
  if (hasMin_ && !(x >= domainMin_)) return false;
  if (hasMax_ && !(x <= domainMax_)) return false;
  return true;
}
