/*
 * Scans lower-cased formula text once, left to right, and appends tokens, inserting the implied
 * "*", "(" and ")" as it goes. run dispatches each character to a scanner; scanners refuse by
 * returning a 1-based position, and any refusal clears the tokens. Each bracket kind has a depth
 * and a stack of Level records holding all four depths at its opening, which tells whether a
 * closer belongs to the innermost bracket. In linear mode a context stack, one entry per open
 * bracket over an outermost one, tracks whether the current term already holds a variable.
 */
#include "expression/formulaParser.h"

#include <numbers>
#include <string_view>
#include <utility>

#include "expression/degreeFactors.h"
#include "expression/functionNames.h"
#include "expression/operatorClasses.h"
#include "platform/asciiText.h"
#include "platform/numberText.h"

namespace {

// ASCII only: a byte of 128 or more is no small letter.
bool isSmallLetter(char c) { return c >= 'a' && c <= 'z'; }

// Turns a 0-based index into the reported position; the text size gives length + 1 for refusals
// found at the end.
int positionOf(std::size_t index) { return static_cast<int>(index) + 1; }

}  // namespace

FormulaParser::FormulaParser(const std::string& text, bool linear, VariableCheck isVariable)
    : text_(text), linear_(linear), isVariable_(std::move(isVariable)) {
  // The outermost entry stands for the formula outside any bracket, so the first term has a
  // context to mark.
  if (linear_) contextStack_.push_back(0);
}

int FormulaParser::run() {
  while (p_ < text_.size()) {
    const char c = text_[p_];
    int refusal = 0;
    if (platform::isBlank(c)) {
      ++p_;
      continue;
    }
    if (platform::isDigit(c)) {
      refusal = scanNumeral();
    } else if (isSmallLetter(c)) {
      refusal = scanLetterRun();
    } else {
      switch (c) {
        case '-': refusal = scanMinus(); break;
        case '!': refusal = scanFactorial(); break;
        case '[': refusal = scanOpeningFloor(); break;
        case ']': refusal = scanClosingFloor(); break;
        case '|': refusal = scanBar(); break;
        default: refusal = scanOtherCharacter(); break;
      }
      // Numerals and letter runs advance p_ themselves; every other scanner reads exactly one
      // character.
      ++p_;
    }
    // Clearing on refusal means a caller never takes a partial token list.
    if (refusal != 0) {
      tokens_.clear();
      return refusal;
    }
  }
  const int result = finish();
  if (result != 0) tokens_.clear();
  return result;
}

// Digits with at most one ".", then an optional exponent, then an optional
// degree suffix "d".
int FormulaParser::scanNumeral() {
  // A numeral right after an operand is a product, so ")2" reads as ")*2".
  insertProductIfOperandEnds();
  const std::size_t start = p_;
  bool seenPoint = false;
  while (p_ < text_.size() && (platform::isDigit(text_[p_]) || text_[p_] == '.')) {
    if (text_[p_] == '.') {
      // A second point would leave the rest of the digits unread.
      if (seenPoint) return positionOf(p_);
      seenPoint = true;
    }
    ++p_;
  }
  // An "e" is an exponent only when a digit follows it, after an optional sign; otherwise p_ stays
  // on it and the letter run reads it, so "2e" becomes 2*e and "2exp" keeps its function name.
  if (p_ < text_.size() && text_[p_] == 'e') {
    std::size_t next = p_ + 1;
    if (next < text_.size() && (text_[next] == '+' || text_[next] == '-')) ++next;
    if (next < text_.size() && platform::isDigit(text_[next])) {
      p_ = next;
      while (p_ < text_.size() && platform::isDigit(text_[p_])) ++p_;
    }
  }
  double value = 0;
  platform::parseDoublePrefix(std::string_view(text_).substr(start, p_ - start), value);
  // A trailing "d" is consumed here, so "30d" is one number token and the "d" never reaches the
  // letter run.
  if (p_ < text_.size() && text_[p_] == 'd') {
    value *= degreeFactor;
    ++p_;
  }
  append(Token(value));
  return 0;
}

