/*
 * Evaluates a parsed token list with a stack machine, over doubles or over intervals: the template
 * runMachine holds the control flow, and RealSide or IntervalSide supplies the values, arithmetic
 * and result codes. Operators wait on a stack until one of no higher precedence arrives, and named
 * functions and bare parentheses share one closing step that applies the function on top. The
 * angle mode is read once per run; in degree mode two flag stacks follow the function stack, each
 * push and pop paired with the function stack's.
 */
#include "expression/testsupport/referenceMachine.h"

#include <cmath>
#include <deque>

#include "expression/angleMode.h"
#include "expression/degreeFactors.h"
#include "expression/operatorClasses.h"

namespace {

// Serves as the function of a bare parenthesis on the interval side.
Interval intervalIdentityByValue(Interval x) { return intervalIdentity(x); }

struct RealSide {
  using Value = double;
  using Function = RealFunction;
  static double number(const Token& t) { return t.number; }
  static double zero() { return 0; }
  static Function function(const Token& t) { return t.realFunction; }
  static Function plain() { return identity; }
  static double factorialOf(double x) { return factorial(x); }
  static double negate(double b) { return -b; }
  static double binary(char op, double a, double b) {
    switch (op) {
      case '+': return a + b;
      case '-': return a - b;
      case '*': return a * b;
      case '/': return a / b;
      default: return realPower(a, b);
    }
  }
  static double toRadians(double x) { return x * degreeFactor; }
  static double toDegrees(double r) { return r * radianFactor; }
  // An infinite result gives -3, NaN gives -4 and anything else 0.
  static int code(double v) { return std::isinf(v) ? -3 : std::isnan(v) ? -4 : 0; }
};

struct IntervalSide {
  using Value = Interval;
  using Function = IntervalFunction;
  // A numeral becomes a point interval of zero width.
  static Interval number(const Token& t) { return Interval::point(t.number); }
  static Interval zero() { return Interval(0, 0); }
  static Function function(const Token& t) { return t.intervalFunction; }
  static Function plain() { return intervalIdentityByValue; }
  static Interval factorialOf(Interval x) { return intervalFactorial(x); }
  static Interval negate(Interval b) { return -b; }
  static Interval binary(char op, Interval a, Interval b) {
    switch (op) {
      case '+': return a + b;
      case '-': return a - b;
      case '*': return a * b;
      case '/': return a / b;
      default: return intervalPower(a, b);
    }
  }
  static Interval toRadians(Interval x) { return x * degreeFactor; }
  static Interval toDegrees(Interval r) { return r * radianFactor; }
  // -3 goes only to infinity class 1, which the interval tests give to [-inf,inf] and [inf,inf],
  // and -4 only to two NaN bounds; one infinite or NaN bound gives 0.
  static int code(Interval v) { return v.infinityClass() == 1 ? -3 : v.nanClass() == 1 ? -4 : 0; }
};

template <typename Side>
int runMachine(std::vector<Token> tokens, const typename Side::Value letters[26], typename Side::Value* out) {
  using Value = typename Side::Value;
  // An empty list returns -5 without writing to out.
  if (tokens.empty()) return -5;
  // The trailing '=' has precedence 0, so it applies every operator still waiting before the loop
  // ends.
  tokens.push_back(Token('='));
  const bool degrees = angleMode == 1;

  std::deque<Value> values;
  std::deque<char> operators;
  std::deque<typename Side::Function> functions;
  std::deque<bool> trigFlags, inverseTrigFlags;

  // A missing operand counts as zero, so a minus with nothing on the stack negates 0. A unary
  // minus takes one value and the others take two, b popped before a so that a - b keeps its
  // order; any other character consumes both and pushes nothing.
  const auto apply = [&](char t) {
    Value b = Side::zero(), a = Side::zero();
    if (!values.empty()) {
      b = values.back();
      values.pop_back();
    }
    if (isUnaryMinus(t)) {
      values.push_back(Side::negate(b));
      return;
    }
    if (!values.empty()) {
      a = values.back();
      values.pop_back();
    }
    if (t == '+' || t == '-' || t == '*' || t == '/' || t == '^') values.push_back(Side::binary(t, a, b));
  };
  // Runs for named functions and bare parentheses alike, the function on top being the identity
  // for a bare one. In degree mode the argument goes to radians before a trig function and the
  // result back to degrees after an inverse one.
  const auto closeParenthesis = [&] {
    Value x = Side::zero();
    if (!values.empty()) {
      x = values.back();
      values.pop_back();
    }
    const auto f = functions.back();
    if (degrees) {
      if (trigFlags.back()) x = Side::toRadians(x);
      Value r = f(x);
      if (inverseTrigFlags.back()) r = Side::toDegrees(r);
      trigFlags.pop_back();
      inverseTrigFlags.pop_back();
      values.push_back(r);
    } else {
      values.push_back(f(x));
    }
    functions.pop_back();
    // Pops the '(' marker pushed when the parenthesis or function opened.
    operators.pop_back();
  };
  const auto operatorStep = [&](char k) {
    // A factorial rewrites the top value at once and never waits on the stack.
    if (isFactorial(k)) {
      if (!values.empty()) values.back() = Side::factorialOf(values.back());
      return;
    }
    if (k == '(') {
      operators.push_back('(');
      // The identity lets closeParenthesis treat a bare '(' like a function call; in degree mode
      // the flags are pushed so that the flag stacks stay as deep as the function stack.
      functions.push_back(Side::plain());
      if (degrees) {
        trigFlags.push_back(false);
        inverseTrigFlags.push_back(false);
      }
      return;
    }
    while (!operators.empty()) {
      const char t = operators.back();
      // Only a strictly higher incoming precedence stops the unwinding, so on equal precedence the
      // earlier operator is applied first: 8-3-2 gives 3 and 2^3^2 gives 64.
      if (precedence(k) > precedence(t)) break;
      // An incoming unary minus applies nothing, so in 2^-x it waits above '^', and stacked
      // minuses wait in turn.
      if (isUnaryMinus(k)) break;
      // A ')' stops at its matching '(' and closes it; the ')' itself is never pushed.
      if (t == '(' && k == ')') {
        closeParenthesis();
        return;
      }
      apply(t);
      operators.pop_back();
    }
    if (k != ')') operators.push_back(k);
  };

  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const Token& token = tokens[i];
    switch (token.kind) {
      case numberToken: values.push_back(Side::number(token)); break;
      // Letters index the 26-entry table from 'a'.
      case letterToken: values.push_back(letters[token.letter - 'a']); break;
      case functionToken:
        functions.push_back(Side::function(token));
        if (degrees) {
          trigFlags.push_back(token.trig);
          inverseTrigFlags.push_back(token.inverseTrig);
        }
        operators.push_back('(');
        // The '(' that follows a function name is skipped, as the one pushed above already stands
        // for it.
        if (i + 1 < tokens.size() && tokens[i + 1] == Token('(')) ++i;
        break;
      case operatorToken:
      case parenthesisToken: operatorStep(token.op); break;
      default: break;
    }
  }
  // Values below the top are ignored; -2 means no value was produced.
  if (values.empty()) return -2;
  *out = values.back();
  return Side::code(*out);
}

}  // namespace

int referenceEvaluate(std::vector<Token> tokens, const double values[26], double* out) {
  return runMachine<RealSide>(std::move(tokens), values, out);
}

int referenceEvaluateInterval(std::vector<Token> tokens, const Interval ranges[26], Interval* out) {
  return runMachine<IntervalSide>(std::move(tokens), ranges, out);
}
