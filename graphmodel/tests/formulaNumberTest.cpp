#include "graphmodel/formulaNumber.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "expression/expression.h"

namespace {

// Whatever the magnitude, the text parses back into exactly the same double
// (exponents included: the language reads "1e-07" as one numeral). Negative
// numbers come back through the unary minus.
TEST(FormulaNumber, ReadsBackExactlyThroughTheParser) {
  const double values[] = {0,       2,       0.5,     0.1,      1.0 / 3,  -2.75,
                           1e-7,    1e21,    1.2345678912345678e-300,    -4.9e-324,
                           123456789.123456789,        1.7976931348623157e308};
  for (double value : values) {
    std::string text;
    ASSERT_TRUE(formulaNumber(value, &text)) << value;
    Expression e;
    ASSERT_EQ(e.parse(text, 0), 0) << text;
    double back = 0;
    ASSERT_EQ(e.evaluate(&back), 0) << text;
    EXPECT_EQ(back, value) << text;
  }
}

TEST(FormulaNumber, RefusesWhatNoNumeralWrites) {
  std::string text = "unchanged";
  EXPECT_FALSE(formulaNumber(std::numeric_limits<double>::infinity(), &text));
  EXPECT_FALSE(formulaNumber(-std::numeric_limits<double>::infinity(), &text));
  EXPECT_FALSE(formulaNumber(std::nan(""), &text));
  EXPECT_EQ(text, "unchanged");
}

}  // namespace
