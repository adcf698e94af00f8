#pragma once

// A figure object whose value is a function of its parents' values and its own
// seed, for tests and benchmarks of update propagation: a late update shows
// in every object built on it, and each update() call is counted.

#include <cmath>
#include <memory>
#include <vector>

#include "figure/geom_figure.h"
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
  void draw(geom::canvas&) override {}
  bool hitTest(double, double, double) const override { return false; }

  double seed;
  double value;
  long updates = 0;
};

// A figure of stand-ins, with the two shapes the benchmarks and tests use.
struct standInFigure {
  standInObject& add(double seed, const std::vector<std::size_t>& parentIndices = {}) {
    auto object = std::make_unique<standInObject>(seed);
    for (std::size_t p : parentIndices) object->addParent(objects[p]);
    objects.push_back(object.get());
    figure.addObject(std::move(object));
    return *objects.back();
  }
  // Each object built on the one before.
  void buildChain(std::size_t n) {
    add(1);
    for (std::size_t i = 1; i < n; ++i) add(static_cast<double>(i), {i - 1});
  }
  // Rows four wide, each object built on two of the row above: the number of
  // paths from the top doubles with every row.
  void buildLattice(std::size_t n) {
    constexpr std::size_t width = 4;
    for (std::size_t i = 0; i < n; ++i) {
      if (i < width) {
        add(static_cast<double>(i + 1));
      } else {
        const std::size_t above = i - width;
        const std::size_t rowStart = above - above % width;
        add(0.5, {above, rowStart + (above % width + 1) % width});
      }
    }
  }
  long updates() const {
    long total = 0;
    for (const standInObject* o : objects) total += o->updates;
    return total;
  }
  void clearCounts() {
    for (standInObject* o : objects) o->updates = 0;
  }
  std::vector<double> values() const {
    std::vector<double> v;
    for (const standInObject* o : objects) v.push_back(o->value);
    return v;
  }

  geom_figure figure;
  std::vector<standInObject*> objects;  // in list order
};
