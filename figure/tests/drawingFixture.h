/*
 * Gives drawing tests a figure bound in the constructor to a fake view, and helpers that build
 * points, lines, circles, arcs, angles and texts from coordinates rather than attributes, hand
 * each one to the figure and return a reference to it. drawn() renders the whole figure onto a
 * fresh recording canvas, while drawnAlone() draws one object by itself.
 */
#pragma once

// A figure on the fixed-scale view (50 pixels per unit, the origin at pixel
// (350, 250)) with helpers that add objects whose positions are set
// directly, and a recording of what the figure draws.

#include <memory>
#include <numbers>
#include <vector>

#include "figure/geom_angle.h"
#include "figure/geom_arc.h"
#include "figure/geom_figure.h"
#include "figure/geom_line.h"
#include "figure/geom_point.h"
#include "figure/geom_text.h"
#include "figure/testsupport/fakeFigureView.h"
#include "figure/testsupport/recordingCanvas.h"

struct drawingFixture {
  drawingFixture() { figure.setView(&view); }

  template <typename Object>
  Object& add(std::unique_ptr<Object> object) {
    // The reference is taken before the move, which leaves object empty; it then points at the
    // object the figure now owns.
    Object& kept = *object;
    figure.addObject(std::move(object));
    return kept;
  }
  geom_point& point(double x, double y) { return add(std::make_unique<geom_point>(x, y)); }
  geom_line& line(plotPoint a, plotPoint b, geom::lineKind kind = geom::lineKind::segment) {
    auto object = std::make_unique<geom_line>();
    object->setP1(a.x, a.y);
    object->setP2(b.x, b.y);
    object->setSubtype(static_cast<int>(kind));
    return add(std::move(object));
  }
  geom_arc& circle(plotPoint centre, double radius) {
    return add(std::make_unique<geom_arc>(centre.x, centre.y, radius));
  }
  geom_arc& arc(plotPoint centre, double radius, double start, double end) {
    return add(std::make_unique<geom_arc>(centre.x, centre.y, radius, start, end));
  }
  geom_angle& angle(const std::vector<geom_obj*>& parents, geom::angleConstraint constraint, geom::angleType type) {
    return add(std::make_unique<geom_angle>(parents, static_cast<int>(constraint), static_cast<int>(type)));
  }
  // Three points and the angle at the middle one.
  geom_angle& angleOf(plotPoint arm1, plotPoint vertex, plotPoint arm2, geom::angleType type = geom::angleType::normal) {
    // The three points are added before the angle, so they come first in the figure's list.
    return angle({&point(arm1.x, arm1.y), &point(vertex.x, vertex.y), &point(arm2.x, arm2.y)},
                 geom::angleConstraint::threePoints, type);
  }
  geom_text& text(double x, double y, const wxString& label, geom::textType type = geom::textType::plain,
                  const std::vector<geom_obj*>& parents = {}) {
    geom_text& t = add(std::make_unique<geom_text>(parents, x, y, static_cast<int>(type)));
    // The label is set after construction, and update is then called with the label in place.
    t.appearance.label = label;
    t.update();
    return t;
  }

  recordingCanvas drawn() {
    recordingCanvas canvas;
    figure.draw(canvas, 0, 0);
    return canvas;
  }
  static recordingCanvas drawnAlone(geom_obj& object) {
    recordingCanvas canvas;
    object.draw(canvas);
    return canvas;
  }

  fakeFigureView view;  // outlives the figure bound to it
  geom_figure figure;
};

inline constexpr double pi = std::numbers::pi;
