#pragma once

// How the figure classes tell the forms of their parent lists apart: a list
// matches when it has at least the stated entries and its first entries have
// the stated type codes; further entries are not looked at.

#include <cstddef>
#include <vector>

#include "figure/geom_obj.h"

// n entries, all of `type`; n = 0 matches any list, a negative n none.
bool isParentSignature(const std::vector<geom_obj*>& parents, int type, int n);
bool parentsArePointLine(const std::vector<geom_obj*>& parents);
bool parentsArePointArc(const std::vector<geom_obj*>& parents);
bool parentsAreLineArc(const std::vector<geom_obj*>& parents);
bool parentsAreArcLine(const std::vector<geom_obj*>& parents);
bool parentsArePointPointAngle(const std::vector<geom_obj*>& parents);
bool parentsAreArcPointPoint(const std::vector<geom_obj*>& parents);
bool parentsAreLineLinePoint(const std::vector<geom_obj*>& parents);

namespace geom {

// The parent at `index` as the class it is, or null when there is no such
// parent or it is of another class: a parent is never cast to a class it is
// not.
template <typename Object>
Object* parentAs(const std::vector<geom_obj*>& parents, std::size_t index) {
  return index < parents.size() ? dynamic_cast<Object*>(parents[index]) : nullptr;
}

// True when the list starts with parents of the classes of `out`, in order
// (more may follow); each is then given as its class. Nothing is read past
// the end of the list.
template <typename... Objects>
bool parentsAre(const std::vector<geom_obj*>& parents, Objects*&... out) {
  std::size_t index = 0;
  return ((out = parentAs<Objects>(parents, index++)) && ...);
}

}  // namespace geom
