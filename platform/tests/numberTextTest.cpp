/*
 * Checks the number conversions that must not follow the process locale. Formatting works as
 * printf does with %g and %f, and a shortest form reads back to the same double. Prefix readers
 * report how many characters they took, and whole-text readers leave the target alone when they
 * fail. An integer prefix reader clamps instead of overflowing. The last test repeats some of
 * these under a decimal-comma locale.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/numberText.h"
#include "testing/commaDecimalLocale.h"

using namespace platform;

namespace {

TEST(NumberText, FormatsLikeCLocalePrintf) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    int precision;
    const char* general;
  } cases[] = {
      {1.5, 6, "1.5"},          {0.1234567891, 9, "0.123456789"}, {12345, 4, "1.234e+04"},
      {0.0123456, 4, "0.01235"}, {1e-5, 6, "1e-05"},             {-0.0, 6, "-0"},
      {100, 6, "100"},          {1.0 / 3, 17, "0.33333333333333331"}, {inf, 6, "inf"},
      {-inf, 6, "-inf"},
  };
  // By %g rules, 12345 at precision 4 has exponent 4, which is not below the precision, so it goes
  // scientific. 0.0123456 has exponent -2, not below -4, so it stays fixed with four significant
  // digits. 1e-5 has exponent -5 and goes scientific with its trailing zeros dropped.
  for (const Case& c : cases) EXPECT_EQ(formatGeneral(c.value, c.precision), c.general) << c.value;
  EXPECT_EQ(formatFixed(2.0 / 3, 2), "0.67");
  // 1e300 in fixed form is 301 digits with no point, so a fixed-size buffer would cut it short.
  EXPECT_EQ(formatFixed(1e300, 0).size(), 301u);
  EXPECT_EQ(formatShortest(0.1), "0.1");
  EXPECT_EQ(formatShortest(1e21), "1e+21");
}

TEST(NumberText, ShortestTextReadsBackExactly) {
  // Includes the smallest denormal and the largest finite double, the ends of the range that a
  // shortest form must still reach exactly.
  for (double value : {0.1, 1.0 / 3, -2.5e-300, 123456789.123456789, 6.02214076e23,
                       std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max()}) {
    double back = 0;
    ASSERT_TRUE(parseDouble(formatShortest(value), back)) << value;
    EXPECT_EQ(back, value);
  }
}

struct PrefixCase {
  const char* text;
  std::size_t consumed;
  double value;
};

// The value is written only when a number was read.
template <std::size_t N>
void expectPrefixes(std::size_t (*read)(std::string_view, double&), const PrefixCase (&cases)[N]) {
  for (const PrefixCase& c : cases) {
    // Preset so that a write on a failed read shows as a change from 7.
    double value = 7;
    EXPECT_EQ(read(c.text, value), c.consumed) << c.text;
    EXPECT_EQ(value, c.consumed ? c.value : 7) << c.text;
  }
}

TEST(NumberText, ParsesLikeCLocaleStrtod) {
  const PrefixCase cases[] = {
      {"1.5", 3, 1.5},      {"  -2e3x", 6, -2000}, {"+.5", 3, 0.5},   {"3.", 2, 3},
      {"1e", 1, 1},         {"1e+", 1, 1},         {"abc", 0, 0},     {"", 0, 0},
      {"-", 0, 0},          {"1,5", 1, 1},         {"1e999", 5, HUGE_VAL}, {"-1e999", 6, -HUGE_VAL},
      {"1e-999", 6, 0},     {"inf", 3, HUGE_VAL},
  };
  // As strtod does, leading spaces count in the length ("  -2e3x" takes 6), and an exponent with
  // no digits is left unread ("1e" takes 1). Overflow gives plus or minus HUGE_VAL and underflow
  // gives 0, with the whole text consumed either way.
  expectPrefixes(parseDoublePrefix, cases);
  double nan = 0;
  EXPECT_EQ(parseDoublePrefix("nan", nan), 3u);
  EXPECT_TRUE(std::isnan(nan));
}

TEST(NumberText, DecimalPrefixLeavesOutWhatIsNotDecimal) {
  const PrefixCase cases[] = {
      {"-2.5e3abc", 6, -2500}, {"+7", 2, 7},         {".5", 2, 0.5},     {"-.5", 3, -0.5},
      {"5.", 2, 5},            {"1e", 1, 1},         {"1e+", 1, 1},      {"2E-2", 4, 0.02},
      {"1,5", 1, 1},           {"0x1p3", 1, 0},      {"12abc", 2, 12},   {"1e400", 5, HUGE_VAL},
      {"-1e400", 6, -HUGE_VAL}, {"1e-400", 6, 0},    {"inf", 0, 0},      {"nan", 0, 0},
      {"-inf", 0, 0},          {" 1", 0, 0},         {".", 0, 0},        {"+", 0, 0},
      {"-.e5", 0, 0},          {"", 0, 0},           {"2.5e+3", 6, 2500},
  };
  // Only a sign, digits, a point and an exponent are read: no leading space, no inf or nan, and
  // "0x1p3" stops after its 0.
  expectPrefixes(parseDecimalPrefix, cases);
}

TEST(NumberText, WholeTextsOnly) {
  double value = 7;
  // Spaces around the number are allowed; anything else left over, or no number at all, fails.
  EXPECT_TRUE(parseDouble(" 2.25 ", value));
  EXPECT_EQ(value, 2.25);
  for (const char* bad : {"", "  ", "2.25x", "1,5", "2 3", "--1"}) {
    value = 7;
    EXPECT_FALSE(parseDouble(bad, value)) << bad;
    EXPECT_EQ(value, 7) << bad;
  }
  int whole = 7;
  EXPECT_TRUE(parseInt(" +42 ", whole));
  EXPECT_EQ(whole, 42);
  // The int range holds at both ends: -2147483648 reads, and 2147483648 is refused instead of
  // wrapping.
  EXPECT_TRUE(parseInt("-2147483648", whole));
  EXPECT_EQ(whole, -2147483647 - 1);
  for (const char* bad : {"", "4.5", "2147483648", "++1", "1e3", "x"}) {
    whole = 7;
    EXPECT_FALSE(parseInt(bad, whole)) << bad;
    EXPECT_EQ(whole, 7) << bad;
  }
}

TEST(NumberText, IntegerPrefixesReadAsAtoiWithoutOverflow) {
  const struct {
    const char* text;
    int expected;
  } cases[] = {
      {"42", 42},
      {"  -17px", -17},
      {"+8", 8},
      {"\t\n 3 4", 3},
      {"007", 7},
      {"", 0},
      {"x1", 0},
      {"- 1", 0},
      {"1.9", 1},
      {"2147483647", 2147483647},
      {"2147483648", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"-2147483649", -2147483647 - 1},
      {"99999999999999999999999999", 2147483647},
      {"-99999999999999999999999999", -2147483647 - 1},
  };
  // Reads as atoi would, from leading white space to the first non-digit, but a text out of range
  // clamps to the int limits.
  for (const auto& c : cases) EXPECT_EQ(parseIntPrefix(c.text), c.expected) << c.text;
}

// The toolkit sets the locale from the environment; a comma-decimal locale
// must change nothing the programs read or write.
TEST(NumberText, IgnoresACommaDecimalLocale) {
  const wxtest::commaDecimalLocale comma;
  // Stops the test instead of letting it pass vacuously when no decimal-comma locale could be set.
  ASSERT_TRUE(comma.installed()) << "scripts/install-deps.sh generates one";

  EXPECT_EQ(formatGeneral(1.5), "1.5");
  EXPECT_EQ(formatFixed(-0.25, 3), "-0.250");
  EXPECT_EQ(formatShortest(1e-7), "1e-07");
  double value = 0;
  EXPECT_TRUE(parseDouble("1.5", value));
  EXPECT_EQ(value, 1.5);
  EXPECT_EQ(parseDoublePrefix("2.75e1", value), 6u);
  EXPECT_EQ(value, 27.5);
  // "1,5" is still refused: the comma is never taken as a decimal point.
  EXPECT_FALSE(parseDouble("1,5", value));
}

}  // namespace
