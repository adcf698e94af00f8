/*
 * Checks the Expression evaluator with gtest. Tables of formulas fix the expected return codes and
 * the point or interval results: -3 with an infinity, -4 with a NaN, -2 leaving the output
 * unwritten and -5 for nothing to evaluate. Several tests compare two paths to the bit: the
 * compiled evaluators against the reference machine, over the parser table and over a sequence of
 * range changes, and the literal power forms against the general power. A replacement operator new
 * counts heap allocations for the test that a warmed-up evaluator makes none. Each case sets its
 * angle mode through an AngleModeGuard.
 */
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "expression/expression.h"
#include "expression/realFunctions.h"
#include "expression/tests/numericExpect.h"
#include "expression/tests/parserCases.h"
#include "expression/testsupport/referenceMachine.h"
#include "testing/angleModeGuard.h"

using numericExpect::inf;
using numericExpect::NaN;
using numericExpect::same;
using numericExpect::sameInterval;

namespace {

// Bumped by the replacement operator new; only the difference around a loop is read, so
// allocations made before it do not count.
std::atomic<long> allocations{0};

using wxtest::AngleModeGuard;

// The table's "x^2-y" = 1 and "2x y" = 12 follow from these values: 4 - 3 and 2 * 2 * 3.
constexpr double xValue = 2, yValue = 3;

Expression parsed(const char* text) {
  Expression expression;
  expression.setVariable('x', xValue);
  expression.setVariable('y', yValue);
  // A parse failure is reported under the text, but the expression is still returned and the test
  // goes on.
  EXPECT_EQ(expression.parse(text, 0), 0) << text;
  return expression;
}

bool sameBits(double a, double b) {
  // Any two NaNs count as equal, whatever their sign or payload; other values must match to the
  // bit, so 0.0 and -0.0 differ.
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

// Counts heap allocations, for the test that evaluation makes none. The
// replacement pairs malloc with free, which GCC cannot see across the
// replaced operators.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++allocations;
  // A zero-size request still takes one byte, so each call returns a distinct non-null pointer; a
  // failure throws, as operator new must.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

// The expected values fix the grammar. 2^3^2 gives 64, so ^ groups from the left as (2^3)^2, and
// 2^3! gives 64 because 3! = 6 is taken first. In degree mode sin 30d is about 0.00914: the d
// suffix makes 0.5236 radians, which degree mode reads as degrees again.
TEST(Evaluate, Table) {
  struct Case {
    const char* text;
    int code;
    double value;
    int mode = 0;
    // mode is the angle mode the case runs under (1 is traced as degrees), and tolerance the
    // allowed difference from value.
    double tolerance = 1e-12;
  } cases[] = {
      // Association and unary minus
      {"2^3^2", 0, 64},
      {"8/2/2", 0, 2},
      {"2-3-4", 0, -5},
      {"-2^2", 0, -4},
      {"2^-1", 0, 0.5},
      {"2^-3^2", 0, 0.001953125},
      {"2*-3", 0, -6},
      {"--3", 0, 3},
      {"5---3", 0, 2},
      {"1+--3", 0, 4},
      {"x^2-y", 0, 1},
      {"2x y", 0, 12},
      // Factorial, applied at once to the value before it
      {"3!", 0, 6, 0, 1e-9},
      {"-3!", 0, -6, 0, 1e-9},
      {"2^3!", 0, 64, 0, 1e-9},
      {"(-0.5)!", 0, 1.7724538509055159, 0, 1e-9},
      {"(-1.5)!", 0, -3.5449077018110318, 0, 1e-9},
      {"|-x|!", 0, 2, 0, 1e-9},
      // Degree mode converts only around the function whose parenthesis closes
      {"sin(90)", 0, 1, 1},
      {"sin(30)", 0, 0.5, 1},
      {"asin(1)", 0, 90, 1},
      {"atan(1)", 0, 45, 1},
      {"sin((30)+60)", 0, 1, 1},
      {"asin((0.5))", 0, 30, 1},
      {"sin(asin(0.5))", 0, 0.5, 1},
      {"sinh(1)", 0, 1.1752011936438014, 1},
      {"cos 60 + tan 45", 0, 1.5, 1},
      {"acot 1", 0, 45, 1},
      {"sin(90)", 0, 0.8939966636005579},
      {"sin 30d", 0, 0.5},
      {"sin 30d", 0, 0.00913839539, 1, 1e-9},
      // Undefined and infinite results
      {"1/0", -3, inf},
      {"-1/0", -3, -inf},
      {"0/0", -4, NaN},
      {"sqrt(-1)", -4, NaN},
      {"ln(0)", -3, -inf},
      {"0^-1", -4, NaN},
      {"(-8)^(1/3)", 0, -2, 0, 1e-12},
      {"ln(0)*0+1", -4, NaN},
      // "=" consumes what stands on either side
      {"x=2", -2, 0},
      {"(x=2)", -2, 0},
      {"(2=3)+4", 0, 4},
      {"sin(2=3)+1", 0, 1},
      // Constants
      {"e", 0, 2.718281828459045},
      {"2pi", 0, 6.283185307179586},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.mode == 1 ? " in degrees" : " in radians"));
    AngleModeGuard guard(c.mode);
    Expression expression = parsed(c.text);
    // A sentinel that shows whether evaluate wrote its output.
    double value = 1234.5;
    EXPECT_EQ(expression.evaluate(&value), c.code);
    // Code -2 must leave the sentinel, as for x=2; every other code must write the expected value
    // within the tolerance.
    if (c.code == -2)
      EXPECT_EQ(value, 1234.5);
    else
      EXPECT_TRUE(same(value, c.value, c.tolerance)) << value;
  }
}

