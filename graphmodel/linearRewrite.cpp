// Linear equations in x and y, typed in any arrangement, become explicit ones
// (y = m*x+b, or x = c), so that they are sampled as functions and the tools
// for functions apply to them.
//
// The reader accepts only term forms whose value it reads exactly as the
// formula language does. Where the language reads a product ('x y', '2 3x',
// '2x3', two '*' in a term) or something else ('- -3', a trailing sign), the
// rewrite is refused and the exact parsed formula is drawn instead.

#include <cmath>
#include <string>
#include <utility>

#include "graphmodel/formulaNumber.h"
#include "graphmodel/graphFunction.h"
#include "platform/asciiText.h"
#include "platform/numberText.h"

namespace {

bool isNumeralCharacter(char c) { return platform::isDigit(c) || c == '.'; }
bool isLinearLetter(char c) { return c == 'x' || c == 'y'; }
bool isSign(char c) { return c == '+' || c == '-'; }

// The number written from `start` by its run of digits and points, read as
// the language reads it (a second point ends it). False for a lone point.
bool readNumeral(const char* start, double* value) {
  const char* end = start;
  while (isNumeralCharacter(*end)) ++end;
  return platform::parseDoublePrefix(std::string_view(start, end - start), *value) > 0;
}

}  // namespace

bool GraphFunction::addLinearTerm(double* target, const char* number, const char* factor,
                                  const char* dividend, int sideSign, int termSign,
                                  bool constantTerm) {
  double n = 0;
  double m = 0;
  double d = 0;
  if (number && !readNumeral(number, &n)) return false;
  if (factor && !readNumeral(factor, &m)) return false;
  if (dividend && !readNumeral(dividend, &d)) return false;

  double value = 1;
  if (number && factor && dividend) {
    value = dividend < factor ? n * (d / m) : (d / n) * m;
  } else if (number && factor) {
    value = n * m;
  } else if (number && dividend) {
    value = d / n;
  } else if (number) {
    value = n;
  } else if (factor && !dividend) {
    if (constantTerm) return false;
    value = m;
  } else if (dividend) {
    return false;
  } else if (constantTerm) {
    return true;  // nothing pending: a sign only
  }
  *target += value * termSign * sideSign;
  return true;
}

bool GraphFunction::readLinearSide(const char* side, int sideSign, double* cx, double* cy,
                                   double* c0) {
  const char* number = nullptr;
  const char* factor = nullptr;
  const char* dividend = nullptr;
  int termSign = 1;
  char previous = 0;  // the last character that is not a blank

  for (const char* p = side; *p != '\0'; ++p) {
    const char c = *p;
    if (c == ' ') continue;
    if (isNumeralCharacter(c)) {
      // A numeral after a letter, or after another numeral and a blank, is a
      // factor of a product in the language, not a term of its own.
      if (!number) {
        if (isLinearLetter(previous)) return false;
        number = p;
      } else if (p[-1] == ' ') {
        return false;
      }
    } else if (c == '*' || c == '/') {
      if (!number) return false;
      const char*& slot = c == '*' ? factor : dividend;
      if (slot) return false;  // the language multiplies all of them
      slot = number;
      number = nullptr;
    } else if (isSign(c)) {
      if (isSign(previous)) return false;  // '- -3' is +3 in the language
      if (!addLinearTerm(c0, number, factor, dividend, sideSign, termSign, true)) return false;
      number = factor = dividend = nullptr;
      termSign = c == '+' ? 1 : -1;
    } else if (isLinearLetter(c)) {
      if (isLinearLetter(previous)) return false;  // 'x y' is a product
      if (!addLinearTerm(c == 'x' ? cx : cy, number, factor, dividend, sideSign, termSign, false))
        return false;
      number = factor = dividend = nullptr;
      termSign = 1;
    } else {
      return false;
    }
    previous = c;
  }
  if (isSign(previous)) return false;  // the language refuses a trailing sign
  return addLinearTerm(c0, number, factor, dividend, sideSign, termSign, true);
}

void GraphFunction::rewriteLinear(std::string& lhs, std::string& rhs) {
  if ((lhs == "y" && rhs.find('y') == std::string::npos) ||
      (lhs == "x" && rhs.find('x') == std::string::npos))
    return;

  double cx = 0;
  double cy = 0;
  double c0 = 0;
  if (!readLinearSide(lhs.c_str(), 1, &cx, &cy, &c0)) return;
  if (!readLinearSide(rhs.c_str(), -1, &cx, &cy, &c0)) return;
  if (cx == 0 && cy == 0) return;

  // Numbers are written so that they read back exactly; a coefficient that
  // overflowed leaves the equation to the parsed formula.
  if (cy == 0) {
    std::string c;
    if (!formulaNumber(-c0 / cx, &c)) return;
    lhs = 'x';
    rhs = std::move(c);
  } else if (cx == 0) {
    std::string c;
    if (!formulaNumber(-c0 / cy, &c)) return;
    lhs = 'y';
    rhs = std::move(c);
  } else {
    const double slope = -cx / cy;
    const double intercept = -c0 / cy;
    std::string m;
    std::string b;
    if (!formulaNumber(slope, &m) || !formulaNumber(intercept, &b)) return;
    lhs = 'y';
    // A negative intercept brings its own minus sign.
    rhs = graphmodel::composeFormula({m, "*x", intercept < 0 ? "" : "+", b});
  }
}
