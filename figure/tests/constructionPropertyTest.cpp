// Properties that the constructions keep on seeded random figures: each
// constructed point has its defining property, and keeping a figure of real
// objects up to date gives the values that a walk along every path gives.

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "figure/geometry.h"
#include "figure/tests/constructionScene.h"
#include "figure/tests/literalWalk.h"

namespace {

using objectKind = geom::objectType;

constexpr double pi = std::numbers::pi;
// Random figures drawn for each construction in the first test, and the seeds 0 to 199 in the
// second.
constexpr int figures = 200;

// Vector helpers for the error terms below: a dot product of zero means two directions stand
// square to each other.
double dot(plotPoint u, plotPoint v) { return u.x * v.x + u.y * v.y; }
plotPoint minus(plotPoint a, plotPoint b) { return {a.x - b.x, a.y - b.y}; }

// Every draw, whether a coordinate, a range or a point, advances the one engine, so a figure
// depends on the seed and on how many draws came before it.
struct randomPlane {
  explicit randomPlane(unsigned seed) : engine(seed) {}
  double coordinate() { return std::uniform_real_distribution<double>(-5, 5)(engine); }
  double between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(engine); }
  plotPoint point() { return {coordinate(), coordinate()}; }
  std::mt19937 engine;
};

// One construction: how its scene is built from random free points, the
// point constructed there, and how far that point is from its property
// (0 when it has it exactly).
struct property {
  // Message printed with a failing figure.
  const char* what;
  std::function<void(constructionScene&, randomPlane&)> build;
  // Value of the point's constraint attribute.
  const char* constraint;
  // Value of the locus attribute; an empty string leaves the attribute out, as the test loop
  // checks its first character.
  const char* locus;
  // Names of the parents, separated by blanks, looked up in the scene when the point is made.
  const char* parents;
  // Distance from the property in world units, or 1 for a failed yes-or-no check; the test allows
  // at most 1e-9.
  std::function<double(const constructionScene&, const geom_point&)> error;
};

// An unknown name throws from the map look-up, and an object of another kind throws std::bad_cast
// from the reference cast.
plotPoint at(const constructionScene& s, const char* name) { return s.get<geom_point>(name).getPosition(); }

void points(constructionScene& s, randomPlane& r, std::initializer_list<const char*> names) {
  for (const char* name : names) s.point(name, r.point());
}

// Free points A, B and C, then circle K with a radius in [0.5, 3), so K never shrinks to a point.
void pointsAndCircle(constructionScene& s, randomPlane& r) {
  points(s, r, {"A", "B", "C"});
  s.circle("K", r.point(), r.between(0.5, 3));
}

const geom_arc& circleK(const constructionScene& s) { return s.get<geom_arc>("K"); }

// Zero exactly on K, otherwise how far inside or outside it x lies; for example, a point 2.5 from
// the centre of a circle of radius 2 gives 0.5.
double offCircle(const constructionScene& s, plotPoint x) {
  return std::fabs(pointDistance(x, circleK(s).getCentre()) - circleK(s).getRadius());
}