// Function names, constants and variables, read letter by letter: a run of
// letters without a function name in it is a product.
int FormulaParser::scanLetterRun() {
  while (p_ < text_.size() && isSmallLetter(text_[p_])) {
    const std::size_t q = p_;
    std::size_t length = 0;
    // Tries growing prefixes, up to the longest name, and stops at the first that is a name, so
    // the shortest name wins. The next step extends it by one "h" or "t": "sqrt" is found as "sqr"
    // and then grows to "sqrt".
    for (std::size_t n = 1; n <= longestFunctionName && q + n <= text_.size() && isSmallLetter(text_[q + n - 1]);
         ++n) {
      if (realFunctionByName(std::string_view(text_).substr(q, n))) {
        length = n;
        break;
      }
    }
    if (length > 0) {
      const std::size_t after = q + length;
      if (after < text_.size() && (text_[after] == 'h' || text_[after] == 't') &&
          realFunctionByName(std::string_view(text_).substr(q, length + 1)))
        ++length;
      // A new function name ends implicit arguments that are still open at this level, so
      // "sinxcosy" reads as sin(x)*cos(y). Directly after "(" nothing is closed, so "sin cos x"
      // nests as sin(cos(x)).
      if (!tokens_.empty() && !lastIs('(')) {
        if (const int refusal = closeImplicitArgumentsAtLevel(positionOf(q))) return refusal;
      }
      insertProductIfOperandEnds();
      const std::string name = text_.substr(q, length);
      append(Token(NamedFunction{realFunctionByName(name), intervalFunctionByName(name), name}));
      p_ = q + length;
      while (p_ < text_.size() && platform::isBlank(text_[p_])) ++p_;
      // When no "(" follows (blanks skipped), an implicit argument opens with a restricted
      // context. When one does follow, p_ stays on it and the parenthesis scanner opens it.
      if (p_ >= text_.size() || text_[p_] != '(') {
        append(Token('('));
        open(implicitArgument, 2);
      }
      continue;
    }

    insertProductIfOperandEnds();
    const char letter = text_[q];
    // A lone letter that starts no function name becomes a constant, the variable check or a
    // refusal; the loop then goes on with the next letter, so "xy" reads as x*y.
    if (letter == 'e') {
      append(Token(std::numbers::e));
      p_ = q + 1;
    } else if (letter == 'p' && q + 1 < text_.size() && text_[q + 1] == 'i') {
      append(Token(std::numbers::pi));
      p_ = q + 2;
    } else {
      if (!isVariable_(letter)) return positionOf(q);
      // Linear mode refuses a variable in a restricted context or in a term that already has one.
      // Otherwise it marks both the enclosing bracket's entry and the current one as holding a
      // variable, so "x(y)" and "(x)y" are both refused.
      if (linear_) {
        if (lastRestrictsLinearContext() || contextTop() != 0) return positionOf(q);
        contextStack_.pop_back();
        if (!contextStack_.empty()) contextStack_.back() = 1;
        contextStack_.push_back(1);
      }
      append(Token(letter));
      p_ = q + 1;
    }
  }
  return 0;
}

int FormulaParser::scanMinus() {
  // A minus at the start, after "(" or after a pending operator is unary, so "2*-x" gives 2 * _ x.
  if (tokens_.empty() || lastIs('(') || lastIsPendingOperator()) {
    append(Token('_'));
    return 0;
  }
  // A binary minus ends implicit arguments, so "sin x - 1" gives sin(x)-1. After "!" they stay
  // open, so "sinx!-1" gives sin(x!-1).
  if (!lastIs('!')) closeImplicitArgumentsAtLevel(positionOf(p_));
  append(Token('-'));
  // The minus starts a term, so "x-y" may hold a second variable.
  startNewTerm();
  return 0;
}

int FormulaParser::scanFactorial() {
  if (!lastEndsOperand()) return positionOf(p_);
  // In a linear term that holds a variable, only a number may take "!". "x!" and "(x)!" are
  // refused, while "2!" and "x*2!" are accepted.
  if (linear_ && contextTop() == 1 && tokens_.back().kind != numberToken) return positionOf(p_);
  append(Token('!'));
  return 0;
}

int FormulaParser::scanOpeningFloor() {
  // "[" becomes floor( under its own bracket kind, so only "]" closes it; "2[x]" gives 2*floor(x).
  insertProductIfOperandEnds();
  appendFunction("floor");
  append(Token('('));
  open(floorBracket, 2);
  return 0;
}

