/*
 * Tests that tell parent lists apart by the type codes of their leading entries. Each named form
 * is a fixed list of objectType codes checked by startsWith. isParentSignature checks a count of
 * entries that all have one code. Both return false on a list that is too short or has a null in
 * the checked range, and neither looks past it.
 */
#include "figure/parentSignature.h"

#include <initializer_list>

namespace {

using geom::objectType;

// Each objectType is compared as int with getType(). Example: {point, line} against [point, line,
// arc] checks entries 0 and 1 and ignores the arc.
bool startsWith(const std::vector<geom_obj*>& parents, std::initializer_list<objectType> types) {
  // The size check comes first, so the loop below never indexes past the end of the list.
  if (parents.size() < types.size()) return false;
  std::size_t i = 0;
  // i moves on only after a match, and the null test runs before getType. A null entry or a
  // differing code ends the match at once.
  for (objectType t : types)
    if (!parents[i] || parents[i++]->getType() != static_cast<int>(t)) return false;
  return true;
}

}  // namespace

bool isParentSignature(const std::vector<geom_obj*>& parents, int type, int n) {
  // A negative n is rejected before the cast to size_t would wrap it to a huge count.
  if (n < 0 || parents.size() < static_cast<std::size_t>(n)) return false;
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
    if (!parents[i] || parents[i]->getType() != type) return false;
  return true;
}

bool parentsArePointLine(const std::vector<geom_obj*>& parents) {
  return startsWith(parents, {objectType::point, objectType::line});
}

bool parentsArePointArc(const std::vector<geom_obj*>& parents) {
  return startsWith(parents, {objectType::point, objectType::arc});
}

bool parentsAreLineArc(const std::vector<geom_obj*>& parents) {
  return startsWith(parents, {objectType::line, objectType::arc});
}

bool parentsAreArcLine(const std::vector<geom_obj*>& parents) {
  return startsWith(parents, {objectType::arc, objectType::line});
}

bool parentsArePointPointAngle(const std::vector<geom_obj*>& parents) {
  return startsWith(parents, {objectType::point, objectType::point, objectType::angle});
}

bool parentsAreArcPointPoint(const std::vector<geom_obj*>& parents) {
  return startsWith(parents, {objectType::arc, objectType::point, objectType::point});
}

bool parentsAreLineLinePoint(const std::vector<geom_obj*>& parents) {
  return startsWith(parents, {objectType::line, objectType::line, objectType::point});
}
