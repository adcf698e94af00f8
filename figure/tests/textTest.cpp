// Measurement texts: the six kinds of value, the label formatted with it,
// dragging, the hit box of the measured label at the anchor, and drawing.

#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "figure/tests/drawingFixture.h"

namespace {

using geom::textType;
using kind = recordedShape::kind;

// Moves one corner of the triangle at a time and checks, after each full update, that the three
// corner angles still sum to 180 and that "%.0f" shows exactly "180".
TEST(Text, AnAngleSumOfATriangleStaysAtOneHundredAndEighty) {
  drawingFixture f;
  geom_point& a = f.point(0, 0);
  geom_point& b = f.point(4, 0);
  geom_point& c = f.point(1, 3);
  // Makes the angle at the vertex between the two arms; the calls below pass c a b, a b c and b c
  // a, so each corner is the vertex once.
  const auto angle = [&](geom_point& arm1, geom_point& vertex, geom_point& arm2) -> geom_obj* {
    return &f.angle({&arm1, &vertex, &arm2}, geom::angleConstraint::threePoints, geom::angleType::normal);
  };
  geom_text& sum = f.text(-6, 4, "%.0f", textType::anglesum, {angle(c, a, b), angle(a, b, c), angle(b, c, a)});

  // The fixed seed makes every run draw the same 200 positions, so a failure at a given move
  // number can be repeated.
  std::mt19937 random(17);
  std::uniform_real_distribution<double> coordinate(-6, 6);
  geom_point* corners[] = {&a, &b, &c};
  for (int move = 0; move < 200; ++move) {
    corners[move % 3]->setPosition(coordinate(random), coordinate(random));
    f.figure.updateAll();
    // ASSERT rather than EXPECT stops the loop at the first failing move instead of reporting up
    // to 200 failures.
    ASSERT_NEAR(sum.getValue(), 180, 1e-9) << "move " << move;
    ASSERT_EQ(sum.displayedText(), "180");
  }
}

// Checks the value each text kind computes from its parents. Each case builds its parents in a
// fresh fixture, so no case sees another's objects.
TEST(Text, ValuesOfEachKind) {
  struct valueCase {
    const char* what;
    textType type;
    // The parents: lines of lengths 2 and 3, points, angles of 30 and 60 degrees.
    std::vector<geom_obj*> (*parents)(drawingFixture&);
    double value;
  };
  // The lambda captures nothing, so it converts to the plain function pointer the parents field
  // holds.
  const auto lines = [](drawingFixture& f) -> std::vector<geom_obj*> {
    return {&f.line({0, 0}, {2, 0}), &f.line({0, 0}, {0, 3})};
  };
  const auto angles = [](drawingFixture& f) -> std::vector<geom_obj*> {
    return {&f.angleOf({1, 0}, {0, 0}, {std::cos(pi / 6), std::sin(pi / 6)}),
            &f.angleOf({1, 0}, {0, 0}, {std::cos(pi / 3), std::sin(pi / 3)})};
  };
  // Worked values: lengths 2 and 3 give a sum of 5, a ratio of 3 / 2 = 1.5 and a product of 6;
  // angles of 30 and 60 give a sum of 90 and a ratio of 60 / 30 = 2.
  const valueCase cases[] = {
      {"a plain text", textType::plain, lines, 0},
      {"a sum of angles", textType::anglesum, angles, 90},
      {"a sum of no angles", textType::anglesum, [](drawingFixture&) { return std::vector<geom_obj*>{}; }, 0},
      {"a sum of angles with a point among them", textType::anglesum,
       [](drawingFixture& f) { return std::vector<geom_obj*>{&f.point(1, 1)}; }, 0},
      {"a sum of lengths", textType::lengthsum, lines, 5},
      {"a sum of no lengths", textType::lengthsum, [](drawingFixture&) { return std::vector<geom_obj*>{}; }, 0},
      {"the second length over the first", textType::lengthratio, lines, 1.5},
      {"|P2P3| / |P0P1|", textType::lengthratio,
       [](drawingFixture& f) {
         // |P0P1| from (0, 0) to (0, 4) is 4, and |P2P3| from (1, 1) to (4, 5) is 5, so the ratio
         // is 5 / 4 = 1.25.
         return std::vector<geom_obj*>{&f.point(0, 0), &f.point(0, 4), &f.point(1, 1), &f.point(4, 5)};
       },
       1.25},
      {"a ratio of lengths of other parents", textType::lengthratio, angles, 0},
      {"the second angle over the first", textType::angleratio, angles, 2},
      {"a product of lengths", textType::lengthproduct, lines, 6},
  };
  for (const valueCase& c : cases) {
    SCOPED_TRACE(c.what);
    drawingFixture f;
    geom_text& text = f.text(0, 0, "%g", c.type, c.parents(f));
    EXPECT_NEAR(text.getValue(), c.value, 1e-12);
    EXPECT_TRUE(text.update()) << "a text always reports a change";
  }
}

// The shown value is the ratio 3 / divisor, so a divisor of 2 gives 1.5.
TEST(Text, LabelsShowTheValueAsTheFormatWritesIt) {
  struct shownCase {
    const char* label;
    double divisor;  // the first of two lengths; the second is 3
    const char* shown;
  };
  const shownCase cases[] = {
      {"%.2f", 2, "1.50"},
      {"ratio %.1f", 0, "ratio inf"},  // a length of 0 divides without a fault
      {"50%% of it", 2, "50% of it"},
      {"%.1f%%", 2, "1.5%"},
      {"%d", 2, "%d"},  // another conversion: the label as written
  };
  for (const shownCase& c : cases) {
    SCOPED_TRACE(c.label);
    drawingFixture f;
    geom_text& text =
        f.text(0, 0, c.label, textType::lengthratio, {&f.line({0, 0}, {c.divisor, 0}), &f.line({0, 0}, {0, 3})});
    EXPECT_EQ(text.displayedText(), c.shown);
    // The drawn text must match displayedText, so the label is formatted the same way for drawing
    // as for display.
    EXPECT_EQ(drawingFixture::drawnAlone(text).texts(), c.shown);
  }
  drawingFixture f;
  // A plain text's value is 0, so "%.1f" formats it as "0.0".
  EXPECT_EQ(f.text(0, 0, "x = %.1f", textType::plain).displayedText(), "x = 0.0");
  // Two zero lengths give 0 / 0, which formats as "nan".
  EXPECT_EQ(f.text(0, 0, "0 / 0 = %.1f", textType::lengthratio, {&f.line({0, 0}, {0, 0}), &f.line({0, 0}, {0, 0})})
                .displayedText(),
            "0 / 0 = nan");
}

TEST(Text, ADragMovesTheAnchorByTheMouse) {
  drawingFixture f;
  geom_text& text = f.text(0.3, -1.7, "%g", textType::lengthsum, {&f.line({0, 0}, {2, 0})});
  f.figure.setDragObject(&text);
  // The mouse moves by (6 - 5, 7 - 5) = (1, 2), so the anchor moves by the same amount. The value
  // stays the line's length of 2.
  f.figure.dragObject(5, 5, 6, 7);
  EXPECT_EQ(text.getX(), 0.3 + 1);
  EXPECT_EQ(text.getY(), -1.7 + 2);
  EXPECT_EQ(text.getValue(), 2);
}

// Here the anchor (0, 0) draws at pixel (350, 250), and at 8 pixels a character "abc" covers x 350
// to 373 and y 250 to 265. The cases probe one pixel inside and one outside each edge.
TEST(Text, HitInTheMeasuredLabelWhereItIsDrawn) {
  drawingFixture f;
  // Three characters: 24 x 16 pixels from the anchor's pixel (350, 250).
  geom_text& text = f.text(0, 0, "abc");
  const struct {
    int px, py;
    bool hit;
  } cases[] = {
      {350, 250, true}, {373, 265, true}, {374, 250, false}, {350, 266, false}, {349, 250, false}, {350, 249, false},
  };
  const auto hits = [&](int px, int py) { return text.hitTest(f.view.toWorldX(px), f.view.toWorldY(py), 0.04); };
  for (const auto& c : cases) EXPECT_EQ(hits(c.px, c.py), c.hit) << c.px << ", " << c.py;

  // Moved by an offset or an alignment, it is hit where it is drawn, never
  // over the blank paper it left.
  text.appearance.autoLabelPosition = false;
  // An offset of 20 pixels moves the box to x 370 to 393, so the old spot at 352 misses.
  text.appearance.labeloffx = 20;
  EXPECT_EQ(drawingFixture::drawnAlone(text).of(kind::text).at(0).points[0], wxPoint(370, 250));
  EXPECT_FALSE(hits(352, 252));
  EXPECT_TRUE(hits(390, 252));
  EXPECT_TRUE(hits(393, 265));
  EXPECT_FALSE(hits(394, 252));
  // Right and bottom alignment puts the top-left corner at (370 - 24, 250 - 16) = (346, 234). The
  // box then ends at (369, 249).
  text.appearance.labelalignment = geom::alignRight | geom::alignBottom;
  EXPECT_EQ(drawingFixture::drawnAlone(text).of(kind::text).at(0).points[0], wxPoint(346, 234));
  EXPECT_TRUE(hits(346, 234));
  EXPECT_TRUE(hits(369, 249));
  EXPECT_FALSE(hits(370, 250));
  text.appearance.labeloffx = 0;
  text.appearance.labelalignment = geom::alignTop | geom::alignLeft;

  // The hit box grows with the value shown.
  geom_text& measured = f.text(-2, 0, "%.3f", textType::lengthsum, {&f.line({0, 0}, {2, 0})});  // "2.000"
  const int left = f.view.toPixelX(-2);
  EXPECT_TRUE(measured.hitTest(f.view.toWorldX(left + 39), 0, 0));
  EXPECT_FALSE(measured.hitTest(f.view.toWorldX(left + 40), 0, 0));

  EXPECT_TRUE(hits(352, 252));
  text.appearance.label = "";
  EXPECT_FALSE(hits(352, 252)) << "an empty label cannot be hit";
  EXPECT_TRUE(drawingFixture::drawnAlone(text).shapes.empty());
}

TEST(Text, DrawnInItsOwnColourAtItsAnchor) {
  drawingFixture f;
  geom_text& text = f.text(1, 1, "one\ntwo");
  text.appearance.colour = wxColour(10, 20, 30);
  auto texts = drawingFixture::drawnAlone(text).of(kind::text);
  ASSERT_EQ(texts.size(), 2u);
  // (1, 1) draws at (400, 200), and each line of text is drawn on its own, 16 pixels below the one
  // before.
  EXPECT_EQ(texts[0].points[0], wxPoint(400, 200)) << "top-left at the anchor";
  EXPECT_EQ(texts[1].points[0], wxPoint(400, 216));
  EXPECT_EQ(texts[0].textColour, wxColour(10, 20, 30));

  text.appearance.autoLabelPosition = false;
  text.appearance.labelalignment |= geom::alignBottom | geom::alignRight;
  texts = drawingFixture::drawnAlone(text).of(kind::text);
  // Bottom-right alignment shifts the text up by the height of both lines (32 pixels) and left by
  // the widest line (24 pixels).
  EXPECT_EQ(texts.at(0).points[0], wxPoint(400 - 24, 200 - 32));

  const auto nothingWhen = [&](void (*change)(geom_text&)) {
    // Each change gets a fresh fixture, so the conditions are tested one at a time and never
    // together.
    drawingFixture g;
    geom_text& t = g.text(1, 1, "t");
    change(t);
    return drawingFixture::drawnAlone(t).shapes.empty();
  };
  EXPECT_TRUE(nothingWhen([](geom_text& t) { t.appearance.visible = false; }));
  EXPECT_TRUE(nothingWhen([](geom_text& t) { t.appearance.colour = wxNullColour; }));
  EXPECT_TRUE(nothingWhen([](geom_text& t) { t.setX(std::numeric_limits<double>::quiet_NaN()); }));
}

}  // namespace
