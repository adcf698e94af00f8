// Slope fields: a short segment with the local slope at every point of a
// grid laid out from the axes outward, so that grid points fall on the axes.

#include <cmath>
#include <limits>

#include "coordsys/plotRecords.h"
#include "graphmodel/engineStatus.h"
#include "graphmodel/formulaNumber.h"
#include "graphmodel/graphFunction.h"

namespace {

// A segment spans this share of a grid cell on each side of its centre.
constexpr double halfLength = 0.3;
constexpr double verticalSlope = 1e300;
// More columns or rows than this would only draw segments over each other.
constexpr int maxGridLines = 1000;

struct Piece {
  double xOrigin, xExtent, yOrigin, yExtent;
};

}  // namespace

int GraphFunction::computeSlopeField(double xmin, double xmax, double ymin, double ymax, int cols,
                                     int rows, dataSet* curve) {
  using namespace engineStatus;
  if (!first.isValid()) return invalidExpression;
  const double width = xmax - xmin;
  const double height = ymax - ymin;
  if (!(xmin < xmax) || !(ymin < ymax) || !std::isfinite(width) || !std::isfinite(height))
    return badRange;
  if (cols < 1 || rows < 1 || cols > maxGridLines || rows > maxGridLines) return badRange;
  if (functionKind() != FunctionKind::DiffEq && functionKind() != FunctionKind::DiffEqSystem) return badRange;

  Expression slopeFormula;
  slopeFormula.setVariable('x', 0.0);
  slopeFormula.setVariable('y', 0.0);
  if (functionKind() == FunctionKind::DiffEq)
    slopeFormula.parse(first.text(), 0);
  else
    slopeFormula.parse(graphmodel::composeFormula({"(", second.text(), ")/(", first.text(), ")"}), 0);

  const double hx = halfLength * width / cols;
  const double hy = halfLength * height / rows;

  const bool crossesYAxis = std::signbit(xmin) != std::signbit(xmax);
  const bool crossesXAxis = std::signbit(ymin) != std::signbit(ymax);
  const Piece pieces[4] = {
      {crossesYAxis ? 0 : xmin, crossesYAxis ? xmax : width, crossesXAxis ? 0 : ymin,
       crossesXAxis ? ymax : height},
      {crossesYAxis ? 0 : xmax, crossesYAxis ? xmin : -width, crossesXAxis ? 0 : ymax,
       crossesXAxis ? ymax : height},
      {crossesYAxis ? 0 : xmin, crossesYAxis ? xmax : width, crossesXAxis ? 0 : ymin,
       crossesXAxis ? ymin : -height},
      {crossesYAxis ? 0 : xmax, crossesYAxis ? xmin : -width, crossesXAxis ? 0 : ymax,
       crossesXAxis ? ymin : -height},
  };

  for (const Piece& piece : pieces) {
    const int nx = static_cast<int>(cols * std::fabs(piece.xExtent) / width);
    const int ny = static_cast<int>(rows * std::fabs(piece.yExtent) / height);
    if (nx == 0 || ny == 0) continue;
    for (int i = 0; i <= nx; ++i) {
      const double x = i * piece.xExtent / nx + piece.xOrigin;
      slopeFormula.setVariable('x', x);
      for (int j = 0; j <= ny; ++j) {
        const double y = j * piece.yExtent / ny + piece.yOrigin;
        slopeFormula.setVariable('y', y);
        double s = std::numeric_limits<double>::quiet_NaN();
        // Undefined, infinite or missing: the segment stands upright.
        if (slopeFormula.evaluate(&s) != ok) s = verticalSlope;
        const double angle = std::atan(s * hx / hy);
        const plotPoint p{x + hx * std::cos(angle), y + hy * std::sin(angle)};
        curve->runs.push_back({p, {2 * x - p.x, 2 * y - p.y}});
      }
    }
  }
  return ok;
}
