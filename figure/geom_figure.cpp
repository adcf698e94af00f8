/*
 * Owns the figure's objects in list order, gives each an id and finds them again through an id
 * index that is rebuilt on the next lookup after ids change. Adding an object invalidates the
 * dependency graph, which orders every update. Drawing and hit testing take the same range of ids
 * from the current step. Trace marks sent to the view are recorded per object so that repeats are
 * skipped, and reset empties every part of the document, while reload parses the kept source
 * again.
 */
#include "figure/geom_figure.h"

#include <algorithm>
#include <climits>


namespace {

using geom::objectType;

bool isType(const geom_obj& object, objectType type) { return object.getType() == static_cast<int>(type); }

// The ids drawn and grabbed: from `lower`, and up to `upper` when `limited`.
struct idRange {
  int lower = 1;
  bool limited = false;
  int upper = 0;
  // Without `limited`, `upper` is ignored; with lower 3 and upper 5, ids 3 to 5 pass and 6 does
  // not.
  bool holds(int id) const { return id >= lower && (!limited || id <= upper); }
};

// The ids that draw's `from` and `to` select in `step`.
idRange idsShown(const geom_step* step, int from, int to) {
  idRange range;
  // A `to` of 0 takes the step's drawto, where -1 means no limit; a negative `to` leaves the range
  // open. With from 0, to -2 and a step whose drawfrom is 4, ids from 4 upward pass.
  if (to == 0) {
    if (step && step->drawto != -1) {
      range.limited = true;
      range.upper = step->drawto;
    }
  } else if (to > 0) {
    range.limited = true;
    range.upper = to;
  }
  if (from == 0) {
    if (step) range.lower = step->drawfrom;
  } else if (from > 0) {
    range.lower = from;
  }
  return range;
}

}  // namespace

geom_figure::geom_figure() { reset(true); }

// Resetting here clears the view's trace marks and the drag target before the objects are
// destroyed.
geom_figure::~geom_figure() { reset(true); }

int geom_figure::addObject(std::unique_ptr<geom_obj> object) {
  if (!object) return 0;
  // An id of 0 means none was given, so one is assigned.
  if (object->getId() == 0) {
    // Saturates: past the largest int, new objects share the last id.
    if (lastId < INT_MAX) ++lastId;
    object->setId(lastId);
  }
  object->setFigure(this);
  object->setListPosition(static_cast<int>(objects.size()));
  const int id = object->getId();
  // A current index takes the new entry directly; try_emplace keeps an earlier object with the
  // same id, so lookups find the first in list order. A stale index is rebuilt on the next lookup
  // anyway.
  if (idIndexCurrent) idIndex.try_emplace(id, object.get());
  objects.push_back(std::move(object));
  // A new object can change the order in which updates must run.
  dependencies.invalidate();
  return id;
}

void geom_figure::rebuildIdIndex() const {
  idIndex.clear();
  // try_emplace keeps the first object in list order for each id.
  for (const auto& object : objects) idIndex.try_emplace(object->getId(), object.get());
  idIndexCurrent = true;
}

geom_obj* geom_figure::findObject(int id) const {
  if (!idIndexCurrent) rebuildIdIndex();
  const auto found = idIndex.find(id);
  return found == idIndex.end() ? nullptr : found->second;
}

std::vector<geom_obj*> geom_figure::findObjects(const std::vector<int>& ids) const {
  std::vector<geom_obj*> found;
  for (int id : ids)
    if (geom_obj* object = findObject(id)) found.push_back(object);
  return found;
}

std::vector<geom_obj*> geom_figure::getObjectsById(const std::vector<int>& ids) const {
  std::vector<geom_obj*> found = findObjects(ids);
  // All or nothing: for ids {1, 9} when 9 names no object, the result is empty rather than {object
  // 1}.
  if (found.size() != ids.size()) found.clear();
  return found;
}

void geom_figure::addReadObject(std::unique_ptr<geom_obj> object) {
  const int id = addObject(std::move(object));
  // A read object keeps its own id, so lastId is raised past it; after reading id 40 with lastId
  // 3, the next automatic id is 41.
  lastId = std::max(lastId, id);
}

// Beside the figure, which the objects themselves never see whole.
geom_figure* geom_obj::getFigure() const { return dynamic_cast<geom_figure*>(figure); }

