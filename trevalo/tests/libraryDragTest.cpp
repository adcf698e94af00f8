// No figure of the library throws a point across under a small drag. At the
// first and the last step of each figure, every point a user can grab is
// pressed where it is drawn and dragged a few units in each of four
// directions, in motions of a few pixels, as the view drags: between two
// motions no other point shown in the opening view may move far. The jumps
// that are sound geometry are listed with their reasons. The cyclic
// quadrilateral, whose corners are held in order on their circle, is also
// dragged round the circle.

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "figure/geom_arc.h"
#include "figure/geom_point.h"
#include "trevalo/tests/libraryFigure.h"

namespace {

using trevalo::test::LibraryFigure;
using trevalo::test::libraryFiles;
using shown = LibraryFigure::shown;

constexpr double jumpBound = 1.0;  // the most another point may move in one motion

// A jump of points while another is dragged that the geometry makes, not
// the figure. Points are named by their labels.
struct AllowedJump {
  const char* file;
  shown at;
  const char* grabbed;
  std::vector<std::string> moved;
  const char* reason;
};

const AllowedJump allowedJumps[] = {
    {"chords.xml", shown::lastStep, "P", {"D"},
     "P closes in on C: the chord through them turns ever faster about C, and its far end D sweeps round the "
     "circle until it meets P there"},
    {"rotation.xml", shown::lastStep, "V", {"A'", "B'", "C'"},
     "V runs through D: the arm VD of the angle of rotation shrinks to nothing and turns round, and the angle "
     "changes by half a turn"},
    {"rotation.xml", shown::lastStep, "D", {"A'", "B'", "C'"},
     "D runs through V: the arm VD of the angle of rotation shrinks to nothing and turns round, and the angle "
     "changes by half a turn"},
};

const char* stepName(shown at) { return at == shown::firstStep ? "first step" : "last step"; }

std::string nameOf(const geom_obj& object) {
  if (!object.appearance.label.empty()) return object.appearance.label.utf8_string();
  return (wxString("#") << object.getId()).utf8_string();
}

// A point the user sees: its disc or its label.
bool isShownPoint(const geom_obj& object) {
  return object.getType() == static_cast<int>(geom::objectType::point) && object.appearance.visible &&
         (object.appearance.colour.IsOk() || !object.appearance.label.empty());
}

bool isFinite(plotPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }

bool insideOpeningView(const fakeFigureView& view, plotPoint p) {
  return p.x >= view.getVisibleXmin() && p.x <= view.getVisibleXmax() && p.y >= view.getVisibleYmin() &&
         p.y <= view.getVisibleYmax();
}

std::vector<const geom_point*> shownPoints(const geom_figure& figure) {
  std::vector<const geom_point*> points;
  for (const geom_obj* object : figure.objectsToDraw(0, 0))
    if (isShownPoint(*object)) points.push_back(static_cast<const geom_point*>(object));
  return points;
}

// The list places of the shown points that a press can grab.
std::vector<std::size_t> grabbablePoints(const geom_figure& figure) {
  std::vector<std::size_t> places;
  if (const geom_step* step = figure.getCurrentStep(); step && !step->allowdrag) return places;
  for (const geom_point* point : shownPoints(figure))
    if (point->appearance.cangrab && point->appearance.colour.IsOk() && isFinite(point->getPosition()))
      places.push_back(static_cast<std::size_t>(point->listPosition()));
  return places;
}

struct Jump {
  std::string moved;
  double distance;
  int motion;
};

struct DragResult {
  std::string grabbed;      // what the press grabbed; empty when nothing
  std::vector<Jump> jumps;  // the largest move in one motion of each other point that moved too far
};

// The mouse pressed at `press` and moved to mouseAt(1), ..., mouseAt(motions)
// in world coordinates, as the view sees it: the object the press grabs is
// dragged from each mouse position to the next and the whole figure updated.
// Every shown point but the grabbed one inside the opening view is watched.
DragResult dragAlong(LibraryFigure& f, plotPoint press, const std::function<plotPoint(int motion)>& mouseAt,
                     int motions) {
  fakeFigureView& view = f.view;
  geom_figure& figure = f.figure;
  // The mouse reports whole pixels.
  const auto onPixel = [&view](plotPoint p) {
    const wxPoint pixel = view.toPixel(p);
    return view.toWorld(pixel.x, pixel.y);
  };
  plotPoint mouse = onPixel(press);
  geom_obj* object = figure.hitTest(mouse.x, mouse.y, view.toWorldLengthX(2));
  if (!object) return {};

  std::vector<const geom_point*> others = shownPoints(figure);
  std::erase(others, object);
  std::vector<plotPoint> before;
  for (const geom_point* point : others) before.push_back(point->getPosition());
  std::vector<Jump> largest(others.size(), Jump{"", 0, 0});

  for (int motion = 1; motion <= motions; ++motion) {
    const plotPoint next = onPixel(mouseAt(motion));
    object->drag(mouse.x, mouse.y, next.x, next.y);
    figure.updateAll();
    mouse = next;
    for (std::size_t i = 0; i < others.size(); ++i) {
      const plotPoint after = others[i]->getPosition();
      if (isFinite(before[i]) && isFinite(after) &&
          (insideOpeningView(view, before[i]) || insideOpeningView(view, after))) {
        const double distance = std::hypot(after.x - before[i].x, after.y - before[i].y);
        if (distance > largest[i].distance) largest[i] = {nameOf(*others[i]), distance, motion};
      }
      before[i] = after;
    }
  }
  std::erase_if(largest, [](const Jump& jump) { return jump.distance <= jumpBound; });
  return {nameOf(*object), largest};
}

struct Direction {
  const char* name;
  double dx, dy;
};
const Direction directions[] = {{"right", 1, 0}, {"left", -1, 0}, {"up", 0, 1}, {"down", 0, -1}};

constexpr double motionLength = 0.05;  // world units the mouse moves between two motion events
constexpr int motionCount = 60;        // three units in all

TEST(LibraryDrags, NoSmallMotionThrowsAnotherPointAcross) {
  std::vector<bool> allowedJumpSeen(std::size(allowedJumps), false);
  const auto allowed = [&](const std::string& file, shown at, const std::string& grabbed, const Jump& jump) {
    for (std::size_t i = 0; i < std::size(allowedJumps); ++i) {
      const AllowedJump& a = allowedJumps[i];
      if (a.file == file && a.at == at && a.grabbed == grabbed &&
          std::find(a.moved.begin(), a.moved.end(), jump.moved) != a.moved.end()) {
        allowedJumpSeen[i] = true;
        return true;
      }
    }
    return false;
  };

  for (const std::string& file : libraryFiles()) {
    for (const shown at : {shown::firstStep, shown::lastStep}) {
      const LibraryFigure opened(file, at);
      ASSERT_TRUE(opened.loaded) << file;
      for (const std::size_t place : grabbablePoints(opened.figure)) {
        const auto& pressed = static_cast<const geom_point&>(*opened.figure.getObjects()[place]);
        const plotPoint start = pressed.getPosition();
        for (const Direction& direction : directions) {
          LibraryFigure f(file, at);
          const DragResult result = dragAlong(
              f, start,
              [&](int motion) {
                return plotPoint{start.x + direction.dx * motionLength * motion,
                                 start.y + direction.dy * motionLength * motion};
              },
              motionCount);
          EXPECT_FALSE(result.grabbed.empty())
              << file << ", " << stepName(at) << ": nothing is grabbed where " << nameOf(pressed) << " is drawn";
          for (const Jump& jump : result.jumps) {
            if (allowed(file, at, result.grabbed, jump)) continue;
            ADD_FAILURE() << file << ", " << stepName(at) << ": " << result.grabbed << " dragged " << direction.name
                          << ", " << jump.moved << " moves " << jump.distance << " in one motion (motion "
                          << jump.motion << " of " << motionCount << ")";
          }
        }
      }
    }
  }
  for (std::size_t i = 0; i < std::size(allowedJumps); ++i) {
    const AllowedJump& a = allowedJumps[i];
    EXPECT_TRUE(allowedJumpSeen[i]) << a.file << ", " << stepName(a.at) << ": nothing jumps any more when "
                                    << a.grabbed << " is dragged; the allowed jump is no longer needed";
  }
}

// Anticlockwise the corners run A, D, C, B. A corner dragged round the circle
// pushes a neighbour that is in its way along and stops at the one that
// holds it, so that the quadrilateral keeps its corners in order and its
// opposite angles add up to 180°, and no corner is thrown across. A and C,
// which nothing holds, are dragged up to a few degrees short of each other:
// dragged on through the other, one of them would leave the arc of B or D
// empty, and that corner would land on the two. The circle is dragged out
// and in.
TEST(LibraryDrags, TheCyclicQuadrilateralKeepsItsCornersInOrder) {
  struct Case {
    int pressed;     // a corner, or the circle pressed at its top
    double degrees;  // how far the mouse goes round the circle, anticlockwise
    double outwards; // how far it goes away from the centre
  };
  constexpr int circle = 3;
  const Case cases[] = {
      {2, 135, 0}, {2, -215, 0}, {4, 215, 0}, {4, -135, 0},  // A and C push D and B
      {5, 360, 0}, {5, -360, 0}, {6, 360, 0}, {6, -360, 0},  // B and D stop at A and C
      {circle, 0, 2.5}, {circle, 0, -2.5},
  };
  for (const Case& c : cases) {
    LibraryFigure f("cyclic-quadrilateral.xml");
    const geom_arc& arc = f.object<geom_arc>(circle);
    const plotPoint centre = arc.getCentre();
    const double radius = arc.getRadius();
    const double from = c.pressed == circle
                            ? std::numbers::pi / 2
                            : std::atan2(f.at(c.pressed).y - centre.y, f.at(c.pressed).x - centre.x);
    const int motions = static_cast<int>(std::max(std::abs(c.degrees), std::abs(c.outwards) / 0.05));
    const auto mouseAt = [&](int motion) {
      const double a = from + c.degrees * std::numbers::pi / 180 * motion / motions;
      const double r = radius + c.outwards * motion / motions;
      return plotPoint{centre.x + r * std::cos(a), centre.y + r * std::sin(a)};
    };
    const DragResult result = dragAlong(f, mouseAt(0), mouseAt, motions);
    SCOPED_TRACE(testing::Message() << result.grabbed << " dragged " << c.degrees << " degrees round and "
                                    << c.outwards << " out");
    ASSERT_EQ(result.grabbed, nameOf(*f.figure.findObject(c.pressed)));
    for (const Jump& jump : result.jumps)
      ADD_FAILURE() << jump.moved << " moves " << jump.distance << " in one motion (motion " << jump.motion << ")";
    EXPECT_NEAR(f.value(15), 180, 1e-6) << "B + D";
    EXPECT_NEAR(f.value(16), 180, 1e-6) << "A + C";
  }
}

}  // namespace
