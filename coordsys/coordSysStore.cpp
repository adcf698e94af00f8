// The data-set and marked-point store of coordSys. Every change of the
// data-set list first stops a running trace, whose done notification is
// handled before the list changes.

#include <algorithm>
#include <cmath>

#include "coordsys/coordSys.h"

int coordSys::addDataSet(dataSet& set) {
  if (isTracing()) {
    const int traced = tracedDataSetId;
    stopTrace();
    // The interrupted curve is shown whole, not left half drawn.
    drawDataSetNow(traced);
  }
  set.id = ++lastDataSetId;
  dataSets.push_back(set);
  return lastDataSetId;
}

bool coordSys::removeDataSet(int id) {
  if (isTracing()) stopTrace();
  const int index = findDataSet(id);
  if (index < 0) return false;
  removeMarkedPointsOf(id);
  dataSets.erase(dataSets.begin() + index);
  return true;
}

bool coordSys::replaceDataSet(int id, dataSet& set) {
  if (isTracing()) stopTrace();
  const int index = findDataSet(id);
  if (index < 0) return false;
  dataSets.erase(dataSets.begin() + index);
  set.id = id;
  dataSets.push_back(set);
  return true;
}

void coordSys::clearDataSets() {
  if (isTracing()) stopTrace();
  dataSets.clear();
  removeOwnedMarkedPoints();
}

int coordSys::addMarkedPoint(markedPoint& point) {
  point.id = ++lastMarkedPointId;
  // Rounding noise of a computed zero would show in the tool tip.
  if (std::fabs(point.x) < 1e-10) point.x = 0;
  if (std::fabs(point.y) < 1e-10) point.y = 0;
  markedPoints.push_back(point);
  return lastMarkedPointId;
}

void coordSys::clearMarkedPoints() { markedPoints.clear(); }

int coordSys::removeOwnedMarkedPoints() {
  const auto removed = std::erase_if(markedPoints, [](const markedPoint& p) { return p.ownerDataSetId >= 0; });
  return static_cast<int>(removed);
}

bool coordSys::removeMarkedPoint(int id) {
  const auto found = std::find_if(markedPoints.begin(), markedPoints.end(), [id](const markedPoint& p) { return p.id == id; });
  if (found == markedPoints.end()) return false;
  markedPoints.erase(found);
  return true;
}

int coordSys::removeMarkedPointsOf(int dataSetId) {
  const auto removed =
      std::erase_if(markedPoints, [dataSetId](const markedPoint& p) { return p.ownerDataSetId == dataSetId; });
  return static_cast<int>(removed);
}
