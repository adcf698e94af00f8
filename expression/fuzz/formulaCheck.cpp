/*
 * Holds the expression code to its promises for one arbitrary byte string, parsed with five
 * declared letters in linear and in ordinary mode. A refusal must give a position in range,
 * invalidity, no tokens, evaluation code -5 with the output untouched, and a linear refusal too.
 * An accepted formula must give tokens of the shapes the evaluators rely on. For two sets of
 * values and ranges, evaluate and evaluateInterval must then match the reference machine bit for
 * bit in angle modes 0 and 1, a copy must agree, and the tokens must stay unchanged.
 */
#include "expression/fuzz/formulaCheck.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <vector>

#include "expression/angleModeScope.h"
#include "expression/expression.h"
#include "expression/testsupport/referenceMachine.h"

namespace {

// Only these letters are declared, so any other variable letter is refused; index i also selects
// column i of the value and range sets.
constexpr char declaredLetters[] = {'x', 'y', 't', 'a', 'n'};

// Any two NaNs count as equal whatever their bits; otherwise the bytes must match, so 0 and -0
// differ.
bool sameBits(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::memcmp(&a, &b, sizeof a) == 0;
}
bool sameBits(const Interval& a, const Interval& b) {
  return sameBits(a.lower(), b.lower()) && sameBits(a.upper(), b.upper());
}

bool isPendingOperator(const Token& t) { return t.kind == operatorToken && t.op != '!'; }
bool endsOperand(const Token& t) {
  return t.kind == numberToken || t.kind == letterToken || t == Token(')') || t == Token('!');
}

// What a successful parse promises the evaluators.
std::string checkTokenPromises(const std::vector<Token>& tokens) {
  if (tokens.empty()) return "valid parse without tokens";
  // Counts open parentheses; going below zero means a ")" came before its "(".
  int depth = 0;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    const Token* before = i > 0 ? &tokens[i - 1] : nullptr;
    if (t.kind != numberToken && t.kind != operatorToken && t.kind != letterToken && t.kind != functionToken &&
        t.kind != parenthesisToken)
      return "token of kind " + std::to_string(t.kind);
    // Every function, named or implied, must be followed directly by "(".
    if (t.kind == functionToken && (i + 1 == tokens.size() || !(tokens[i + 1] == Token('('))))
      return "function without its parenthesis";
    if (t == Token('(')) ++depth;
    if (t == Token(')')) {
      if (--depth < 0) return "unbalanced ')'";
      if (before && *before == Token('(')) return "empty parentheses";
      if (before && isPendingOperator(*before)) return "operator before ')'";
    }
    // A unary minus may follow only "(" or an operator still waiting for its operand.
    if (t == Token('_') && before && !(*before == Token('(')) && !isPendingOperator(*before))
      return "unary minus after an operand";
    if ((t == Token('-') || t == Token('!')) && (!before || !endsOperand(*before)))
      return "binary minus or factorial without an operand";
    if (t.kind == operatorToken && t.op != '_' && t.op != '-' && t.op != '!' &&
        (!before || *before == Token('(') || isPendingOperator(*before)))
      return "operator without a left operand";
  }
  if (depth != 0) return "unbalanced '('";
  if (isPendingOperator(tokens.back())) return "ends in an operator";
  return {};
}

std::string describe(const char* what, int mode, int code, int expectedCode) {
  std::ostringstream out;
  out << what << " differs from the plain machine in angle mode " << mode << ": code " << code << ", expected "
      << expectedCode;
  return out.str();
}

std::string checkEvaluation(Expression& expression, const double values[26], const Interval ranges[26]) {
  const std::vector<Token> before = expression.tokens();
  // Each angle mode is set for one pass by a scope object. Outputs start at 0.25 and [0.25, 0.5],
  // so a result left unwritten on both sides still compares equal.
  for (int mode : {0, 1}) {
    const AngleModeScope angle(mode);
    double value = 0.25, expected = 0.25;
    const int code = expression.evaluate(&value);
    const int expectedCode = referenceEvaluate(before, values, &expected);
    if (code != expectedCode || !sameBits(value, expected)) return describe("evaluate", mode, code, expectedCode);

    Interval range(0.25, 0.5), expectedRange(0.25, 0.5);
    const int intervalCode = expression.evaluateInterval(&range);
    const int expectedIntervalCode = referenceEvaluateInterval(before, ranges, &expectedRange);
    if (intervalCode != expectedIntervalCode || !sameBits(range, expectedRange))
      return describe("evaluateInterval", mode, intervalCode, expectedIntervalCode);

    // A copy carries the same variables, so its result must match bit for bit.
    Expression copy = expression;
    double copied = 0.25;
    if (copy.evaluate(&copied) != code || !sameBits(copied, value)) return "a copy evaluates differently";
  }
  if (!(expression.tokens() == before)) return "evaluation changed the tokens";
  return {};
}

}  // namespace

std::string checkFormula(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  Expression linear;
  for (char letter : declaredLetters) linear.setVariable(letter, 0.0);
  linear.parse(text, 1);

  Expression expression;
  for (char letter : declaredLetters) expression.setVariable(letter, 0.0);
  const int result = expression.parse(text, 0);
  // Valid codes run from -1 up to size + 1, the position just past the end.
  if (result > static_cast<int>(size) + 1 || result < -1) return "position out of range";
  if ((result == 0) != expression.isValid()) return "validity disagrees with the result";
  if (result != 0) {
    double untouched = 0.25;
    if (!expression.tokens().empty()) return "refusal left tokens";
    if (expression.evaluate(&untouched) != -5 || untouched != 0.25) return "refused formula evaluates";
    // Linear mode accepts a subset of the ordinary language, so it must refuse whatever the
    // ordinary parse refuses.
    if (linear.isValid()) return "linear mode accepts what the ordinary syntax refuses";
    return {};
  }
  if (std::string problem = checkTokenPromises(expression.tokens()); !problem.empty()) return problem;

  constexpr double inf = std::numeric_limits<double>::infinity();
  // Column i belongs to declaredLetters[i]; set 0 gives x = 0.5, y = -2, t = 3, a = 0, n = 1.
  const double valueSets[][5] = {{0.5, -2, 3, 0, 1}, {-1.5, 0, 1e308, -7, 2.5}};
  const Interval rangeSets[][5] = {
      {Interval(1, 2), Interval(-1, 1), Interval(0, 0.5), Interval(-3, -2), Interval(5, inf)},
      {Interval(-inf, inf), Interval(0, 0), Interval(-0.5, 0.25), Interval(10, 1e300), Interval(-2, 2)}};
  for (int set = 0; set < 2; ++set) {
    // Letters never set keep value 0 in the reference arrays.
    double values[26] = {};
    Interval ranges[26];
    for (int i = 0; i < 5; ++i) {
      const char letter = declaredLetters[i];
      // The same numbers go into the expression and into the reference arrays at the letter's
      // index, letter - 'a'.
      expression.setVariable(letter, valueSets[set][i]);
      expression.setVariable(letter, rangeSets[set][i]);
      values[letter - 'a'] = valueSets[set][i];
      ranges[letter - 'a'] = rangeSets[set][i];
    }
    if (std::string problem = checkEvaluation(expression, values, ranges); !problem.empty()) return problem;
  }
  return {};
}
