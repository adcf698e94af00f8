// Cost of the expression language on a fixed set of formulas: parsing, and
// evaluate() and evaluateInterval() per call, beside the same formulas as
// C++ lambdas and, when it is installed, in muparser. Prints the ratios.

#include <cmath>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "expression/expression.h"
#include "expression/realFunctions.h"
#include "platform/numberText.h"

#ifdef CURVIX_HAVE_MUPARSER
#include <muParser.h>
#endif

namespace {

// A Formula holds one formula in three forms: the text given to Expression::parse, its muparser
// spelling, and a native function for the baseline. Only the last formula reads y.
struct Formula {
  const char* text;
  const char* muparserText;
  double (*native)(double x, double y);
};

// The text also names the benchmarks and is the key that printRatios looks up, so each text must
// be unique. The lambdas capture nothing, so they convert to the plain function pointer.
const Formula formulas[] = {
    {"x^2", "x^2", [](double x, double) { return x * x; }},
    {"sin x + cos 2x", "sin(x)+cos(2*x)", [](double x, double) { return std::sin(x) + std::cos(2 * x); }},
    {"sqrt(1-x^2)", "sqrt(1-x^2)", [](double x, double) { return std::sqrt(1 - x * x); }},
    {"|x|!", "fact(abs(x))", [](double x, double) { return factorial(std::fabs(x)); }},
    {"e^(-x^2)", "_e^(-x^2)", [](double x, double) { return std::exp(-x * x); }},
    {"(x^2/sin(2pi/y))-x/2", "(x^2/sin(2*_pi/y))-x/2",
     [](double x, double y) { return x * x / std::sin(2 * 3.141592653589793 / y) - x / 2; }},
};

// Arguments spread over [0.3, 0.6], so that no branch is always taken.
constexpr int argumentCount = 64;
// i % 64 gives 0..63, so arguments run from 0.3 to about 0.595. For example, i = 32 gives 0.3 +
// 0.3 * 32 / 64 = 0.45. The index then repeats every 64 calls.
double argument(int i) { return 0.3 + 0.3 * (i % argumentCount) / argumentCount; }
constexpr double yValue = 1.7;

// y is given both a number and an interval, so one prepared expression serves evaluate and
// evaluateInterval. x is set again in each timed loop.
Expression prepared(const Formula& formula) {
  Expression expression;
  expression.setVariable('x', 0.0);
  expression.setVariable('y', yValue);
  expression.setVariable('y', Interval(yValue, yValue + 0.01));
  expression.parse(formula.text, 0);
  return expression;
}

void parse(benchmark::State& state, const Formula& formula) {
  Expression expression = prepared(formula);
  // The same expression is parsed again on each pass. DoNotOptimize keeps the result so the call
  // is not dropped.
  for (auto _ : state) benchmark::DoNotOptimize(expression.parse(formula.text, 0));
}

void evaluate(benchmark::State& state, const Formula& formula) {
  Expression expression = prepared(formula);
  int i = 0;
  double value = 0;
  for (auto _ : state) {
    // The index increments on each pass, so x cycles through the 64 arguments.
    expression.setVariable('x', argument(i++));
    benchmark::DoNotOptimize(expression.evaluate(&value));
    benchmark::DoNotOptimize(value);
  }
}

void evaluateInterval(benchmark::State& state, const Formula& formula) {
  Expression expression = prepared(formula);
  int i = 0;
  Interval range;
  for (auto _ : state) {
    const double x = argument(i++);
    // The interval is 0.01 wide and starts at the same argument the scalar benchmark uses.
    expression.setVariable('x', Interval(x, x + 0.01));
    benchmark::DoNotOptimize(expression.evaluateInterval(&range));
    benchmark::DoNotOptimize(range);
  }
}

void native(benchmark::State& state, const Formula& formula) {
  int i = 0;
  for (auto _ : state) {
    double x = argument(i++);
    // Hiding x from the optimizer stops the native formula from being computed ahead of time for a
    // known argument.
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(formula.native(x, yValue));
  }
}

#ifdef CURVIX_HAVE_MUPARSER
double muparserFactorial(double x) { return factorial(x); }

void muparser(benchmark::State& state, const Formula& formula) {
  double x = 0, y = yValue;
  mu::Parser parser;
  // DefineVar binds the addresses of x and y, so assigning x in the loop changes what the next
  // Eval reads.
  parser.DefineVar("x", &x);
  parser.DefineVar("y", &y);
  parser.DefineFun("fact", muparserFactorial);
  parser.SetExpr(formula.muparserText);
  // Evaluating once here keeps the parser's first-call setup outside the timed loop.
  parser.Eval();
  int i = 0;
  for (auto _ : state) {
    x = argument(i++);
    benchmark::DoNotOptimize(parser.Eval());
  }
}
#endif

// Keeps the console output and notes ns per call of every run: the median
// when repetitions are aggregated, else the single run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // With repetitions, only the median aggregate is kept. Single runs, which are not
      // aggregates, always pass.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      // The adjusted time is in the run's own unit; dividing by that unit's multiplier gives
      // seconds. For example, 25 in nanoseconds gives 25e-9 s, which is stored as 25.
      const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      // The key is the run name, such as "evaluate/x^2", which is the same string printRatios
      // builds.
      nanoseconds[run.run_name.str()] = seconds * 1e9;
    }
  }
  std::map<std::string, double> nanoseconds;
};

