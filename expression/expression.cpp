/*
 * Turns formula text into tokens and an evaluation program, and keeps the 26 letter variables.
 * parse first resets the validity, tokens and program, then lower-cases the text and runs a
 * FormulaParser whose variable check consults the declared letters. Only on success are the tokens
 * moved out and compiled, so a refused formula keeps no tokens and an empty program.
 */
#include "expression/expression.h"

#include <ostream>
#include <utility>

#include "expression/formulaParser.h"
#include "platform/asciiText.h"

// The text constructor delegates here, so every letter is undeclared, with value 0 and range [0,
// 0], before it parses.
Expression::Expression() { clearVariables(); }

Expression::Expression(const std::string& text, int mode) : Expression() { parse(text, mode); }

int Expression::parse(std::string formula, int mode) {
  valid_ = false;
  tokens_.clear();
  program_ = EvaluationProgram();
  text_ = std::move(formula);
  platform::toAsciiLower(text_);

  // An undeclared letter passes only when acceptUndeclared_ is set. It is then declared with both
  // overloads, so evaluation finds a value and a range for it.
  FormulaParser parser(text_, mode == 1, [this](char letter) {
    if (isDeclared(letter)) return true;
    if (!acceptUndeclared_) return false;
    setVariable(letter, 0.0);
    setVariable(letter, Interval(0, 0));
    return true;
  });
  const int result = parser.run();
  if (result != 0) return result;
  tokens_ = parser.takeTokens();
  program_ = EvaluationProgram(tokens_);
  valid_ = true;
  return 0;
}

// A null pointer parses as the empty string, which finish() reports as -1.
int Expression::parse(const char* formula, int mode) { return parse(std::string(formula ? formula : ""), mode); }

double Expression::variable(char letter) const {
  const int slot = slotOf(letter);
  return slot < 0 ? 0.0 : values_[slot];
}

bool Expression::isDeclared(char letter) const {
  const int slot = slotOf(letter);
  return slot >= 0 && declared_[slot];
}

void Expression::clearVariables() {
  for (int i = 0; i < 26; ++i) {
    values_[i] = 0.0;
    ranges_[i] = Interval(0, 0);
    declared_[i] = false;
  }
  declaredCount_ = 0;
}

std::string trim(std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first != std::string::npos) text.erase(0, first);
  const auto last = text.find_last_not_of(' ');
  if (last != std::string::npos) text.erase(last + 1);
  return text;
}

std::ostream& operator<<(std::ostream& out, const Expression& expression) {
  for (const Token& token : expression.tokens()) out << token;
  return out;
}
