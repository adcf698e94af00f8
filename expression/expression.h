#pragma once

// One formula of the equation language: its tokens and the 26 single-letter
// variables a to z, each with a value for evaluate() and a range for
// evaluateInterval(). A plain value type; a copy evaluates like its original.
//
// Use: declare the letters the formula may use (setVariable), trim() and
// parse() the text, then per evaluation set the values or ranges and call
// evaluate() or evaluateInterval().

#include <iosfwd>
#include <string>
#include <vector>

#include "expression/evaluationProgram.h"
#include "expression/interval.h"
#include "expression/token.h"
#include "platform/asciiText.h"

class Expression {
 public:
  Expression();
  Expression(const std::string& text, int mode);

  // Mode 1 accepts only formulas linear in their variables; every other mode
  // the whole language. Returns 0, -1 for a text of blanks only, or the
  // 1-based position of the first refusal (the length + 1 at the end).
  int parse(std::string formula, int mode);
  int parse(const char* formula, int mode);

  // Results: 0, -2 no value left, -3 infinite (an interval: both bounds),
  // -4 NaN (an interval: both bounds), -5 no tokens. `out` is written for
  // 0, -3 and -4 only. The tokens stay as they are.
  // Defined here so that a caller's loop calls the program directly.
  int evaluate(double* out) { return program_.run(values_, out); }
  int evaluateInterval(Interval* out) { return program_.run(ranges_, out); }

  // A capital letter names the same variable as its small one; anything but
  // an ASCII letter is refused (false, nothing changed). Either overload
  // declares the letter. Defined here: callers set a variable before every
  // evaluation.
  bool setVariable(char letter, double value) {
    const int slot = slotOf(letter);
    if (slot < 0) return false;
    values_[slot] = value;
    declare(slot);
    return true;
  }
  bool setVariable(char letter, const Interval& range) {
    const int slot = slotOf(letter);
    if (slot < 0) return false;
    ranges_[slot] = range;
    declare(slot);
    return true;
  }
  double variable(char letter) const;
  bool isDeclared(char letter) const;
  int variableCount() const { return declaredCount_; }
  void clearVariables();

  bool isValid() const { return valid_; }
  std::string text() const { return text_; }
  // In the order of the text, with the inserted "*", "_" and parentheses.
  const std::vector<Token>& tokens() const { return tokens_; }

 private:
  // Index 0 to 25 of a letter after folding capitals, or -1.
  static int slotOf(char letter) {
    letter = platform::asciiLower(letter);
    if (letter >= 'a' && letter <= 'z') return letter - 'a';
    return -1;
  }
  void declare(int slot) {
    if (declared_[slot]) return;
    declared_[slot] = true;
    ++declaredCount_;
  }

  std::vector<Token> tokens_;
  bool acceptUndeclared_ = false;
  int declaredCount_ = 0;
  bool valid_ = false;
  double values_[26];
  Interval ranges_[26];
  bool declared_[26];
  std::string text_;
  EvaluationProgram program_;
};

// Removes the spaces (only code 32) at both ends, writes the result back and
// returns it; a text of spaces only stays as it is.
std::string trim(std::string& text);

// The tokens one after another, for diagnostics.
std::ostream& operator<<(std::ostream& out, const Expression& expression);
