#pragma once

// One element of a parsed formula: a number, an operator, a variable letter,
// a function with its real and interval implementations, or a parenthesis.

#include <cstdint>
#include <iosfwd>
#include <string>

#include "expression/intervalFunctions.h"
#include "expression/realFunctions.h"

enum TokenKind : std::int32_t {
  emptyToken = 0,
  numberToken = 1,
  operatorToken = 2,
  letterToken = 3,
  functionToken = 4,
  // 5 is not used.
  parenthesisToken = 6,
};

struct NamedFunction {
  RealFunction realFunction = nullptr;
  IntervalFunction intervalFunction = nullptr;
  std::string name;
};

struct Token {
  std::int32_t kind = emptyToken;
  double number = 0.0;
  char op = 0;
  char letter = 0;
  RealFunction realFunction = nullptr;
  IntervalFunction intervalFunction = nullptr;
  std::string name;
  bool trig = false;
  bool inverseTrig = false;

  Token() = default;
  explicit Token(double x);
  // A letter, operator, parenthesis or (for any other character) empty token.
  explicit Token(char ch);
  explicit Token(NamedFunction f);

  // Kind decides; numbers compare as doubles, functions by their real
  // function alone (so "sqr" equals "sqrt").
  bool operator==(const Token& other) const;

  void reset() { *this = Token(); }
  bool isSet() const { return kind != emptyToken; }

  static bool isLetter(char ch);
  static bool isOperatorChar(char ch);
};

std::ostream& operator<<(std::ostream& out, const Token& token);
