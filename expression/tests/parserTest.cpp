/*
 * Runs the shared parser table and a few direct cases through Expression. Each row declares its
 * letters, parses in the row's mode and checks the returned position, the validity flag and the
 * token list as tokenDump writes it. The other tests check the stored lower-cased text, that a
 * refusal discards the earlier formula, and that very long or deeply nested inputs parse and
 * evaluate.
 */
#include <string>

#include <gtest/gtest.h>

#include "expression/expression.h"
#include "expression/tests/parserCases.h"
#include "expression/tests/tokenDump.h"

namespace {

Expression declaring(const char* letters) {
  Expression expression;
  // Setting a letter declares it; an undeclared letter is refused, as the row "a" shows.
  for (const char* c = letters; *c; ++c) expression.setVariable(*c, 0.0);
  return expression;
}

}  // namespace

TEST(Parser, Table) {
  for (const ParserCase& c : parserCases) {
    SCOPED_TRACE(std::string("text '") + c.text + "', letters " + c.letters);
    Expression expression = declaring(c.letters);
    const int result = expression.parse(c.text, c.mode);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(expression.isValid(), result == 0);
    // Any nonzero result, the -1 of a blank text included, leaves the token list empty.
    if (result != 0) {
      EXPECT_TRUE(expression.tokens().empty());
    } else if (c.tokens) {
      EXPECT_EQ(tokenDump(expression.tokens()), c.tokens);
    }
  }
}

TEST(Parser, KeepsTheLowerCasedTextWhateverTheResult) {
  struct Case {
    const char* text;
    const char* stored;
  } cases[] = {{"SIN X", "sin x"}, {"2*Q", "2*q"}, {"  ", "  "}, {"Xé", "x\xc3\xa9"}};
  for (const auto& c : cases) {
    Expression expression = declaring("x");
    expression.parse(c.text, 0);
    EXPECT_EQ(expression.text(), c.stored) << c.text;
  }
}

TEST(Parser, ARefusalDropsTheEarlierFormula) {
  Expression expression = declaring("x");
  ASSERT_EQ(expression.parse("x+1", 0), 0);
  EXPECT_EQ(expression.parse("2+!3", 0), 3);
  EXPECT_FALSE(expression.isValid());
  EXPECT_TRUE(expression.tokens().empty());
  double value = 7;
  // With no formula, evaluate returns -5 and does not write through its pointer.
  EXPECT_EQ(expression.evaluate(&value), -5);
  EXPECT_EQ(value, 7);
}

// Long texts: each letter starts a search for a function name, and a long run
// of letters must not make the parse quadratic.
TEST(Parser, LongTextsParseInOnePass) {
  Expression expression = declaring("x");
  const std::string letters(200000, 'x');
  EXPECT_EQ(expression.parse(letters, 0), 0);
  // Each pair of neighboring x's gets an implicit product, so n letters give n tokens plus n - 1
  // stars.
  EXPECT_EQ(expression.tokens().size(), 2 * letters.size() - 1);
  double value = 1;
  EXPECT_EQ(expression.evaluate(&value), 0);

  std::string nested;
  // 50000 nested calls check that parsing and evaluation both cope with deep nesting.
  for (int i = 0; i < 50000; ++i) nested += "sin(";
  nested += "x";
  nested.append(50000, ')');
  EXPECT_EQ(expression.parse(nested, 0), 0);
  EXPECT_EQ(expression.evaluate(&value), 0);
}
