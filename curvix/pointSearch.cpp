/*
 * Answers the point tools. findPoint turns away a non-finite start, asks FunctionList for the
 * point according to the kind of search, turns away an engine failure or a non-finite answer, and
 * snaps only the coordinates the search itself found. pointToolTexts looks up each tool's fixed
 * texts in a table indexed by the enum. pointResult formats the found point with 4 significant
 * digits for the result line.
 */
#include "curvix/pointSearch.h"

#include <cmath>

#include "curvix/joinText.h"
#include "curvix/zeroSnap.h"
#include "graphmodel/functionList.h"
#include "platform/numberText.h"

namespace curvix {

namespace {

using enum PointSearch;

std::string fourDigits(double value) { return platform::formatGeneral(value, 4); }

std::string pair(double x, double y) { return joinText("[", fourDigits(x), ", ", fourDigits(y), "]"); }

// The engine's answer for `query`, unsnapped; `status` 0 on success.
int search(FunctionList& functions, const PointQuery& q, plotPoint& found) {
  // Both coordinates start from the query, so the one a search does not write keeps its given
  // value. The intercepts then pin the other axis to 0 before asking.
  found = {q.x, q.y};
  switch (q.search) {
    case solveY:
      return functions.solveY(q.id, q.y, q.x, &found.y);
    case solveX:
      return functions.solveX(q.id, q.x, q.y, &found.x);
    case xIntercept:
      found.y = 0;
      return functions.xIntercept(q.id, q.x, &found.x);
    case yIntercept:
      found.x = 0;
      return functions.yIntercept(q.id, q.y, &found.y);
    case intersection:
      return functions.intersect(q.id, q.otherId, q.x, q.y, &found.x, &found.y);
    case optimum:
      return functions.optimum(q.id, q.x, q.y, &found.x, &found.y);
  }
  // Reached only for a value outside the listed enumerators; findPoint treats any nonzero result
  // as a failure.
  return -1;
}

}  // namespace

std::optional<plotPoint> findPoint(FunctionList& functions, const PointQuery& query) {
  // A start or target at infinity has no point to find.
  if (!std::isfinite(query.x) || !std::isfinite(query.y)) return std::nullopt;
  plotPoint found;
  if (search(functions, query, found) != 0) return std::nullopt;
  if (!std::isfinite(found.x) || !std::isfinite(found.y)) return std::nullopt;
  // A given coordinate stays as it was given; a found one is snapped.
  if (query.search != solveY) found.x = snapToZero(found.x);
  if (query.search != solveX) found.y = snapToZero(found.y);
  return found;
}

const PointToolTexts& pointToolTexts(PointSearch search) {
  static const PointToolTexts solver{"solution", "Solution at [x, y]", "Could not find a solution"};
  // In the order of PointSearch.
  static const PointToolTexts texts[] = {
      solver,
      solver,
      {"x-intercept", "x-intercept at x = ?", "Could not find an x-intercept."},
      {"y-intercept", "y-intercept at y = ?", "Could not find an y-intercept."},
      {"intersection", "Intersect at [x, y]", "Could not find an intersection"},
      {"optimum", "Optimum at [x, y]", "Could not find an optimum"},
  };
  // The table is indexed by the enum's value, so its entries must keep the enumerators' order.
  // solveY and solveX share the solver's texts.
  return texts[static_cast<int>(search)];
}

std::string pointResult(PointSearch search, plotPoint found) {
  switch (search) {
    case solveY:
    case solveX:
      return joinText("Solution at ", pair(found.x, found.y));
    case xIntercept:
      return joinText("x-intercept at x = ", fourDigits(found.x));
    case yIntercept:
      return joinText("y-intercept at y = ", fourDigits(found.y));
    case intersection:
      return joinText("Intersect at ", pair(found.x, found.y));
    case optimum:
      return joinText("Optimum at ", pair(found.x, found.y));
  }
  // Reached only for a value outside the listed enumerators.
  return {};
}

}  // namespace curvix
