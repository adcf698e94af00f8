// What the mouse can grab is what the figure draws: an object without a
// colour, or a text without a label, shows nothing of itself and so cannot
// be grabbed; an empty label takes nothing from a point, line or circle.

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "figure/tests/drawingFixture.h"

namespace {

using kind = recordedShape::kind;

enum class look { drawn, colourNull, emptyLabel };

const char* nameOf(look l) {
  switch (l) {
    case look::drawn: return "drawn";
    case look::colourNull: return "colour NULL";
    case look::emptyLabel: return "empty label";
  }
  return "";
}

// One object of a kind, alone in a figure, with a label, and a place on its
// drawn body.
struct objectKind {
  const char* name;
  std::function<geom_obj&(drawingFixture&)> make;
  plotPoint onBody;
  kind body;  // the shape the object draws of itself, its label aside
  bool grabbable;
};

const objectKind kinds[] = {
    {"point", [](drawingFixture& f) -> geom_obj& { return f.point(1, 1); }, {1, 1}, kind::ellipse, true},
    {"segment", [](drawingFixture& f) -> geom_obj& { return f.line({0, 0}, {2, 0}); }, {1, 0}, kind::line, true},
    {"circle", [](drawingFixture& f) -> geom_obj& { return f.circle({0, 0}, 2); }, {2, 0}, kind::ellipse, true},
    {"arc", [](drawingFixture& f) -> geom_obj& { return f.arc({0, 0}, 2, 0, pi / 2); },
     {std::sqrt(2.0), std::sqrt(2.0)}, kind::ellipticArc, true},
    // Dragging an angle would do nothing, so it is never grabbed, drawn or not.
    {"angle",
     [](drawingFixture& f) -> geom_obj& {
       geom_angle& angle = f.angleOf({2, 0}, {0, 0}, {1, std::sqrt(3.0)});
       for (geom_obj* arm : angle.getParents()) arm->appearance.visible = false;
       return angle;
     },
     {0.3, 0.1}, kind::arc, false},
    {"text", [](drawingFixture& f) -> geom_obj& { return f.text(0, 0, "abc"); }, {0.04, -0.04}, kind::text, true},
};

TEST(GrabWhereDrawn, AnObjectIsHitExactlyWhenItIsDrawn) {
  const struct {
    const char* kindName;
    look state;
    bool drawn;
  } cases[] = {
      {"point", look::drawn, true},      {"point", look::colourNull, false},   {"point", look::emptyLabel, true},
      {"segment", look::drawn, true},    {"segment", look::colourNull, false}, {"segment", look::emptyLabel, true},
      {"circle", look::drawn, true},     {"circle", look::colourNull, false},  {"circle", look::emptyLabel, true},
      {"arc", look::drawn, true},        {"arc", look::colourNull, false},     {"arc", look::emptyLabel, true},
      {"angle", look::drawn, true},      {"angle", look::colourNull, false},   {"angle", look::emptyLabel, true},
      {"text", look::drawn, true},       {"text", look::colourNull, false},    {"text", look::emptyLabel, false},
  };
  const double tolerance = 2.0 / fakeFigureView::pixelsPerUnit;  // the view's two pixels
  for (const auto& c : cases) {
    const objectKind* k = nullptr;
    for (const objectKind& candidate : kinds)
      if (std::string_view(candidate.name) == c.kindName) k = &candidate;
    ASSERT_NE(k, nullptr) << c.kindName;
    SCOPED_TRACE(testing::Message() << c.kindName << ", " << nameOf(c.state));

    drawingFixture f;
    geom_obj& object = k->make(f);
    object.appearance.label = c.state == look::emptyLabel ? "" : "abc";
    if (c.state == look::colourNull) object.appearance.colour = wxNullColour;

    EXPECT_EQ(!drawingFixture::drawnAlone(object).of(k->body).empty(), c.drawn) << "what is drawn";
    const geom_obj* grabbed = f.figure.hitTest(k->onBody.x, k->onBody.y, tolerance);
    EXPECT_EQ(grabbed == &object, c.drawn && k->grabbable) << "what is grabbed";
  }
}

}  // namespace
