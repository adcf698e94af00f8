/*
 * Compiles a token list into instructions over numbered cells and runs them with real or interval
 * arithmetic. The nested Compiler replays the operator machine on operand names and records each
 * operation as a pending instruction. The constructor then lays out the cells and resolves every
 * name to a cell index. execute is one loop that both arithmetics share through a policy type, and
 * its interval form skips steps whose inputs kept their bits since the previous run. The runSteps
 * overloads load the variables, run the loop and report the result code.
 */
#include "expression/evaluationProgram.h"

#include <cmath>
#include <cstring>

#include "expression/angleMode.h"
#include "expression/degreeFactors.h"
#include "expression/operatorClasses.h"

// Runs the operator machine on the tokens with symbolic operands: each stack
// entry names the cell its value will be in. Applying an operator or closing
// a function's parenthesis emits one instruction; everything else only moves
// names around. Each instruction writes a cell of its own, so that a value
// outlives the run that computed it.
struct EvaluationProgram::Compiler {
  // zero is the 0 that a missing operand reads; number and variable index into numbers and
  // letters; temporary indexes code, naming the instruction whose result it is.
  enum class Place : std::uint8_t { zero, number, variable, temporary };
  struct Operand {
    Place place;
    std::uint32_t index;
  };
  struct PendingInstruction {
    Instruction instruction;
    Operand result, left, right;
  };

  std::vector<Operand> values;
  std::vector<char> operators;
  // One per open parenthesis: its function token, null for a plain one.
  std::vector<const Token*> functions;
  std::vector<PendingInstruction> code;
  // One entry per literal token, repeats included, so each literal has a cell of its own.
  std::vector<double> numbers;
  // Per letter, its position in letters, or -1 until the letter is first used; that position is
  // also the variable's load index and its bit in Instruction::variables.
  int letterCell[26];
  std::vector<int> letters;

  Compiler() {
    for (int& cell : letterCell) cell = -1;
  }

  // An operator that finds the stack empty takes cell 0, which is never written and so stays 0 in
  // both arithmetics.
  Operand popOrZero() {
    if (values.empty()) return {Place::zero, 0};
    const Operand top = values.back();
    values.pop_back();
    return top;
  }

  bool isNumber(Operand operand, double value) const {
    return operand.place == Place::number && numbers[operand.index] == value;
  }

  // The variables an operand's value depends on, one bit per letter in the
  // order of first use.
  std::uint32_t variablesOf(Operand operand) const {
    switch (operand.place) {
      case Place::variable: return std::uint32_t{1} << operand.index;
      case Place::temporary: return code[operand.index].instruction.variables;
      default: return 0;
    }
  }

  // The result names the instruction's own index in code, so no two instructions write the same
  // cell and a later step never overwrites an operand it still needs.
  void emit(Instruction instruction, Operand left, Operand right) {
    const Operand result{Place::temporary, static_cast<std::uint32_t>(code.size())};
    instruction.variables = variablesOf(left) | variablesOf(right) | freshBit;
    code.push_back({instruction, result, left, right});
    values.push_back(result);
  }

  void apply(char t) {
    // Unary minus takes one operand; emit gets it twice, and execute reads only the right one for
    // negate.
    const Operand b = popOrZero();
    if (isUnaryMinus(t)) {
      emit({Operation::negate}, b, b);
      return;
    }
    const Operand a = popOrZero();
    switch (t) {
      case '+': emit({Operation::add}, a, b); break;
      case '-': emit({Operation::subtract}, a, b); break;
      case '*': emit({Operation::multiply}, a, b); break;
      case '/': emit({Operation::divide}, a, b); break;
      case '^':
        // A literal exponent 2 is one product: the power's own first step.
        if (isNumber(b, 2))
          emit({Operation::square}, a, a);
        else if (a.place == Place::number && numbers[a.index] > 0)
          emit({Operation::powerOfPositive}, a, b);
        else
          emit({Operation::power}, a, b);
        break;
      default: break;  // "=" and a "(" dropped by "=" only consume.
    }
  }

