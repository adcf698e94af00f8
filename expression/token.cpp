/*
 * Builds formula tokens from a number, a single character or a named function, compares them and
 * prints them. The character constructor sorts the character by its class bits and leaves the
 * token empty when it is none of letter, operator or parenthesis. The function constructor flags
 * trigonometric and inverse trigonometric functions by looking their name up in two name tables
 * read side by side.
 */
#include "expression/token.h"

#include <ostream>
#include <utility>

#include "expression/functionNames.h"
#include "expression/operatorClasses.h"

Token::Token(double x) : kind(numberToken), number(x) {}

Token::Token(char ch) {
  // The letter test comes first, so a character whose class has both the letter and the operator
  // bit becomes a letter token.
  if (isLetter(ch)) {
    kind = letterToken;
    letter = ch;
  } else if (isOperatorChar(ch)) {
    kind = operatorToken;
    op = ch;
  } else if (ch == '(' || ch == ')') {
    kind = parenthesisToken;
    op = ch;
  }
}

Token::Token(NamedFunction f)
    : kind(functionToken),
      realFunction(f.realFunction),
      intervalFunction(f.intervalFunction),
      name(std::move(f.name)) {
  // inverseTrigNames is read at every index of trigNames, and the first table to match decides, so
  // a name found in both is only flagged trig.
  for (std::size_t i = 0; i < trigNames.size(); ++i) {
    if (name == trigNames[i]) {
      trig = true;
      break;
    }
    if (name == inverseTrigNames[i]) {
      inverseTrig = true;
      break;
    }
  }
}

bool Token::operator==(const Token& other) const {
  if (kind != other.kind) return false;
  switch (kind) {
    case numberToken:
      // Doubles compare by value, so 0.0 equals -0.0 and a NaN number token is never equal to
      // itself.
      return number == other.number;
    case operatorToken:
    case parenthesisToken:
      return op == other.op;
    case letterToken:
      return letter == other.letter;
    case functionToken:
      return realFunction == other.realFunction;
    // Empty tokens, and any kind not named above, are equal whatever their other fields hold.
    default:
      return true;
  }
}

// characterClass gives a bit set, and each test looks at one bit only.
bool Token::isLetter(char ch) { return characterClass(ch) & letterClass; }
bool Token::isOperatorChar(char ch) { return characterClass(ch) & operatorCharClass; }

std::ostream& operator<<(std::ostream& out, const Token& token) {
  switch (token.kind) {
    case numberToken:
      return out << token.number;
    case operatorToken:
    case parenthesisToken:
      return out << token.op;
    case letterToken:
      return out << token.letter;
    case functionToken:
      return out << token.name;
    default:
      return out;
  }
}