TEST(ConstructionProperties, ConstructedPointsKeepTheirDefiningProperty) {
  const property properties[] = {
      {"a midpoint is equidistant from its points and between them",
       [](constructionScene& s, randomPlane& r) { points(s, r, {"A", "B"}); }, "midpoint", "", "A B",
       [](const constructionScene& s, const geom_point& m) {
         // Equal distances put x on the perpendicular bisector of AB, and zero distance to line AB
         // puts it on that line; together they leave only the midpoint.
         const plotPoint x = m.getPosition();
         return std::fabs(pointDistance(x, at(s, "A")) - pointDistance(x, at(s, "B"))) +
                distanceToLine(x, at(s, "A"), at(s, "B"));
       }},
      {"a reflection is mirrored in its line",
       [](constructionScene& s, randomPlane& r) { points(s, r, {"A", "B", "C"}); }, "reflection", "", "A B C",
       [](const constructionScene& s, const geom_point& m) {
         // A is mirrored in line BC: the midpoint of A and its image must lie on BC, and the
         // offset from A to the image must have no component along BC, which the dot product over
         // |BC| measures.
         const plotPoint x = m.getPosition(), p = at(s, "A"), a = at(s, "B"), b = at(s, "C");
         return distanceToLine(midpointOf(p, x), a, b) +
                std::fabs(dot(minus(x, p), minus(b, a))) / pointDistance(a, b);
       }},
      {"a tangent point sees the radius at a right angle",
       [](constructionScene& s, randomPlane& r) {
         s.circle("K", r.point(), r.between(0.5, 3));
         // P lies 1.05 to 4 radii from the centre, always outside K, so a tangent from P exists.
         const double away = circleK(s).getRadius() * r.between(1.05, 4);
         const double angle = r.between(0, 2 * pi);
         s.point("P", {circleK(s).getCentre().x + away * std::cos(angle), circleK(s).getCentre().y + away * std::sin(angle)});
       },
       "tangent1", "", "P K",
       [](const constructionScene& s, const geom_point& m) {
         const plotPoint t = m.getPosition();
         // The second term is the length of P - t along the radius direction, which is zero when
         // the radius at t is square to the line from t to P.
         return offCircle(s, t) +
                std::fabs(dot(minus(t, circleK(s).getCentre()), minus(at(s, "P"), t))) / circleK(s).getRadius();
       }},
      {"a crossing of the tangents lies on both",
       [](constructionScene& s, randomPlane& r) { pointsAndCircle(s, r); }, "isectangents", "", "K A B",
       [](const constructionScene& s, const geom_point& m) {
         double error = 0;
         for (const char* name : {"A", "B"}) {
           // touch comes from pointTowards on the named point, the centre and the radius; the term
           // is zero when m lies on the line through touch square to the radius, and dividing by 1
           // plus the distance to touch keeps far crossings from inflating the error.
           const plotPoint touch = pointTowards(at(s, name), circleK(s).getCentre(), circleK(s).getRadius());
           error += std::fabs(dot(minus(m.getPosition(), touch), minus(touch, circleK(s).getCentre()))) /
                    (1 + pointDistance(m.getPosition(), touch));
         }
         return error;
       }},
      {"a perpendicular point stands square on P0 at the kept distance",
       [](constructionScene& s, randomPlane& r) { points(s, r, {"A", "B"}); }, "perpendicular", "", "A B",
       [](const constructionScene& s, const geom_point& m) {
         const plotPoint x = m.getPosition(), base = at(s, "A");
         // The first term is the component of the offset from A along AB, zero when the point
         // stands square on AB at A; the second is the gap between its distance from A and its
         // first param, which must exist or at() throws.
         return std::fabs(dot(minus(x, base), minus(at(s, "B"), base))) / pointDistance(base, at(s, "B")) +
                std::fabs(pointDistance(x, base) - m.getParams().at(0));
       }},
      {"a circle-line crossing lies on both",
       [](constructionScene& s, randomPlane& r) {
         pointsAndCircle(s, r);
         // Moves A to within 0.4 of K's centre along each axis after A is made and before the
         // constructed point is built, so the line AB passes near the centre.
         s.get<geom_point>("A").setPosition(circleK(s).getCentre().x + r.between(-0.4, 0.4),
                                            circleK(s).getCentre().y + r.between(-0.4, 0.4));
       },
       "circleline1", "", "K A B",
       [](const constructionScene& s, const geom_point& m) {
         return offCircle(s, m.getPosition()) + distanceToLine(m.getPosition(), at(s, "A"), at(s, "B"));
       }},
      {"a point on a line", [](constructionScene& s, randomPlane& r) { points(s, r, {"A", "B", "C"}); }, "locus",
       "line", "A B",
       [](const constructionScene& s, const geom_point& m) { return distanceToLine(m.getPosition(), at(s, "A"), at(s, "B")); }},
      {"a point on a segment", [](constructionScene& s, randomPlane& r) { points(s, r, {"A", "B"}); }, "locus",
       "lineseg", "A B",
       [](const constructionScene& s, const geom_point& m) {
         // Yes-or-no checks give 0 or 1, and 1 fails the 1e-9 bound at once.
         return onSegment(m.getPosition(), at(s, "A"), at(s, "B"), 1e-9) ? 0.0 : 1.0;
       }},
      {"a point on a ray", [](constructionScene& s, randomPlane& r) { points(s, r, {"A", "B"}); }, "locus", "ray",
       "A B",
       [](const constructionScene& s, const geom_point& m) {
         return onRay(m.getPosition(), at(s, "A"), at(s, "B"), 1e-9) ? 0.0 : 1.0;
       }},
      {"a point on a circle", [](constructionScene& s, randomPlane& r) { pointsAndCircle(s, r); }, "locus", "circle",
       "K", [](const constructionScene& s, const geom_point& m) { return offCircle(s, m.getPosition()); }},
      {"a point on an arc between two points", [](constructionScene& s, randomPlane& r) { pointsAndCircle(s, r); },
       "locus", "arc", "K A B",
       [](const constructionScene& s, const geom_point& m) {
         const plotPoint c = circleK(s).getCentre();
         // The arc runs from the direction of A to that of B as seen from the centre.
         return onArc(m.getPosition(), c, circleK(s).getRadius(), directionAngle(c, at(s, "A")),
                      directionAngle(c, at(s, "B")), 1e-9)
                    ? 0.0
                    : 1.0;
       }},
      {"a point at a distance", [](constructionScene& s, randomPlane& r) { points(s, r, {"A", "B", "C"}); }, "locus",
       "distance", "A B C",
       [](const constructionScene& s, const geom_point& m) {
         // The distance from A must equal the length of BC.
         return std::fabs(pointDistance(m.getPosition(), at(s, "A")) - pointDistance(at(s, "B"), at(s, "C")));
       }},
      {"a point equidistant from two", [](constructionScene& s, randomPlane& r) { points(s, r, {"A", "B"}); },
       "locus", "equidistant", "A B",
       [](const constructionScene& s, const geom_point& m) {
         return std::fabs(pointDistance(m.getPosition(), at(s, "A")) - pointDistance(m.getPosition(), at(s, "B")));
       }},
      {"a point inside a circle", [](constructionScene& s, randomPlane& r) { pointsAndCircle(s, r); }, "locus",
       "insidecircle", "K",
       [](const constructionScene& s, const geom_point& m) {
         // Zero anywhere on or inside K; outside it, the excess over the radius.
         return std::max(0.0, pointDistance(m.getPosition(), circleK(s).getCentre()) - circleK(s).getRadius());
       }},
      {"a point outside a circle", [](constructionScene& s, randomPlane& r) { pointsAndCircle(s, r); }, "locus",
       "outsidecircle", "K",
       [](const constructionScene& s, const geom_point& m) {
         return std::max(0.0, circleK(s).getRadius() - pointDistance(m.getPosition(), circleK(s).getCentre()));
       }},
      {"a point on the minor arc", [](constructionScene& s, randomPlane& r) { pointsAndCircle(s, r); }, "locus",
       "minorarc", "K A B",
       [](const constructionScene& s, const geom_point& m) {
         const plotPoint c = circleK(s).getCentre();
         double a1 = directionAngle(c, at(s, "A")), a2 = directionAngle(c, at(s, "B"));
         // Swaps the ends when the normalized sweep from A's direction to B's exceeds pi, so the
         // span checked is the one the property calls minor; the major case below swaps on the
         // opposite test.
         if (normalizeAngle(a2 - a1) > pi) std::swap(a1, a2);
         return onArc(m.getPosition(), c, circleK(s).getRadius(), a1, a2, 1e-9) ? 0.0 : 1.0;
       }},
      {"a point on the major arc", [](constructionScene& s, randomPlane& r) { pointsAndCircle(s, r); }, "locus",
       "majorarc", "K A B",
       [](const constructionScene& s, const geom_point& m) {
         const plotPoint c = circleK(s).getCentre();
         double a1 = directionAngle(c, at(s, "A")), a2 = directionAngle(c, at(s, "B"));
         if (normalizeAngle(a2 - a1) < pi) std::swap(a1, a2);
         return onArc(m.getPosition(), c, circleK(s).getRadius(), a1, a2, 1e-9) ? 0.0 : 1.0;
       }},
      {"a point held on a set of points", [](constructionScene& s, randomPlane& r) { points(s, r, {"A", "B", "C"}); },
       "locus", "point", "A B C",
       [](const constructionScene& s, const geom_point& m) {
         // Distance to the nearest of A, B and C, starting above any real distance; it is zero
         // only when the point sits on one of them.
         double nearest = 1e300;
         for (const char* name : {"A", "B", "C"}) nearest = std::min(nearest, pointDistance(m.getPosition(), at(s, name)));
         return nearest;
       }},
  };
  // One engine serves every property and figure, so adding or reordering a property changes the
  // figures of all the properties after it.
  randomPlane random(1616);
  for (const property& p : properties) {
    for (int i = 0; i < figures; ++i) {
      constructionScene s;
      p.build(s, random);
      // Random starting coordinates go in as x and y attributes, as a file would give them, before
      // the first update.
      const plotPoint start = random.point();
      std::vector<xmlAttribute> attributes{
          {"constraint", p.constraint}, {"x", numberText(start.x)}, {"y", numberText(start.y)}};
      if (*p.locus) attributes.push_back({"locus", p.locus});
      // An empty name keeps the point out of the named map; the point is made without an update,
      // so update runs once before the error is measured.
      geom_point& point = s.make<geom_point>("", attributes, p.parents);
      point.update();
      const double error = p.error(s, point);
      // ASSERT stops at the first failing figure and reports the property, the figure index and
      // where the point landed.
      ASSERT_LE(error, 1e-9) << p.what << ", figure " << i << ": (" << point.getX() << ", " << point.getY() << ")";
    }
  }
}

