/*
 * Computes an update order for a figure's objects and runs updates along it. rebuild turns parents
 * into per-position child lists, groups cycles with an iterative Tarjan pass, and orders the
 * groups parents first. updateAll walks that order. propagateFrom collects what the start can
 * reach, sorts it by that order, and updates only objects with a changed parent, using marks in
 * changed that it clears before returning. Cached data is reused until current is false.
 */
#include "figure/updateOrder.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>

#include "figure/geom_obj.h"

namespace geom {
namespace {

// Bit flags kept in changed: reached means queued by the reach walk, changed means the object's
// update reported a change.
constexpr char reachedMark = 1;
constexpr char changedMark = 2;

}  // namespace

void dependencyGraph::parentPositions(const objectList& objects, int position, std::vector<int>& out) const {
  out.clear();
  for (const geom_obj* parent : objects[position]->getParents()) {
    // A parent counts only if its listPosition holds it in this list. A parent listed twice is
    // reported twice.
    const int p = parent->listPosition();
    // Only parents of this list count; an object that is its own parent
    // needs nothing from itself.
    if (p >= 0 && p < static_cast<int>(objects.size()) &&
        objects[p].get() == parent && p != position)
      out.push_back(p);
  }
}

void dependencyGraph::rebuild(const objectList& objects) {
  const int n = static_cast<int>(objects.size());
  children.assign(n, {});
  std::vector<int> parentsOf;
  for (int i = 0; i < n; ++i) {
    parentPositions(objects, i, parentsOf);
    for (int p : parentsOf) {
      std::vector<int>& list = children[p];
      // Children are pushed in ascending i, so this drops a parent's repeat of the same child and
      // keeps each child list in list order.
      if (list.empty() || list.back() != i) list.push_back(i);
    }
  }

  // Cycles: strongly connected parts, found without recursion.
  component.assign(n, -1);
  // index is the discovery number; low is the smallest index reachable while still on the stack.
  std::vector<int> index(n, -1), low(n, 0);
  std::vector<char> onStack(n, 0);
  std::vector<int> stack;
  // An explicit frame stands in for a recursive call; next is the child to resume from.
  struct frame {
    int node;
    std::size_t next;
  };
  std::vector<frame> calls;
  int counter = 0;
  int components = 0;
  const auto enter = [&](int v) {
    index[v] = low[v] = counter++;
    stack.push_back(v);
    onStack[v] = 1;
    calls.push_back({v, 0});
  };
  for (int root = 0; root < n; ++root) {
    if (index[root] >= 0) continue;
    enter(root);
    while (!calls.empty()) {
      const int v = calls.back().node;
      const std::vector<int>& out = children[v];
      if (calls.back().next < out.size()) {
        const int w = out[calls.back().next++];
        if (index[w] < 0) {
          enter(w);
        } else if (onStack[w]) {
          low[v] = std::min(low[v], index[w]);
        }
        continue;
      }
      // v is the root of a part, so its members are popped down to v. Parts are numbered in the
      // order they complete.
      if (low[v] == index[v]) {
        int w;
        do {
          w = stack.back();
          stack.pop_back();
          onStack[w] = 0;
          component[w] = components;
        } while (w != v);
        ++components;
      }
      calls.pop_back();
      // Passes low up to the caller, as a recursive return would.
      if (!calls.empty()) {
        int& parentLow = low[calls.back().node];
        parentLow = std::min(parentLow, low[v]);
      }
    }
  }

  // Members of each part in list order, by counting.
  componentSize.assign(components, 0);
  for (int c : component) ++componentSize[c];
  // Prefix sums for a counting sort: sizes {2, 1} give starts {0, 2, 3}. Members fill in ascending
  // v, so each part lists its members in list order.
  std::vector<int> memberStart(components + 1, 0);
  for (int k = 0; k < components; ++k)
    memberStart[k + 1] = memberStart[k] + componentSize[k];
  std::vector<int> members(n);
  std::vector<int> filled = memberStart;
  for (int v = 0; v < n; ++v) members[filled[static_cast<std::size_t>(component[static_cast<std::size_t>(v)])]++] = v;

  // Parts in dependency order; of the parts that are ready, the one with the
  // earliest listed object goes first, so that a file's own order stands
  // wherever it already puts parents first.
  std::vector<int> waitingFor(components, 0);
  // Counts edges from other parts. They are decremented per edge below, so the counts balance.
  for (int p = 0; p < n; ++p)
    for (int c : children[p])
      if (component[c] != component[p])
        ++waitingFor[component[static_cast<std::size_t>(c)]];
  using readyPart = std::pair<int, int>;  // earliest member, part
  // A min-heap keyed on the earliest member. With four objects where position 1 has parent 3, the
  // pops are 0, 2, 3, then 1 once 3 frees it.
  std::priority_queue<readyPart, std::vector<readyPart>, std::greater<>> ready;
  for (int k = 0; k < components; ++k)
    if (waitingFor[k] == 0) ready.push({members[memberStart[static_cast<std::size_t>(k)]], k});
  order.clear();
  while (!ready.empty()) {
    const int k = ready.top().second;
    ready.pop();
    const int begin = memberStart[k];
    const int end = memberStart[k + 1];
    for (int m = begin; m < end; ++m) order.push_back(members[m]);
    for (int m = begin; m < end; ++m) {
      for (int c : children[members[static_cast<std::size_t>(m)]]) {
        const int part = component[c];
        if (part != k && --waitingFor[part] == 0)
          ready.push({members[memberStart[static_cast<std::size_t>(part)]], part});
      }
    }
  }
  rank.assign(n, 0);
  for (int i = 0; i < n; ++i) rank[order[static_cast<std::size_t>(i)]] = i;
  // Zeroes the scratch marks, which propagateFrom relies on.
  changed.assign(n, 0);
  current = true;
}

void dependencyGraph::updateAll(const objectList& objects) {
  if (!current) rebuild(objects);
  for (int v : order) {
    geom_obj& object = *objects[v];
    // The update's result is ignored here.
    if (!object.movesOnlyByDrag()) object.update();
  }
}

void dependencyGraph::propagateFrom(const objectList& objects, geom_obj& start) {
  // start is updated before anything else. If it moves only by drag or reports no change, nothing
  // else runs.
  if (start.movesOnlyByDrag() || !start.update()) return;
  const int s = start.listPosition();
  // A start outside this list is updated alone.
  if (s < 0 || s >= static_cast<int>(objects.size()) || objects[s].get() != &start)
    return;
  if (!current) rebuild(objects);

  // What the change can reach: a point on a magnetic locus passes nothing on.
  std::vector<int> reached{s};
  changed[s] = reachedMark | changedMark;
  for (std::size_t i = 0; i < reached.size(); ++i) {
    const int v = reached[i];
    // An object that moves only by drag is reached but passes nothing on. The start itself always
    // passes its change on.
    if (v != s && objects[v]->movesOnlyByDrag()) continue;
    for (int c : children[v]) {
      // The reached mark queues each object once, even in lattices and cycles.
      if (changed[c] & reachedMark) continue;
      changed[c] = reachedMark;
      reached.push_back(c);
    }
  }
  // Rank order puts parents before children and keeps each cycle's members together, in list
  // order.
  std::sort(reached.begin(), reached.end(),
            [this](int a, int b) { return rank[a] < rank[b]; });

  std::vector<int> parentsOf;
  // outsidePart ignores changed parents inside the same cycle, so whether a cycle is entered
  // depends only on outside changes.
  const auto hasChangedParent = [&](int v, int outsidePart) {
    parentPositions(objects, v, parentsOf);
    for (int p : parentsOf)
      if ((changed[p] & changedMark) && component[p] != outsidePart)
        return true;
    return false;
  };
  const auto updateOnce = [&](int v) {
    geom_obj& object = *objects[v];
    if (v == s || object.movesOnlyByDrag()) return;
    if (object.update()) changed[v] |= changedMark;
  };
  for (std::size_t i = 0; i < reached.size();) {
    const int part = component[reached[i]];
    std::size_t end = i + 1;
    while (end < reached.size() && component[reached[end]] == part) ++end;
    if (componentSize[part] == 1) {
      // Example: a parent whose update returns false leaves this object unchanged, and so does the
      // rest of that path.
      if (hasChangedParent(reached[i], -1)) updateOnce(reached[i]);
    } else {
      // A cycle: its objects once each, in list order, when the change
      // entered it from outside or started in it.
      bool touched = false;
      for (std::size_t m = i; m < end && !touched; ++m) touched = reached[m] == s || hasChangedParent(reached[m], part);
      if (touched)
        for (std::size_t m = i; m < end; ++m) updateOnce(reached[m]);
    }
    i = end;
  }
  // Clears only what was reached, restoring the all-clear state at a cost proportional to the
  // reached objects.
  for (int v : reached) changed[v] = 0;
}

}  // namespace geom
