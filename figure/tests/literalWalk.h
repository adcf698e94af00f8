#pragma once

// The walk that keeps a figure up to date in its plainest form: update an
// object and, when it changed, walk from each object built on it, in list
// order, once for every path that reaches it. Exponential on lattices, so
// only for small figures; the tests compare the figure's own propagation
// with it.

#include "figure/geom_figure.h"

inline void walkEveryPath(geom_obj* object, const geom_figure::objectList& list) {
  if (!object->update()) return;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i]->dependsOn(object)) walkEveryPath(list[i].get(), list);
}
