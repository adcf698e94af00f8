// The tool panels' fields as the user types them: which texts are numbers or
// counts, and what the solver's lax guess field makes of any text.

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "curvix/toolFields.h"
#include "testing/commaDecimalLocale.h"

namespace {

// This is the value expected when a decimal text overflows a double, as "1e400" does.
constexpr double inf = std::numeric_limits<double>::infinity();

// readNumberField accepts leading whitespace, at most one sign, and digits with an optional point
// and exponent, and nothing may follow. A trailing space, a comma, the words inf and nan, a hex
// float, a bare exponent or a lone point give nullopt. Overflow gives infinity with the sign kept.
TEST(ToolFields, ANumberFieldHoldsOneDecimalNumberAndNothingAfterIt) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"2", 2},
      {" 2", 2},
      {"\t -2.5e1", -25},
      {"+.5", 0.5},
      {"3.", 3},
      {"1e-2", 0.01},
      {"1e400", inf},  // decimal, beyond the doubles
      {"-1e400", -inf},
      {"2 ", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"abc", std::nullopt},
      {"2abc", std::nullopt},
      {"1,5", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"infinity", std::nullopt},
      {"0x1p3", std::nullopt},
      {"1e", std::nullopt},
      {".", std::nullopt},
      {"+-1", std::nullopt},
      {"1\xC2\xA0", std::nullopt},  // a no-break space after it
  };
  for (const auto& c : cases) EXPECT_EQ(curvix::readNumberField(c.text), c.value) << '"' << c.text << '"';
}

// readCountField takes leading whitespace, one optional sign and decimal digits only. The value
// must fit an int, so 2147483648 fails. The minimum is written -2147483647 - 1 because the literal
// 2147483648 does not fit an int.
TEST(ToolFields, ACountFieldHoldsOneWholeNumberWithinTheIntRange) {
  const struct {
    const char* text;
    std::optional<int> value;
  } cases[] = {
      {"100", 100},
      {"  7", 7},
      {"+5", 5},
      {"-3", -3},
      {"0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"99999999999", std::nullopt},
      {"1e3", std::nullopt},
      {"2.5", std::nullopt},
      {"7 ", std::nullopt},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"+-5", std::nullopt},
      {"0x10", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(curvix::readCountField(c.text), c.value) << '"' << c.text << '"';
}

// countAbove tells whether the text is a whole number larger than the limit, at any length, so a
// 30-digit count is above 1000000. A plus sign and leading zeros are accepted. Negatives,
// exponents, trailing text and empty text are never above.
TEST(ToolFields, ACountAboveTheLimitIsAWholeNumberOfAnySize) {
  const struct {
    const char* text;
    bool above;
  } cases[] = {
      {"1000000", false},
      {"1000001", true},
      {" +0001000001", true},
      {"99999999999", true},  // beyond the int range
      {"123456789012345678901234567890", true},
      {"-99999999999", false},
      {"1e7", false},
      {"2000000 ", false},
      {"", false},
      {"+", false},
  };
  for (const auto& c : cases) EXPECT_EQ(curvix::countAbove(c.text, 1000000), c.above) << '"' << c.text << '"';
  EXPECT_EQ(curvix::countLimitMessage("steps", 1000000), "The number of steps must be at most 1000000.");
}

// readGuessField takes the longest leading decimal number and ignores the rest, so "2abc" gives 2
// and "1,5" gives 1. Text that does not start with one, "inf" included, gives 0.
TEST(ToolFields, TheGuessIsTheLeadingDecimalNumberOrZero) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"1", 1}, {" -1", -1}, {"2 ", 2}, {"2abc", 2}, {"abc", 0}, {"", 0}, {"inf", 0}, {"1e400", inf}, {"1,5", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(curvix::readGuessField(c.text), c.value) << '"' << c.text << '"';
}

// The toolkit may set a locale that writes "1,5"; the fields still read the
// point, and only the point.
TEST(ToolFields, TheLocaleDoesNotChangeWhatIsANumber) {
  wxtest::commaDecimalLocale comma;
  // Without the comma locale the checks below would only repeat the ones above, so the test is
  // skipped.
  if (!comma.installed()) GTEST_SKIP() << "no comma-decimal locale installed";
  EXPECT_EQ(curvix::readNumberField("1.5"), 1.5);
  EXPECT_EQ(curvix::readNumberField("1,5"), std::nullopt);
  EXPECT_EQ(curvix::readGuessField("1,5"), 1);
}

}  // namespace
