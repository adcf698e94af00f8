// The five object classes: what their attributes set, their constructors,
// the setters that write a position back, and the parent-signature checks.

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "figure/geom_angle.h"
#include "figure/geom_arc.h"
#include "figure/geom_figure.h"
#include "figure/geom_line.h"
#include "figure/geom_point.h"
#include "figure/geom_text.h"
#include "figure/tests/attributeList.h"
#include "figure/parentSignature.h"

namespace {

// pi is used for arc angles in radians, and inf is what the number reader gives for overflow and
// what a vertical line's slope is.
constexpr double pi = std::numbers::pi;
constexpr double inf = std::numeric_limits<double>::infinity();

// Leading spaces are skipped, and reading stops at the first character that cannot continue the
// number, so "1,5" gives 1 and "3cm" gives 3. Text with no number gives 0, "1e999" overflows to
// infinity, and "0x10" is read as hexadecimal 16.
TEST(ObjectRecords, NumbersReadTheirLeadingPart) {
  const struct {
    const char* text;
    double expected;
  } cases[] = {
      {"2.5", 2.5}, {" -1e1", -10}, {"1,5", 1}, {"3cm", 3}, {"abc", 0}, {"", 0}, {"1e999", inf}, {"-inf", -inf},
      {"0x10", 16},
  };
  for (const auto& c : cases) {
    geom_point point;
    point.readAttributes(attributes({{"x", c.text}}));
    EXPECT_EQ(point.getX(), c.expected) << c.text;
  }
  geom_point point;
  // NaN never compares equal, so "nan" is checked with isnan.
  point.readAttributes(attributes({{"y", "nan"}}));
  EXPECT_TRUE(std::isnan(point.getY()));
}

// Each enumeration's words give their positions as codes; any other word
// leaves the field as it was.
TEST(ObjectRecords, EnumerationWords) {
  // make builds a fresh object for each word, and field reads the stored code back as an int.
  const struct {
    std::function<std::unique_ptr<geom_obj>()> make;
    const char* attribute;
    std::vector<const char*> words;
    std::function<int(const geom_obj&)> field;
  } cases[] = {
      {[] { return std::make_unique<geom_point>(); }, "constraint",
       {"free", "midpoint", "intersection", "rotation", "reflection", "translation", "scale", "locus", "linep1",
        "linep2", "centre", "arcstart", "arcend", "isectangents", "perpendicular", "tangent1", "tangent2",
        "circleline1", "circleline2", "circleline", "magneticlocus", "stickymagneticlocus"},
       [](const geom_obj& o) { return static_cast<const geom_point&>(o).getConstraint(); }},
      {[] { return std::make_unique<geom_point>(); }, "locus",
       {"line", "lineseg", "ray", "circle", "arc", "distance", "insidecircle", "outsidecircle", "equidistant",
        "majorarc", "minorarc", "samearc", "point"},
       [](const geom_obj& o) { return static_cast<const geom_point&>(o).getLocus(); }},
      {[] { return std::make_unique<geom_point>(); }, "labeldata", {"simple", "x", "y", "xy"},
       [](const geom_obj& o) { return o.appearance.labeldata; }},
      {[] { return std::make_unique<geom_line>(); }, "constraint",
       {"free", "pt2pt", "pt2line", "tangentatpt", "anglebisector", "commontangent1", "commontangent2",
        "angletrisector1", "angletrisector2", "perpendicular", "locus"},
       [](const geom_obj& o) { return static_cast<const geom_line&>(o).getConstraint(); }},
      {[] { return std::make_unique<geom_line>(); }, "locus", {"fixedbetweenlines"},
       [](const geom_obj& o) { return static_cast<const geom_line&>(o).getLocus(); }},
      {[] { return std::make_unique<geom_line>(); }, "type", {"segment", "line", "ray"},
       [](const geom_obj& o) { return o.getSubtype(); }},
      {[] { return std::make_unique<geom_line>(); }, "labeldata", {"simple", "lengthandslope", "length", "slope"},
       [](const geom_obj& o) { return o.appearance.labeldata; }},
      {[] { return std::make_unique<geom_arc>(); }, "constraint",
       {"free", "centreradius", "diameter", "3pts", "centre2pts", "centre"},
       [](const geom_obj& o) { return static_cast<const geom_arc&>(o).getConstraint(); }},
      {[] { return std::make_unique<geom_arc>(); }, "type", {"circle", "arc"},
       [](const geom_obj& o) { return o.getSubtype(); }},
      {[] { return std::make_unique<geom_angle>(); }, "constraint", {"3pts", "2lines"},
       [](const geom_obj& o) { return static_cast<const geom_angle&>(o).getConstraint(); }},
      {[] { return std::make_unique<geom_angle>(); }, "labeldata", {"angle", "simple"},
       [](const geom_obj& o) { return o.appearance.labeldata; }},
      {[] { return std::make_unique<geom_angle>(); }, "type",
       {"normal", "reflex", "acw", "inside", "outside", "complement", "supplement"},
       [](const geom_obj& o) { return o.getSubtype(); }},
      {[] { return std::make_unique<geom_text>(); }, "type",
       {"plain", "anglesum", "lengthsum", "lengthratio", "angleratio", "lengthproduct"},
       [](const geom_obj& o) { return o.getSubtype(); }},
  };
  for (const auto& c : cases) {
    // The code is the word's position in its list: "midpoint" at index 1 gives constraint 1.
    for (std::size_t code = 0; code < c.words.size(); ++code) {
      const auto object = c.make();
      object->readAttributes(attributes({{c.attribute, c.words[code]}}));
      EXPECT_EQ(c.field(*object), static_cast<int>(code)) << c.attribute << "=" << c.words[code];
      // "Free" in capitals and "unknown" both leave the code unchanged, so words are matched with
      // case intact. Two attributes with the same name in one list are both read.
      object->readAttributes(attributes({{c.attribute, "Free"}, {c.attribute, "unknown"}}));
      EXPECT_EQ(c.field(*object), static_cast<int>(code)) << c.attribute << " kept " << c.words[code];
    }
  }
  // A text has no labeldata of its own.
  geom_text text;
  text.readAttributes(attributes({{"labeldata", "x"}}));
  EXPECT_EQ(text.appearance.labeldata, 0);
}

// A later read that names only some attributes keeps the rest.
TEST(ObjectRecords, Fields) {
  geom_point point;
  point.readAttributes(attributes({{"x", "1.5"}, {"y", "-2"}, {"id", "4"}}));
  EXPECT_EQ(point.getPosition().x, 1.5);
  EXPECT_EQ(point.getPosition().y, -2);
  EXPECT_EQ(point.getId(), 4);

  geom_line line;
  // The length attribute is ignored: the ends (0, 0) and (3, 4) give length 5 and slope 4 / 3.
  line.readAttributes(attributes({{"x1", "0"}, {"y1", "0"}, {"x2", "3"}, {"y2", "4"}, {"length", "2"}}));
  EXPECT_EQ(line.getP2().x, 3);
  EXPECT_EQ(line.getLength(), 5);
  EXPECT_EQ(line.getSlope(), 4.0 / 3);
  // Only x2 changes to 0; y2 stays 4, so the line becomes vertical.
  line.readAttributes(attributes({{"x2", "0"}}));
  EXPECT_EQ(line.getSlope(), inf) << "a vertical line";

  geom_arc arc;
  arc.readAttributes(attributes({{"x", "1"}, {"y", "2"}, {"r", "3"}}));
  // Without start or end angles an arc reads as a circle, subtype 0.
  EXPECT_EQ(arc.getSubtype(), 0);
  EXPECT_EQ(arc.getCentre().y, 2);
  EXPECT_EQ(arc.getRadius(), 3);

  geom_text text;
  text.readAttributes(attributes({{"x", "-1"}, {"y", "4"}}));
  EXPECT_EQ(text.getPosition().x, -1);
  EXPECT_EQ(text.getY(), 4);
  EXPECT_EQ(text.getValue(), 0);
}

// Attributes are read in order. A start or end angle makes the subtype an arc (1), a later type
// attribute overrides that, and an unknown type such as "oval" leaves it as it was.
TEST(ObjectRecords, ArcAnglesMakeAnArcAndTheLaterTypeWins) {
  const struct {
    std::vector<xmlAttribute> attributes;
    int subtype;
  } cases[] = {
      {attributes({{"start", "1"}}), 1},
      {attributes({{"end", "1"}}), 1},
      {attributes({{"start", "1"}, {"type", "circle"}}), 0},
      {attributes({{"type", "circle"}, {"start", "1"}}), 1},
      {attributes({{"type", "arc"}}), 1},
      {attributes({{"end", "2"}, {"type", "oval"}}), 1},
  };
  for (const auto& c : cases) {
    geom_arc arc;
    arc.readAttributes(c.attributes);
    EXPECT_EQ(arc.getSubtype(), c.subtype) << c.attributes.front().name;
  }
  geom_arc arc;
  // The centre is (1, 0) with radius 2. Angle 0 gives the start point (1 + 2, 0) = (3, 0), and π/2
  // gives the end point (1, 0 + 2) = (1, 2).
  arc.readAttributes(attributes({{"x", "1"}, {"r", "2"}, {"start", "0"}, {"end", "1.5707963267948966"}}));
  EXPECT_NEAR(arc.getStartPoint().x, 3, 1e-15);
  EXPECT_NEAR(arc.getEndPoint().x, 1, 1e-15);
  EXPECT_NEAR(arc.getEndPoint().y, 2, 1e-15);
}

TEST(ObjectRecords, Constructors) {
  const geom_point free(1, 2);
  EXPECT_TRUE(free.isValid());
  EXPECT_EQ(free.getX(), 1);
  EXPECT_EQ(free.getConstraint(), 0);

  geom_point a(0, 0), b(2, 0);
  // Constraint 7 is "locus" and locus 3 is "circle" in the word lists above; the position comes
  // from the last two arguments.
  const geom_point onLocus({&a, &b}, 3, 5.0, 6.0);
  EXPECT_EQ(onLocus.getConstraint(), 7);
  EXPECT_EQ(onLocus.getLocus(), 3);
  EXPECT_EQ(onLocus.getPosition().y, 6);
  EXPECT_EQ(onLocus.getParents(), (std::vector<geom_obj*>{&a, &b}));
  const geom_point withParams({&a, &b}, 3, std::vector<double>{0.5, 2});
  EXPECT_EQ(withParams.getParams(), (std::vector<double>{0.5, 2}));
  // A null parent is dropped rather than stored, and the point stays valid.
  const geom_point constructed({&a, nullptr, &b}, 1);
  EXPECT_TRUE(constructed.isValid());
  EXPECT_EQ(constructed.getParents(), (std::vector<geom_obj*>{&a, &b})) << "a missing parent adds nothing";

  // The three-argument form makes a circle, subtype 0, whose end is a full turn of 2π. The
  // five-argument form makes an arc, subtype 1, that keeps its start angle.
  const geom_arc circle(1, 1, -2);
  EXPECT_EQ(circle.getSubtype(), 0);
  EXPECT_EQ(circle.getRadius(), 1);
  EXPECT_EQ(circle.getEnd(), 2 * pi);
  const geom_arc arc(1, 1, 0, 0.5, 1.5);
  EXPECT_EQ(arc.getSubtype(), 1);
  EXPECT_EQ(arc.getRadius(), 1);
  EXPECT_EQ(arc.getStart(), 0.5);

  // Subtype 2 is "ray" and constraint 1 is "pt2pt". Subtype 6 for the angle is "supplement", and a
  // new angle is green. Subtype 2 for the text is "lengthsum".
  const geom_line ray({&a, &b}, 1, 2);
  EXPECT_EQ(ray.getSubtype(), 2);
  EXPECT_EQ(ray.getConstraint(), 1);
  const geom_angle angle({&a, &b, &a}, 1, 6);
  EXPECT_EQ(angle.getSubtype(), 6);
  EXPECT_EQ(angle.appearance.colour, wxColour(0, 255, 0));
  const geom_text text({&a}, 3, 4, 2);
  EXPECT_EQ(text.getSubtype(), 2);
  EXPECT_EQ(text.getPosition().x, 3);
  EXPECT_TRUE(text.isValid());
}

// Objects that count the re-applications of their constraint.
template <typename Base>
struct counting : Base {
  using Base::Base;
  // The override counts each re-application instead of applying a constraint.
  void constrain() override { ++constrained; }
  int constrained = 0;
};

// Each setter re-applies the constraint once, setPosition included, even though it sets both
// coordinates.
TEST(ObjectRecords, SettersReapplyTheConstraint) {
  counting<geom_point> point;
  point.setX(1);
  point.setY(2);
  point.setPosition(3, 4);
  EXPECT_EQ(point.constrained, 3);
  EXPECT_EQ(point.getPosition().x, 3);

  counting<geom_line> line;
  line.setP1(0, 0);
  line.setP2(2, 1);
  EXPECT_EQ(line.constrained, 2);
  EXPECT_EQ(line.getP2().y, 1);

  counting<geom_arc> circle;
  circle.setCentre(1, 1);
  circle.setRadius(2);
  EXPECT_EQ(circle.constrained, 2);
  // A circle ignores start and end angles without re-applying its constraint, and its start stays
  // 0. An arc made through the type attribute accepts them.
  circle.setStart(1);
  circle.setEnd(2);
  EXPECT_EQ(circle.constrained, 2) << "a circle has no angles to set";
  EXPECT_EQ(circle.getStart(), 0);
  counting<geom_arc> arc;
  arc.readAttributes(attributes({{"type", "arc"}}));
  arc.setStart(1);
  arc.setEnd(2);
  EXPECT_EQ(arc.constrained, 2);
  EXPECT_EQ(arc.getEnd(), 2);
}

// setSlope keeps the first end and moves the second, while setSlopeAboutP2 does the reverse. In
// the cases the moved end lands one unit from the fixed end, along x for shallow slopes and along
// y for steep ones, on the old end's side. For example, from (1, 1) with slope -4 it moves to
// (0.75, 2).
TEST(ObjectRecords, SetSlopeTurnsTheLineOneStep) {
  const struct {
    const char* what;
    plotPoint p1, p2;
    double slope;
    bool aboutP2;
    plotPoint moved;  // the end point that turns
    bool changes;
  } cases[] = {
      {"shallow, on the side of the old end", {0, 0}, {-3, 0.1}, 0.5, false, {-1, -0.5}, true},
      {"steep", {1, 1}, {2, 5}, -4, false, {0.75, 2}, true},
      {"vertical", {1, 1}, {2, 5}, inf, false, {1, 2}, true},
      {"the slope it has", {0, 0}, {2, 1}, 0.5 + 1e-9, false, {2, 1}, false},
      {"already vertical", {1, 0}, {1, 5}, inf, false, {1, 5}, false},
      {"about the second end", {-3, 0.1}, {0, 0}, 0.5, true, {-1, -0.5}, true},
  };
  for (const auto& c : cases) {
    counting<geom_line> line;
    line.setP1(c.p1.x, c.p1.y);
    line.setP2(c.p2.x, c.p2.y);
    // The counter is cleared so that only the slope setter's re-application is counted.
    line.constrained = 0;
    if (c.aboutP2) {
      line.setSlopeAboutP2(c.slope);
    } else {
      line.setSlope(c.slope);
    }
    const plotPoint moved = c.aboutP2 ? line.getP1() : line.getP2();
    EXPECT_NEAR(moved.x, c.moved.x, 1e-12) << c.what;
    EXPECT_NEAR(moved.y, c.moved.y, 1e-12) << c.what;
    // A slope within 1e-9 of the current one, or an already vertical line given infinity, changes
    // nothing and re-applies nothing.
    EXPECT_EQ(line.constrained, c.changes ? 1 : 0) << c.what;
  }
}

// A point that writes its position on into its first parent point, as the
// write-backs of the figure classes do.
struct relayPoint : geom_point {
  // Writing into the parent through setPosition re-applies the parent's constraint in turn, so a
  // write-back passes along the chain of first parents.
  void constrain() override {
    ++constrained;
    if (auto* parent = geom::parentAs<geom_point>(getParents(), 0)) parent->setPosition(getX() + 1, getY());
  }
  int constrained = 0;
};

TEST(ObjectRecords, WriteBacksEndOnCyclesAndDeepChains) {
  // Two points that a step made each other's parent.
  relayPoint a, b;
  a.setParents({&b});
  b.setParents({&a});
  a.setPosition(1, 0);
  EXPECT_EQ(a.constrained, 1);
  EXPECT_EQ(b.constrained, 1);
  EXPECT_EQ(b.getX(), 2);

  // A chain far longer than any figure's stops at the depth limit.
  geom_figure figure;
  // The figure owns the points, while chain keeps pointers to them. Each point's parent is the one
  // made before it, so a write-back runs from the last point toward the first.
  std::vector<relayPoint*> chain;
  for (int i = 0; i < 3000; ++i) {
    auto point = std::make_unique<relayPoint>();
    if (!chain.empty()) point->setParents({chain.back()});
    chain.push_back(point.get());
    figure.addObject(std::move(point));
  }
  chain.back()->setPosition(0, 0);
  int total = 0;
  for (const relayPoint* p : chain) total += p->constrained;
  // Only 1000 of the 3000 points are constrained from the last one. The first point has no parent,
  // so setting it constrains just itself.
  EXPECT_EQ(total, 1000);
  chain.front()->setPosition(5, 5);
  EXPECT_EQ(chain.front()->constrained, 1) << "the depth is counted afresh for the next write-back";
}

TEST(ObjectRecords, ParentSignatures) {
  geom_point p;
  geom_line l;
  geom_arc a;
  geom_angle g;
  using list = std::vector<geom_obj*>;
  // As the cases show, the first count entries must all be of the given kind (0 for point, 1 for
  // line). Extra entries are allowed, too few fail, and a negative count always fails.
  EXPECT_TRUE(isParentSignature({}, 0, 0));
  EXPECT_FALSE(isParentSignature({&p}, 0, -1));
  EXPECT_TRUE(isParentSignature({&p, &p, &l}, 0, 2));
  EXPECT_FALSE(isParentSignature({&p, &l, &p}, 0, 2));
  EXPECT_FALSE(isParentSignature({&p}, 0, 2));
  EXPECT_TRUE(isParentSignature({&l, &l}, 1, 2));

  const struct {
    const char* name;
    bool (*check)(const list&);
    list matching;
    list failing;
  } cases[] = {
      {"point, line", parentsArePointLine, {&p, &l, &a}, {&l, &p}},
      {"point, arc", parentsArePointArc, {&p, &a}, {&p}},
      {"line, arc", parentsAreLineArc, {&l, &a}, {&a, &l}},
      {"arc, line", parentsAreArcLine, {&a, &l, &l}, {&l, &a}},
      {"point, point, angle", parentsArePointPointAngle, {&p, &p, &g}, {&p, &g, &p}},
      {"arc, point, point", parentsAreArcPointPoint, {&a, &p, &p}, {&a, &p}},
      {"line, line, point", parentsAreLineLinePoint, {&l, &l, &p, &p}, {&l, &l, &a}},
  };
  // Each check looks at the leading parents in order, extra parents may follow, and an empty list
  // always fails.
  for (const auto& c : cases) {
    EXPECT_TRUE(c.check(c.matching)) << c.name;
    EXPECT_FALSE(c.check(c.failing)) << c.name;
    EXPECT_FALSE(c.check({})) << c.name;
  }
  // parentAs gives the parent at that index as the requested class, or nullptr when the class
  // differs or the index is past the end.
  EXPECT_EQ(geom::parentAs<geom_line>(list{&p, &l}, 1), &l);
  EXPECT_EQ(geom::parentAs<geom_line>(list{&p, &l}, 0), nullptr) << "never cast to a class it is not";
  EXPECT_EQ(geom::parentAs<geom_line>(list{&p, &l}, 2), nullptr);
}

}  // namespace