// A random acyclic figure of free points and of points, lines and circles
// built on the objects made before them; every other figure is listed in a
// shuffled order, so that objects may stand before their parents as they can
// after teaching steps.
void buildRandomFigure(constructionScene& s, unsigned seed) {
  // Everything follows from the seed, so two scenes built with one seed match object for object,
  // which the comparison test needs.
  std::mt19937 random(seed);
  // Index below `below`, which must not be zero.
  const auto pick = [&random](std::size_t below) { return random() % below; };
  const auto coordinate = [&random] { return std::uniform_real_distribution<double>(-5, 5)(random); };
  // One object as planned: its attributes, its kind, parent indices into the plan and its params.
  struct planned {
    std::vector<xmlAttribute> attributes;
    objectKind kind;
    std::vector<std::size_t> parents;
    std::vector<double> params;
  };
  std::vector<planned> plan;
  std::vector<std::size_t> pointsSoFar, linesSoFar, circlesSoFar;
  // Between 6 and 25 objects.
  const std::size_t n = 6 + pick(20);
  for (std::size_t k = 0; k < n; ++k) {
    // Parents are always earlier plan entries, so the figure is acyclic; a point may be picked
    // twice, for example a midpoint of one point with itself.
    const auto anyPoint = [&] { return pointsSoFar[pick(pointsSoFar.size())]; };
    planned next{{}, objectKind::point, {}, {}};
    // The first three entries are always free points, so anyPoint has points to choose from; after
    // that pick(9) gives 0 to 8, and 8 falls to the default case.
    switch (pointsSoFar.size() < 3 ? 0 : pick(9)) {
      case 0:
        next.attributes = {{"x", numberText(coordinate())}, {"y", numberText(coordinate())}};
        break;
      case 1:
        next = {{{"constraint", "midpoint"}}, objectKind::point, {anyPoint(), anyPoint()}, {}};
        break;
      case 2:
        next = {{{"constraint", "translation"}}, objectKind::point, {anyPoint(), anyPoint(), anyPoint()}, {}};
        break;
      case 3:
        next = {{{"constraint", "scale"}}, objectKind::point, {anyPoint(), anyPoint()},
                {std::uniform_real_distribution<double>(0.3, 1.7)(random)}};
        break;
      case 4:
        next = {{{"constraint", "rotation"}}, objectKind::point, {anyPoint(), anyPoint()},
                {std::uniform_real_distribution<double>(-3, 3)(random)}};
        break;
      case 5:
        next = {{{"constraint", "pt2pt"}}, objectKind::line, {anyPoint(), anyPoint()}, {}};
        break;
      case 6:
        // Without a line yet, next stays the default free point.
        if (!linesSoFar.empty())
          next = {{{"constraint", "reflection"}}, objectKind::point, {anyPoint(), linesSoFar[pick(linesSoFar.size())]}, {}};
        break;
      case 7:
        next = {{{"constraint", "diameter"}}, objectKind::arc, {anyPoint(), anyPoint()}, {}};
        break;
      default:
        // Without a circle yet, the default free point stays as well.
        if (!circlesSoFar.empty())
          next = {{{"constraint", "centre"}}, objectKind::point, {circlesSoFar[pick(circlesSoFar.size())]}, {}};
        break;
    }
    // Only a free point left by a fallback case still has no attributes, and it gets coordinates
    // here; the plan index is then recorded under its kind, with arcs going to the circles.
    if (next.kind == objectKind::point && next.attributes.empty())
      next.attributes = {{"x", numberText(coordinate())}, {"y", numberText(coordinate())}};
    (next.kind == objectKind::point ? pointsSoFar : next.kind == objectKind::line ? linesSoFar : circlesSoFar)
        .push_back(k);
    plan.push_back(std::move(next));
  }

  std::vector<std::size_t> listOrder(n);
  std::iota(listOrder.begin(), listOrder.end(), 0);
  // Odd seeds list the objects in shuffled order and even seeds in plan order; the shuffle draws
  // from the same engine after planning, so it too follows the seed.
  if (seed % 2) std::shuffle(listOrder.begin(), listOrder.end(), random);
  for (std::size_t k : listOrder) {
    const std::string name = std::to_string(k);
    const planned& p = plan[k];
    // Objects are made without parents, named by their plan index, with their params.
    if (p.kind == objectKind::point) s.make<geom_point>(name, p.attributes, "", p.params);
    if (p.kind == objectKind::line) s.make<geom_line>(name, p.attributes, "", p.params);
    if (p.kind == objectKind::arc) s.make<geom_arc>(name, p.attributes, "", p.params);
  }
  // Parents are set only once all objects exist, since after a shuffle a parent may be listed
  // after its child; they keep their planned order.
  for (std::size_t k = 0; k < n; ++k) {
    std::vector<geom_obj*> parents;
    for (std::size_t p : plan[k].parents) parents.push_back(s.named.at(std::to_string(p)));
    s.named.at(std::to_string(k))->setParents(parents);
  }
}