void geom_figure::updateAll() { dependencies.updateAll(objects); }

void geom_figure::propagateUpdate(geom_obj* object) {
  // Only objects held by this figure start a propagation.
  if (object && object->listedIn(this)) dependencies.propagateFrom(objects, *object);
}

std::vector<geom_obj*> geom_figure::objectsToDraw(int from, int to) const {
  const idRange range = idsShown(getCurrentStep(), from, to);
  std::vector<geom_obj*> drawn;
  // The three filters below are disjoint and cover every type, so each object in range is listed
  // exactly once.
  const auto pass = [&](auto belongs) {
    for (const auto& object : objects) {
      if (belongs(*object) && range.holds(object->getId())) drawn.push_back(object.get());
    }
  };
  // Angle marks under everything, points on top.
  pass([](const geom_obj& o) { return isType(o, objectType::angle); });
  pass([](const geom_obj& o) { return !isType(o, objectType::angle) && !isType(o, objectType::point); });
  pass([](const geom_obj& o) { return isType(o, objectType::point); });
  return drawn;
}

void geom_figure::draw(geom::canvas& target, int from, int to) {
  for (geom_obj* object : objectsToDraw(from, to)) object->draw(target);
}

void geom_figure::addTraceMark(const geom_obj& object, markedPoint mark) {
  // Without a view nothing is recorded, so marks for a later view are not skipped.
  if (!view) return;
  const auto [last, first] = lastTraceMarks.try_emplace(&object, mark);
  if (!first) {
    // An unchanged mark is skipped; a changed one replaces the record and is added.
    if (last->second.x == mark.x && last->second.y == mark.y && last->second.colour == mark.colour) return;
    last->second = mark;
  }
  view->addMarkedPoint(mark);
}

void geom_figure::clearTraceMarks() {
  lastTraceMarks.clear();
  if (view) view->clearMarkedPoints();
}

geom_obj* geom_figure::hitTest(double x, double y, double tolerance) const {
  const geom_step* step = getCurrentStep();
  // A step that forbids dragging offers nothing to grab.
  if (step && !step->allowdrag) return nullptr;
  // The same ids that draw(target, 0, 0) shows.
  const idRange range = idsShown(step, 0, 0);
  geom_obj* result = nullptr;
  for (const auto& object : objects) {
    if (!object->appearance.visible || !object->appearance.cangrab || !range.holds(object->getId())) continue;
    // An object without a colour draws nothing of itself (a point's label is
    // no handle), so nothing of it can be grabbed either.
    if (!object->appearance.colour.IsOk()) continue;
    if (!object->hitTest(x, y, tolerance)) continue;
    // Points win over everything else.
    if (isType(*object, objectType::point) || !result || !isType(*result, objectType::point)) result = object.get();
  }
  return result;
}

clipRect geom_figure::getViewRect() const {
  if (!view) return clipRect();
  return clipRect(view->getVisibleXmin(), view->getVisibleYmin(), view->getVisibleXmax(), view->getVisibleYmax());
}

void geom_figure::setView(geom::figureView* view_) {
  // The recorded marks and the coordSys adapter belong to the old binding.
  lastTraceMarks.clear();
  windowView.reset();
  window = nullptr;
  view = view_;
}

void geom_figure::dragObject(double oldX, double oldY, double newX, double newY) {
  if (dragTarget) dragTarget->drag(oldX, oldY, newX, newY);
}

void geom_figure::reset(bool clearSource) {
  // The objects go first: nothing may point at them afterwards.
  dragTarget = nullptr;
  // The reader is cleared along with the objects it filled.
  elements.clear();
  objects.clear();
  idIndex.clear();
  // An empty index matches the empty list.
  idIndexCurrent = true;
  dependencies.invalidate();
  steps.clear();
  categories.clear();
  title = wxS("Untitled Geometry Figure");
  currentStep = 0;
  stepCount = 0;
  lastId = 0;
  clearTraceMarks();
  if (clearSource) source.clear();
}

void geom_figure::reload() {
  reset(false);
  if (source.empty()) return;
  // A copy, because parse replaces source while it reads.
  const std::string text = source;  // parse replaces source on success
  parse(text);
}
