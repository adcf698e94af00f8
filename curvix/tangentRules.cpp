/*
 * Builds the tangent from FunctionList's slope and value at x. It then writes the line as a
 * 15-digit equation for a new row, a 5-digit label with coefficients near 1, -1 and 0 simplified,
 * and the slope result line.
 */
#include "curvix/tangentRules.h"

#include <cmath>

#include "curvix/joinText.h"
#include "curvix/zeroSnap.h"
#include "graphmodel/functionList.h"
#include "platform/numberText.h"

namespace curvix {

namespace {

std::string fiveDigits(double value) { return platform::formatGeneral(value, 5); }

}  // namespace

std::optional<TangentLine> tangentAt(FunctionList& functions, int id, double x) {
  if (!std::isfinite(x)) return std::nullopt;
  double slope = 0;
  double value = 0;
  if (functions.slope(id, x, &slope, false) != 0) return std::nullopt;
  if (functions.solveY(id, 0, x, &value) != 0) return std::nullopt;
  // The intercept comes from the point on the curve: slope 2 at x = 3 with value 5 gives 5 - 6 =
  // -1.
  const TangentLine line{slope, value - slope * x};
  if (!std::isfinite(line.slope) || !std::isfinite(line.intercept)) return std::nullopt;
  return line;
}

// A negative intercept follows the plus sign with its own minus sign.
std::string tangentEquation(const TangentLine& line) {
  return joinText("y = ", platform::formatGeneral(line.slope, 15), "x + ", platform::formatGeneral(line.intercept, 15));
}

std::string tangentLabel(const TangentLine& line) {
  const double m = line.slope;
  const double c = line.intercept;
  std::string label;
  // For example, m = 1 + 5e-9 with c = -2.5 gives "y = x" followed by " - " and the formatted 2.5.
  if (std::fabs(m - 1) < zeroSnap) {
    label = "y = x";
  } else if (std::fabs(m + 1) < zeroSnap) {
    label = "y = -x";
  } else if (std::fabs(m) >= zeroSnap) {
    label = joinText("y = ", fiveDigits(m), "x");
  } else {
    // A horizontal line: "y=" and the constant with its own sign.
    return joinText("y= ", fiveDigits(snapToZero(c)));
  }
  if (std::fabs(c) < zeroSnap) return label;
  return joinText(label, c > 0 ? " + " : " - ", fiveDigits(std::fabs(c)));
}

std::string slopeResult(double x, double slope) {
  // Only the slope is snapped; x is shown as given.
  return joinText("Slope at x = ", fiveDigits(x), " is ", fiveDigits(snapToZero(slope)));
}

}  // namespace curvix
