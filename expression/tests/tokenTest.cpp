/*
 * Checks Token's classification of single characters, its equality, copying, assignment and
 * printing, and the function-name lookups and operator tables it works with. Function tokens are
 * built by the helper below from both lookups for one name. The name tests also hold the lookup
 * table to a shape: every listed name has both functions, none exceeds longestFunctionName, and
 * one name extends another only by a final h or t.
 */
#include <cmath>
#include <sstream>
#include <string_view>

#include <gtest/gtest.h>

#include "expression/functionNames.h"
#include "expression/operatorClasses.h"
#include "expression/token.h"

namespace {

// Both pointers come from the same name; an unknown name gives null from both lookups, as the
// missing-name test shows.
Token function(const char* name) {
  return Token(NamedFunction{realFunctionByName(name), intervalFunctionByName(name), name});
}

// Uses the token's stream operator, which tokenDump also uses for every token that is not a
// number.
std::string printed(const Token& token) {
  std::ostringstream out;
  out << token;
  return out.str();
}

}  // namespace

// All 256 byte values are tried, whatever the sign of char, so bytes of 128 or more from UTF-8
// text are covered. Letters of either case, the eight operator characters and the two parentheses
// get a kind; everything else, digits included, makes an empty token.
TEST(Token, CharacterConstructorClassifiesEveryByte) {
  for (int code = 0; code < 256; ++code) {
    const char c = static_cast<char>(code);
    const Token token(c);
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool operatorChar = std::string_view("!*+-/=^_").find(c) != std::string_view::npos && code != 0;
    const bool parenthesis = c == '(' || c == ')';
    SCOPED_TRACE(code);
    if (letter) {
      EXPECT_EQ(token.kind, letterToken);
      // A letter token keeps its case and leaves op at 0.
      EXPECT_EQ(token.letter, c);
      EXPECT_EQ(token.op, 0);
    } else if (operatorChar) {
      EXPECT_EQ(token.kind, operatorToken);
      EXPECT_EQ(token.op, c);
    } else if (parenthesis) {
      EXPECT_EQ(token.kind, parenthesisToken);
      EXPECT_EQ(token.op, c);
    } else {
      // Digits, brackets, blanks, control characters and every byte of 128
      // or more belong to no class.
      EXPECT_EQ(token.kind, emptyToken);
      EXPECT_EQ(token.op, 0);
      EXPECT_EQ(token.letter, 0);
    }
    EXPECT_EQ(Token::isLetter(c), letter);
    EXPECT_EQ(Token::isOperatorChar(c), operatorChar);
  }
}

// Equality compares kinds first, then the field that kind uses: op for operators and parentheses,
// letter case by case, the number numerically (so NaN differs from itself and 0.0 equals -0.0),
// and the looked-up functions rather than the names, so sqr equals sqrt. Two empty tokens are
// equal whatever character built them.
TEST(Token, EqualityComparesByKind) {
  EXPECT_TRUE(Token('(') == Token('('));
  EXPECT_FALSE(Token('(') == Token(')'));
  // Both are operator tokens, but '_' is the unary minus and stays distinct from '-'.
  EXPECT_FALSE(Token('-') == Token('_'));
  EXPECT_FALSE(Token('(') == Token('+'));
  EXPECT_TRUE(Token('7') == Token('['));  // two empty tokens
  EXPECT_FALSE(Token(NAN) == Token(NAN));
  EXPECT_TRUE(Token(0.0) == Token(-0.0));
  EXPECT_FALSE(Token(1.0) == Token('x'));
  EXPECT_TRUE(Token('x') == Token('x'));
  EXPECT_FALSE(Token('x') == Token('X'));
  EXPECT_TRUE(function("sqr") == function("sqrt"));
  EXPECT_FALSE(function("sin") == function("asin"));
}

// trig marks the functions whose argument the evaluator turns from degrees to radians, and
// inverseTrig those whose result it turns back to degrees; hyperbolic functions, their inverses
// and the others get neither.
TEST(Token, FunctionTokenFlagsTheAngleConversions) {
  struct Case {
    const char* name;
    bool trig;
    bool inverseTrig;
  } cases[] = {{"sin", true, false},  {"sec", true, false},   {"csc", true, false},   {"cot", true, false},
               {"atan", false, true}, {"asec", false, true},  {"acsc", false, true},  {"acot", false, true},
               {"tanh", false, false}, {"asinh", false, false}, {"sqrt", false, false}, {"abs", false, false}};
  for (const auto& c : cases) {
    const Token token = function(c.name);
    EXPECT_EQ(token.kind, functionToken) << c.name;
    EXPECT_EQ(token.trig, c.trig) << c.name;
    EXPECT_EQ(token.inverseTrig, c.inverseTrig) << c.name;
  }
}

