#pragma once

// Keeps a figure's objects up to date in dependency order. Each object's
// children are found from cached child lists, rebuilt only after parents
// changed or objects came or went, and everything runs over work lists,
// never by recursion, so a chain of a million objects is as safe as a short
// one. Each object a change reaches is updated once, after its parents; the
// objects of a cycle (which only teaching steps can make) once each, in list
// order.

#include <memory>
#include <vector>

class geom_obj;

namespace geom {

class dependencyGraph {
 public:
  using objectList = std::vector<std::unique_ptr<geom_obj>>;

  // Parents changed, or objects came or went: rebuild before the next use.
  void invalidate() { current = false; }
  // Every object once, parents first; points on a magnetic locus are left,
  // they move only while dragged.
  void updateAll(const objectList& objects);
  // `start`, and when it changed, each object its change reaches whose
  // parents changed.
  void propagateFrom(const objectList& objects, geom_obj& start);

 private:
  void rebuild(const objectList& objects);
  // The list positions of the listed parents of the object at `position`.
  void parentPositions(const objectList& objects, int position, std::vector<int>& out) const;

  bool current = false;
  std::vector<std::vector<int>> children;  // by list position, each in list order
  std::vector<int> order;                  // list positions, parents first
  std::vector<int> rank;                   // list position to its index in order
  std::vector<int> component;              // list position to its cycle (or itself)
  std::vector<int> componentSize;
  std::vector<char> changed;  // scratch for propagateFrom, all clear between calls
};

}  // namespace geom