// Flattens each point (x, y), line (both ends) and arc (centre, radius) in list order; other kinds
// add nothing, so two figures built alike give lists of one layout.
std::vector<double> valuesOf(const constructionScene& s) {
  std::vector<double> values;
  for (const auto& object : s.figure.getObjects()) {
    if (const auto* p = dynamic_cast<const geom_point*>(object.get())) {
      values.insert(values.end(), {p->getX(), p->getY()});
    } else if (const auto* l = dynamic_cast<const geom_line*>(object.get())) {
      values.insert(values.end(), {l->getP1().x, l->getP1().y, l->getP2().x, l->getP2().y});
    } else if (const auto* a = dynamic_cast<const geom_arc*>(object.get())) {
      values.insert(values.end(), {a->getCentre().x, a->getCentre().y, a->getRadius()});
    }
  }
  return values;
}

void expectSameValues(const std::vector<double>& ours, const std::vector<double>& literal, const std::string& what) {
  // Sizes are checked first so the loop never reads past either list.
  ASSERT_EQ(ours.size(), literal.size()) << what;
  // The tolerance grows with the expected value; a literal of 1000, for example, allows 1.001e-6.
  for (std::size_t i = 0; i < ours.size(); ++i)
    ASSERT_NEAR(ours[i], literal[i], 1e-9 * (1 + std::fabs(literal[i]))) << what << ", value " << i;
}

