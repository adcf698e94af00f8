#pragma once

// The figure library that ships with Trevalo, as the tests open it: its file
// names, and one figure loaded into the headless view with the measures the
// theorem checks take of it and a drag as the view makes one.

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "figure/geom_angle.h"
#include "figure/geom_arc.h"
#include "figure/geom_figure.h"
#include "figure/geom_line.h"
#include "figure/geom_point.h"
#include "figure/geom_text.h"
#include "figure/testsupport/fakeFigureView.h"
#include "trevalo/figureFolders.h"

namespace trevalo::test {

// The file names of the library.
inline std::vector<std::string> libraryFiles() {
  std::vector<std::string> names;
  for (const wxString& path : trevalo::figureFilesIn(TREVALO_THEOREMS_DIR))
    names.push_back(path.AfterLast('/').utf8_string());
  return names;
}

// How far `p` lies from the infinite line through `a` and `b`.
inline double distanceToLine(plotPoint p, plotPoint a, plotPoint b) {
  return std::abs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / std::hypot(b.x - a.x, b.y - a.y);
}

// A library figure bound to the headless view, which stands for the view
// Trevalo opens with (50 pixels per unit, x -7..7, y -5..5), shown at its
// first step or at its last.
class LibraryFigure {
 public:
  enum class shown { firstStep, lastStep };
  explicit LibraryFigure(const std::string& file, shown at = shown::lastStep) {
    figure.setView(&view);
    loaded = figure.loadFile(wxString::FromUTF8(std::string(TREVALO_THEOREMS_DIR) + file));
    if (at == shown::lastStep) figure.lastStep();
  }

  template <class T>
  const T& object(int id) const {
    const auto* found = dynamic_cast<const T*>(figure.findObject(id));
    if (!found) throw std::runtime_error("no object " + std::to_string(id) + " of that kind");
    return *found;
  }
  plotPoint at(int point) const { return object<geom_point>(point).getPosition(); }
  double degrees(int angle) const { return object<geom_angle>(angle).getAngle() * 180 / std::numbers::pi; }
  double value(int text) const { return object<geom_text>(text).getValue(); }
  double distance(int a, int b) const { return std::hypot(at(a).x - at(b).x, at(a).y - at(b).y); }
  double length(int line) const {
    const geom_line& l = object<geom_line>(line);
    return std::hypot(l.getP2().x - l.getP1().x, l.getP2().y - l.getP1().y);
  }
  // How far a point lies from the infinite line through a line's end points.
  double offLine(int point, int line) const {
    const geom_line& l = object<geom_line>(line);
    return distanceToLine(at(point), l.getP1(), l.getP2());
  }
  // How far a point lies from the infinite line through two points.
  double offLineThrough(int point, int a, int b) const { return distanceToLine(at(point), at(a), at(b)); }
  double offCircle(int point, int arc) const {
    const geom_arc& c = object<geom_arc>(arc);
    return std::abs(std::hypot(at(point).x - c.getCentre().x, at(point).y - c.getCentre().y) - c.getRadius());
  }
  // The sine of the angle between two lines: 0 when they are parallel.
  double crossing(int line1, int line2) const {
    const geom_line& l = object<geom_line>(line1);
    const geom_line& m = object<geom_line>(line2);
    const double ux = l.getP2().x - l.getP1().x, uy = l.getP2().y - l.getP1().y;
    const double vx = m.getP2().x - m.getP1().x, vy = m.getP2().y - m.getP1().y;
    return (ux * vy - uy * vx) / (std::hypot(ux, uy) * std::hypot(vx, vy));
  }

  // As the view drags: the object under the mouse at the point's place is
  // grabbed, then the mouse moves to (x, y) in ten motions, each a drag and
  // an update of the whole figure.
  void drag(int id, double x, double y) { dragFrom(at(id), id, x, y); }

  // The same, with the mouse pressed at `start` on object `id`.
  void dragFrom(plotPoint start, int id, double x, double y) {
    geom_obj* grabbed = figure.hitTest(start.x, start.y, view.toWorldLengthX(2));
    ASSERT_NE(grabbed, nullptr) << "nothing to grab at object " << id;
    ASSERT_EQ(grabbed->getId(), id) << "another object is grabbed at object " << id;
    plotPoint mouse = start;
    for (int i = 1; i <= 10; ++i) {
      const plotPoint next{start.x + (x - start.x) * i / 10, start.y + (y - start.y) * i / 10};
      grabbed->drag(mouse.x, mouse.y, next.x, next.y);
      figure.updateAll();
      mouse = next;
    }
  }

  fakeFigureView view;  // outlives the figure bound to it
  geom_figure figure;
  bool loaded = false;
};

}  // namespace trevalo::test
