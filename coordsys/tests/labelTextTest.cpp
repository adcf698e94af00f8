/*
 * Checks the tick-label helpers: numbers as five-significant-digit text, trig labels counted in
 * multiples of pi, no number where the other axis crosses, and a label start kept inside the
 * canvas.
 */
#include <gtest/gtest.h>

#include "coordsys/tickLabels.h"

namespace {

// U+03C0, the Greek small letter pi, used by the trig expectations.
const wxString pi(wxUniChar(0x03C0));

TEST(TickLabels, NumbersHaveFiveSignificantDigits) {
  struct Case {
    double value;
    const char* expected;
  };
  // Negative zero must print as "0", and 123456 rounds to five digits in exponent form.
  const Case cases[] = {
      {0, "0"}, {-0.0, "0"}, {1, "1"}, {-2.5, "-2.5"}, {0.2, "0.2"}, {123456, "1.2346e+05"}, {1e-5, "1e-05"},
  };
  for (const Case& c : cases) EXPECT_EQ(tickNumberText(c.value), c.expected) << c.value;
}

TEST(TickLabels, TrigLabelsCountInPi) {
  EXPECT_EQ(trigLabelText("1"), pi);
  EXPECT_EQ(trigLabelText("-1"), "-" + pi);
  EXPECT_EQ(trigLabelText("0"), "0");
  EXPECT_EQ(trigLabelText("0.5"), "0.5" + pi);
  EXPECT_EQ(trigLabelText("-2"), "-2" + pi);
}

TEST(TickLabels, NoNumberWhereTheOtherAxisCrosses) {
  EXPECT_FALSE(numericTickLabel(0, 0, true, false));
  EXPECT_EQ(numericTickLabel(0, 0, false, false), wxString("0"));
  EXPECT_FALSE(numericTickLabel(1, 1.000001, true, false)) << "equal as five-digit text";
  EXPECT_EQ(numericTickLabel(2, 1, true, false), wxString("2"));
  EXPECT_EQ(numericTickLabel(-1, 0, true, true), "-" + pi);
}

// Along the axis: x labels over the canvas width, y labels over its height.
TEST(TickLabels, EndLabelsStayInsideTheCanvas) {
  struct Case {
    const char* what;
    int centre, length, extent;
    int expectedStart;
  };
  // The start is the centre minus half the length, rounded down, then clamped to 0 to extent -
  // length, with 0 winning. So 595 - 6 = 589 becomes 588, and 10 - 25 on a 30-pixel canvas becomes
  // 0.
  const Case cases[] = {
      {"middle label unmoved", 300, 12, 600, 294},
      {"odd length, centred by the floor", 300, 13, 600, 294},
      {"left end: \"-8\" keeps its sign", 0, 12, 600, 0},
      {"right end", 600, 12, 600, 588},
      {"ending exactly at the right edge is unmoved", 594, 12, 600, 588},
      {"one pixel past the right edge", 595, 12, 600, 588},
      {"top end", 0, 14, 400, 0},
      {"bottom end", 400, 14, 400, 386},
      {"wider than the gap to the edge", 5, 30, 600, 0},
      {"wider than the canvas: its start shows", 10, 50, 30, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tickLabelStart(c.centre, c.length, c.extent), c.expectedStart) << c.what;
  }
}

}  // namespace