TEST(Evaluate, NothingToEvaluateLeavesTheOutputAlone) {
  Expression fresh;
  double value = 8;
  Interval range(1, 2);
  // A default Expression has nothing to evaluate: both evaluators return -5 and leave value and
  // range as they were.
  EXPECT_EQ(fresh.evaluate(&value), -5);
  EXPECT_EQ(fresh.evaluateInterval(&range), -5);
  EXPECT_EQ(value, 8);
  EXPECT_TRUE(sameInterval(range, 1, 2));

  // A parse that fails leaves the same state as no parse at all.
  Expression failed;
  failed.parse("2+", 0);
  EXPECT_EQ(failed.evaluate(&value), -5);
  EXPECT_EQ(value, 8);
}

TEST(Evaluate, TokensStayAsTheyWereAndRepeatsAgree) {
  for (const char* text : {"x=2", "1/0", "0/0", "sin x + 2", "(2=3)+4"}) {
    for (int mode : {0, 1}) {
      AngleModeGuard guard(mode);
      Expression expression = parsed(text);
      // A copy taken before evaluating; both evaluations must leave the token list equal to it.
      const std::vector<Token> before = expression.tokens();
      double first = 0, second = 0;
      Interval firstRange, secondRange;
      const int code = expression.evaluate(&first);
      const int intervalCode = expression.evaluateInterval(&firstRange);
      EXPECT_TRUE(expression.tokens() == before) << text;
      EXPECT_EQ(expression.evaluate(&second), code) << text;
      EXPECT_EQ(expression.evaluateInterval(&secondRange), intervalCode) << text;
      // Repeated runs must agree to the bit, formulas giving an infinity, a NaN or code -2
      // included.
      EXPECT_TRUE(sameBits(first, second)) << text;
      EXPECT_TRUE(sameInterval(secondRange, firstRange.lower(), firstRange.upper(), 0)) << text;
    }
  }
}

