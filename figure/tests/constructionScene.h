#pragma once

// Figures of real points, lines and circles for the tests of their
// constructions: a figure bound to the fixed-scale view (50 pixels a unit),
// objects made as the reader makes them (attributes, then parents and
// params) and found again by name.

#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "figure/geom_arc.h"
#include "figure/geom_figure.h"
#include "figure/geom_line.h"
#include "figure/geom_point.h"
#include "figure/testsupport/fakeFigureView.h"

// A number as attribute text that reads back exactly.
inline std::string numberText(double value) {
  char buffer[32];
  return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

class constructionScene {
 public:
  constructionScene() { figure.setView(&view); }
  constructionScene(const constructionScene&) = delete;
  constructionScene& operator=(const constructionScene&) = delete;

  // Made from its attributes, its parents (names separated by blanks) and
  // params, then listed in the figure under `name`; not updated.
  template <typename Object>
  Object& make(const std::string& name, const std::vector<xmlAttribute>& attributes,
               const std::string& parentNames = "", const std::vector<double>& params = {}) {
    auto object = std::make_unique<Object>();
    object->setFigure(&figure);
    object->readAttributes(attributes);
    for (geom_obj* parent : parents(parentNames)) object->addParent(parent);
    for (double p : params) object->addParam(p);
    Object& kept = *object;
    figure.addObject(std::move(object));
    if (!name.empty()) named[name] = &kept;
    return kept;
  }

  geom_point& point(const std::string& name, plotPoint at) {
    return make<geom_point>(name, {{"x", numberText(at.x)}, {"y", numberText(at.y)}});
  }
  geom_line& line(const std::string& name, plotPoint p1, plotPoint p2, const std::string& kind = "segment") {
    return make<geom_line>(name, {{"x1", numberText(p1.x)},
                                  {"y1", numberText(p1.y)},
                                  {"x2", numberText(p2.x)},
                                  {"y2", numberText(p2.y)},
                                  {"type", kind}});
  }
  geom_arc& circle(const std::string& name, plotPoint centre, double radius) {
    return make<geom_arc>(name, {{"x", numberText(centre.x)}, {"y", numberText(centre.y)}, {"r", numberText(radius)}});
  }
  geom_arc& arc(const std::string& name, plotPoint centre, double radius, double start, double end) {
    return make<geom_arc>(name, {{"x", numberText(centre.x)},
                                 {"y", numberText(centre.y)},
                                 {"r", numberText(radius)},
                                 {"start", numberText(start)},
                                 {"end", numberText(end)}});
  }

  std::vector<geom_obj*> parents(const std::string& names) const {
    std::vector<geom_obj*> list;
    std::istringstream words(names);
    for (std::string name; words >> name;) list.push_back(named.at(name));
    return list;
  }
  template <typename Object>
  Object& get(const std::string& name) const {
    return dynamic_cast<Object&>(*named.at(name));
  }

  fakeFigureView view;
  geom_figure figure;
  std::map<std::string, geom_obj*> named;
};

// The world length of n pixels of the fixed-scale view.
inline double pixels(double n) { return n / fakeFigureView::pixelsPerUnit; }

// Within 1e-9 in both coordinates; an expected NaN asks for no position.
inline void expectAt(plotPoint actual, plotPoint expected, const std::string& what) {
  if (std::isnan(expected.x)) {
    EXPECT_TRUE(std::isnan(actual.x) && std::isnan(actual.y)) << what << ": (" << actual.x << ", " << actual.y << ")";
    return;
  }
  EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
}
