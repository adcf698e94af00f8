/*
 * Exercises the Expression class through its public calls: the variable table, parsing,
 * evaluation, copying and printing, plus the free trim function. Variables are keyed by letter,
 * fold capitals to lower case and may hold a point value, an interval, or both. Declarations live
 * apart from the parsed formula: clearing variables keeps the parse, and reparsing keeps the
 * declarations. Evaluation writes through a pointer and returns 0 when it succeeds. A copy carries
 * both the formula and the variables, and after that it changes independently of its source.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "expression/expression.h"

// Setting through 'X' and reading through 'x' shows the letter is folded; setting the same letter
// a second time replaces its value and leaves the count at 1.
TEST(ExpressionVariables, CapitalsFoldAndRedeclaringDoesNotCount) {
  Expression expression;
  EXPECT_TRUE(expression.setVariable('X', 2.5));
  EXPECT_DOUBLE_EQ(expression.variable('x'), 2.5);
  EXPECT_TRUE(expression.isDeclared('x'));
  EXPECT_EQ(expression.variableCount(), 1);
  EXPECT_TRUE(expression.setVariable('x', 3.0));
  EXPECT_EQ(expression.variableCount(), 1);
  EXPECT_DOUBLE_EQ(expression.variable('X'), 3.0);
}

TEST(ExpressionVariables, NonLettersAreRefused) {
  Expression expression;
  // The list takes the neighbours of the letter ranges ('@', '[', '`', '{'), a digit, space, NUL
  // and high bytes; streaming int(c) names the failing character as a number, since several cannot
  // be printed.
  for (char c : {'1', ' ', '[', '`', '{', '@', '\0', '\x80', '\xe9', '\xff'}) {
    EXPECT_FALSE(expression.setVariable(c, 1.0)) << int(c);
    EXPECT_FALSE(expression.setVariable(c, Interval(1, 2))) << int(c);
    EXPECT_FALSE(expression.isDeclared(c)) << int(c);
    EXPECT_EQ(expression.variable(c), 0.0) << int(c);
  }
  EXPECT_EQ(expression.variableCount(), 0);
}

TEST(ExpressionVariables, FreshObjectAndIntervalDeclaration) {
  Expression expression;
  EXPECT_FALSE(expression.isValid());
  EXPECT_EQ(expression.text(), "");
  EXPECT_EQ(expression.variable('q'), 0.0);
  EXPECT_FALSE(expression.isDeclared('Q'));

  // Declaring a letter by interval alone marks it declared and counted, while its point value
  // still reads 0.
  EXPECT_TRUE(expression.setVariable('r', Interval(1, 2)));
  EXPECT_TRUE(expression.isDeclared('r'));
  EXPECT_EQ(expression.variable('r'), 0.0);
  EXPECT_EQ(expression.variableCount(), 1);
}

TEST(ExpressionVariables, ClearVariablesKeepsTheParse) {
  Expression expression;
  expression.setVariable('x', 4.0);
  expression.setVariable('x', Interval(1, 2));
  // parse returns 0 on success, and text() then gives "2x", so the stored text has its capital
  // folded as well.
  ASSERT_EQ(expression.parse("2X", 0), 0);
  expression.clearVariables();
  EXPECT_TRUE(expression.isValid());
  EXPECT_EQ(expression.text(), "2x");
  EXPECT_FALSE(expression.isDeclared('x'));
  EXPECT_EQ(expression.variableCount(), 0);
  // value and range start non-zero, so the checks show that evaluation writes 0 for cleared
  // variables rather than leaving the presets.
  double value = -1;
  EXPECT_EQ(expression.evaluate(&value), 0);
  EXPECT_EQ(value, 0.0);
  Interval range(5, 6);
  EXPECT_EQ(expression.evaluateInterval(&range), 0);
  EXPECT_EQ(range.lower(), 0.0);
  EXPECT_EQ(range.upper(), 0.0);
}

TEST(ExpressionVariables, DeclarationsSurviveAParse) {
  Expression expression;
  expression.setVariable('y', 1.5);
  ASSERT_EQ(expression.parse("y", 0), 0);
  ASSERT_EQ(expression.parse("2y", 0), 0);
  EXPECT_TRUE(expression.isDeclared('y'));
  EXPECT_DOUBLE_EQ(expression.variable('y'), 1.5);
  // An undeclared letter makes parse return 1 and leaves the expression invalid, but the earlier
  // declaration of y is untouched.
  EXPECT_EQ(expression.parse("z", 0), 1);
  EXPECT_FALSE(expression.isValid());
  EXPECT_TRUE(expression.isDeclared('y'));
}

TEST(ExpressionCopy, ACopyEvaluatesAloneLikeItsOriginal) {
  Expression original;
  original.setVariable('x', 2.0);
  original.setVariable('x', Interval(1, 2));
  // With x = 2 the point result is 2^2+1 = 5, and with x in [1,2] the interval result is [1+1,
  // 4+1] = [2,5].
  ASSERT_EQ(original.parse("x^2+1", 0), 0);

  Expression copy;
  copy = original;
  double a = 0, b = 0;
  EXPECT_EQ(copy.evaluate(&b), 0);
  EXPECT_EQ(original.evaluate(&a), 0);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a, 5.0);

  // Only the copy's x changes: the copy gives 3^2+1 = 10 while the original still gives 5.
  copy.setVariable('x', 3.0);
  EXPECT_EQ(copy.evaluate(&b), 0);
  EXPECT_EQ(original.evaluate(&a), 0);
  EXPECT_EQ(b, 10.0);
  EXPECT_EQ(a, 5.0);

  // Reparsing the copy leaves the original's formula alone.
  ASSERT_EQ(copy.parse("x", 0), 0);
  EXPECT_EQ(original.evaluate(&a), 0);
  EXPECT_EQ(a, 5.0);
  Interval range;
  EXPECT_EQ(original.evaluateInterval(&range), 0);
  EXPECT_EQ(range.lower(), 2.0);
  EXPECT_EQ(range.upper(), 5.0);

  const Expression constructed(copy);
  EXPECT_EQ(constructed.text(), "x");
  EXPECT_EQ(constructed.variable('x'), 3.0);
}

TEST(ExpressionConstruction, TextConstructorParses) {
  Expression good("2*3", 0);
  EXPECT_TRUE(good.isValid());
  Expression bad("x", 0);
  EXPECT_FALSE(bad.isValid());
  EXPECT_EQ(bad.text(), "x");
  Expression byPointer;
  // A dangling operator makes parse return 3 through the const char* overload, which differs from
  // the 1 returned for an undeclared letter.
  EXPECT_EQ(byPointer.parse(static_cast<const char*>("1+"), 0), 3);
}

TEST(Trim, RemovesSpacesOnlyAndWritesBack) {
  struct Case {
    std::string text;
    std::string trimmed;
  } cases[] = {{"  sin x  ", "sin x"}, {"x  ", "x"},      {"\tx", "\tx"}, {"   ", "   "},
               {"", ""},               {" \n x\t ", "\n x\t"}, {"a", "a"}};
  for (auto& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(trim(text), c.trimmed) << '"' << c.text << '"';
    EXPECT_EQ(text, c.trimmed);
  }
}

TEST(ExpressionPrinting, WritesTheTokensWithoutSeparators) {
  Expression expression;
  expression.setVariable('x', 0.0);
  ASSERT_EQ(expression.parse("-2x sin x", 0), 0);
  std::ostringstream out;
  out << expression;
  // Unary minus prints as '_', implicit products print as '*', and a function's argument prints in
  // parentheses.
  EXPECT_EQ(out.str(), "_2*x*sin(x)");
}