  // Runs when a ')' meets the '(' on top of the operator stack; the top value becomes the
  // argument, or the zero cell when there is none.
  void closeParenthesis() {
    const Operand x = popOrZero();
    const Token* function = functions.back();
    if (function == nullptr) {
      // identity() returns its argument unchanged, and a plain parenthesis
      // converts nothing in degree mode.
      values.push_back(x);
    } else {
      // The instruction carries copies of the token's function pointers and trig flags; the Token
      // pointer itself is used only while compiling.
      Instruction call{Operation::function};
      call.trig = function->trig;
      call.inverseTrig = function->inverseTrig;
      call.realFunction = function->realFunction;
      call.intervalFunction = function->intervalFunction;
      call.keepingCosines = keepingCosines(function->intervalFunction);
      emit(call, x, x);
    }
    functions.pop_back();
    operators.pop_back();
  }

  // Pending operators are applied while the new operator's precedence is not above theirs, then
  // the new one is pushed; a ')' is never pushed.
  void operatorStep(char k) {
    // A factorial applies at once to the value on top; with no value on the stack it is skipped.
    if (isFactorial(k)) {
      if (values.empty()) return;
      const Operand x = popOrZero();
      emit({Operation::factorial}, x, x);
      return;
    }
    if (k == '(') {
      operators.push_back('(');
      functions.push_back(nullptr);
      return;
    }
    while (!operators.empty()) {
      const char t = operators.back();
      if (precedence(k) > precedence(t)) break;
      // A unary minus applies nothing before it is pushed, so it waits for its operand.
      if (isUnaryMinus(k)) break;
      if (t == '(') {
        if (k == ')') {
          closeParenthesis();
          return;
        }
        // Only "=" gets here: the parenthesis is dropped like an operator.
        apply(t);
        operators.pop_back();
        continue;
      }
      apply(t);
      operators.pop_back();
    }
    if (k != ')') operators.push_back(k);
  }

  void walk(const std::vector<Token>& tokens) {
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      const Token& token = tokens[i];
      switch (token.kind) {
        case numberToken:
          values.push_back({Place::number, static_cast<std::uint32_t>(numbers.size())});
          numbers.push_back(token.number);
          break;
        case letterToken: {
          const int slot = token.letter - 'a';
          // Example: in "y*x+y", y gets index 0 and x index 1, so both y tokens name the same cell
          // and bit 0.
          if (letterCell[slot] < 0) {
            letterCell[slot] = static_cast<int>(letters.size());
            letters.push_back(slot);
          }
          values.push_back({Place::variable, static_cast<std::uint32_t>(letterCell[slot])});
          break;
        }
        case functionToken:
          functions.push_back(&token);
          operators.push_back('(');
          // A function token opens its own parenthesis, so a '(' token right after it is skipped
          // rather than opened a second time.
          if (i + 1 < tokens.size() && tokens[i + 1].kind == parenthesisToken && tokens[i + 1].op == '(') ++i;
          break;
        case operatorToken:
        case parenthesisToken:
          operatorStep(token.op);
          break;
        default:
          break;
      }
    }
    operatorStep('=');  // the end of the formula
  }
};

