// Value labels: the conversions written here must read as printf would write
// them in the C locale, and every unsafe or unknown format stays plain text.

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "figure/labelFormat.h"
#include "testing/commaDecimalLocale.h"

namespace {

using geom::formatLabel;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

std::string format(const wxString& label, std::vector<double> values) {
  return formatLabel(label, values).utf8_string();
}

TEST(LabelFormat, ConversionsReadAsPrintfWritesThem) {
  const char* formats[] = {"%f",     "%.2f",   "%10.3f",  "%-10.3f|", "%+f",    "% f",     "%010.2f",
                           "%#.0f",  "%.0f",   "%.f",     "%e",       "%.3E",   "%#.0e",   "%-+12.2e|",
                           "%g",     "%.3g",   "%#g",     "%#.3G",    "%G",     "%.0g",    "%#.0g",
                           "%.64f",  "%.64e",  "%64.1f",  "%+ 08.3f", "%#-9.2g|", "%.17g", "%.12g",
                           "%-010.2f|"};
  const double values[] = {0,    -0.0,   1,      -1,     0.5,    2.5,     0.125,  123.456, 1e-5,
                           1e21, 1e300, -1e308, 5e-324, 0.1,    9.9999,  999999.5, 1e-4,  123456789.0};
  for (const char* f : formats) {
    const std::string text = f;
    const bool alternateGeneral = text.find('#') != std::string::npos &&
                                  (text.back() == 'g' || text.back() == 'G' || text.find("g|") != std::string::npos);
    for (double v : values) {
      if (alternateGeneral && v == 999999.5) continue;  // below
      char expected[512];
      std::snprintf(expected, sizeof expected, f, v);
      EXPECT_EQ(format(f, {v}), expected) << f << " of " << v;
    }
  }
  // After a rounding carry glibc's %#g drops the zeros that the alternate
  // form keeps ("1.e+06"); the C standard keeps them.
  EXPECT_EQ(format("%#g", {999999.5}), "1.00000e+06");
  EXPECT_EQ(format("%#.3G", {999.5}), "1.00E+03");
}

TEST(LabelFormat, TextAroundConversions) {
  const struct {
    const char* label;
    std::vector<double> values;
    const char* expected;
  } cases[] = {
      {"x = %.2f cm", {1.234}, "x = 1.23 cm"},
      {"(%.1f, %.1f)", {1, -2}, "(1.0, -2.0)"},
      {"%.0f%%", {50}, "50%"},
      {"100%%", {}, "100%"},
      {"%.1f of %.1f", {1, 2, 3}, "1.0 of 2.0"},  // values left over are fine
      {"∠ = %.1f°", {90}, "∠ = 90.0°"},           // text stays whole
      {"no conversion", {1}, "no conversion"},
  };
  for (const auto& c : cases) EXPECT_EQ(format(wxString::FromUTF8(c.label), c.values), c.expected) << c.label;
}

TEST(LabelFormat, AnythingElseIsPlainText) {
  const char* plain[] = {
      "%s",          "%d",     "%x",       "%n",     "%p",          "%c",     "%a",       "%F",
      "%lf",         "%Lf",    "%hf",      "%*f",    "%.*f",        "%1$f",   "%",        "value %",
      "%5%",         "%.65f",  "%65f",     "%99999999999999999999f", "%f %s", "%.2f %.2f %.2f",
      "%-",          "%.",     "%#",       "%+.3",
  };
  for (const char* label : plain) EXPECT_EQ(format(label, {1.5, 2.5}), label) << label;
  EXPECT_EQ(format("%f", {}), "%f") << "more conversions than values";
}

TEST(LabelFormat, InfinitiesAndNaN) {
  const struct {
    const char* label;
    double value;
    const char* expected;
  } cases[] = {
      {"%.2f", inf, "inf"},       {"%.2f", -inf, "-inf"},   {"%.2f", nan, "nan"},    {"%.2f", -nan, "nan"},
      {"%E", inf, "inf"},         {"%G", nan, "nan"},       {"%+f", inf, "+inf"},    {"%6.1f", -inf, "  -inf"},
      {"%06.1f", inf, "   inf"},  {"%-6f|", nan, "nan   |"}, {"% g", inf, " inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(format(c.label, {c.value}), c.expected) << c.label << " of " << c.value;
}

TEST(LabelFormat, IgnoresACommaDecimalLocale) {
  const wxtest::commaDecimalLocale comma;
  ASSERT_TRUE(comma.installed()) << "scripts/install-deps.sh generates one";
  EXPECT_EQ(format("%.2f|%e|%g", {1.5, 1.5, 1.5}), "1.50|1.500000e+00|1.5");
}

}  // namespace