TEST(ConstructionProperties, UpdatesGiveWhatAWalkAlongEveryPathGives) {
  // Half the seeds shuffle the listing order, so updates are checked with parents listed both
  // before and after their children.
  for (unsigned seed = 0; seed < figures; ++seed) {
    constructionScene ours, literal;
    buildRandomFigure(ours, seed);
    buildRandomFigure(literal, seed);
    const std::string what = "figure " + std::to_string(seed);
    // One scene is updated by the figure and the other by walking every path from each object; the
    // values must agree.
    ours.figure.updateAll();
    for (const auto& object : literal.figure.getObjects()) walkEveryPath(object.get(), literal.figure.getObjects());
    expectSameValues(valuesOf(ours), valuesOf(literal), what + ", read");

    // A free point moves, as a drag leaves it, and the figure is updated.
    std::mt19937 random(seed + 1000);
    // Indices, in the figure's list, of points with constraint code 0; each plan starts with three
    // points made from coordinates alone.
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < ours.figure.getObjects().size(); ++i) {
      const auto* p = dynamic_cast<const geom_point*>(ours.figure.getObjects()[i].get());
      if (p && p->getConstraint() == 0) free.push_back(i);
    }
    const std::size_t moved = free[random() % free.size()];
    // A new x in [-5, 5), with y fixed at 3.
    const plotPoint to{std::uniform_real_distribution<double>(-5, 5)(random), 3};
    // Both scenes list their objects in one order, so one index moves the matching point in each.
    for (constructionScene* s : {&ours, &literal})
      dynamic_cast<geom_point&>(*s->figure.getObjects()[moved]).setPosition(to.x, to.y);
    ours.figure.updateAll();
    for (const auto& object : literal.figure.getObjects()) walkEveryPath(object.get(), literal.figure.getObjects());
    expectSameValues(valuesOf(ours), valuesOf(literal), what + ", moved");
  }
}

}  // namespace