namespace {

struct RealArithmetic {
  using Value = double;
  // Every run computes every step.
  static constexpr bool keepsResults = false;
  static double zero() { return 0.0; }
  static double number(double x) { return x; }
  static double negate(double b) { return -b; }
  static double add(double a, double b) { return a + b; }
  static double subtract(double a, double b) { return a - b; }
  static double multiply(double a, double b) { return a * b; }
  static double divide(double a, double b) { return a / b; }
  static double power(double a, double b) { return realPower(a, b); }
  static double square(double a) { return a * a; }
  // realPower's steps for a base above 0: only the square is not pow's.
  static double powerOfPositive(double a, double b) { return b == 2 ? a * a : std::pow(a, b); }
  static double factorialOf(double x) { return factorial(x); }
  template <typename Step>
  static double call(const Step& step, RecentValues*, double x) {
    return step.realFunction(x);
  }
  static double toRadians(double x) { return x * degreeFactor; }
  static double toDegrees(double r) { return r * radianFactor; }
  static int code(double value) { return EvaluationProgram::codeOf(value); }
};

// Policy for ranges; keepsResults lets execute skip steps whose inputs did not change and reuse
// the cells of the previous run.
struct IntervalArithmetic {
  using Value = Interval;
  static constexpr bool keepsResults = true;
  static Interval zero() { return Interval(0, 0); }
  static Interval number(double x) { return Interval(x, x); }
  static Interval negate(const Interval& b) { return -b; }
  static Interval add(const Interval& a, const Interval& b) { return a + b; }
  static Interval subtract(const Interval& a, const Interval& b) { return a - b; }
  static Interval multiply(const Interval& a, const Interval& b) { return a * b; }
  static Interval divide(const Interval& a, const Interval& b) { return a / b; }
  static Interval power(const Interval& a, const Interval& b) { return intervalPower(a, b); }
  static Interval square(const Interval& a) { return intervalSquare(a); }
  static Interval powerOfPositive(const Interval& a, const Interval& b) { return intervalPower(a, b); }
  static Interval factorialOf(const Interval& x) { return intervalFactorial(x); }
  template <typename Step>
  static Interval call(const Step& step, RecentValues* keptCosines, const Interval& x) {
    // keepingCosines is non-null only where the constructor gave the step its own entry in
    // keptCosines.
    if (step.keepingCosines) return step.keepingCosines(x, keptCosines[step.cosines]);
    return step.intervalFunction(x);
  }
  static Interval toRadians(const Interval& x) { return x * degreeFactor; }
  static Interval toDegrees(const Interval& r) { return r * radianFactor; }
  // Bound by bound: the steps store the bounds one at a time, and a copy read
  // as one 16-byte block would wait for both stores to retire.
  static void copy(Interval& to, const Interval& from) { to.set(from.lower(), from.upper()); }
  static int code(const Interval& value) { return EvaluationProgram::codeOf(value); }
};

// -0 and +0, and NaNs of different payloads, count as different.
bool sameBits(const Interval& a, const Interval& b) {
  // The bit patterns are read through memcpy; compared with ==, a NaN range would never equal
  // itself and would force a rerun on every call.
  std::uint64_t al, au, bl, bu;
  const double alower = a.lower(), aupper = a.upper(), blower = b.lower(), bupper = b.upper();
  std::memcpy(&al, &alower, sizeof al);
  std::memcpy(&au, &aupper, sizeof au);
  std::memcpy(&bl, &blower, sizeof bl);
  std::memcpy(&bu, &bupper, sizeof bu);
  return al == bl && au == bu;
}

}  // namespace

// Empty tokens leave hasTokens_ false and no result, so every run returns -5.
EvaluationProgram::EvaluationProgram(const std::vector<Token>& tokens) {
  if (tokens.empty()) return;
  hasTokens_ = true;
  Compiler compiler;
  compiler.walk(tokens);

  // Cell 0 is the zero operand, then come the numbers, the variables and the temporaries. Example:
  // with two literals, one variable and two instructions, the literals take cells 1 and 2, the
  // variable cell 3, and the temporaries cells 4 and 5.
  const auto numberBase = std::uint32_t{1};
  const auto letterBase = numberBase + static_cast<std::uint32_t>(compiler.numbers.size());
  const auto temporaryBase = letterBase + static_cast<std::uint32_t>(compiler.letters.size());
  const auto cellOf = [&](Compiler::Operand operand) -> std::uint32_t {
    switch (operand.place) {
      case Compiler::Place::number: return numberBase + operand.index;
      case Compiler::Place::variable: return letterBase + operand.index;
      case Compiler::Place::temporary: return temporaryBase + operand.index;
      default: return 0;
    }
  };

  code_.reserve(compiler.code.size());
  for (const auto& pending : compiler.code) {
    Instruction instruction = pending.instruction;
    instruction.result = cellOf(pending.result);
    instruction.left = cellOf(pending.left);
    instruction.right = cellOf(pending.right);
    if (instruction.keepingCosines) {
      instruction.cosines = static_cast<std::uint32_t>(keptCosines_.size());
      keptCosines_.emplace_back();
    }
    code_.push_back(instruction);
  }
  // Load i writes the value of letter slot letters[i] into its cell; i is also the bit that the
  // interval run sets when that range changes.
  for (std::size_t i = 0; i < compiler.letters.size(); ++i)
    loads_.push_back({letterBase + static_cast<std::uint32_t>(i), compiler.letters[i]});
  // The operand left on top after the final '=' is the result; a formula whose operands were all
  // consumed leaves none, and its runs return -2.
  if (!compiler.values.empty()) {
    hasResult_ = true;
    resultCell_ = cellOf(compiler.values.back());
  }
  // Only when the single step squares the one loaded variable and is itself the result, as in
  // "x^2", does run take the inline path.
  if (code_.size() == 1 && code_[0].operation == Operation::square && loads_.size() == 1 &&
      code_[0].left == loads_[0].cell && resultCell_ == code_[0].result)
    squaredSlot_ = loads_[0].slot;

  // Literals are written once here; no instruction targets their cells, and cell 0 stays 0, so
  // these values hold across runs.
  const std::size_t cellCount = temporaryBase + compiler.code.size();
  realCells_.assign(cellCount, 0.0);
  intervalCells_.assign(cellCount, Interval(0, 0));
  for (std::size_t i = 0; i < compiler.numbers.size(); ++i) {
    realCells_[numberBase + i] = RealArithmetic::number(compiler.numbers[i]);
    intervalCells_[numberBase + i] = IntervalArithmetic::number(compiler.numbers[i]);
  }
}

