#pragma once

// A figure object whose value is a function of its parents' values and its own
// seed, for tests and benchmarks of update propagation: a late update shows
// in every object built on it, and each update() call is counted.

#include <cmath>

#include "figure/geom_obj.h"

class standInObject : public geom_obj {
 public:
  // Typed as a line, so that propagation never takes it for a point.
  explicit standInObject(double seed_ = 0) : geom_obj(geom::objectType::line), seed(seed_), value(seed_) {}

  // The seed plus the parents' values with the weights 1, 1.25, 1.5 and so on,
  // kept below 1000; true when the value changed.
  bool update() override {
    ++updates;
    double next = seed;
    double weight = 1;
    for (const geom_obj* parent : parents) {
      if (const auto* standIn = dynamic_cast<const standInObject*>(parent)) next += weight * standIn->value;
      weight += 0.25;
    }
    next = std::fmod(next, 1000.0);
    const bool changed = next != value;
    value = next;
    return changed;
  }
  void drag(double, double, double, double) override {}
  void constrain() override {}
  void draw(wxDC&) override {}
  bool hitTest(double, double, double) const override { return false; }

  double seed;
  double value;
  long updates = 0;
};