// Ranges are set after parse, over the points that parsed() gave, and an unset y is Interval(),
// i.e. [0, 0]. E.g. 1/x over [0, 1] returns -3 with the whole line because the pole is a bound,
// and the range preset to [-7, 7] must survive code -2.
TEST(EvaluateInterval, Table) {
  struct Case {
    const char* text;
    Interval x;
    Interval y;
    int code;
    double lower;
    double upper;
    int mode = 0;
  } cases[] = {
      {"x*x", Interval(1, 2), Interval(), 0, 1, 4},
      {"-x", Interval(1, 2), Interval(), 0, -2, -1},
      {"3", Interval(1, 2), Interval(), 0, 3, 3},
      {"1/x", Interval(1, 2), Interval(), 0, 0.5, 1},
      {"1/x", Interval(-1, 1), Interval(), -3, -inf, inf},
      {"1/x", Interval(0, 1), Interval(), -3, -inf, inf},
      {"x*y", Interval(1, 2), Interval(5, inf), 0, 5, inf},
      {"x^2+y^2", Interval(1, 2), Interval(1, 3), 0, 2, 13},
      {"|x|", Interval(-1, 2), Interval(), 0, 0, 2},
      {"[x]", Interval(1.5, 2.5), Interval(), 0, 1, 2},
      {"sqrt(x)", Interval(-2, -1), Interval(), -4, NaN, NaN},
      {"(2=3)+4", Interval(), Interval(), 0, 4, 4},
      {"x=2", Interval(), Interval(), -2, 0, 0},
      {"sin(x)", Interval(0, 90), Interval(), 0, 0, 1, 1},
      {"asin(x)", Interval(0, 1), Interval(), 0, 0, 90, 1},
      {"sinh(x)", Interval(0, 1), Interval(), 0, 0, 1.1752011936438014, 1},
      {"2^-x", Interval(1, 2), Interval(), 0, 0.25, 0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    AngleModeGuard guard(c.mode);
    Expression expression = parsed(c.text);
    expression.setVariable('x', c.x);
    expression.setVariable('y', c.y);
    Interval range(-7, 7);
    EXPECT_EQ(expression.evaluateInterval(&range), c.code);
    if (c.code == -2)
      EXPECT_TRUE(sameInterval(range, -7, 7));
    else
      EXPECT_TRUE(sameInterval(range, c.lower, c.upper, 1e-12));
  }
}

// The interval sine must receive the range converted to radians.
TEST(EvaluateInterval, DegreeModeConvertsTheWholeRange) {
  AngleModeGuard guard(1);
  Expression expression = parsed("sin(x)");
  expression.setVariable('x', Interval(0, 90));
  Interval range;
  ASSERT_EQ(expression.evaluateInterval(&range), 0);
  // The expected range is intervalSin of the range times the same factor, compared with tolerance
  // 0, so the evaluator's conversion must give exactly these bounds.
  const Interval expected = intervalSin(Interval(0, 90) * 0.017453292519943295);
  EXPECT_TRUE(sameInterval(range, expected.lower(), expected.upper(), 0));
}

TEST(Evaluate, MakesNoHeapAllocationOnceWarm) {
  for (int mode : {0, 1}) {
    AngleModeGuard guard(mode);
    Expression expression = parsed("(x^2/sin(2pi/y))-x/2 + |x|! + e^(-x^2) + [y] + asin(0.5)");
    expression.setVariable('x', Interval(0.5, 1));
    expression.setVariable('y', Interval(2, 3));
    double value;
    Interval range;
    // One warm-up run of each evaluator lies outside the count, so only the 100 later rounds must
    // allocate nothing.
    expression.evaluate(&value);
    expression.evaluateInterval(&range);
    const long before = allocations.load();
    for (int i = 0; i < 100; ++i) {
      expression.evaluate(&value);
      expression.evaluateInterval(&range);
    }
    EXPECT_EQ(allocations.load() - before, 0);
  }
}

// The compiled evaluators against the plain operator machine, bit for bit,
// on every formula of the parser table, in both angle modes.
TEST(Evaluate, CompiledFormMatchesThePlainMachineOnTheParserTable) {
  // Two sets for the letters x, y, t, a, n, holding zeros, signed values, a huge value and
  // infinite bounds; a letter gets them only when the formula declares it.
  const double values[][5] = {{2, 3, 0.5, -1.5, 4}, {-0.25, 0, 1e300, 7, -3}};
  const Interval ranges[][5] = {{Interval(1, 2), Interval(-1, 1), Interval(0, 0.5), Interval(-3, -2), Interval(5, inf)},
                                {Interval(-inf, inf), Interval(0, 0), Interval(-0.5, 0.25), Interval(10, 1e300),
                                 Interval(-2, 2)}};
  const char letters[] = {'x', 'y', 't', 'a', 'n'};
  int compared = 0;
  for (const ParserCase& c : parserCases) {
    for (int set = 0; set < 2; ++set) {
      Expression expression;
      // Indexed by letter - 'a', the layout passed to the reference machine; letters left unset
      // stay 0 and [0, 0].
      double letterValues[26] = {};
      Interval letterRanges[26];
      // Each letter the case lists is declared with 0 before parsing; isDeclared then tells which
      // of the five letters the case uses.
      for (const char* l = c.letters; *l; ++l) expression.setVariable(*l, 0.0);
      for (int i = 0; i < 5; ++i) {
        if (!expression.isDeclared(letters[i])) continue;
        expression.setVariable(letters[i], values[set][i]);
        expression.setVariable(letters[i], ranges[set][i]);
        letterValues[letters[i] - 'a'] = values[set][i];
        letterRanges[letters[i] - 'a'] = ranges[set][i];
      }
      // Cases that fail to parse are skipped and add nothing to compared.
      if (expression.parse(c.text, c.mode) != 0) continue;
      for (int mode : {0, 1}) {
        SCOPED_TRACE(std::string(c.text) + " in angle mode " + std::to_string(mode));
        AngleModeGuard guard(mode);
        double value = 0.5, expected = 0.5;
        EXPECT_EQ(expression.evaluate(&value), referenceEvaluate(expression.tokens(), letterValues, &expected));
        EXPECT_TRUE(sameBits(value, expected)) << value << " " << expected;
        Interval range, expectedRange;
        EXPECT_EQ(expression.evaluateInterval(&range),
                  referenceEvaluateInterval(expression.tokens(), letterRanges, &expectedRange));
        EXPECT_TRUE(sameBits(range.lower(), expectedRange.lower()) && sameBits(range.upper(), expectedRange.upper()));
        ++compared;
      }
    }
  }
  // Fails if the loop ends up comparing few formulas, e.g. when most cases stop parsing.
  EXPECT_GT(compared, 100);
}

// An interval run keeps the results of the steps whose variables kept their
// ranges. After any sequence of changes, one side at a time as in a quadtree,
// a run must give what the plain machine gives for the ranges of the moment.
TEST(EvaluateInterval, KeptStepsGiveWhatTheWholeRunGives) {
  const char* formulas[] = {"sin(x)*cos(y) - 0.1", "x^2 + y^2 - 9", "sin(2pi/y) + x", "asin(y)*x",
                            "e^(x*y) - y!",        "3*4 + x",       "1/x + cos(y)",   "tan(x)/y"};
  struct Step {
    int angleMode;
    Interval x, y;
  };
  // Step 3 repeats step 2, and steps 4 and 6 change only the angle mode. Steps 7 to 9 trade 0 for
  // -0.0, which are equal under == but differ in bits, and steps 10 and 11 flip the sign of a NaN.
  // Step 13 returns to the start, so kept results must follow changes that == cannot see.
  const Step steps[] = {
      {0, Interval(0, 1), Interval(0, 1)},     {0, Interval(1, 2), Interval(0, 1)},
      {0, Interval(1, 2), Interval(1, 2)},     {0, Interval(1, 2), Interval(1, 2)},
      {1, Interval(1, 2), Interval(1, 2)},     {1, Interval(0, 1), Interval(1, 2)},
      {0, Interval(0, 1), Interval(1, 2)},     {0, Interval(-0.0, 1), Interval(1, 2)},
      {0, Interval(0.0, 1), Interval(1, 2)},   {0, Interval(0.0, 1), Interval(-0.0, 0.0)},
      {0, Interval(NaN, NaN), Interval(-0.0, 0.0)}, {0, Interval(-NaN, -NaN), Interval(-0.0, 0.0)},
      {0, Interval(-NaN, -NaN), Interval(0.5, inf)}, {0, Interval(0, 1), Interval(0, 1)},
  };
  for (const char* text : formulas) {
    Expression expression = parsed(text);
    for (std::size_t i = 0; i < std::size(steps); ++i) {
      const Step& step = steps[i];
      SCOPED_TRACE(::testing::Message() << text << " at step " << i);
      AngleModeGuard guard(step.angleMode);
      expression.setVariable('x', step.x);
      expression.setVariable('y', step.y);
      Interval letterRanges[26];
      letterRanges['x' - 'a'] = step.x;
      letterRanges['y' - 'a'] = step.y;
      // Both start at [5, 5], so an output one run leaves unwritten must be left unwritten by the
      // other too.
      Interval range(5, 5), expected(5, 5);
      EXPECT_EQ(expression.evaluateInterval(&range),
                referenceEvaluateInterval(expression.tokens(), letterRanges, &expected));
      EXPECT_TRUE(sameBits(range.lower(), expected.lower()) && sameBits(range.upper(), expected.upper()))
          << "[" << range.lower() << ", " << range.upper() << "] [" << expected.lower() << ", " << expected.upper()
          << "]";
    }
  }
}

// Special values for the compiled forms of the power: signs of zero,
// subnormals, overflow, infinities and NaNs of either sign and a payload.
const double powerArguments[] = {-3.5,
                                 -1,
                                 -0.0,
                                 0.0,
                                 std::numeric_limits<double>::denorm_min(),
                                 -std::numeric_limits<double>::denorm_min(),
                                 std::numeric_limits<double>::min(),
                                 0.1,
                                 2,
                                 1e154,
                                 1.4e154,
                                 -1e200,
                                 1100,
                                 std::numeric_limits<double>::max(),
                                 -std::numeric_limits<double>::max(),
                                 inf,
                                 -inf,
                                 NaN,
                                 -NaN,
                                 std::nan("7"),
                                 3.0000000000000004};

// A number base above 0 skips realPower's tests of the base; each such
// formula must give what the same base in a variable gives, to the bit.
TEST(Evaluate, NumberBasePowerMatchesTheGeneralPowerBitForBit) {
  // Unlike sameBits, NaNs must also match in sign and payload, so a NaN input must come out of
  // both paths with the same bits.
  const auto bitsEqual = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  struct Case {
    const char* text;
    double base;
  } cases[] = {{"e^x", std::exp(1.0)}, {"2^x", 2}, {"0.5^x", 0.5}, {"1^x", 1}, {"1e-310^x", 1e-310}};
  for (const Case& c : cases) {
    for (int mode : {0, 1}) {
      AngleModeGuard guard(mode);
      Expression number = parsed(c.text), variable = parsed("y^x");
      variable.setVariable('y', c.base);
      for (double x : powerArguments) {
        SCOPED_TRACE(::testing::Message() << c.text << " at x = " << x << " in angle mode " << mode);
        number.setVariable('x', x);
        variable.setVariable('x', x);
        double fast = 1, slow = 1;
        EXPECT_EQ(number.evaluate(&fast), variable.evaluate(&slow));
        EXPECT_TRUE(bitsEqual(fast, slow)) << fast << " " << slow;
      }
    }
  }
}

// A literal exponent 2 is compiled to one product; it must give what the
// general power gives, to the last bit, sign of zero and NaN included, both
// where the whole formula is the square and where it is one step of several.
TEST(Evaluate, LiteralSquareMatchesTheGeneralPowerBitForBit) {
  const auto bitsEqual = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  struct Case {
    const char* literal;
    const char* general;
  } cases[] = {{"x^2", "x^y"}, {"1*x^2", "1*x^y"}, {"(x)^2", "(x)^y"}};
  for (const Case& c : cases) {
    for (int mode : {0, 1}) {
      AngleModeGuard guard(mode);
      Expression literal = parsed(c.literal), general = parsed(c.general);
      // y is set both as a point and as a range, so each evaluator of the general form sees the
      // exponent 2.
      general.setVariable('y', 2.0);
      general.setVariable('y', Interval(2, 2));
      for (double x : powerArguments) {
        SCOPED_TRACE(::testing::Message() << c.literal << " at x = " << x << " in angle mode " << mode);
        literal.setVariable('x', x);
        general.setVariable('x', x);
        double fast = 1, slow = 1;
        EXPECT_EQ(literal.evaluate(&fast), general.evaluate(&slow));
        EXPECT_TRUE(bitsEqual(fast, slow)) << fast << " " << slow;
        // Only the bare square is also held to realPower(x, 2), which returns a * a.
        if (c.literal == std::string("x^2")) {
          EXPECT_TRUE(bitsEqual(fast, realPower(x, 2)));
        }
        for (double upper : powerArguments) {
          const Interval range(x, upper);
          // Reversed finite pairs are skipped. Pairs with a NaN pass, since the constructor's
          // lower > upper test is false for NaN, which leaves intervals with one or two NaN
          // bounds.
          if (!(x <= upper) && !std::isnan(x) && !std::isnan(upper)) continue;
          SCOPED_TRACE(::testing::Message() << "upper = " << upper);
          literal.setVariable('x', range);
          general.setVariable('x', range);
          Interval fastRange(5, 5), slowRange(5, 5);
          EXPECT_EQ(literal.evaluateInterval(&fastRange), general.evaluateInterval(&slowRange));
          EXPECT_TRUE(bitsEqual(fastRange.lower(), slowRange.lower()) && bitsEqual(fastRange.upper(), slowRange.upper()))
              << "[" << fastRange.lower() << ", " << fastRange.upper() << "] [" << slowRange.lower() << ", "
              << slowRange.upper() << "]";
        }
      }
    }
  }
}