int FormulaParser::scanClosingFloor() {
  const int position = positionOf(p_);
  if (depth_[floorBracket] == 0) return position;
  // Closes directly when nothing else opened inside. With exactly one implicit argument inside, as
  // in "[sin x]", that argument's ")" comes first. Any other nesting, such as "[(x]", is refused.
  if (atLevel(floorBracket)) {
    // An empty bracket, or one ending in an operator that would lack its
    // right operand.
    if (lastIs('(') || lastIsPendingOperator()) return position;
    append(Token(')'));
  } else if (closesOnlyOneImplicitArgument(floorBracket)) {
    if (lastIs('(') || lastIsPendingOperator()) return position;
    append(Token(')'));
    close(implicitArgument);
    append(Token(')'));
  } else {
    return position;
  }
  close(floorBracket);
  return 0;
}

int FormulaParser::scanBar() {
  // A bar closes only when an absolute value is open and the last token ends an operand; otherwise
  // it opens one. "|x||y|" gives abs(x)*abs(y), and "|-|x||" gives abs(_abs(x)).
  const bool closing = !tokens_.empty() && depth_[absoluteBar] > 0 && lastEndsOperand();
  if (!closing) {
    insertProductIfOperandEnds();
    appendFunction("abs");
    append(Token('('));
    open(absoluteBar, 2);
    return 0;
  }
  if (atLevel(absoluteBar)) {
    append(Token(')'));
  } else if (closesOnlyOneImplicitArgument(absoluteBar)) {
    append(Token(')'));
    close(implicitArgument);
    append(Token(')'));
  } else {
    return positionOf(p_);
  }
  close(absoluteBar);
  return 0;
}

// "(", ")", the operator characters other than "-" and "!", and every
// character of no class.
int FormulaParser::scanOtherCharacter() {
  const char c = text_[p_];
  const int position = positionOf(p_);
  // Only "(" may start a formula.
  if (tokens_.empty() && c != '(') return position;
  if (isUnaryMinus(c)) return position;
  if (c != '(') {
    // Before ")" or an operator, implicit arguments at this level close, so "(sin x)" gives
    // (sin(x)) and "sin x + 1" gives sin(x)+1.
    if (const int refusal = closeImplicitArgumentsAtLevel(position)) return refusal;
  }
  if (!tokens_.empty()) {
    const bool afterOperatorOrOpening = lastIs('(') || lastIsPendingOperator();
    if (afterOperatorOrOpening && Token::isOperatorChar(c)) return position;
    // An empty pair, or an operator that would lack its right operand.
    if (c == ')' && afterOperatorOrOpening) return position;
  }
  if (c == '(') {
    insertProductIfOperandEnds();
    // "2(x)" gets a product. The new context is restricted after a function, "^" or "/", and
    // otherwise inherits the enclosing one.
    open(parenthesis, lastRestrictsLinearContext() ? 2 : contextTop());
  }
  if (c == ')') {
    // ")" must close a parenthesis opened at the current level, so "(|x)" is refused.
    if (depth_[parenthesis] == 0 || !atLevel(parenthesis)) return position;
    close(parenthesis);
  }
  Token token(c);
  // A character that the Token constructor leaves unset, one of no class, is refused at its own
  // position.
  if (!token.isSet()) return position;
  append(std::move(token));
  if (linear_) {
    if (c == '+') startNewTerm();
    // Linear mode refuses "^" after a term with a variable, as in "x^2". In "2^x" the "^" passes,
    // but the x then meets a restricted context.
    if (c == '^' && contextTop() != 0) return position;
  }
  return 0;
}

int FormulaParser::finish() {
  const int end = positionOf(text_.size());
  // Implicit arguments still open at the end close here, so "sin x" gives sin(x). An empty one, or
  // one ending in an operator, refuses at length + 1.
  while (depth_[implicitArgument] > 0) {
    // A function name with nothing, or only a pending operator, after it.
    if (lastIs('(') || lastIsPendingOperator()) return end;
    append(Token(')'));
    levels_[implicitArgument].pop_back();
    --depth_[implicitArgument];
  }
  // -1 only when nothing at all was read, as for a text of blanks.
  if (tokens_.empty()) return -1;
  if (lastIsPendingOperator()) return end;
  // An unclosed parenthesis, bar or floor bracket refuses at the end, so "(x" gives 3.
  if (depth_[parenthesis] != 0 || depth_[absoluteBar] != 0 || depth_[floorBracket] != 0) return end;
  return 0;
}

