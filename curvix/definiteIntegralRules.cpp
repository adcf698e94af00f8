#include "curvix/definiteIntegralRules.h"

#include <cmath>

#include "curvix/joinText.h"
#include "curvix/toolFields.h"
#include "curvix/zeroSnap.h"
#include "graphmodel/engineLimits.h"
#include "graphmodel/functionKind.h"
#include "graphmodel/functionList.h"
#include "platform/numberText.h"

namespace curvix {

std::optional<IntegralRange> readIntegralRange(std::string_view start, std::string_view end,
                                               std::string_view intervals) {
  const std::optional<double> a = readNumberField(start);
  if (!a || !std::isfinite(*a)) return std::nullopt;
  const std::optional<double> b = readNumberField(end);
  if (!b || !std::isfinite(*b)) return std::nullopt;
  const std::optional<int> n = readCountField(intervals);
  if (!n || *n < 1 || *n > graphmodel::maxSampleIntervals) return std::nullopt;
  const double width = (*b - *a) / *n;
  if (*a < *b && !(std::isfinite(width) && width > 0)) return std::nullopt;
  return IntegralRange{*a, *b, *n};
}

BarLayout barLayout(const IntegralRange& range, SumType type) {
  const double h = (range.end - range.start) / range.intervals;
  switch (type) {
    case SumType::left:
      return {range.start, range.end - h, h};
    case SumType::midpoint:
      return {range.start + h / 2, range.end - h / 2, h};
    case SumType::right:
      break;
  }
  return {range.start + h, range.end, h};
}

dataSet integralBars(FunctionList& functions, int id, const IntegralRange& range, SumType type) {
  const BarLayout layout = barLayout(range, type);
  dataSet bars;
  bars.type = coordsys::code(coordsys::dataSetType::bars);
  bars.penWidth = 1;
  bars.barWidth = layout.width;
  bars.barAlignment = static_cast<int>(type);
  if (range.intervals > 1) {
    functions.computeCurve(id, layout.firstSample, layout.lastSample, layout.width, &bars,
                           plotTypeCode(PlotType::PlotFunction));
    return bars;
  }
  // One interval has one sample point: no range to sample over.
  double value = 0;
  if (functions.solveY(id, 0, layout.firstSample, &value) == 0 && std::isfinite(value)) {
    bars.runs.push_back({{layout.firstSample, value}});
  }
  return bars;
}

std::string integralResult(double value, bool area) {
  return joinText(area ? "Area = " : "Integral = ", platform::formatGeneral(snapToZero(value), 7));
}

}  // namespace curvix
