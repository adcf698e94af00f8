#pragma once

// A token list translated once into straight-line code. The operator machine
// of the evaluators depends only on the tokens, never on the values, so every
// stack depth, every missing operand and every parenthesis it closes is known
// before the first value is computed. The program replays exactly the
// arithmetic the machine would do, in the same order, and so gives the same
// results and codes bit for bit, without stacks or heap allocation per run.

#include <cmath>
#include <cstdint>
#include <vector>

#include "expression/interval.h"
#include "expression/token.h"

class EvaluationProgram {
 public:
  EvaluationProgram() = default;
  explicit EvaluationProgram(const std::vector<Token>& tokens);

  // Results: 0, -2 no value left, -3 infinite, -4 NaN, -5 no tokens; `out`
  // is written for 0, -3 and -4 only. They write scratch cells of the program,
  // so one program must not run twice at the same time. An interval run keeps
  // its steps' results and computes again only the steps whose variables'
  // ranges (compared bit for bit) or the angle mode changed since the last
  // one: neighbouring cells of an implicit plot share one side's range.
  // A formula that is one variable squared ("x^2") is what its single step
  // computes, without the loop around it.
  int run(const double values[26], double* out) {
    if (squaredSlot_ >= 0) {
      const double x = values[squaredSlot_];
      *out = x * x;
      return codeOf(*out);
    }
    return runSteps(values, out);
  }
  int run(const Interval ranges[26], Interval* out) {
    if (squaredSlot_ >= 0) {
      *out = intervalSquare(ranges[squaredSlot_]);
      return codeOf(*out);
    }
    return runSteps(ranges, out);
  }

  // The result code of a value left: 0, -3 infinite or -4 NaN (an interval:
  // both bounds).
  static int codeOf(double value) {
    if (std::isfinite(value)) return 0;
    return std::isinf(value) ? -3 : -4;
  }
  // infinityClass() 1 and nanClass() 1, tested in line: this runs per cell
  // of an implicit plot.
  static int codeOf(const Interval& value) {
    if (std::isinf(value.lower()) && std::isinf(value.upper())) return -3;
    if (std::isnan(value.lower()) && std::isnan(value.upper())) return -4;
    return 0;
  }

 private:
  // square and powerOfPositive are the power with a literal exponent 2 and
  // with a number base above 0, chosen when compiling; they give its results.
  enum class Operation : std::uint8_t {
    negate, add, subtract, multiply, divide, power, square, powerOfPositive, factorial, function
  };
  struct Instruction {
    Operation operation;
    bool trig = false;
    bool inverseTrig = false;
    std::uint32_t result = 0;
    std::uint32_t left = 0;
    std::uint32_t right = 0;
    // Bit i: the value depends on the variable of loads_[i]. freshBit is set
    // in every instruction, so that the first run computes them all.
    std::uint32_t variables = 0;
    RealFunction realFunction = nullptr;
    IntervalFunction intervalFunction = nullptr;
    // The interval function's form that keeps its cosines in
    // keptCosines_[cosines], when it has one.
    IntervalFunctionKeepingCosines keepingCosines = nullptr;
    std::uint32_t cosines = 0;
  };
  struct VariableLoad {
    std::uint32_t cell;
    int slot;
  };
  struct Compiler;
  int runSteps(const double values[26], double* out);
  int runSteps(const Interval ranges[26], Interval* out);
  static constexpr std::uint32_t freshBit = std::uint32_t{1} << 31;
  // Runs the instructions whose variables meet `changed`.
  template <typename Arithmetic>
  static void execute(const std::vector<Instruction>& code, std::vector<typename Arithmetic::Value>& cells,
                      std::uint32_t changed, RecentValues* keptCosines);

  bool hasTokens_ = false;
  // Cell of the value left at the end; absent when the machine ends with none.
  bool hasResult_ = false;
  std::uint32_t resultCell_ = 0;
  // The variable's slot when the whole program squares one variable, else -1.
  int squaredSlot_ = -1;
  std::vector<Instruction> code_;
  std::vector<VariableLoad> loads_;
  // Cell 0 holds the 0 of a missing operand, then the numbers, the variables
  // and one temporary per stack position.
  std::vector<double> realCells_;
  std::vector<Interval> intervalCells_;
  // Whether intervalCells_ hold the results of a complete run, and the angle
  // mode of that run.
  bool intervalCellsKept_ = false;
  int keptAngleMode_ = 0;
  // One per sine or cosine step, for the interval runs.
  std::vector<RecentValues> keptCosines_;
};