// Right-aligned in `width` characters; "-" when the figure is missing.
std::string column(double value, int decimals, int width) {
  std::string text = std::isnan(value) ? "-" : platform::formatFixed(value, decimals);
  // Only shorter text is padded; text longer than the width is left whole and widens the column.
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

void printRatios(const RatioReporter& reporter) {
  const auto ns = [&](const std::string& kind, const char* text) {
    const auto found = reporter.nanoseconds.find(kind + "/" + text);
    // A missing run gives NAN. NAN carries through every ratio that uses it and prints as "-".
    return found == reporter.nanoseconds.end() ? NAN : found->second;
  };
  std::cout << "\nns per call                      parse evaluate interval   native muparser"
               " | eval/muparser interval/eval eval/native\n";
  for (const Formula& formula : formulas) {
    const double e = ns("evaluate", formula.text), iv = ns("evaluateInterval", formula.text);
    const double n = ns("native", formula.text), m = ns("muparser", formula.text);
    std::string name = formula.text;
    // The name is padded or cut to 28 characters. For example, "(x^2/sin(2pi/y))-x/2" has 20
    // characters and gets 8 spaces.
    name.resize(28, ' ');
    std::cout << name << column(ns("parse", formula.text), 1, 9) << column(e, 1, 9) << column(iv, 1, 9)
              << column(n, 1, 9) << column(m, 1, 9) << " | " << column(e / m, 2, 13) << column(iv / e, 2, 14)
              << column(e / n, 2, 12) << "\n";
  }
  std::cout << "(muparser columns show \"-\" when it is not installed)\n";
}

}  // namespace

int main(int argc, char** argv) {
  for (const Formula& formula : formulas) {
    // Benchmarks are registered before Initialize, so the command-line filter applies to these
    // names.
    benchmark::RegisterBenchmark((std::string("parse/") + formula.text).c_str(), parse, formula);
    benchmark::RegisterBenchmark((std::string("evaluate/") + formula.text).c_str(), evaluate, formula);
    benchmark::RegisterBenchmark((std::string("evaluateInterval/") + formula.text).c_str(), evaluateInterval, formula);
    benchmark::RegisterBenchmark((std::string("native/") + formula.text).c_str(), native, formula);
#ifdef CURVIX_HAVE_MUPARSER
    benchmark::RegisterBenchmark((std::string("muparser/") + formula.text).c_str(), muparser, formula);
#endif
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  // The reporter is passed in so that it collects the timings printRatios reads after the runs.
  benchmark::RunSpecifiedBenchmarks(&reporter);
  printRatios(reporter);
  benchmark::Shutdown();
  return 0;
}
