// The attributes every figure object reads, colours, steps' single-attribute
// setter, and the label-obstacle test.

#include <climits>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "figure/geom_angle.h"
#include "figure/geom_arc.h"
#include "figure/geom_figure.h"
#include "figure/geom_line.h"
#include "figure/geom_point.h"
#include "figure/geom_text.h"
#include "figure/tests/attributeList.h"
#include "figure/objectColour.h"

namespace {

TEST(ObjectAttributes, DefaultsOfEveryClass) {
  const struct {
    std::function<std::unique_ptr<geom_obj>()> make;
    int type;
    wxColour colour;
  } classes[] = {
      {[] { return std::make_unique<geom_point>(); }, 0, wxColour(255, 0, 0)},
      {[] { return std::make_unique<geom_line>(); }, 1, wxColour(0, 0, 0)},
      {[] { return std::make_unique<geom_arc>(); }, 2, wxColour(0, 0, 0)},
      {[] { return std::make_unique<geom_angle>(); }, 3, wxColour(0, 255, 0)},
      {[] { return std::make_unique<geom_text>(); }, 4, wxColour(0, 0, 0)},
  };
  for (const auto& c : classes) {
    const auto object = c.make();
    const geom_appearance& a = object->appearance;
    EXPECT_EQ(object->getType(), c.type);
    EXPECT_EQ(object->getSubtype(), 0);
    EXPECT_EQ(object->getId(), 0);
    EXPECT_FALSE(object->isValid());
    EXPECT_EQ(object->getFigure(), nullptr);
    EXPECT_EQ(a.colour, c.colour) << c.type;
    EXPECT_TRUE(a.visible && a.cangrab && a.wraplabels && a.autoLabelPosition);
    EXPECT_FALSE(a.trace);
    EXPECT_TRUE(a.label.empty());
    EXPECT_EQ(a.labeldata, 0);
    EXPECT_EQ(a.labeloffx, 0);
    EXPECT_EQ(a.labeloffy, 0);
    EXPECT_EQ(a.labelalignment, 3);
    EXPECT_EQ(a.linestyle, 100);
    EXPECT_EQ(a.decoration, 0);
    EXPECT_EQ(a.tickcount, 1);
    EXPECT_EQ(a.parallelcount, 1);
    EXPECT_EQ(a.eqanglemarker, 0);
    EXPECT_EQ(a.font.GetPointSize(), 11);
    EXPECT_EQ(a.font.GetFamily(), wxFONTFAMILY_SWISS);
    EXPECT_EQ(a.font.GetWeight(), wxFONTWEIGHT_NORMAL);
    EXPECT_EQ(a.font.GetStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_FALSE(a.font.GetUnderlined());
  }
}

TEST(ObjectAttributes, CommonNames) {
  const std::string longLabel(300, 'a');
  const struct {
    const char* name;
    std::string value;
    std::function<bool(const geom_obj&)> holds;
  } cases[] = {
      {"id", "7", [](const geom_obj& o) { return o.getId() == 7; }},
      {"id", " -12abc", [](const geom_obj& o) { return o.getId() == -12; }},
      {"id", "x", [](const geom_obj& o) { return o.getId() == 0; }},
      {"id", "99999999999", [](const geom_obj& o) { return o.getId() == INT_MAX; }},
      {"visible", "false", [](const geom_obj& o) { return !o.appearance.visible; }},
      {"visible", "TRUE", [](const geom_obj& o) { return !o.appearance.visible; }},
      {"visible", "true", [](const geom_obj& o) { return o.appearance.visible; }},
      {"cangrab", "no", [](const geom_obj& o) { return !o.appearance.cangrab; }},
      {"label", "A\\nB\\tC", [](const geom_obj& o) { return o.appearance.label == "A\nB\tC"; }},
      {"label", "α ∠ ² é €", [](const geom_obj& o) { return o.appearance.label == wxString::FromUTF8("α ∠ ² é €"); }},
      {"label", longLabel, [&](const geom_obj& o) { return o.appearance.label == longLabel; }},
      {"labeloffx", "0",
       [](const geom_obj& o) { return o.appearance.labeloffx == 0 && !o.appearance.autoLabelPosition; }},
      {"labeloffy", "-12",
       [](const geom_obj& o) { return o.appearance.labeloffy == -12 && !o.appearance.autoLabelPosition; }},
      {"labelalignment", "bottom right",
       [](const geom_obj& o) { return o.appearance.labelalignment == 0x33 && !o.appearance.autoLabelPosition; }},
      {"labelalignment", "hcentre vcentre", [](const geom_obj& o) { return o.appearance.labelalignment == 0x0F; }},
      {"labelalignment", "middle", [](const geom_obj& o) { return o.appearance.labelalignment == 3; }},
      {"linestyle", "dotted", [](const geom_obj& o) { return o.appearance.linestyle == 101; }},
      {"linestyle", "dashed", [](const geom_obj& o) { return o.appearance.linestyle == 103; }},
      {"linestyle", "Dashed", [](const geom_obj& o) { return o.appearance.linestyle == 100; }},
      {"decoration", "paralleltick", [](const geom_obj& o) { return o.appearance.decoration == 3; }},
      {"decoration", "eqangle", [](const geom_obj& o) { return o.appearance.decoration == 4; }},
      {"decoration", "wavy", [](const geom_obj& o) { return o.appearance.decoration == 0; }},
      {"tickcount", "3", [](const geom_obj& o) { return o.appearance.tickcount == 3; }},
      {"parallelcount", "2", [](const geom_obj& o) { return o.appearance.parallelcount == 2; }},
      {"trace", "true", [](const geom_obj& o) { return o.appearance.trace; }},
      {"eqanglemarker", "x", [](const geom_obj& o) { return o.appearance.eqanglemarker == 1; }},
      {"eqanglemarker", "diamond", [](const geom_obj& o) { return o.appearance.eqanglemarker == 2; }},
      {"wraplabels", "false", [](const geom_obj& o) { return !o.appearance.wraplabels; }},
      {"colour", "blue", [](const geom_obj& o) { return o.appearance.colour == wxColour(0, 0, 255); }},
      {"unknown", "1", [](const geom_obj& o) { return o.getId() == 0 && o.appearance.visible; }},
  };
  for (const auto& c : cases) {
    geom_line line;
    line.readAttributes({{c.name, c.value}});
    EXPECT_TRUE(c.holds(line)) << c.name << "=" << c.value;
  }
}

TEST(ObjectAttributes, LaterValuesWinAndAlignmentBitsAccumulate) {
  geom_point point;
  point.readAttributes(attributes({{"visible", "false"}, {"visible", "true"}, {"labelalignment", "bottom"}}));
  EXPECT_TRUE(point.appearance.visible);
  point.readAttributes(attributes({{"labelalignment", "right"}}));
  EXPECT_EQ(point.appearance.labelalignment, 3 | 0x20 | 0x10);
}

TEST(ObjectAttributes, Colours) {
  const struct {
    const char* value;
    bool set;
    wxColour expected;
  } cases[] = {
      {"red", true, wxColour(255, 0, 0)},
      {"Red", true, wxColour(255, 0, 0)},
      {"steel blue", true, wxColour(35, 107, 142)},
      {"null", false, wxColour()},
      {"NULL", false, wxColour()},
      {"#00ff00", true, wxColour(0, 255, 0)},
      {"#00FF00", true, wxColour(0, 255, 0)},
      {"#0f0", true, wxColour(0, 0, 0)},
      {"nonsense", true, wxColour(0, 0, 0)},
      {"", true, wxColour(0, 0, 0)},
      // Each pair is read as strtol reads it in base 16.
      {"#-f0000", true, wxColour(241, 0, 0)},
      {"#0x1234", true, wxColour(0, 18, 52)},
      {"# f z 1", true, wxColour(15, 0, 1)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(geom::colourFromValue(c.value).IsOk(), c.set) << c.value;
    if (c.set) {
      EXPECT_EQ(geom::colourFromValue(c.value), c.expected) << c.value;
    }
  }
  EXPECT_EQ(geom::colourFromValue("GRAY"), geom::colourFromValue("grey"));
  EXPECT_TRUE(geom::colourDatabase().Find("#00FF00").IsOk()) << "a #rrggbb value joins the database";
  EXPECT_FALSE(geom::colourDatabase().Find("#0F0").IsOk());
}

TEST(ObjectAttributes, SetAttributeTakesTheNameAsItIs) {
  geom_point point;
  point.setAttribute("Visible", "false");
  EXPECT_TRUE(point.appearance.visible);
  point.setAttribute("visible", "false");
  EXPECT_FALSE(point.appearance.visible);
  point.setAttribute("x", "2.5");
  EXPECT_EQ(point.getX(), 2.5);
  point.setAttribute("label", wxString::FromUTF8("α ∠ ²"));
  EXPECT_EQ(point.appearance.label, wxString::FromUTF8("α ∠ ²"));
}

TEST(ObjectAttributes, LabelObstacles) {
  const struct {
    bool visible;
    bool wraplabels;
    bool coloured;
    int id;
    const char* step;  // drawto of the current step; none without steps
    bool blocks;
  } cases[] = {
      {true, true, true, 5, nullptr, true},
      {false, true, true, 5, nullptr, false},
      {true, false, true, 5, nullptr, false},
      {true, true, false, 5, nullptr, false},
      {true, true, true, 5, "-1", true},
      {true, true, true, 5, "5", true},
      {true, true, true, 6, "5", false},
      {true, true, true, 5, "-2", false},
  };
  for (const auto& c : cases) {
    geom_figure figure;
    figure.setErrorReporter([](const wxString&) {});
    std::string text = "<geomfigure><point/>";
    if (c.step) text += std::string("<steps><step drawfrom='3' drawto='") + c.step + "'/></steps>";
    text += "</geomfigure>";
    ASSERT_TRUE(figure.parse(text));
    geom_obj& object = *figure.getObjects().front();
    object.setId(c.id);
    object.appearance.visible = c.visible;
    object.appearance.wraplabels = c.wraplabels;
    if (!c.coloured) object.appearance.colour = wxNullColour;
    EXPECT_EQ(object.blocksLabels(), c.blocks) << c.id << " " << (c.step ? c.step : "no steps");
  }
}

}  // namespace
