#pragma once

// Reads the hand-written notation of one formula into tokens in a single pass,
// repairing it as it goes: implicit products, implicit function arguments,
// unary minus, floor brackets, absolute bars, the constants e and pi and the
// degree suffix of numerals.

#include <functional>
#include <string>
#include <vector>

#include "expression/token.h"

class FormulaParser {
 public:
  // Asked for each single letter that is not a constant or function name:
  // true when it may stand as a variable.
  using VariableCheck = std::function<bool(char letter)>;

  // `text` must be lower-cased already and outlive the parser. `linear`
  // refuses formulas that are not linear in their variables.
  FormulaParser(const std::string& text, bool linear, VariableCheck isVariable);

  // 0, -1 for a text of blanks only, or the 1-based position of the first
  // refusal (the length + 1 when it is found at the end).
  int run();
  std::vector<Token> takeTokens() { return std::move(tokens_); }

 private:
  enum Bracket { parenthesis, implicitArgument, floorBracket, absoluteBar, bracketKinds };
  // The depths of all four kinds when a bracket opened.
  struct Level {
    int depth[bracketKinds];
  };

  int scanNumeral();
  int scanLetterRun();
  int scanMinus();
  int scanFactorial();
  int scanOpeningFloor();
  int scanClosingFloor();
  int scanBar();
  int scanOtherCharacter();
  int finish();

  int closeImplicitArgumentsAtLevel(int position);
  bool closesOnlyOneImplicitArgument(Bracket inside) const;
  bool atLevel(Bracket kind) const;
  void open(Bracket kind, int context);
  void close(Bracket kind);

  void append(Token token) { tokens_.push_back(std::move(token)); }
  void appendFunction(const char* name);
  void insertProductIfOperandEnds();
  bool lastIs(char parenthesisOrOperator) const;
  bool lastEndsOperand() const;
  bool lastIsPendingOperator() const;
  bool lastRestrictsLinearContext() const;
  int contextTop() const { return contextStack_.empty() ? 0 : contextStack_.back(); }
  void startNewTerm();

  const std::string& text_;
  const bool linear_;
  VariableCheck isVariable_;
  std::size_t p_ = 0;
  std::vector<Token> tokens_;
  int depth_[bracketKinds] = {};
  std::vector<Level> levels_[bracketKinds];
  // Linear mode, one entry per open bracket: 0 nothing met yet, 1 a variable
  // met in the current term, 2 restricted (no variable may appear).
  std::vector<int> contextStack_;
};