// Ends the implicit arguments that nothing opened inside them keeps open.
int FormulaParser::closeImplicitArgumentsAtLevel(int position) {
  while (depth_[implicitArgument] > 0 && atLevel(implicitArgument)) {
    // An empty argument, or one ending in an operator without its operand.
    if (lastIs('(') || lastIsPendingOperator()) return position;
    append(Token(')'));
    close(implicitArgument);
  }
  return 0;
}

// True when the innermost bracket of kind `inside` holds exactly one open
// implicit argument and no open bracket of another kind.
bool FormulaParser::closesOnlyOneImplicitArgument(Bracket inside) const {
  const Level& level = levels_[inside].back();
  for (int kind = 0; kind < bracketKinds; ++kind) {
    if (kind == inside) continue;
    // The one open implicit argument accounts for exactly one more implicit depth than was
    // recorded when the bracket opened.
    const int expected = kind == implicitArgument ? depth_[kind] - 1 : depth_[kind];
    if (level.depth[kind] != expected) return false;
  }
  return true;
}


// A bracket is at level when every other kind has the same depth it had at its opening, that is,
// nothing else is left open inside it.
bool FormulaParser::atLevel(Bracket kind) const {
  if (levels_[kind].empty()) return false;
  const Level& level = levels_[kind].back();
  for (int other = 0; other < bracketKinds; ++other)
    if (other != kind && level.depth[other] != depth_[other]) return false;
  return true;
}

void FormulaParser::open(Bracket kind, int context) {
  Level level;
  // The depths are recorded before this bracket counts itself.
  for (int i = 0; i < bracketKinds; ++i) level.depth[i] = depth_[i];
  levels_[kind].push_back(level);
  ++depth_[kind];
  // Each open pushes one context and each close pops one, keeping the stack aligned with the open
  // brackets.
  if (linear_) contextStack_.push_back(context);
}

void FormulaParser::close(Bracket kind) {
  levels_[kind].pop_back();
  --depth_[kind];
  if (linear_ && !contextStack_.empty()) contextStack_.pop_back();
}

void FormulaParser::appendFunction(const char* name) {
  append(Token(NamedFunction{realFunctionByName(name), intervalFunctionByName(name), name}));
}

void FormulaParser::insertProductIfOperandEnds() {
  if (lastEndsOperand()) append(Token('*'));
}

bool FormulaParser::lastIs(char parenthesisOrOperator) const {
  return !tokens_.empty() && tokens_.back() == Token(parenthesisOrOperator);
}

// Number, letter, ")" or "!": the token after these is implicitly multiplied, and a bar after them
// closes.
bool FormulaParser::lastEndsOperand() const {
  if (tokens_.empty()) return false;
  const Token& last = tokens_.back();
  return last.kind == numberToken || last.kind == letterToken || lastIs(')') ||
         (last.kind == operatorToken && isFactorial(last.op));
}

// An operator other than "!": it still waits for its right operand.
bool FormulaParser::lastIsPendingOperator() const {
  return !tokens_.empty() && tokens_.back().kind == operatorToken && !isFactorial(tokens_.back().op);
}

// Linear mode: what follows a function, "^", "/" or a unary minus after
// them may hold no variable.
bool FormulaParser::lastRestrictsLinearContext() const {
  // Unary minus tokens are skipped, so "^-x" and "/-x" stay restricted. A function counts only
  // when it is the very last token.
  std::size_t i = tokens_.size();
  while (i > 0 && tokens_[i - 1] == Token('_')) --i;
  if (i == 0) return false;
  const Token& before = tokens_[i - 1];
  if (i == tokens_.size() && before.kind == functionToken) return true;
  return before == Token('^') || before == Token('/');
}

void FormulaParser::startNewTerm() {
  // Lowers only 1 to 0; a restricted context stays restricted.
  if (linear_ && contextTop() == 1) contextStack_.back() = 0;
}