template <typename Arithmetic>
void EvaluationProgram::execute(const std::vector<Instruction>& code, std::vector<typename Arithmetic::Value>& cells,
                                std::uint32_t changed, RecentValues* keptCosines) {
  using A = Arithmetic;
  const bool degrees = angleMode == 1;
  auto* cell = cells.data();
  for (const Instruction& in : code) {
    if constexpr (A::keepsResults) {
      // A changed value of 0 skips every step and keeps earlier results; bit 31 set in changed
      // matches freshBit and runs every step.
      if ((in.variables & changed) == 0) continue;
    }
    const auto& a = cell[in.left];
    const auto& b = cell[in.right];
    switch (in.operation) {
      case Operation::negate: cell[in.result] = A::negate(b); break;
      case Operation::add: cell[in.result] = A::add(a, b); break;
      case Operation::subtract: cell[in.result] = A::subtract(a, b); break;
      case Operation::multiply: cell[in.result] = A::multiply(a, b); break;
      case Operation::divide: cell[in.result] = A::divide(a, b); break;
      case Operation::power: cell[in.result] = A::power(a, b); break;
      case Operation::square: cell[in.result] = A::square(a); break;
      case Operation::powerOfPositive: cell[in.result] = A::powerOfPositive(a, b); break;
      case Operation::factorial: cell[in.result] = A::factorialOf(a); break;
      case Operation::function:
        // In degree mode a trig step converts its argument to radians and an inverse trig step
        // converts its result to degrees; other functions take the value unchanged.
        if (degrees && (in.trig || in.inverseTrig)) {
          auto r = A::call(in, keptCosines, in.trig ? A::toRadians(a) : a);
          cell[in.result] = in.inverseTrig ? A::toDegrees(r) : r;
        } else {
          cell[in.result] = A::call(in, keptCosines, a);
        }
        break;
    }
  }
}

int EvaluationProgram::runSteps(const double values[26], double* out) {
  // Without a value left the run would change nothing that can be seen.
  if (!hasResult_) return hasTokens_ ? -2 : -5;
  // Only the variable cells are written; the numbers and the zero cell keep their constructor
  // values.
  for (const auto& load : loads_) realCells_[load.cell] = values[load.slot];
  execute<RealArithmetic>(code_, realCells_, ~std::uint32_t{0}, nullptr);
  *out = realCells_[resultCell_];
  return RealArithmetic::code(*out);
}

int EvaluationProgram::runSteps(const Interval ranges[26], Interval* out) {
  if (!hasResult_) return hasTokens_ ? -2 : -5;
  // A first run, or a run under a different angle mode than the kept one, sets every bit including
  // freshBit, so every step runs again.
  std::uint32_t changed = intervalCellsKept_ && keptAngleMode_ == angleMode ? 0 : ~std::uint32_t{0};
  for (std::size_t i = 0; i < loads_.size(); ++i) {
    Interval& cell = intervalCells_[loads_[i].cell];
    const Interval& range = ranges[loads_[i].slot];
    // Example: if only the second loaded variable's range changed, only bit 1 is set, and steps
    // that depend solely on the first variable keep their cells.
    if (sameBits(cell, range)) continue;
    IntervalArithmetic::copy(cell, range);
    changed |= std::uint32_t{1} << i;
  }
  execute<IntervalArithmetic>(code_, intervalCells_, changed, keptCosines_.data());
  // Set after execute, so the next call can skip steps on the strength of these cells.
  intervalCellsKept_ = true;
  keptAngleMode_ = angleMode;
  IntervalArithmetic::copy(*out, intervalCells_[resultCell_]);
  return IntervalArithmetic::code(*out);
}
