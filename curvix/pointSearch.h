#pragma once

// The tools that find one point on the graph and mark it: the Solver, the x-
// and y-intercepts, Intersections and Optimum. Each asks the engine from a
// start the user gave, and shows the point as a marker and a result line.

#include <optional>
#include <string>
#include <string_view>

#include "coordsys/plotGeometry.h"

class FunctionList;

namespace curvix {

enum class PointSearch {
  solveY,  // the y at a given x (the Solver's click and Solve Y)
  solveX,  // the x at a given y (Solve X)
  xIntercept,
  yIntercept,
  intersection,  // a common point of two functions
  optimum,
};

// What one search asks for: the function (and the other function of an
// intersection), and a point whose coordinates are the given value or the
// start of the search, as the search takes them.
struct PointQuery {
  PointSearch search;
  int id;
  int otherId = 0;
  double x = 0;
  double y = 0;
};

// The point found, each coordinate the search found snapped to 0 within
// 1e-8; nothing when the engine fails, or a given value or the point found
// is not finite.
std::optional<plotPoint> findPoint(FunctionList& functions, const PointQuery& query);

// The fixed texts of a search's tool: the marker's label, the result line
// before a result and after a failure, and the failure message.
struct PointToolTexts {
  std::string_view markerLabel;
  std::string_view noResult;
  std::string_view failure;
};
const PointToolTexts& pointToolTexts(PointSearch search);

// The result line for the point `found`.
std::string pointResult(PointSearch search, plotPoint found);

// Intersections of a function with itself are not searched.
inline constexpr std::string_view sameFunctionsMessage = "Equations must be different to find intersections.";

}  // namespace curvix