// A copy keeps its own name, so later edits to the source leave it alone. Assigning a number token
// clears the name, the flags and the function pointer that the function token had set.
TEST(Token, CopiesAreDeepAndAssignmentClearsOtherKinds) {
  Token sine = function("sin");
  const Token copy = sine;
  sine.name = "changed";
  EXPECT_EQ(copy.name, "sin");
  EXPECT_TRUE(copy.trig);

  Token token = function("atan");
  token = Token(2.5);
  EXPECT_EQ(token.kind, numberToken);
  EXPECT_EQ(token.name, "");
  EXPECT_FALSE(token.inverseTrig);
  EXPECT_EQ(token.realFunction, nullptr);

  // A reset token is unset and prints nothing.
  token.reset();
  EXPECT_FALSE(token.isSet());
  EXPECT_EQ(printed(token), "");
}

TEST(Token, PrintsItsText) {
  EXPECT_EQ(printed(Token(2.5)), "2.5");
  EXPECT_EQ(printed(Token('_')), "_");
  EXPECT_EQ(printed(Token('x')), "x");
  EXPECT_EQ(printed(Token(')')), ")");
  EXPECT_EQ(printed(function("acosh")), "acosh");
}

// Lookups match whole names exactly and case by case, so prefixes such as "sq", constant names and
// "Sin" all give null; "log" is base 10 and "ln" is natural.
TEST(FunctionNames, LookupsFindExactlyTheTableNames) {
  EXPECT_EQ(realFunctionByName("sqr"), realFunctionByName("sqrt"));
  EXPECT_EQ(intervalFunctionByName("sqr"), intervalFunctionByName("sqrt"));
  EXPECT_DOUBLE_EQ(realFunctionByName("sqr")(9), 3);
  EXPECT_DOUBLE_EQ(realFunctionByName("ln")(std::exp(2.0)), 2);
  EXPECT_DOUBLE_EQ(realFunctionByName("log")(1000), 3);
  EXPECT_DOUBLE_EQ(intervalFunctionByName("log")(Interval(10, 100)).upper(), 2);
  EXPECT_DOUBLE_EQ(intervalFunctionByName("ln")(Interval(1, std::exp(1.0))).upper(), 1);
  for (const char* missing : {"", "e", "pi", "x", "sinx", "Sin", "sq", "asi"}) {
    EXPECT_EQ(realFunctionByName(missing), nullptr) << missing;
    EXPECT_EQ(intervalFunctionByName(missing), nullptr) << missing;
  }
}

// When one name is a prefix of another, the longer has one more letter, h or t, as with sin and
// sinh or sqr and sqrt.
TEST(FunctionNames, EveryNameHasBothFunctionsAndOnlyHOrTExtendsAName) {
  const char* names[] = {"abs",  "acos", "acosh", "acot", "acoth", "acsc", "acsch", "asec",
                         "asech", "asin", "asinh", "atan", "atanh", "ceil", "cos",  "cosh",
                         "cot",  "coth", "csc",  "csch", "exp",  "floor", "ln",   "log",
                         "sin",  "sinh", "sec",  "sech", "sqr",  "sqrt", "tan",  "tanh"};
  for (const char* name : names) {
    EXPECT_NE(realFunctionByName(name), nullptr) << name;
    EXPECT_NE(intervalFunctionByName(name), nullptr) << name;
    EXPECT_LE(std::string_view(name).size(), longestFunctionName) << name;
    for (const char* longer : names) {
      const std::string_view a(name), b(longer);
      if (b.size() > a.size() && b.substr(0, a.size()) == a) {
        EXPECT_EQ(b.size(), a.size() + 1) << name << " " << longer;
        EXPECT_TRUE(b.back() == 'h' || b.back() == 't') << longer;
      }
    }
  }
}

// '^' binds tighter than the unary minus '_', which binds tighter than '*' and '/', then '+' and
// '-'; everything else, '!' and the parentheses included, has precedence 0.
TEST(OperatorClasses, PrecedenceAndTests) {
  EXPECT_EQ(precedence('+'), 1);
  EXPECT_EQ(precedence('-'), 1);
  EXPECT_EQ(precedence('*'), 2);
  EXPECT_EQ(precedence('/'), 2);
  EXPECT_EQ(precedence('_'), 3);
  EXPECT_EQ(precedence('^'), 4);
  for (char c : {'(', ')', '!', '=', 'x', '\xff'}) EXPECT_EQ(precedence(c), 0) << c;
  EXPECT_TRUE(isUnaryMinus('_'));
  EXPECT_FALSE(isUnaryMinus('-'));
  EXPECT_TRUE(isFactorial('!'));
  EXPECT_FALSE(isFactorial('1'));
}
