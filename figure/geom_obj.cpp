/*
 * Keeps an object's parent list and id, and routes its recomputation and write-backs. Changes to
 * parents or id tell the context only while the object stands in that context's list.
 * propagateUpdate goes through that context when the object is listed; otherwise it updates the
 * object alone, or orders a given list by dependency. writeBack wraps constrain() with a
 * per-object re-entry flag and a depth count held on the context, shared by every object in the
 * chain.
 */
#include "figure/geom_obj.h"

#include <algorithm>

#include "figure/geom_step.h"
#include "figure/objectContext.h"
#include "figure/updateOrder.h"

namespace {

// Write-backs that run deeper than this stop: no figure chains so many, and
// the stack holds them all.
constexpr int writeBackDepthLimit = 1000;

}  // namespace

geom_obj::geom_obj(geom::objectType objectType) : type(static_cast<int>(objectType)) {}

geom_obj::~geom_obj() = default;

void geom_obj::setParents(const std::vector<geom_obj*>& list) {
  parents.clear();
  std::copy_if(list.begin(), list.end(), std::back_inserter(parents), [](const geom_obj* p) { return p != nullptr; });
  // A figure that is set while the list position is still -1 is not told.
  if (figure && listedIn(figure)) figure->parentsChanged();
}

void geom_obj::addParent(geom_obj* object) {
  if (!object) return;
  parents.push_back(object);
  if (figure && listedIn(figure)) figure->parentsChanged();
}

void geom_obj::setId(int value) {
  id = value;
  if (figure && listedIn(figure)) figure->idsChanged();
}

bool geom_obj::dependsOn(const geom_obj* other) const {
  return other != this && std::find(parents.begin(), parents.end(), other) != parents.end();
}

void geom_obj::propagateUpdate(geom_obj* object) {
  if (!object) return;
  if (object->figure && object->listedIn(object->figure)) {
    object->figure->propagateUpdate(object);
  } else if (!object->movesOnlyByDrag()) {
    object->update();
  }
}

void geom_obj::propagateUpdate(geom_obj* object, const std::vector<std::unique_ptr<geom_obj>>& list) {
  if (!object) return;
  // Any other list gets its own dependency graph, built here and propagated from the object.
  if (object->figure && &object->figure->getObjects() == &list) return propagateUpdate(object);
  geom::dependencyGraph order;
  order.propagateFrom(list, *object);
}

void geom_obj::setAttribute(const wxString& name, const wxString& value) {
  readAttributes({xmlAttribute{name.utf8_string(), value.utf8_string()}});
}

bool geom_obj::blocksLabels() const {
  if (!appearance.visible || !appearance.wraplabels || !appearance.colour.IsOk()) return false;
  const geom_step* step = figure ? figure->getCurrentStep() : nullptr;
  return !step || step->drawto == -1 || id <= step->drawto;
}

void geom_obj::writeBack() {
  if (writingBack) return;
  int* depth = figure ? &figure->writeBackDepth : nullptr;
  // Without a figure there is no depth count, and only the re-entry flag guards.
  if (depth && *depth >= writeBackDepthLimit) return;
  writingBack = true;
  if (depth) ++*depth;
  constrain();
  if (depth) --*depth;
  writingBack = false;
}
